#pragma once

#include <QPlainTextEdit>

// A multi-line plain-text box. Its lines are counted as the user sees them, except that a final
// empty line (text ending with a line break) is not counted.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TMemo(QWidget *parent = nullptr);

    // The text with "\n" between lines, every character kept (non-breaking spaces too).
    QString Text() const;
    void SetText(const QString &text);

    int LineCount() const;
    QString Line(int index) const;
    // A new line at the end: after CR LF when the last line is not empty, otherwise in its place.
    void Add(const QString &line);

    // What the user may enter, by typing, pasting or dropping (0: no bound): at most `caracteres`
    // characters in all and `ligne` on a line. A pasted line too long is broken into lines that
    // fit, between words where it can, and what goes past the whole is left out, with a beep and
    // Ajuste; a key past a bound only beeps. The program's own SetText is not bounded.
    void SetLimites(qsizetype caracteres, qsizetype ligne);

Q_SIGNALS:
    // A paste was changed to keep the bounds: what was done, in French.
    void Ajuste(const QString &avis);

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    qsizetype m_caracteresMaximum = 0;
    qsizetype m_ligneMaximale = 0;
};
