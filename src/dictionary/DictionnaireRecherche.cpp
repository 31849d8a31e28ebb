#include "dictionary/DictionnaireRecherche.h"

#include "core/Exception.h"
#include "core/Fichier.h"

namespace {

// A side file of the lists' folder, read with the same bounds as the main lists; a file that is
// missing, cannot be read or is no regular file is empty.
QByteArray LireAnnexe(const QString &dossier, const QString &nom)
{
    try {
        return LireFichier(dossier + u'/' + nom);
    } catch (const Exception &) {
        return {};
    }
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
DictionnaireRecherche::Construire(const std::array<QByteArray, DossierListes::NombreListes> &listes, const QString &dossier,
                                  const std::atomic<bool> *arret)
{
    const auto arrete = [arret] { return arret && arret->load(std::memory_order_relaxed); };
    auto dictionnaire = std::make_shared<DictionnaireRecherche>();
    for (const QByteArray &liste : listes) {
        if (arrete())
            return nullptr;
        AjouterLignes(dictionnaire->m_index, liste, IndexMots::Principale);
    }
    AjouterLignes(dictionnaire->m_index, LireAnnexe(dossier, DossierListes::NomsPropres()),
                  IndexMots::NomsPropres);
    AjouterLignes(dictionnaire->m_index, LireAnnexe(dossier, DossierListes::Abreviations()),
                  IndexMots::Abreviations);
    if (arrete())
        return nullptr;
    dictionnaire->m_index.Terminer();
    if (arrete())
        return nullptr;
    dictionnaire->m_formes.Lire(LireAnnexe(dossier, DossierListes::Formes()));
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
