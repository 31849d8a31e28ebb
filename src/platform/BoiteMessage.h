#pragma once

#include <QMessageBox>

// Qt's message box, which also copies its whole text with Ctrl+C on every system, as the
// standard boxes of Windows do: title, message and buttons between dashed lines, ready to be
// pasted into a report. Elsewhere Qt's box lets nothing of its text be selected or copied.
// A text made of several lines keeps each of them whole where the screen is wide enough: Qt's
// box wraps any text wider than 500 pixels, which breaks a list of instructions in odd places.
// The text is always plain text, whatever markup it seems to hold.
class BoiteMessage : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

    // What Ctrl+C puts on the clipboard.
    QString TexteCopie() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
