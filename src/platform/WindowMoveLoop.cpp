#include "WindowMoveLoop.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

void WindowMoveLoop::Start(QWidget *window)
{
    qApp->installEventFilter(new WindowMoveLoop(window));
}

WindowMoveLoop::WindowMoveLoop(QWidget *window)
    : QObject(qApp), m_window(window), m_startPointer(QCursor::pos()), m_startWindow(window->pos())
{
}

bool WindowMoveLoop::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && m_window) {
        const auto *souris = static_cast<QMouseEvent *>(event);
        m_window->move(m_startWindow + souris->globalPosition().toPoint() - m_startPointer);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease || !m_window) {
        qApp->removeEventFilter(this);
        deleteLater();
        return false;
    }
    return false;
}
