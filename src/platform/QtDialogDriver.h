#pragma once

#include "DialogDriver.h"
#include "IconesParNom.h"

#include <QString>
#include <QUrl>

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
    void StartWindowMove(QWidget *window, Qt::MouseButton button) override;

private:
    QString m_lastFolder;
    // Listings of the dialogs shown while this driver is in place never read a file's bytes.
    IconesParNom m_icones;
};

// "description|pattern|…" as Qt name filters; patterns also match in lower and upper case,
// since Linux file names are case-sensitive and the patterns are written in one case.
QStringList FiltresQt(const QString &filter);

// What the desktop is asked to open: an address as it is, anything else a file of the working
// folder, where a "#" starts the place within the page.
QUrl AdresseShell(const QString &target);

// The path itself when it exists; otherwise the one entry of its folder whose name differs from
// it only in case, when there is exactly one. Linux names are case-sensitive, while the program
// proposes "Mots1.txt" to open what it saved as "Mots1.Txt", and Windows users type either.
QString NomExistant(const QString &chemin);
