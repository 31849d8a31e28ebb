#pragma once

#include "core/TexteListe.h"

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QByteArrayView>

// A multi-line plain-text box made for long word lists, the view and editor of a TexteListe
// (its bytes, lines, caret, selection and search): only the lines on screen are decoded and
// painted, so showing a list of a million lines costs what a screenful costs.
// A line is shown up to its first 4096 characters; positions past them show at that edge.
// Selection start and length are those of the class library's edit controls: setting the start
// empties the selection, the length then extends it forwards.
class TListeEdit : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit TListeEdit(QWidget *parent = nullptr);

    void Clear();
    QString Text() const;
    void SetText(const QString &text);
    const QByteArray &AnsiText() const { return m_texte.Octets(); }
    // Takes the bytes as the text without copying them; the caret goes to the top.
    void SetAnsiText(const QByteArray &text);
    // A new line at the end, ended by CR LF; after a line break if the last line is not empty.
    void AddLine(const QString &line);

    qsizetype SelStart() const;
    qsizetype SelLength() const;
    void SetSelStart(qsizetype start);
    void SetSelLength(qsizetype length);
    QString SelText() const;

    // The position of the first occurrence of the bytes at or after `from`, case respected,
    // anywhere in the text; -1 if there is none (an empty pattern is never found).
    qsizetype FindText(QByteArrayView pattern, qsizetype from) const;

    void SetColors(const QColor &background, const QColor &textColor);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The first characters, at most longueurMax, of the line that starts there, within the start
    // of the line that is shown.
    QString TexteLigne(qsizetype debut, qsizetype longueurMax) const;
    qreal XDe(qsizetype position) const;
    qsizetype PositionDe(QPointF point) const;
    qsizetype PositionSurLigne(qsizetype debut, qreal x) const;
    int HauteurLigne() const;
    int LignesVisibles() const;

    void PlacerCurseur(qsizetype position, bool etendre);
    void Remplacer(QByteArrayView octets);
    void Copier() const;
    void Coller();
    void AjusterDefilement();
    void MontrerCurseur();

    TexteListe m_texte;
    qreal m_decalageX = 0;      // how far the lines are scrolled to the left, in pixels
    qreal m_xVoulu = -1;        // the column kept by up and down moves, or -1
};
