#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

// One place of a pattern: the letters allowed there (bit 0 for A … bit 25 for Z), or, for a star,
// any run of letters, the empty one included.
struct ElementMotif
{
    quint32 lettres = 0;
    bool etoile = false;
    bool operator==(const ElementMotif &) const = default;
};

// A search pattern as the user types it: `?` or `.` any letter, `@` a vowel, `#` a consonant,
// `[AEI]` one of these, `[^ES]` any but these, `[A-F]` a range, `*` any run of letters. Lower case
// and accented letters stand for their capital ("é" is E, "œ" is OE). A text that makes no pattern
// gives a French message that says where, and no elements.
class Motif
{
public:
    static constexpr quint32 ToutesLettres = (1u << 26) - 1;
    static constexpr quint32 Voyelles = 1u << 0 | 1u << 4 | 1u << 8 | 1u << 14 | 1u << 20 | 1u << 24;   // AEIOUY

    static Motif Lire(QStringView texte);

    bool Valide() const { return m_erreur.isEmpty(); }
    const QString &Erreur() const { return m_erreur; }
    // Consecutive stars are one.
    const QList<ElementMotif> &Elements() const { return m_elements; }
    // Letters outside the stars: the shortest word the pattern takes.
    int Lettres() const { return m_lettres; }
    bool Etoile() const { return m_etoile; }

    // The word, in capitals A–Z, fits the pattern.
    bool Correspond(QByteArrayView mot) const;

private:
    QList<ElementMotif> m_elements;
    QString m_erreur;
    int m_lettres = 0;
    bool m_etoile = false;
};
