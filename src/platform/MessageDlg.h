#pragma once

#include "DialogDriver.h"

#include <QString>

// A message box with the application's wording for its kind; returns the button's result.
int MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons);

// Hands a document (relative to the working directory) or an address to the desktop.
void ShellExecute(const QString &target);

// Starts the interactive move of the window that holds the widget, until that button is released.
void DeplacerFenetre(QWidget *widget, Qt::MouseButton bouton);
