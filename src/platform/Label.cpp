/*
 * A label with no background of its own, whose mouse presses come out as its MouseDown signal.
 */
#include "Label.h"

#include <QMouseEvent>

TLabel::TLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    // The parent shows through wherever no text is drawn.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void TLabel::SetFontColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void TLabel::mousePressEvent(QMouseEvent *event)
{
    // The position is in the label's own coordinates; QLabel's own handling of the press is never
    // called.
    Q_EMIT MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}
