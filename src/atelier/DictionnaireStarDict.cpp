/*
 * Builds, once, a sorted in-memory table of every headword's key and its article's place, then
 * serves lookups by binary search over it. The constructor reads the .ifo's settings and parses
 * each .idx record into an Entree, whose key bytes live in m_cles and whose headword stays in
 * m_index. It then sorts the entries stably by key and opens the data file, reading the dictzip
 * chunk table when the file is compressed. Articles finds the range of equal keys and reads each
 * article through LireDonnees. That either reads a plain file in place or inflates the chunks the
 * article spans one by one through Bloc and its one-chunk cache, all under m_verrou.
 */
#include "DictionnaireStarDict.h"

#include "core/Exception.h"
#include "core/Fichier.h"
#include "dictionary/Capitales.h"

#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <QtEndian>

#include <algorithm>

#include <zlib.h>

namespace {
// Larger files are no dictionary index this program reads: a bound on the memory a bad file costs.
constexpr qint64 TailleMaximaleIndex = 256 * 1024 * 1024;
constexpr qint64 TailleMaximaleIfo = 64 * 1024;
// Far beyond any real article (the Littré's longest are a few hundred KB): what a damaged index
// may make one read.
constexpr quint32 TailleMaximaleArticle = 4 * 1024 * 1024;

// Every format error goes through here, so each message names the file and ends with the reason.
Exception Invalide(const QString &chemin, const QString &raison)
{
    return Exception(QStringLiteral("Le dictionnaire « %1 » est illisible : %2.").arg(chemin, raison));
}

// The gzip header of a dictzip file, and its "RA" field: the chunk length and each chunk's
// compressed size. Gives the chunks' starts in the file, and one past the last.
std::vector<quint64> TableBlocs(QFile &fichier, quint32 &tailleBloc)
{
    const QString chemin = fichier.fileName();
    // The fixed 12 bytes of a gzip header: two magic bytes, the method (8 is deflate), the flags,
    // and at offset 10 the little-endian length of the extra field.
    const QByteArray entete = fichier.read(12);
    const auto octet = [](const QByteArray &a, int i) { return quint8(a.at(i)); };
    if (entete.size() < 12 || octet(entete, 0) != 0x1f || octet(entete, 1) != 0x8b || octet(entete, 2) != 8)
        throw Invalide(chemin, QStringLiteral("ce n'est pas un fichier compressé gzip"));
    const quint8 drapeaux = octet(entete, 3);
    // Flag bit 4 marks the extra field that holds the chunk table; without it the file could only
    // be inflated from its start, which this class does not do.
    if (!(drapeaux & 4))
        throw Invalide(chemin, QStringLiteral("il n'a pas de table des blocs (format dictzip)"));
    const quint16 longueurExtra = qFromLittleEndian<quint16>(entete.constData() + 10);
    const QByteArray extra = fichier.read(longueurExtra);
    if (extra.size() != longueurExtra)
        throw Invalide(chemin, QStringLiteral("son en-tête est tronqué"));
    std::vector<quint64> blocs;
    // Each extra subfield is two id bytes, a two-byte little-endian length, then its data; a
    // subfield that runs past the extra field ends the scan.
    for (int i = 0; i + 4 <= extra.size();) {
        const quint16 longueur = qFromLittleEndian<quint16>(extra.constData() + i + 2);
        if (i + 4 + longueur > extra.size())
            break;
        // The RA subfield's data: a version, the uncompressed chunk length, the chunk count, then
        // one compressed size per chunk.
        if (extra.at(i) == 'R' && extra.at(i + 1) == 'A' && longueur >= 6) {
            const char *champ = extra.constData() + i + 4;
            tailleBloc = qFromLittleEndian<quint16>(champ + 2);
            const quint16 nombre = qFromLittleEndian<quint16>(champ + 4);
            if (longueur < 6 + 2 * nombre || tailleBloc == 0)
                throw Invalide(chemin, QStringLiteral("sa table des blocs est tronquée"));
            blocs.reserve(nombre + 1);
            // Starts are summed from the compressed sizes, relative to the data: sizes 100 and 80
            // give 0, 100 and 180, the last being one past the final chunk.
            quint64 debut = 0;
            for (int n = 0; n < nombre; ++n) {
                blocs.push_back(debut);
                debut += qFromLittleEndian<quint16>(champ + 6 + 2 * n);
            }
            blocs.push_back(debut);
        }
        i += 4 + longueur;
    }
    if (blocs.empty())
        throw Invalide(chemin, QStringLiteral("il n'a pas de table des blocs (format dictzip)"));
    // The name, the comment and the header's checksum come before the data.
    for (const quint8 drapeau : {quint8(8), quint8(16)}) {
        if (!(drapeaux & drapeau))
            continue;
        char c = 1;
        while (fichier.getChar(&c) && c != 0) {
        }
    }
    if (drapeaux & 2)
        fichier.read(2);
    const quint64 donnees = quint64(fichier.pos());
    for (quint64 &debut : blocs)
        debut += donnees;
    // The last chunk's end, now a file offset, must not pass the file's size.
    if (blocs.back() > quint64(fichier.size()))
        throw Invalide(chemin, QStringLiteral("il est plus court que sa table des blocs"));
    return blocs;
}
} // namespace

namespace {
// The letters of a headword; a letter beyond ASCII asked of Capitales once per index, since its
// decomposition is what costs most when the index is made.
QByteArray Lettres(QStringView mot, QHash<char32_t, QByteArray> &connues)
{
    QByteArray lettres;
    lettres.reserve(mot.size());
    // ASCII letters are upper-cased and every other ASCII character (digit, space, apostrophe,
    // hyphen) is dropped; a character beyond ASCII gives the bytes Capitales returns for it.
    for (const char32_t c : mot.toUcs4()) {
        if (c < 0x80) {
            if (c >= 'a' && c <= 'z')
                lettres += char(c - 'a' + 'A');
            else if (c >= 'A' && c <= 'Z')
                lettres += char(c);
            continue;
        }
        // The cache comes from the caller, so building one index looks up each distinct character
        // once.
        auto connue = connues.constFind(c);
        if (connue == connues.constEnd())
            connue = connues.insert(c, Capitales(c));
        lettres += *connue;
    }
    return lettres;
}

QByteArray CleDeTitre(const QString &titre, QHash<char32_t, QByteArray> &connues)
{
    // "-ATION": a suffix, not a word of the grid.
    if (titre.startsWith(u'-'))
        return {};
    QStringView mot = titre;
    // "ACIÉREUX, EUSE": the feminine ending after the comma is no part of the word.
    const qsizetype virgule = mot.indexOf(u',');
    // Only a comma after the first character cuts the word, so a leading comma does not empty it;
    // the parenthesis below follows the same rule.
    if (virgule > 0)
        mot.truncate(virgule);
    // "ABSTENIR (S')", "ABORDÉE (D')": the pronoun or word the headword goes with is no part of it.
    const qsizetype parenthese = mot.indexOf(u'(');
    if (parenthese > 0)
        mot.truncate(parenthese);
    // "ALLER.2": the homonym's number.
    const qsizetype point = mot.lastIndexOf(u'.');
    // Only a dot followed by one or more digits is cut: "ALLER.2" becomes ALLER, while "ETC." and
    // "S.A" keep their dots, which Lettres then drops.
    if (point > 0 && point + 1 < mot.size()
        && std::all_of(mot.begin() + point + 1, mot.end(), [](QChar c) { return c.isDigit(); }))
        mot.truncate(point);
    return Lettres(mot, connues);
}
} // namespace

// A fresh character cache for each call: the static function then shares no state between threads.
QByteArray DictionnaireStarDict::Cle(const QString &titre)
{
    QHash<char32_t, QByteArray> connues;
    return CleDeTitre(titre, connues);
}

DictionnaireStarDict::DictionnaireStarDict(const QString &ifo)
{
    // The first line must be the StarDict magic line. The others are key=value pairs, of which
    // only bookname, sametypesequence and idxoffsetbits are read.
    const QStringList lignes = QString::fromUtf8(LireFichier(ifo, TailleMaximaleIfo)).split(u'\n');
    if (lignes.isEmpty() || lignes.first().trimmed() != QStringLiteral("StarDict's dict ifo file"))
        throw Invalide(ifo, QStringLiteral("ce n'est pas la description d'un dictionnaire StarDict"));
    QString types;
    bool positions64 = false;
    for (const QString &ligne : lignes) {
        const qsizetype egal = ligne.indexOf(u'=');
        if (egal < 0)
            continue;
        const QString cle = ligne.left(egal).trimmed();
        const QString valeur = ligne.mid(egal + 1).trimmed();
        if (cle == QStringLiteral("bookname"))
            m_nom = valeur;
        else if (cle == QStringLiteral("sametypesequence"))
            types = valeur;
        else if (cle == QStringLiteral("idxoffsetbits"))
            positions64 = valeur == QStringLiteral("64");
    }
    // Articles made of one text field of a known kind: each is read whole as that text.
    if (types.size() != 1 || !QStringLiteral("mgxhtn").contains(types))
        throw Invalide(ifo, QStringLiteral("ses articles ne sont pas du texte (sametypesequence=%1)").arg(types));

    // The .idx and data files share the .ifo's name without its extension; a path not ending in
    // .ifo is used as it stands.
    const QString base = ifo.endsWith(QStringLiteral(".ifo")) ? ifo.chopped(4) : ifo;
    m_index = LireFichier(base + QStringLiteral(".idx"), TailleMaximaleIndex);
    // idxoffsetbits=64 makes each record's article offset 8 bytes instead of 4.
    const int taillePosition = positions64 ? 8 : 4;
    std::vector<Entree> entrees;
    QHash<char32_t, QByteArray> connues;
    // Each .idx record is the UTF-8 headword and its NUL, the big-endian article offset, then a
    // big-endian 4-byte size; `i` moves on to the next record's first byte.
    for (qsizetype i = 0; i < m_index.size();) {
        const qsizetype fin = m_index.indexOf('\0', i);
        if (fin < 0 || fin + taillePosition + 4 >= m_index.size() + 1)
            throw Invalide(base + QStringLiteral(".idx"), QStringLiteral("son index est tronqué"));
        Entree entree{};
        // Only the headword's offset is kept; Articles later reads it back from m_index as a
        // NUL-terminated string.
        entree.titre = quint32(i);
        const char *p = m_index.constData() + fin + 1;
        entree.position = positions64 ? qFromBigEndian<quint64>(p) : qFromBigEndian<quint32>(p);
        entree.taille = qFromBigEndian<quint32>(p + taillePosition);
        // Keys are cut to 255 bytes because longueurCle is one byte. A headword whose key is
        // empty, such as a suffix or a title with no letter, is not indexed at all.
        const QByteArray cle = CleDeTitre(QString::fromUtf8(m_index.constData() + i, fin - i), connues).left(255);
        if (!cle.isEmpty()) {
            entree.cle = quint32(m_cles.size());
            entree.longueurCle = quint8(cle.size());
            m_cles += cle;
            entrees.push_back(entree);
        }
        i = fin + 1 + taillePosition + 4;
    }
    // The sort is stable, so entries with equal keys keep the index's order, which is the order
    // Articles returns.
    std::stable_sort(entrees.begin(), entrees.end(),
                     [this](const Entree &a, const Entree &b) { return CleDe(a) < CleDe(b); });
    m_entrees = std::move(entrees);

    // The compressed .dict.dz is preferred when it exists. Only a file named .dz gets a chunk
    // table, and an empty m_blocs later means a plain file read in place.
    m_donnees.setFileName(base + QStringLiteral(".dict.dz"));
    if (!m_donnees.exists())
        m_donnees.setFileName(base + QStringLiteral(".dict"));
    if (!m_donnees.open(QIODevice::ReadOnly))
        throw EFOpenError(m_donnees.fileName(), m_donnees.errorString());
    if (m_donnees.fileName().endsWith(QStringLiteral(".dz")))
        m_blocs = TableBlocs(m_donnees, m_tailleBloc);
}

DictionnaireStarDict::~DictionnaireStarDict() = default;

// A view into m_cles, which is never changed after the constructor, so these views stay valid.
QByteArrayView DictionnaireStarDict::CleDe(const Entree &entree) const
{
    return QByteArrayView(m_cles.constData() + entree.cle, entree.longueurCle);
}

// Capacities rather than sizes, to count what is reserved, the last inflated chunk included.
qsizetype DictionnaireStarDict::Memoire() const
{
    return m_index.capacity() + m_cles.capacity() + qsizetype(m_entrees.capacity() * sizeof(Entree))
        + qsizetype(m_blocs.capacity() * sizeof(quint64)) + m_cache.capacity();
}

QList<DictionnaireStarDict::Article> DictionnaireStarDict::Articles(const QString &mot) const
{
    // The word asked for gets the same key as the headwords, so "Rivière" and RIVIERE find the
    // same entries; a word with no letter finds nothing.
    const QByteArray cle = Cle(mot);
    QList<Article> articles;
    if (cle.isEmpty())
        return articles;
    // equal_range calls the comparison both ways, entry against key and key against entry. The if
    // constexpr picks the side by the argument's type, using the same byte order as the sort.
    const auto [debut, fin] = std::equal_range(m_entrees.begin(), m_entrees.end(), cle,
                                               [this](const auto &a, const auto &b) {
                                                   if constexpr (std::is_same_v<std::decay_t<decltype(a)>, Entree>)
                                                       return CleDe(a) < QByteArrayView(b);
                                                   else
                                                       return QByteArrayView(a) < CleDe(b);
                                               });
    for (auto it = debut; it != fin; ++it) {
        // Two headwords with the same key can point to one article; it is read and listed once.
        if (std::any_of(articles.cbegin(), articles.cend(),
                        [&](const Article &a) { return a.position == it->position; }))
            continue;
        articles.append(
            {QString::fromUtf8(m_index.constData() + it->titre), LireDonnees(it->position, it->taille), it->position});
    }
    return articles;
}

QByteArray DictionnaireStarDict::LireDonnees(quint64 position, quint32 taille) const
{
    // The size from the index is capped at 4 MiB before anything is read. The lock covers the
    // shared file position and Bloc's cache.
    taille = std::min(taille, TailleMaximaleArticle);
    QMutexLocker verrou(&m_verrou);
    if (m_blocs.empty()) {
        // A size beyond the file's end, from a damaged index, reserves no memory for it.
        if (position >= quint64(m_donnees.size()) || !m_donnees.seek(qint64(position)))
            return {};
        return m_donnees.read(std::min<qint64>(taille, m_donnees.size() - qint64(position)));
    }
    QByteArray texte;
    const quint64 fin = position + taille;
    // Chunks are numbered by uncompressed offset. With a chunk length of 1000, position 2500 and
    // size 1200 (end 3700), chunk 2 gives bytes 500 to 1000 of itself and chunk 3 gives bytes 0 to
    // 700. Chunk 4 starts past the end, so the loop stops with 1200 bytes; it also stops at the
    // table's last chunk.
    for (quint64 n = position / m_tailleBloc; n * m_tailleBloc < fin && n + 1 < m_blocs.size(); ++n) {
        const QByteArray bloc = Bloc(int(n));
        const quint64 debutBloc = n * m_tailleBloc;
        const quint64 de = std::max(position, debutBloc) - debutBloc;
        const quint64 a = std::min<quint64>(fin - debutBloc, quint64(bloc.size()));
        // A chunk that inflated short, or failed and came back empty, ends the article there
        // rather than leaving a gap in it.
        if (de >= a)
            break;
        texte += bloc.mid(qsizetype(de), qsizetype(a - de));
    }
    return texte;
}

// One chunk inflated alone: dictzip ends each with a full flush, so it starts a raw deflate stream.
QByteArray DictionnaireStarDict::Bloc(int numero) const
{
    // Called only from LireDonnees, under m_verrou, which guards this cache and the file position.
    if (numero == m_numeroCache)
        return m_cache;
    const qint64 debut = qint64(m_blocs[numero]);
    const qint64 taille = qint64(m_blocs[numero + 1]) - debut;
    if (!m_donnees.seek(debut))
        return {};
    QByteArray compresse = m_donnees.read(taille);
    // Room for one full chunk. The last chunk, or a damaged one, produces fewer bytes and is
    // truncated to what came out.
    QByteArray bloc(qsizetype(m_tailleBloc), Qt::Uninitialized);
    z_stream flux{};
    // Negative window bits: a raw deflate stream, with no zlib header or checksum.
    if (inflateInit2(&flux, -MAX_WBITS) != Z_OK)
        return {};
    flux.next_in = reinterpret_cast<Bytef *>(compresse.data());
    flux.avail_in = uInt(compresse.size());
    flux.next_out = reinterpret_cast<Bytef *>(bloc.data());
    flux.avail_out = uInt(bloc.size());
    // The whole chunk is inflated in one call. It ends on a flush rather than an end-of-stream
    // marker, so Z_OK and Z_BUF_ERROR count as success along with Z_STREAM_END.
    const int etat = inflate(&flux, Z_SYNC_FLUSH);
    const qsizetype produit = bloc.size() - qsizetype(flux.avail_out);
    inflateEnd(&flux);
    if (etat != Z_OK && etat != Z_STREAM_END && etat != Z_BUF_ERROR)
        return {};
    bloc.truncate(produit);
    // The cache is replaced only when a chunk inflated, so a failed chunk is tried again next
    // time.
    m_numeroCache = numero;
    m_cache = bloc;
    return bloc;
}
