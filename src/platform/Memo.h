#pragma once

#include "core/TexteFichier.h"

#include <QPlainTextEdit>

// A multi-line plain-text box. Its lines are counted as the user sees them, except that a final
// empty line (text ending with a line break) is not counted. It remembers the encoding of the
// last file it read, and its next save writes that encoding.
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
    // fit, and what goes past the whole is left out, with a beep; a key past a bound only beeps.
    // The program's own SetText is not bounded.
    void SetLimites(qsizetype caracteres, qsizetype ligne);

    Encodage Encoding() const { return m_encoding; }
    void SetEncoding(Encodage encoding) { m_encoding = encoding; }

    // Replaces the text by a file's, read and decoded, and remembers the encoding it had.
    void LoadFromText(const TexteLu &lu);
    // Writes the text with CR LF in the encoding of the last file read, leaving any previous file
    // intact on failure. A text that Ansi cannot hold whole is written as UTF-8 with its mark, for
    // that save only: what is remembered comes from reads alone.
    void SaveToFile(const QString &path);

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Encodage m_encoding = Encodage::Ansi;
    qsizetype m_caracteresMaximum = 0;
    qsizetype m_ligneMaximale = 0;
};
