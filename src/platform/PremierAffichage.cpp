/*
 * A helper object, owned by the window, watches its events and starts the work at the first paint
 * or when a single-shot timer runs out, whichever comes first. Lancer removes both triggers and
 * deletes the helper, so the work is queued only once, on the window.
 */
#include "PremierAffichage.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Milliseconds to wait for a first paint.
constexpr int DelaiSansPeinture = 500;

class Guetteur : public QObject
{
public:
    Guetteur(QWidget *fenetre, std::function<void()> travail)
        : QObject(fenetre), m_travail(std::move(travail))
    {
        fenetre->installEventFilter(this);
        m_attente.setSingleShot(true);
        connect(&m_attente, &QTimer::timeout, this, &Guetteur::Lancer);
        m_attente.start(DelaiSansPeinture);
    }

protected:
    bool eventFilter(QObject *, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Paint)
            Lancer();
        return false;
    }

private:
    void Lancer()
    {
        // Queued: the paint under way ends and reaches the screen first.
        m_attente.stop();
        parent()->removeEventFilter(this);
        QTimer::singleShot(0, parent(), std::move(m_travail));
        deleteLater();
    }

    std::function<void()> m_travail;
    QTimer m_attente;
};

} // namespace

void ApresPremierAffichage(QWidget *fenetre, std::function<void()> travail)
{
    new Guetteur(fenetre, std::move(travail));
}
