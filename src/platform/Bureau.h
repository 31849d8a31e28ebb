#pragma once

#include <QString>

class QWidget;

// What the program asks of the desktop, through the installed dialog driver so that tests see it.

// Hands a document (relative to the working directory) or an address to the desktop.
void ShellExecute(const QString &target);

// Starts the system's interactive move of the window that holds the widget.
void DeplacerFenetre(QWidget *widget);
