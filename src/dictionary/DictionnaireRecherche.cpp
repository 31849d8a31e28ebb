#include "dictionary/DictionnaireRecherche.h"

#include <QFile>

namespace {

// A small text file of the lists' folder; a file that is missing or cannot be read is empty.
QByteArray LireAnnexe(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    return fichier.readAll();
}

void AjouterLignes(IndexMots &index, const QByteArray &texte, IndexMots::Source source)
{
    for (qsizetype debut = 0; debut < texte.size();) {
        qsizetype fin = texte.indexOf('\n', debut);
        if (fin < 0)
            fin = texte.size();
        qsizetype finMot = fin;
        if (finMot > debut && texte[finMot - 1] == '\r')
            --finMot;
        index.Ajouter(QByteArrayView(texte).sliced(debut, finMot - debut), source);
        debut = fin + 1;
    }
}

} // namespace

std::shared_ptr<const DictionnaireRecherche>
DictionnaireRecherche::Construire(const std::array<QByteArray, 14> &listes, const QString &dossier,
                                  const std::atomic<bool> *arret)
{
    const auto arrete = [arret] { return arret && arret->load(std::memory_order_relaxed); };
    auto dictionnaire = std::make_shared<DictionnaireRecherche>();
    for (const QByteArray &liste : listes) {
        if (arrete())
            return nullptr;
        AjouterLignes(dictionnaire->m_index, liste, IndexMots::Principale);
    }
    AjouterLignes(dictionnaire->m_index, LireAnnexe(dossier + QStringLiteral("/noms-propres.txt")),
                  IndexMots::NomsPropres);
    AjouterLignes(dictionnaire->m_index, LireAnnexe(dossier + QStringLiteral("/abreviations.txt")),
                  IndexMots::Abreviations);
    if (arrete())
        return nullptr;
    dictionnaire->m_index.Terminer();
    if (arrete())
        return nullptr;
    dictionnaire->m_formes.Lire(LireAnnexe(dossier + QStringLiteral("/formes.txt")));
    return dictionnaire;
}

QString DictionnaireRecherche::Formes(MotTrouve mot) const
{
    const QByteArrayView lettres = Mot(mot);
    QString formes = m_formes.Formes(lettres);
    if (!formes.isEmpty())
        return formes;
    formes = QString::fromLatin1(lettres);
    switch (SourceDe(mot)) {
    case IndexMots::Principale:
        return formes.toLower();
    case IndexMots::NomsPropres:
        return formes.left(1) + formes.mid(1).toLower();
    case IndexMots::Abreviations:
        return formes;
    }
    return formes;
}
