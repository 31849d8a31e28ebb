#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The text of a word-list box as plain values: Windows-1252 bytes, shared with the buffer they
// were given in until they are edited, an index of their lines, a caret and a selection, and the
// search. Positions count bytes, each byte one character and a CR LF line break two. CR LF, a
// lone LF and a lone CR each end a line.
class TexteListe
{
public:
    struct Ligne
    {
        qsizetype numero;
        qsizetype debut;
        bool operator==(const Ligne &) const = default;
    };

    const QByteArray &Octets() const { return m_octets; }
    // Takes the bytes without copying them; the caret goes to the top.
    void FixerOctets(const QByteArray &octets);
    // A new line at the end, ended by CR LF; after a line break if the last line is not empty.
    void AjouterLigne(QByteArrayView ligne);

    qsizetype NombreLignes() const { return m_index.lignes; }
    // Where the line that starts there ends, before its line break (or at the end of the text).
    qsizetype FinLigne(qsizetype debut) const;
    // Where the next line starts, after the line break found at that end of line.
    qsizetype ApresSaut(qsizetype fin) const;
    qsizetype DebutLigne(qsizetype ligne) const;
    Ligne LigneDe(qsizetype position) const;
    // The first bytes, at most longueurMax, of the line that starts there.
    QByteArrayView DebutDeLigne(qsizetype debut, qsizetype longueurMax) const;
    // One character back or forward, a CR LF line break being one.
    qsizetype Precedente(qsizetype position) const;
    qsizetype Suivante(qsizetype position) const;

    // The selection runs from the anchor to the caret, either way round.
    qsizetype Ancre() const { return m_ancre; }
    qsizetype Curseur() const { return m_curseur; }
    qsizetype DebutSelection() const;
    qsizetype LongueurSelection() const;
    QByteArrayView Selection() const;
    // Moves the caret within the text; the anchor follows unless the selection is extended.
    void Placer(qsizetype position, bool etendre);
    void FixerAncre(qsizetype position);
    // As the class library's edit controls: setting the start empties the selection, the length
    // then extends it forwards, both kept within the text.
    void FixerDebutSelection(qsizetype debut);
    void FixerLongueurSelection(qsizetype longueur);
    // The selection replaced by the bytes; the caret after them.
    void RemplacerSelection(QByteArrayView octets);

    // The position of the first occurrence of the bytes at or after `depuis`, case respected,
    // anywhere in the text; -1 if there is none (an empty pattern is never found).
    qsizetype Chercher(QByteArrayView motif, qsizetype depuis) const;

private:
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
};
