#pragma once

#include "Memo.h"

class QMenu;
class SurlignageOrthographe;

// A rich-text box used for plain text only: files are read and written as plain text. Its words
// are checked against the French dictionary as they are shown (see SurlignageOrthographe); the
// right-click menu offers the dictionary's suggestions for a misspelt word, adds a word to the
// user's own list, and turns the check on or off.
class TRichEdit : public TMemo
{
    Q_OBJECT
public:
    explicit TRichEdit(QWidget *parent = nullptr);

    // The right-click menu at a point of the viewport, as the right click shows it.
    QMenu *MenuContextuel(const QPoint &position);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    SurlignageOrthographe *m_surlignage;
};
