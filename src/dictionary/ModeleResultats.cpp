/*
 * Presents found words as a flat Qt list model, one row per word, with the dictionary that
 * describes them held alongside. Remplacer sorts by score when that order is chosen and hands the
 * list to Montrer, which swaps the dictionary and words inside a model reset. Rows are turned into
 * text only when data asks for them, through Ligne. A null dictionary always comes with an empty
 * list, so every row can read the dictionary.
 */
#include "ModeleResultats.h"

#include "dictionary/DictionnaireRecherche.h"

#include <algorithm>

void ModeleResultats::TrierParNote(const DictionnaireRecherche &dictionnaire, QList<MotTrouve> &mots)
{
    // The scores read once: a sort compares each word many times.
    QList<std::pair<int, MotTrouve>> notes;
    notes.reserve(mots.size());
    // Iterating a const view avoids detaching mots before the sorted words are written back into
    // it.
    for (const MotTrouve mot : std::as_const(mots))
        notes.append({dictionnaire.Note(mot), mot});
    // The comparison is "greater than", so the order is descending, and stable_sort keeps ties in
    // list order: scores 40, 70, 40 give 70, then the two 40s as they came.
    std::stable_sort(notes.begin(), notes.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (qsizetype i = 0; i < notes.size(); ++i)
        mots[i] = notes[i].second;
}

void ModeleResultats::Remplacer(std::shared_ptr<const DictionnaireRecherche> dictionnaire, QList<MotTrouve> trouves)
{
    // Without a dictionary there are no scores, and Montrer then empties the list anyway.
    if (dictionnaire && m_ordre == Ordre::Note)
        TrierParNote(*dictionnaire, trouves);
    Montrer(std::move(dictionnaire), std::move(trouves));
}

void ModeleResultats::Montrer(std::shared_ptr<const DictionnaireRecherche> dictionnaire, QList<MotTrouve> mots)
{
    // The reset brackets both assignments so no view reads old rows against the new dictionary.
    beginResetModel();
    m_dictionnaire = std::move(dictionnaire);
    // Dropping the words when the dictionary is null lets data and Ligne dereference
    // m_dictionnaire for any existing row.
    m_trouves = m_dictionnaire ? std::move(mots) : QList<MotTrouve>();
    endResetModel();
}

QString ModeleResultats::Ligne(int rang) const
{
    // The row is not checked here: data checks it first, and direct callers must pass a row below
    // Nombre().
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
    // A flat list has no children under any valid index.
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
    case RoleNote:
        return m_dictionnaire->Note(m_trouves[index.row()]);
    default:
        return {};
    }
}
