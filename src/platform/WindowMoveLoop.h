#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

// Where the window system cannot move a window itself: the window follows the pointer
// while the button stays pressed, and the move ends when it is released.
class WindowMoveLoop : public QObject
{
public:
    static void Start(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WindowMoveLoop(QWidget *window);

    QPointer<QWidget> m_window;
    QPoint m_startPointer;
    QPoint m_startWindow;
};
