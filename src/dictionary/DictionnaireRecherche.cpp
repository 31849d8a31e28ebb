#include "dictionary/DictionnaireRecherche.h"

#include "core/Exception.h"
#include "core/Fichier.h"
#include "dictionary/NotesMots.h"

#include <algorithm>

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

// The lines of a list, each with its score: the setter's own first (0 leaves the word out), then
// the lists' notes, then the list's default.
void AjouterLignes(IndexMots &index, const QByteArray &texte, IndexMots::Source source, const NotesMots *notes,
                   int noteParDefaut, const QHash<QByteArray, int> *mesMots)
{
    const bool avecMesMots = mesMots && !mesMots->isEmpty();
    for (qsizetype debut = 0; debut < texte.size();) {
        qsizetype fin = texte.indexOf('\n', debut);
        if (fin < 0)
            fin = texte.size();
        qsizetype finMot = fin;
        if (finMot > debut && texte[finMot - 1] == '\r')
            --finMot;
        const QByteArrayView mot = QByteArrayView(texte).sliced(debut, finMot - debut);
        debut = fin + 1;
        int note = -1;
        if (avecMesMots) {
            // The bytes are shared, not copied, for the lookup.
            const auto trouve = mesMots->constFind(QByteArray::fromRawData(mot.data(), mot.size()));
            if (trouve != mesMots->cend()) {
                if (*trouve <= 0)
                    continue;
                note = *trouve;
            }
        }
        if (note < 0 && notes)
            note = notes->Note(mot);
        index.Ajouter(mot, source, note < 0 ? noteParDefaut : note);
    }
}

} // namespace

std::shared_ptr<const DictionnaireRecherche>
DictionnaireRecherche::Construire(const std::array<QByteArray, DossierListes::NombreListes> &listes, const QString &dossier,
                                  const std::atomic<bool> *arret, const QHash<QByteArray, int> *mesMots)
{
    const auto arrete = [arret] { return arret && arret->load(std::memory_order_relaxed); };
    auto dictionnaire = std::make_shared<DictionnaireRecherche>();
    IndexMots &index = dictionnaire->m_index;
    NotesMots notes;
    notes.Lire(LireAnnexe(dossier, DossierListes::Notes()));
    for (const QByteArray &liste : listes) {
        if (arrete())
            return nullptr;
        AjouterLignes(index, liste, IndexMots::Principale, &notes, IndexMots::NoteParDefaut, mesMots);
    }
    AjouterLignes(index, LireAnnexe(dossier, DossierListes::NomsPropres()), IndexMots::NomsPropres, &notes,
                  IndexMots::NoteParDefaut, mesMots);
    AjouterLignes(index, LireAnnexe(dossier, DossierListes::Abreviations()), IndexMots::Abreviations, &notes,
                  NoteAbreviation, mesMots);
    // The setter's words that no list holds: the index keeps the first of two, so those already
    // there stay as they were added above. In alphabetical order, so a seed gives the same fill
    // whatever the hash's order.
    if (mesMots) {
        QList<QByteArray> ajoutes;
        for (auto m = mesMots->cbegin(); m != mesMots->cend(); ++m)
            if (m.value() > 0)
                ajoutes << m.key();
        std::sort(ajoutes.begin(), ajoutes.end());
        for (const QByteArray &mot : std::as_const(ajoutes))
            index.Ajouter(mot, IndexMots::Principale, mesMots->value(mot));
    }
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
