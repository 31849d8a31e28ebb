#pragma once

#include "DialogDriver.h"

#include <QString>

// A message box with the application's wording for its kind; returns the button's result.
int MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons);
