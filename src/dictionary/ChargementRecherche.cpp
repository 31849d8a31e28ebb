#include "ChargementRecherche.h"

#include "dictionary/DictionnaireRecherche.h"
#include "dictionary/ListesMots.h"

#include <QDir>
#include <QtConcurrent>

ChargementRecherche::ChargementRecherche(QObject *parent)
    : QObject(parent)
{
    connect(&m_veilleur, &QFutureWatcherBase::finished, this, [this] {
        m_dictionnaire = m_veilleur.result();
        m_pret = true;
        Q_EMIT Termine();
    });
}

ChargementRecherche::~ChargementRecherche()
{
    m_arret = true;
    m_veilleur.waitForFinished();
}

void ChargementRecherche::Lancer()
{
    if (m_lance)
        return;
    m_lance = true;
    // The bytes are shared with the buffers, not copied; the buffers never change during a run.
    std::array<QByteArray, NombreListesMots> listes;
    for (int k = 0; k < NombreListesMots; ++k)
        if (const TMemoryStream *liste = ListeMots(k))
            listes[k] = liste->Donnees;
    const QString dossier = QDir::current().filePath(DossierListes::Nom());
    m_veilleur.setFuture(QtConcurrent::run([listes, dossier, arret = &m_arret]() -> std::shared_ptr<const DictionnaireRecherche> {
        try {
            return DictionnaireRecherche::Construire(listes, dossier, arret);
        } catch (const std::bad_alloc &) {
            return nullptr;
        }
    }));
}
