/*
 * Runs the search dictionary's build on a thread pool and hands the result back on the
 * user-interface thread through a future watcher. Each build gets its own stop flag, shared with
 * its task. A new build or the destructor sets the previous flag, so a task that has been
 * superseded can return early. Noter and Importer change the setter's file on the calling thread
 * and then start a rebuild.
 */
#include "ChargementRecherche.h"

#include "core/Exception.h"
#include "dictionary/DictionnaireRecherche.h"
#include "dictionary/ListesMots.h"
#include "dictionary/Motif.h"

#include <QDir>
#include <QtConcurrent>

ChargementRecherche::ChargementRecherche(QObject *parent) : QObject(parent)
{
    connect(&m_veilleur, &QFutureWatcherBase::finished, this, [this] {
        // m_pret becomes true even when the build gave a null dictionary, so callers must test
        // Dictionnaire() as well as Pret().
        Construction construction = m_veilleur.result();
        m_dictionnaire = std::move(construction.dictionnaire);
        m_pret = true;
        Q_EMIT Termine();
        if (!construction.erreurMesMots.isEmpty())
            Q_EMIT MesMotsIllisibles(construction.erreurMesMots);
    });
}

ChargementRecherche::~ChargementRecherche()
{
    // The running build's flag is set before the wait, so the wait lasts only until the build next
    // checks that flag.
    if (m_arret)
        *m_arret = true;
    m_veilleur.waitForFinished();
}

void ChargementRecherche::Lancer()
{
    if (m_lance)
        return;
    m_lance = true;
    Construire();
}

void ChargementRecherche::Construire()
{
    // A build already stopped keeps its own copies, so it may end later without harm.
    if (m_arret)
        *m_arret = true;
    m_arret = std::make_shared<std::atomic<bool>>(false);
    // The bytes are shared with the buffers, not copied; the buffers never change during a run.
    std::array<QByteArray, NombreListesMots> listes;
    for (int k = 0; k < NombreListesMots; ++k)
        if (const TMemoryStream *liste = ListeMots(k))
            listes[k] = liste->Donnees;
    const QString dossier = QDir::current().filePath(DossierListes::Nom());
    // The lambda captures the lists, the folder, the path and the flag pointer by value, so the
    // task reads none of the object's members while it runs.
    m_veilleur.setFuture(QtConcurrent::run([listes, dossier, chemin = m_cheminMesMots, arret = m_arret]() {
        Construction construction;
        try {
            MesMots mesMots(chemin);
            try {
                mesMots.Charger();
            } catch (const Exception &e) {
                // The lists still serve; the message says why the setter's words are missing.
                construction.erreurMesMots = e.Message();
            }
            construction.dictionnaire = DictionnaireRecherche::Construire(listes, dossier, arret.get(),
                                                                          &mesMots.Notes());
        } catch (const std::bad_alloc &) {
            construction.dictionnaire = nullptr;
        }
        return construction;
    }));
}

void ChargementRecherche::Noter(const QByteArray &mot, int note)
{
    MesMots mesMots(m_cheminMesMots);
    mesMots.Charger();
    mesMots.Fixer(mot, note);
    mesMots.Enregistrer();
    // m_lance is set so that a later Lancer does not start a second build on top of this one.
    m_lance = true;
    Construire();
}

MesMots::Bilan ChargementRecherche::Importer(const QString &chemin)
{
    MesMots mesMots(m_cheminMesMots);
    mesMots.Charger();
    const MesMots::Bilan bilan = mesMots.Importer(chemin);
    mesMots.Enregistrer();
    m_lance = true;
    Construire();
    return bilan;
}

int ChargementRecherche::NoteDe(const QByteArray &mot) const
{
    if (!m_dictionnaire)
        return -1;
    // The word is read as a pattern with proper nouns and abbreviations both searched, and the
    // first match's score is taken.
    const QList<MotTrouve> trouves = RechercheMots::ParMotif(
        m_dictionnaire->Index(), Motif::Lire(QString::fromLatin1(mot)), SourcesRecherche{true, true});
    return trouves.isEmpty() ? -1 : m_dictionnaire->Note(trouves.front());
}
