/*
 * Implements a panel that fills itself with its own colour and draws up to two one-pixel bevels,
 * the outer one on the widget's edge and the inner one just inside it; every press is forwarded as
 * MouseDown.
 */
#include "Panel.h"

#include <QMouseEvent>
#include <QPainter>

TPanel::TPanel(QWidget *parent)
    : QFrame(parent), m_color(palette().color(QPalette::Window))
{
    setAutoFillBackground(false);
}

void TPanel::SetColor(const QColor &color)
{
    m_color = color;
    update();
}

void TPanel::SetBevels(Bevel outer, Bevel inner)
{
    m_outer = outer;
    m_inner = inner;
    update();
}

static void DessinerBiseau(QPainter &p, QRect r, TPanel::Bevel bevel)
{
    if (bevel == TPanel::Bevel::None)
        return;
    const QColor clair(255, 255, 255);
    const QColor sombre(128, 128, 128);
    // Raised puts the light edge top-left and the dark edge bottom-right; lowered swaps them.
    const QColor &hautGauche = bevel == TPanel::Bevel::Raised ? clair : sombre;
    const QColor &basDroite = bevel == TPanel::Bevel::Raised ? sombre : clair;
    p.setPen(hautGauche);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(basDroite);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_color);
    QRect r = rect();
    DessinerBiseau(p, r, m_outer);
    // The inner bevel moves in a pixel only when an outer one was drawn, so a lone inner bevel
    // sits on the edge.
    if (m_outer != Bevel::None)
        r.adjust(1, 1, -1, -1);
    DessinerBiseau(p, r, m_inner);
}

void TPanel::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}
