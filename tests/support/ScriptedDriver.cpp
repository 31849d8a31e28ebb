/*
 * Implements the program's DialogDriver for tests. Each request is first logged as a DialogRecord
 * and then answered from the front of the queue for its type. An empty queue or a queued cancel
 * makes a file or print dialog return false, and makes a message box return mrNone. Errors, shell
 * requests and window moves are only logged, and a move also remembers its window. Answers are
 * used strictly in the order they were queued, one per dialog, so a test queues them in the order
 * the program will ask.
 */
#include "ScriptedDriver.h"

#include "platform/FileDialog.h"
#include "platform/PrintDialog.h"

#include <QPrinter>

QStringList ScriptedDriver::Kinds() const
{
    QStringList kinds;
    for (const DialogRecord &r : m_log)
        kinds << r.kind;
    return kinds;
}

bool ScriptedDriver::AllAnswersUsed() const
{
    return m_fileAnswers.empty() && m_messageAnswers.empty() && m_printAnswers.empty();
}

bool ScriptedDriver::ExecuteFileDialog(TFileDialog &dialog)
{
    // The dialog's kind, as an integer, indexes this array, so the array's order follows that of
    // the kinds.
    static const char *const kinds[] = {"open", "save", "savepicture", "folder"};
    // Logged before the queue is looked at, so cancelled dialogs appear in the log too, together
    // with the name they proposed.
    m_log.push_back({QString::fromLatin1(kinds[int(dialog.DialogKind())]), dialog.Title, dialog.FileName, {}, 0});
    if (m_fileAnswers.empty())
        return false;
    const std::optional<QString> answer = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    if (!answer)
        return false;
    QString name = *answer;
    // As the dialog does: a name typed without extension gets the default one.
    if (!dialog.DefaultExt.isEmpty() && !name.section(u'/', -1).contains(u'.'))
        name += u'.' + dialog.DefaultExt;
    dialog.FileName = name;
    return true;
}

void ScriptedDriver::AnswerPrint(const QString &pdfPath)
{
    // The path is captured by value, so the queued choice stays valid after this call returns.
    AnswerPrintWith([pdfPath](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    });
}

bool ScriptedDriver::ExecutePrintDialog(TPrintDialog &dialog, QPrinter &printer)
{
    m_log.push_back({QStringLiteral("print"), {}, {}, {}, dialog.Options});
    if (m_printAnswers.empty())
        return false;
    // The choice is moved out before pop_front destroys the front element.
    const auto answer = std::move(m_printAnswers.front());
    m_printAnswers.pop_front();
    if (!answer)
        return false;
    (*answer)(printer);
    return true;
}

int ScriptedDriver::MessageDlg(const QString &title, const QString &text, TMsgDlgType, TMsgDlgButtons buttons)
{
    m_log.push_back({QStringLiteral("message"), title, {}, text, buttons});
    // With no answer queued, the box reads as closed.
    if (m_messageAnswers.empty())
        return mrNone;
    const int answer = m_messageAnswers.front();
    m_messageAnswers.pop_front();
    return answer;
}

void ScriptedDriver::ShowError(const QString &title, const QString &text)
{
    m_log.push_back({QStringLiteral("error"), title, {}, text, 0});
}

void ScriptedDriver::ShellOpen(const QString &target)
{
    m_log.push_back({QStringLiteral("shell"), {}, {}, target, 0});
}

void ScriptedDriver::StartWindowMove(QWidget *window, Qt::MouseButton button)
{
    // Kept for LastMovedWindow; the mouse button goes into the record's options as an integer.
    m_lastMoved = window;
    m_log.push_back({QStringLiteral("move"), {}, {}, {}, int(button)});
}
