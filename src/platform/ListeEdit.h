#pragma once

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// A multi-line plain-text box made for long word lists. Its text is Windows-1252 bytes, shared
// with the buffer it was loaded from until the user edits it; only the lines on screen are
// decoded and painted, so showing a list of a million lines costs what a screenful costs.
// Positions (caret, selection, search) count the bytes of the text as it holds them, each byte
// one character and a CR LF line break two. CR LF, a lone LF and a lone CR each end a line.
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
    const QByteArray &AnsiText() const { return m_octets; }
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
    struct Ligne
    {
        qsizetype numero;
        qsizetype debut;
    };

    qsizetype NombreLignes() const { return m_index.lignes; }
    // Where the line that starts there ends, before its line break (or at the end of the text).
    qsizetype FinLigne(qsizetype debut) const;
    // Where the next line starts, after the line break found at that end of line.
    qsizetype ApresSaut(qsizetype fin) const;
    qsizetype DebutLigne(qsizetype ligne) const;
    Ligne LigneDe(qsizetype position) const;
    // The first characters, at most longueurMax, of the line that starts there, within the start
    // of the line that is shown.
    QString TexteLigne(qsizetype debut, qsizetype longueurMax) const;
    qreal XDe(qsizetype position) const;
    qsizetype PositionDe(QPointF point) const;
    qsizetype PositionSurLigne(qsizetype debut, qreal x) const;
    qsizetype Precedente(qsizetype position) const;
    qsizetype Suivante(qsizetype position) const;
    int HauteurLigne() const;
    int LignesVisibles() const;

    void PlacerCurseur(qsizetype position, bool etendre);
    void Remplacer(QByteArrayView octets);
    void Copier() const;
    void Coller();
    void AjusterDefilement();
    void MontrerCurseur();

    // The line count, and where every 64th line starts: enough to reach any line with a short
    // scan, and small enough to build in one pass over a list of a million lines.
    struct Index
    {
        QList<qsizetype> reperes{0};
        qsizetype lignes = 1;
    };
    static Index Indexer(QByteArrayView texte);
    static Index IndexPartage(const QByteArray &texte);

    QByteArray m_octets;
    Index m_index;
    qsizetype m_ancre = 0;
    qsizetype m_curseur = 0;
    qreal m_decalageX = 0;      // how far the lines are scrolled to the left, in pixels
    qreal m_xVoulu = -1;        // the column kept by up and down moves, or -1
};
