/*
 * Holds a word list's bytes with a sparse line index that records the start of every 64th line,
 * plus a caret and an anchor. DebutLigne and LigneDe jump to the nearest mark and scan at most 63
 * lines from there with FinLigne and ApresSaut. Every edit rebuilds the index from the whole text,
 * while FixerOctets goes through IndexPartage, which keeps the indexes of large unchanged texts
 * across loads.
 */
#include "TexteListe.h"

#include "RechercheOctets.h"

#include <algorithm>

namespace {

constexpr qsizetype LignesParRepere = 64;

// Letters lie above both line-break codes: one comparison passes them by.
bool PeutEtreSaut(char c)
{
    // The cast matters: Windows-1252 bytes above 127 are negative as a signed char and would pass
    // the first test.
    return static_cast<unsigned char>(c) <= '\r' && (c == '\n' || c == '\r');
}

} // namespace

TexteListe::Index TexteListe::Indexer(QByteArrayView texte)
{
    Index index;
    const char *octets = texte.data();
    const qsizetype taille = texte.size();
    for (qsizetype i = 0; i < taille; ++i) {
        // A CR followed by LF is skipped, so the pair counts once, at its LF: "a\r\nb\nc" has
        // three lines, and a final break adds an empty last line.
        if (!PeutEtreSaut(octets[i]) || (octets[i] == '\r' && i + 1 < taille && octets[i + 1] == '\n'))
            continue;
        if (index.lignes % LignesParRepere == 0)
            index.reperes.append(i + 1);
        ++index.lignes;
    }
    return index;
}

// The word check loads the same few lists again and again: the index of a large text is kept
// while its bytes are held unchanged. The cache holds the bytes themselves, so that their
// address cannot be reused by other bytes, and shared bytes are never changed in place; bytes
// that nobody but the cache holds any more are let go.
TexteListe::Index TexteListe::IndexPartage(const QByteArray &texte)
{
    constexpr qsizetype NombreIndexConnus = 16;
    constexpr qsizetype TailleMinimaleEnCache = 64 * 1024;
    struct IndexConnu
    {
        QByteArray octets;
        Index index;
    };
    static QList<IndexConnu> connus;

    // Texts under 64 KiB are indexed afresh each time; only larger ones are cached.
    if (texte.size() < TailleMinimaleEnCache)
        return Indexer(texte);
    // A detached entry is one that only the cache still holds.
    connus.removeIf([](const IndexConnu &connu) { return connu.octets.isDetached(); });
    for (qsizetype i = 0; i < connus.size(); ++i) {
        // The cache keeps a reference to its bytes, so the same address and size can only be the
        // same buffer; a hit moves to the front, and only the 16 most recent entries are kept.
        if (connus[i].octets.constData() == texte.constData() && connus[i].octets.size() == texte.size()) {
            connus.move(i, 0);
            return connus.first().index;
        }
    }
    connus.prepend({texte, Indexer(texte)});
    if (connus.size() > NombreIndexConnus)
        connus.removeLast();
    return connus.first().index;
}

void TexteListe::FixerOctets(const QByteArray &octets)
{
    m_octets = octets;
    m_index = IndexPartage(m_octets);
    m_ancre = m_curseur = 0;
}

void TexteListe::AjouterLigne(QByteArrayView ligne)
{
    // A last line without a break gets one first: "abc" then "def" gives "abc\r\ndef\r\n".
    if (!m_octets.isEmpty() && !m_octets.endsWith('\n') && !m_octets.endsWith('\r'))
        m_octets += "\r\n";
    m_octets += ligne;
    m_octets += "\r\n";
    m_index = Indexer(m_octets);
}

qsizetype TexteListe::FinLigne(qsizetype debut) const
{
    const char *octets = m_octets.constData();
    const qsizetype taille = m_octets.size();
    while (debut < taille && !PeutEtreSaut(octets[debut]))
        ++debut;
    return debut;
}

qsizetype TexteListe::ApresSaut(qsizetype fin) const
{
    if (fin + 1 < m_octets.size() && m_octets[fin] == '\r' && m_octets[fin + 1] == '\n')
        return fin + 2;
    return std::min(fin + 1, m_octets.size());
}

qsizetype TexteListe::DebutLigne(qsizetype ligne) const
{
    qsizetype debut = m_index.reperes[ligne / LignesParRepere];
    for (qsizetype n = ligne % LignesParRepere; n > 0; --n)
        debut = ApresSaut(FinLigne(debut));
    return debut;
}

TexteListe::Ligne TexteListe::LigneDe(qsizetype position) const
{
    // The last mark at or before position; reperes[0] is 0, so the result is never below 0.
    const qsizetype repere =
        std::upper_bound(m_index.reperes.cbegin(), m_index.reperes.cend(), position) - m_index.reperes.cbegin() - 1;
    Ligne ligne{repere * LignesParRepere, m_index.reperes[repere]};
    while (ligne.numero + 1 < NombreLignes()) {
        const qsizetype suivante = ApresSaut(FinLigne(ligne.debut));
        if (suivante > position)
            break;
        ligne = {ligne.numero + 1, suivante};
    }
    return ligne;
}

QByteArrayView TexteListe::DebutDeLigne(qsizetype debut, qsizetype longueurMax) const
{
    return QByteArrayView(m_octets).sliced(debut, std::min(FinLigne(debut) - debut, longueurMax));
}

qsizetype TexteListe::Precedente(qsizetype position) const
{
    if (position >= 2 && m_octets[position - 2] == '\r' && m_octets[position - 1] == '\n')
        return position - 2;
    return std::max<qsizetype>(position - 1, 0);
}

qsizetype TexteListe::Suivante(qsizetype position) const
{
    if (position + 1 < m_octets.size() && m_octets[position] == '\r' && m_octets[position + 1] == '\n')
        return position + 2;
    return std::min(position + 1, m_octets.size());
}

qsizetype TexteListe::DebutSelection() const
{
    return std::min(m_ancre, m_curseur);
}

qsizetype TexteListe::LongueurSelection() const
{
    return std::abs(m_curseur - m_ancre);
}

QByteArrayView TexteListe::Selection() const
{
    return QByteArrayView(m_octets).sliced(DebutSelection(), LongueurSelection());
}

void TexteListe::Placer(qsizetype position, bool etendre)
{
    m_curseur = std::clamp<qsizetype>(position, 0, m_octets.size());
    if (!etendre)
        m_ancre = m_curseur;
}

void TexteListe::FixerAncre(qsizetype position)
{
    m_ancre = std::clamp<qsizetype>(position, 0, m_octets.size());
}

void TexteListe::FixerDebutSelection(qsizetype debut)
{
    Placer(debut, false);
}

void TexteListe::FixerLongueurSelection(qsizetype longueur)
{
    // The anchor moves to the start first, so the selection runs forwards: anchor 10 and caret 4
    // with length 3 give 4 to 7; a negative length empties it.
    const qsizetype debut = DebutSelection();
    m_ancre = debut;
    Placer(std::clamp<qsizetype>(debut + longueur, debut, m_octets.size()), true);
}

void TexteListe::RemplacerSelection(QByteArrayView octets)
{
    const qsizetype debut = DebutSelection();
    // A text still shared with the buffer it came from gets its own copy here.
    m_octets.replace(debut, LongueurSelection(), octets);
    // Edits go through Indexer, not IndexPartage, because the bytes now belong to this object
    // alone.
    m_index = Indexer(m_octets);
    Placer(debut + octets.size(), false);
}

qsizetype TexteListe::Chercher(QByteArrayView motif, qsizetype depuis) const
{
    return ChercherOctets(m_octets, motif, depuis);
}
