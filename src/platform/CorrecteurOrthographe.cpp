#include "CorrecteurOrthographe.h"

#include "dictionary/Orthographe.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QString CleActif = QStringLiteral("orthographe/verifier");
// A batch is short enough that the worker's lock never keeps a right click waiting long.
constexpr qsizetype TailleLot = 256;
// The dictionary takes a few tenths of a second to open: not while the window comes up.
constexpr int DelaiPremierLot = 300;
// The answers of a text of random words could fill memory: past this many, they are forgotten
// and asked again when they are drawn.
constexpr qsizetype ReponsesMaximum = 500000;

} // namespace

CorrecteurOrthographe &CorrecteurOrthographe::Instance()
{
    static QPointer<CorrecteurOrthographe> instance;
    if (!instance)
        instance = new CorrecteurOrthographe(QCoreApplication::instance());
    return *instance;
}

CorrecteurOrthographe::CorrecteurOrthographe(QObject *parent)
    : QObject(parent), m_orthographe(std::make_shared<Orthographe>(Orthographe::DictionnaireSysteme(),
                                                                   Orthographe::PersonnelParDefaut())),
      m_actif(QSettings().value(CleActif, true).toBool())
{
    connect(&m_travail, &QFutureWatcher<QList<bool>>::finished, this, [this] {
        const QList<bool> reponses = m_travail.result();
        if (m_reponses.size() + m_lot.size() > ReponsesMaximum)
            m_reponses.clear();
        for (qsizetype i = 0; i < m_lot.size() && i < reponses.size(); ++i) {
            m_reponses.insert(m_lot[i], reponses[i]);
            m_demandes.remove(m_lot[i]);
        }
        m_lot.clear();
        Lancer();
        Q_EMIT Repondus();
    });
}

CorrecteurOrthographe::~CorrecteurOrthographe()
{
    m_travail.waitForFinished();
}

void CorrecteurOrthographe::FixerActif(bool actif)
{
    if (actif == m_actif)
        return;
    m_actif = actif;
    QSettings().setValue(CleActif, actif);
    Q_EMIT ARevoir();
}

QString CorrecteurOrthographe::Absence()
{
    return m_orthographe->Absence();
}

QString CorrecteurOrthographe::ListeIllisible()
{
    return m_orthographe->ListeIllisible();
}

CorrecteurOrthographe::Etat CorrecteurOrthographe::EtatMot(const QString &mot)
{
    const auto reponse = m_reponses.constFind(mot);
    if (reponse != m_reponses.cend())
        return *reponse ? Etat::Correct : Etat::Faute;
    if (!m_demandes.contains(mot)) {
        m_demandes.insert(mot);
        m_file.append(mot);
        if (m_premierLotAttendu) {
            m_premierLotAttendu = false;
            QTimer::singleShot(DelaiPremierLot, this, [this] { Lancer(); });
        } else if (m_travail.isFinished()) {
            // Once the current keystroke is handled: the words of a whole paragraph go together.
            QTimer::singleShot(0, this, [this] { Lancer(); });
        }
    }
    return Etat::Inconnu;
}

void CorrecteurOrthographe::Lancer()
{
    if (!m_travail.isFinished() || m_file.isEmpty() || !m_lot.isEmpty())
        return;
    const qsizetype nombre = qMin(TailleLot, m_file.size());
    m_lot = m_file.first(nombre);
    m_file.remove(0, nombre);
    m_travail.setFuture(QtConcurrent::run([orthographe = m_orthographe, lot = m_lot] {
        QList<bool> reponses;
        reponses.reserve(lot.size());
        for (const QString &mot : lot)
            reponses.append(orthographe->Correct(mot));
        return reponses;
    }));
}

bool CorrecteurOrthographe::Correct(const QString &mot)
{
    const auto reponse = m_reponses.constFind(mot);
    if (reponse != m_reponses.cend())
        return *reponse;
    return m_orthographe->Correct(mot);
}

QStringList CorrecteurOrthographe::Suggestions(const QString &mot)
{
    return m_orthographe->Suggestions(mot);
}

void CorrecteurOrthographe::Ajouter(const QString &mot)
{
    m_orthographe->Ajouter(mot);
    // Its other cases ("MOT" for "mot") may have changed too: asked again.
    m_reponses.removeIf([&mot](const QHash<QString, bool>::iterator &reponse) {
        return reponse.key().compare(mot, Qt::CaseInsensitive) == 0;
    });
    m_reponses.insert(mot, true);
    Q_EMIT ARevoir();
}
