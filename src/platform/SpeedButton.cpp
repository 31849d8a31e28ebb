#include "SpeedButton.h"

#include <QMouseEvent>

TSpeedButton::TSpeedButton(const QString &picture, const QString &hint, QWidget *parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    const QPixmap image(picture);
    setIcon(QIcon(image));
    setIconSize(image.size());
    setToolTip(hint);
}

void TSpeedButton::mousePressEvent(QMouseEvent *event)
{
    // A button that starts a window move must not keep the press: the move takes the mouse.
    Q_EMIT MouseDown(event->button(), event->modifiers(), event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        QToolButton::mousePressEvent(event);
}
