/*
 * Moves a window by hand. Start installs a filter on the whole application, which records where
 * the pointer and the window were. On each move the filter shifts the window by how far the
 * pointer has travelled. It removes and deletes itself on the button's release, on a move with the
 * button up, or once the window is destroyed.
 */
#include "WindowMoveLoop.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

void WindowMoveLoop::Start(QWidget *window, Qt::MouseButton button)
{
    qApp->installEventFilter(new WindowMoveLoop(window, button));
}

WindowMoveLoop::WindowMoveLoop(QWidget *window, Qt::MouseButton button)
    : QObject(qApp), m_window(window), m_button(button), m_startPointer(QCursor::pos()), m_startWindow(window->pos())
{
}

bool WindowMoveLoop::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonRelease && m_window)
        return false;
    const auto *souris = static_cast<QMouseEvent *>(event);
    const bool fin = !m_window
        || (event->type() == QEvent::MouseButtonRelease && souris->button() == m_button)
        // A release that never reached us (taken by another window): the button is up.
        || (event->type() == QEvent::MouseMove && !(souris->buttons() & m_button));
    if (fin) {
        qApp->removeEventFilter(this);
        deleteLater();
        return false;
    }
    if (event->type() == QEvent::MouseMove) {
        // A pointer going from (500,300) to (520,310) moves a window at (100,50) to (120,60).
        // Returning true swallows the move.
        m_window->move(m_startWindow + souris->globalPosition().toPoint() - m_startPointer);
        return true;
    }
    return false;
}
