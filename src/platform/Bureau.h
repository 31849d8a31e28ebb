#pragma once

#include <QString>
#include <Qt>

class QWidget;

// What the program asks of the desktop, through the installed dialog driver so that tests see it.

// Hands a document (relative to the working directory) or an address to the desktop.
void ShellExecute(const QString &target);

// Starts the interactive move of the window that holds the widget, until that button is released.
void DeplacerFenetre(QWidget *widget, Qt::MouseButton bouton);
