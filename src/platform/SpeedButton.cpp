#include "SpeedButton.h"

#include "Apparence.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

TSpeedButton::TSpeedButton(const QString &picture, const QString &hint, QWidget *parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    const QPixmap image = ImagePng(picture);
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

void TSpeedButton::paintEvent(QPaintEvent *)
{
    QPainter toile(this);
    const bool enfonce = isDown();
    if (enfonce || (underMouse() && isEnabled())) {
        // A faint light over whatever the parent paints, then the edge; the picture goes on top.
        toile.fillRect(rect(), QColor(255, 255, 255, enfonce ? 24 : 40));
        qDrawShadeRect(&toile, rect(), palette(), enfonce, 1);
    }
    const QPoint decalage = enfonce ? QPoint(1, 1) : QPoint();
    icon().paint(&toile, rect().translated(decalage), Qt::AlignCenter,
                 isEnabled() ? QIcon::Normal : QIcon::Disabled);
}
