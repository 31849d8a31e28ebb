#pragma once

#include <QSyntaxHighlighter>

class QPlainTextEdit;

// Underlines, with a wavy red line, the words of a clue editor that the French dictionary does
// not know. Drawing only reads what the shared checker already knows of each word, so a keystroke
// never waits for the dictionary; a word not yet known is asked on the worker thread, and the
// lines in view are drawn again when their words are answered (lines out of view when they come
// into view). Only the drawing changes: not the text, not the undo steps, not the "modified" state.
class SurlignageOrthographe : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit SurlignageOrthographe(QPlainTextEdit *editeur);

protected:
    void highlightBlock(const QString &text) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void PrevoirRevue();
    void RevoirVisibles();
    // Every line to draw again when in view: all of them, or those that underline the word.
    void ToutRevoir(const QString &mot);

    QPlainTextEdit *m_editeur;
    bool m_revuePrevue = false;
};
