#include "ListeResultats.h"

#include <QKeyEvent>

TListeResultats::TListeResultats(QWidget *parent)
    : QListView(parent)
{
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Chosen only on purpose: a style that activates on a single click must not write words.
    connect(this, &QListView::doubleClicked, this, &TListeResultats::Choisi);
}

void TListeResultats::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        Q_EMIT Choisi(currentIndex());
        return;
    }
    QListView::keyPressEvent(event);
}
