/*
 * A line edit that, in upper-case mode, turns what the user types into capitals without moving the
 * cursor.
 */
#include "Edit.h"

TEdit::TEdit(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    connect(this, &QLineEdit::textEdited, this, [this](const QString &value) {
        // textEdited fires only for the user's edits, so the setText below does not trigger it
        // again.
        if (!m_upperCase || value == value.toUpper())
            return;
        // setText moves the cursor to the end; its place is kept and put back.
        const int curseur = cursorPosition();
        setText(value.toUpper());
        setCursorPosition(curseur);
    });
}

void TEdit::SetUpperCase(bool on)
{
    m_upperCase = on;
}

void TEdit::SetColors(const QColor &background, const QColor &textColor)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, textColor);
    setPalette(p);
}
