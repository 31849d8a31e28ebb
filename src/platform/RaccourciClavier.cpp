/*
 * Installs itself as an event filter on the target widget and takes one key combination away from
 * it: the shortcut override, so the window's shortcuts never claim it, then the press, which emits
 * Active except on auto-repeat, then the release that follows. The filter is the widget's child,
 * so it lasts as long as the widget.
 */
#include "RaccourciClavier.h"

#include <QKeyEvent>
#include <QWidget>

TRaccourciClavier::TRaccourciClavier(QKeyCombination touches, QWidget *cible)
    : QObject(cible), m_touches(touches)
{
    cible->installEventFilter(this);
}

bool TRaccourciClavier::eventFilter(QObject *, QEvent *event)
{
    // Only these four are compared, so a keypad or group-switch modifier on the event does not
    // stop a match.
    constexpr Qt::KeyboardModifiers Modificateurs =
        Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto *touche = static_cast<QKeyEvent *>(event);
        if (touche->key() != m_touches.key() || (touche->modifiers() & Modificateurs) != m_touches.keyboardModifiers())
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // Ours, not a shortcut of the window's.
            event->accept();
            return true;
        }
        m_relachementAttendu = true;
        if (!touche->isAutoRepeat())
            Q_EMIT Active();
        return true;
    }
    case QEvent::KeyRelease: {
        // The release comes whatever the modifiers held by then.
        auto *touche = static_cast<QKeyEvent *>(event);
        if (!m_relachementAttendu || touche->key() != m_touches.key())
            return false;
        // Auto-repeated releases belong to a key still held; only the final release clears the
        // flag.
        if (!touche->isAutoRepeat())
            m_relachementAttendu = false;
        return true;
    }
    default:
        return false;
    }
}
