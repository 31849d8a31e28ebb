#pragma once

#include <QStyledItemDelegate>

// Draws a line of found words with the word's score in a column at the right and, where the
// model gives one (the assistant's lists), the words the candidate leaves to its tightest
// crossing in a column before it.
class DelegueNote : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
