/*
 * Builds a bar of fixed-height buttons with text under the icon, laid out left to right ahead of a
 * trailing stretch. Each button swaps to its hover picture while the mouse is over it. The hover
 * icon is loaded from its path only on the first entry. The bar paints a solid fill and then a
 * horizontal gradient over it.
 */
#include "ToolBar.h"

#include "Apparence.h"
#include "ImageList.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr int HauteurBouton = 41;
} // namespace

TToolButton::TToolButton(const QString &caption, const QString &hint, const QPixmap &picture,
                         const QString &hoverPicture, int width, QWidget *parent)
    : QToolButton(parent), m_picture(picture), m_hoverPath(hoverPicture), m_width(width)
{
    setText(caption);
    // Hints are written with Windows line breaks; the tooltip breaks on "\n" alone.
    setToolTip(QString(hint).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    setIcon(m_picture);
    setIconSize(QSize(20, 20));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(HauteurBouton);
}

QSize TToolButton::sizeHint() const
{
    // Text advance plus a 12 px margin, never below the requested width: width 50 and text 60 px
    // give 72.
    const int texte = fontMetrics().horizontalAdvance(text()) + 12;
    return QSize(qMax(m_width, texte), HauteurBouton);
}

void TToolButton::enterEvent(QEnterEvent *event)
{
    // Loaded only on first entry and kept, so later entries reuse the same icon.
    if (m_hoverPicture.isNull())
        m_hoverPicture = QIcon(ImagePng(m_hoverPath));
    setIcon(m_hoverPicture);
    QToolButton::enterEvent(event);
}

void TToolButton::leaveEvent(QEvent *event)
{
    setIcon(m_picture);
    QToolButton::leaveEvent(event);
}

TToolBar::TToolBar(const TImageList &pictures, const TImageList &hoverPictures, QWidget *parent)
    : QWidget(parent), m_pictures(pictures), m_hoverPictures(hoverPictures),
      m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 1);
    m_layout->setSpacing(0);
    m_layout->addStretch(1);
}

TToolButton *TToolBar::AddButton(const QString &caption, const QString &hint, int imageIndex, int width)
{
    auto *bouton = new TToolButton(caption, hint, m_pictures.Picture(imageIndex),
                                   m_hoverPictures.Path(imageIndex), width, this);
    // Inserted before the last item, the stretch added in the constructor, so buttons keep the
    // order they were added in and stay packed left.
    m_layout->insertWidget(m_layout->count() - 1, bouton);
    return bouton;
}

void TToolBar::AddSeparator(int width)
{
    // Placed before the stretch too, so it sits between the buttons added before and after it.
    m_layout->insertSpacing(m_layout->count() - 1, width);
}

void TToolBar::SetColors(const QColor &fill, const QColor &left, const QColor &right)
{
    m_fill = fill;
    m_left = left;
    m_right = right;
    update();
}

void TToolBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_fill);
    QLinearGradient degrade(0, 0, width(), 0);
    degrade.setColorAt(0, m_left);
    degrade.setColorAt(1, m_right);
    // Drawn over the fill, so the fill shows only where the gradient colours are translucent.
    p.fillRect(rect(), degrade);
}
