#pragma once

#include "platform/DialogDriver.h"

#include <QString>
#include <QVector>

#include <deque>
#include <functional>
#include <optional>

class QWidget;

// One dialog, box, shell request or window move, as the program asked for it.
struct DialogRecord
{
    QString kind;      // "open", "save", "savepicture", "print", "message", "error", "shell", "move"
    QString title;
    QString fileName;  // file dialogs: the name proposed when shown
    QString text;      // boxes: the text; shell: the target
    int options = 0;   // print dialog options; message box buttons; the mouse button of a move
};

// Answers queued in advance, and a log of everything shown. A dialog with no answer queued
// is cancelled (and logged), so a test never blocks on a modal window.
class ScriptedDriver : public DialogDriver
{
public:
    // File dialogs: the next one returns this path (relative paths as given) or is cancelled.
    void AnswerFile(const QString &path) { m_fileAnswers.push_back(path); }
    void CancelFile() { m_fileAnswers.push_back(std::nullopt); }
    // Message boxes: the next one returns this result (mrOk, mrNo, mrNone for closed…).
    void AnswerMessage(int result) { m_messageAnswers.push_back(result); }
    // Print dialogs: the next one is confirmed (the printer then writes a PDF to this path) or cancelled.
    void AnswerPrint(const QString &pdfPath);
    void CancelPrint() { m_printAnswers.push_back(std::nullopt); }
    // Print dialogs: the next one is confirmed after the choice has set the printer up as a user would.
    void AnswerPrintWith(std::function<void(QPrinter &)> choice) { m_printAnswers.push_back(std::move(choice)); }

    const QVector<DialogRecord> &Log() const { return m_log; }
    QStringList Kinds() const;
    void ClearLog() { m_log.clear(); }
    bool AllAnswersUsed() const;
    QWidget *LastMovedWindow() const { return m_lastMoved; }

    bool ExecuteFileDialog(TFileDialog &dialog) override;
    bool ExecutePrintDialog(TPrintDialog &dialog, QPrinter &printer) override;
    int MessageDlg(const QString &title, const QString &text, TMsgDlgType type,
                   TMsgDlgButtons buttons) override;
    void ShowError(const QString &title, const QString &text) override;
    void ShellOpen(const QString &target) override;
    void StartWindowMove(QWidget *window, Qt::MouseButton button) override;

private:
    std::deque<std::optional<QString>> m_fileAnswers;
    std::deque<int> m_messageAnswers;
    std::deque<std::optional<std::function<void(QPrinter &)>>> m_printAnswers;
    QVector<DialogRecord> m_log;
    QWidget *m_lastMoved = nullptr;
};
