#pragma once

#include "dictionary/DecoupageMots.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>

class QPainter;
class QPlainTextEdit;
class QPointF;
class QTextBlock;
class QTextLayout;

// Draws a wavy red line under the words of a clue editor's lines in view that the French
// dictionary does not know. Nothing is kept in the text: the underlines are painted over the
// editor's own painting, from what the shared checker already knows of each word, so a keystroke
// never waits for the dictionary, a long text costs nothing out of view, and the text, its undo
// steps and its "modified" state cannot change. A word not yet known is asked on the worker
// thread; the editor is painted again when answers come.
class SurlignageOrthographe : public QObject
{
    Q_OBJECT
public:
    explicit SurlignageOrthographe(QPlainTextEdit *editeur);

    // Underlines the misspelt words of a laid-out line whose top left corner is at `origine`, on
    // its rows that cross the band [haut, bas] of the viewport (a wrapped line of 10,000
    // characters is mostly out of view). Words not yet known are asked, and their rows painted
    // again if they turn out misspelt. The word the cursor is in or at the end of is being typed:
    // it is left alone until the cursor leaves it, so that its beginnings are neither asked nor
    // underlined.
    void Dessiner(QPainter &peintre, const QTextBlock &ligne, const QPointF &origine, qreal haut, qreal bas,
                  int curseur);

private:
    void Repondus();
    QPoint Defilement() const;
    // Where each word of a row's text starts and ends, in pixels from the row's left.
    const QList<qreal> &Abscisses(const QString &rangee, const QList<DecoupageMots::Mot> &mots,
                                  const QTextLayout &ligne);

    QPlainTextEdit *m_editeur;
    // The words painted before their answer, and where.
    QHash<QString, QRect> m_attendus;
    QPoint m_defilementPeint;
    // By row text: while typing, only the row typed in is measured again.
    QHash<QString, QList<qreal>> m_abscisses;
    QFont m_police;
};
