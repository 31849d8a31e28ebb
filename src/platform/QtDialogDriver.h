#pragma once

#include "DialogDriver.h"

#include <QString>

// The program's driver: Qt's own dialogs (in French through Qt's translations) and the desktop.
class QtDialogDriver : public DialogDriver
{
public:
    bool ExecuteFileDialog(TFileDialog &dialog) override;
    bool ExecutePrintDialog(TPrintDialog &dialog, QPrinter &printer) override;
    int MessageDlg(const QString &title, const QString &text, TMsgDlgType type,
                   TMsgDlgButtons buttons) override;
    void ShowError(const QString &title, const QString &text) override;
    void ShellOpen(const QString &target) override;
    void StartWindowMove(QWidget *window) override;

private:
    QString m_lastFolder;
};

// "description|pattern|…" as Qt name filters; patterns also match in lower and upper case,
// since Linux file names are case-sensitive and the patterns are written in one case.
QStringList FiltresQt(const QString &filter);
