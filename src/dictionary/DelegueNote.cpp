/*
 * Paints one results row. The style draws the row with its text removed, then the delegate writes
 * the word, cut with an ellipsis, on the left, and the score and the remainder right-aligned in
 * columns of fixed width at the right edge.
 */
#include "DelegueNote.h"

#include "dictionary/ModeleResultats.h"

#include <QApplication>
#include <QPainter>

void DelegueNote::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString texte = opt.text;
    // Clearing the text lets the style draw the background, selection and focus without the word,
    // which is then drawn here in a narrower area.
    opt.text.clear();
    const QWidget *vue = opt.widget;
    QStyle *style = vue ? vue->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, vue);

    const QFontMetrics &mesure = opt.fontMetrics;
    const int marge = mesure.horizontalAdvance(QLatin1Char('0'));
    // Column widths come from the width of '0': room for three zeros for the score and six for the
    // remainder, each plus one zero's width as margin.
    const int colonneNote = mesure.horizontalAdvance(QStringLiteral("000")) + marge;
    const QVariant reste = index.data(ModeleResultats::RoleReste);
    // Without RoleReste the remainder column takes no room, leaving that width to the word.
    const int colonneReste = reste.isValid() ? mesure.horizontalAdvance(QStringLiteral("000000")) + marge : 0;
    const QRect zone = opt.rect.adjusted(marge / 2, 0, -marge / 2, 0);

    painter->save();
    const bool choisi = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(choisi ? QPalette::HighlightedText : QPalette::Text));
    const QRect zoneTexte = zone.adjusted(0, 0, -(colonneNote + colonneReste), 0);
    painter->drawText(zoneTexte, Qt::AlignLeft | Qt::AlignVCenter,
                      mesure.elidedText(texte, Qt::ElideRight, zoneTexte.width()));
    const QVariant note = index.data(ModeleResultats::RoleNote);
    if (note.isValid())
        painter->drawText(QRect(zone.right() - colonneNote, zone.top(), colonneNote, zone.height()),
                          Qt::AlignRight | Qt::AlignVCenter, QString::number(note.toInt()));
    // A negative remainder keeps its column but draws nothing in it.
    if (reste.isValid() && reste.toInt() >= 0)
        painter->drawText(QRect(zone.right() - colonneNote - colonneReste, zone.top(), colonneReste, zone.height()),
                          Qt::AlignRight | Qt::AlignVCenter, QString::number(reste.toInt()));
    painter->restore();
}
