#pragma once

#include <QListView>

// A list of results from a model: one line an item, all of one height, so that a hundred thousand
// lines scroll as fast as ten. A double click or Enter on an item chooses it.
class TListeResultats : public QListView
{
    Q_OBJECT
public:
    explicit TListeResultats(QWidget *parent = nullptr);

Q_SIGNALS:
    void Choisi(const QModelIndex &index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
