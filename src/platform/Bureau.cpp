/*
 * Forwards the program's desktop requests to whichever dialog driver is installed.
 */
#include "Bureau.h"

#include "Application.h"

#include <QWidget>

void ShellExecute(const QString &target)
{
    Application->Driver().ShellOpen(target);
}

void DeplacerFenetre(QWidget *widget, Qt::MouseButton bouton)
{
    // The whole top-level window moves, not just the widget.
    Application->Driver().StartWindowMove(widget->window(), bouton);
}
