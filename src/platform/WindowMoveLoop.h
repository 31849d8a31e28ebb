#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

// Where the window system cannot move a window itself, or not with that button: the window
// follows the pointer while the button stays pressed, and the move ends when it is released.
class WindowMoveLoop : public QObject
{
public:
    static void Start(QWidget *window, Qt::MouseButton button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowMoveLoop(QWidget *window, Qt::MouseButton button);

    QPointer<QWidget> m_window;
    Qt::MouseButton m_button;
    QPoint m_startPointer;
    QPoint m_startWindow;
};
