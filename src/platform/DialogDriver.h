#pragma once

#include <QString>

class QPrinter;
class QWidget;
class TFileDialog;
class TPrintDialog;

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

enum TMsgDlgBtn { mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8 };
using TMsgDlgButtons = int;

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// Everything that talks to the user or to the desktop outside a form goes through one driver:
// the program installs the one that shows Qt's dialogs, tests install a scripted one.
class DialogDriver
{
public:
    virtual ~DialogDriver() = default;

    // Open or save dialog; on true, the dialog's FileName holds the chosen file.
    virtual bool ExecuteFileDialog(TFileDialog &dialog) = 0;
    // Print dialog on the application's printer; on true, the printer holds the choices.
    virtual bool ExecutePrintDialog(TPrintDialog &dialog, QPrinter &printer) = 0;
    // A message box; returns the TModalResult of the button pressed (mrNone if closed).
    virtual int MessageDlg(const QString &title, const QString &text, TMsgDlgType type,
                           TMsgDlgButtons buttons) = 0;
    // The error box: error icon, title, text.
    virtual void ShowError(const QString &title, const QString &text) = 0;
    // Hands a document or an address to the desktop; the outcome is not reported.
    virtual void ShellOpen(const QString &target) = 0;
    // Lets the user drag the window until the mouse button that was pressed is released.
    virtual void StartWindowMove(QWidget *window, Qt::MouseButton button) = 0;
};
