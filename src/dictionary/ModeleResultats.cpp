#include "ModeleResultats.h"

#include "dictionary/DictionnaireRecherche.h"

void ModeleResultats::Remplacer(std::shared_ptr<const DictionnaireRecherche> dictionnaire, QList<MotTrouve> trouves)
{
    beginResetModel();
    m_dictionnaire = std::move(dictionnaire);
    m_trouves = m_dictionnaire ? std::move(trouves) : QList<MotTrouve>();
    endResetModel();
}

QString ModeleResultats::Ligne(int rang) const
{
    const MotTrouve mot = m_trouves[rang];
    QString ligne = QString::fromLatin1(m_dictionnaire->Mot(mot)) + QStringLiteral("   ") + m_dictionnaire->Formes(mot);
    switch (m_dictionnaire->SourceDe(mot)) {
    case IndexMots::Principale:
        break;
    case IndexMots::NomsPropres:
        ligne += QStringLiteral("   (nom propre)");
        break;
    case IndexMots::Abreviations:
        ligne += QStringLiteral("   (abréviation)");
        break;
    }
    return ligne;
}

int ModeleResultats::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_trouves.size());
}

QVariant ModeleResultats::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_trouves.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return Ligne(index.row());
    case RoleMot:
        return m_dictionnaire->Mot(m_trouves[index.row()]).toByteArray();
    default:
        return {};
    }
}
