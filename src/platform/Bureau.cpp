#include "Bureau.h"

#include "Application.h"

#include <QWidget>

void ShellExecute(const QString &target)
{
    Application->Driver().ShellOpen(target);
}

void DeplacerFenetre(QWidget *widget)
{
    Application->Driver().StartWindowMove(widget->window());
}
