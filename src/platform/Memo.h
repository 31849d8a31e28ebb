#pragma once

#include "TexteFichier.h"

#include <QPlainTextEdit>

// A multi-line plain-text box. Its lines are counted as the user sees them, except that a final
// empty line (text ending with a line break) is not counted. It remembers the encoding of the
// last file it read, and its next save writes that encoding.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TMemo(QWidget *parent = nullptr);

    // The text with "\n" between lines.
    QString Text() const;
    void SetText(const QString &text);

    int LineCount() const;
    QString Line(int index) const;
    // A new line at the end: after CR LF when the last line is not empty, otherwise in its place.
    void Add(const QString &line);

    Encodage Encoding() const { return m_encoding; }
    void SetEncoding(Encodage encoding) { m_encoding = encoding; }

    // Replaces the text by the file's (marks honoured, any line break) and remembers the encoding.
    void LoadFromFile(const QString &path);
    // Writes the text with CR LF in the remembered encoding, leaving any previous file intact on failure.
    void SaveToFile(const QString &path) const;

private:
    Encodage m_encoding = Encodage::Ansi;
};
