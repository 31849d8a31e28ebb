/*
 * Implements a QPlainTextEdit subclass that reads its text with every block and line separator
 * turned into "\n", counts lines between those breaks, and can bound what the user types or
 * pastes. The bounds from SetLimites are checked in keyPressEvent, which beeps and drops a key
 * that would pass them, and in insertFromMimeData, which rebreaks a paste with CoupureLignes, cuts
 * what passes the total and emits Ajuste. SetText goes through setPlainText and is not checked.
 */
#include "Memo.h"

#include "core/CoupureLignes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>


TMemo::TMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

QString TMemo::Text() const
{
    // toPlainText() would turn non-breaking spaces into spaces; the raw text keeps them and marks
    // each line break the user sees (between blocks, or Shift+Entrée) with a separator.
    QString texte = document()->toRawText();
    for (QChar &c : texte)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    return texte;
}

void TMemo::SetText(const QString &text)
{
    setPlainText(text);
}

int TMemo::LineCount() const
{
    const QString texte = Text();
    if (texte.isEmpty())
        return 0;
    const int sauts = int(texte.count(u'\n'));
    // "a\nb" has one break and two lines; "a\nb\n" has two breaks and still two lines, the final
    // empty one not being counted.
    return texte.endsWith(u'\n') ? sauts : sauts + 1;
}

QString TMemo::Line(int index) const
{
    // An index past the last line gives an empty string.
    return Text().section(u'\n', index, index);
}

void TMemo::Add(const QString &line)
{
    const QString texte = Text();
    if (texte.isEmpty() || texte.endsWith(u'\n'))
        SetText(texte + line + u'\n');
    else
        SetText(texte + u'\n' + line);
}

void TMemo::SetLimites(qsizetype caracteres, qsizetype ligne)
{
    m_caracteresMaximum = caracteres;
    m_ligneMaximale = ligne;
}

void TMemo::insertFromMimeData(const QMimeData *source)
{
    // With no bound, or no text in the source, Qt's own insertion runs unchanged.
    if ((m_caracteresMaximum <= 0 && m_ligneMaximale <= 0) || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString texte = source->text();
    // Every line ending becomes LF, so CR LF and a lone CR each count as one break against the
    // line bound.
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(u'\r', u'\n');
    const QTextCursor curseur = textCursor();
    const QTextBlock premier = document()->findBlock(curseur.selectionStart());
    const QTextBlock dernier = document()->findBlock(curseur.selectionEnd());
    CoupureLignes coupure;
    if (m_ligneMaximale > 0)
        coupure = CoupureLignes::Couper(texte, m_ligneMaximale, curseur.selectionStart() - premier.position(),
                                        dernier.position() + dernier.length() - 1 - curseur.selectionEnd());
    else
        coupure.texte = texte;
    qsizetype laisses = 0;
    if (m_caracteresMaximum > 0) {
        // Characters left once the selection is removed; characterCount includes one final
        // separator, hence the - 1. With a limit of 100, 90 characters and 10 selected: 80 left,
        // room for 20.
        const qsizetype reste = document()->characterCount() - 1 - (curseur.selectionEnd() - curseur.selectionStart());
        const qsizetype place = qMax<qsizetype>(0, m_caracteresMaximum - reste);
        laisses = qMax<qsizetype>(0, coupure.texte.size() - place);
        coupure.texte.truncate(place);
    }
    if (!coupure.texte.isEmpty())
        insertPlainText(coupure.texte);
    if (coupure.lignesCoupees > 0 || laisses > 0) {
        QApplication::beep();
        Q_EMIT Ajuste(coupure.Avis(m_ligneMaximale, true, m_caracteresMaximum, laisses));
    }
}

void TMemo::keyPressEvent(QKeyEvent *event)
{
    const QString texte = event->text();
    // Only printable keys, Return (text "\r") and Tab count as typing; shortcuts with Control or
    // Meta go through unchecked.
    const bool saisie = !texte.isEmpty() && (texte.front().isPrint() || texte.front() == u'\r' || texte.front() == u'\t')
        && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (saisie && (m_caracteresMaximum > 0 || m_ligneMaximale > 0)) {
        const QTextCursor curseur = textCursor();
        const qsizetype choisis = curseur.selectionEnd() - curseur.selectionStart();
        const bool saut = texte.front() == u'\r';
        // A key adds one character once the selection it replaces is removed.
        const bool tropLong = m_caracteresMaximum > 0
            && document()->characterCount() - 1 - choisis + 1 > m_caracteresMaximum;
        const QTextBlock bloc = curseur.block();
        // The line bound is checked only when the selection lies within one block; Return never
        // lengthens a line.
        const bool ligneTropLongue = m_ligneMaximale > 0 && !saut && curseur.selectionStart() >= bloc.position()
            && curseur.selectionEnd() < bloc.position() + bloc.length()
            && bloc.length() - 1 - choisis + 1 > m_ligneMaximale;
        if (tropLong || ligneTropLongue) {
            QApplication::beep();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}
