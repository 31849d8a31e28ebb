/*
 * Loads an OpenOffice thesaurus through libmythes and also builds its own sorted table of the
 * index's words by key. The constructor checks both files, requires UTF-8, reads the whole index
 * once and records, for each word line, where its word sits in that text and where its key sits in
 * a packed key buffer. Synonymes goes through libmythes for one word's meanings and merges them by
 * part of speech. Entrees binary-searches the sorted table for every index word that shares a
 * given key.
 */
#include "ThesaurusMythes.h"

#include "atelier/DictionnaireStarDict.h"
#include "core/Exception.h"
#include "core/Fichier.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

#include <mythes.hxx>

namespace {
// The French thesaurus's index is some 650 KB.
constexpr qint64 TailleMaximaleIndex = 64 * 1024 * 1024;
} // namespace

// The .dat path is the .idx path with its last four characters replaced. Both files are checked
// first, so a missing one raises the French "introuvable" error naming it.
ThesaurusMythes::ThesaurusMythes(const QString &idx)
{
    const QString dat = idx.chopped(4) + QStringLiteral(".dat");
    for (const QString &chemin : {idx, dat})
        if (!QFileInfo(chemin).isFile())
            throw EFOpenError(chemin, ENOENT);
    m_thesaurus = std::make_unique<MyThes>(QFile::encodeName(idx).constData(), QFile::encodeName(dat).constData());
    const char *encodage = m_thesaurus->get_th_encoding();
    // The check ignores case. A missing encoding is refused like any other, because every word and
    // definition is later decoded as UTF-8.
    if (!encodage || QByteArray(encodage).toUpper() != "UTF-8")
        throw Exception(
            QStringLiteral("Le dictionnaire des synonymes « %1 » est illisible : il n'est pas en UTF-8.").arg(idx));
    // "mot|position" a line, after the encoding and the count.
    m_index = LireFichier(idx, TailleMaximaleIndex);
    // The first two lines (encoding, count) are skipped. A line counts only with a word before its
    // last '|'. The word must fit Entree's 16-bit length and its key is cut to 255 bytes for the
    // 8-bit one. Offsets fit 32 bits because the index is capped at 64 MiB.
    for (qsizetype debut = 0, ligne = 0; debut < m_index.size(); ++ligne) {
        qsizetype fin = m_index.indexOf('\n', debut);
        if (fin < 0)
            fin = m_index.size();
        const qsizetype barre = QByteArrayView(m_index).sliced(debut, fin - debut).lastIndexOf('|');
        if (ligne >= 2 && barre > 0 && barre <= 0xFFFF) {
            const QByteArray cle = DictionnaireStarDict::Cle(QString::fromUtf8(m_index.constData() + debut, barre))
                                       .left(255);
            if (!cle.isEmpty()) {
                m_entrees.push_back({quint32(m_cles.size()), quint32(debut), quint16(barre), quint8(cle.size())});
                m_cles += cle;
            }
        }
        // A last line with no line feed sets fin to the size, so this step ends the loop.
        debut = fin + 1;
    }
    // The stable sort keeps words with equal keys in index order, which is the order Entrees
    // returns them in.
    std::stable_sort(m_entrees.begin(), m_entrees.end(),
                     [this](const Entree &a, const Entree &b) { return CleDe(a) < CleDe(b); });
}

QByteArrayView ThesaurusMythes::CleDe(const Entree &entree) const
{
    return QByteArrayView(m_cles.constData() + entree.cle, entree.longueurCle);
}

ThesaurusMythes::~ThesaurusMythes() = default;

QList<ThesaurusMythes::Groupe> ThesaurusMythes::Synonymes(const QString &mot) const
{
    QList<Groupe> groupes;
    QByteArray texte = mot.toUtf8();
    // An empty word, or one of 200 UTF-8 bytes or more, returns no groups without asking the
    // library.
    if (texte.isEmpty() || texte.size() >= 200)
        return groupes;
    mentry *sens = nullptr;
    const int nombre = m_thesaurus->Lookup(texte.data(), int(texte.size()), &sens);
    for (int i = 0; i < nombre; ++i) {
        // "(Nom)|affluent|ruisseau…" gives the meaning "(Nom) affluent" and its synonyms.
        const QString definition = QString::fromUtf8(sens[i].defn ? sens[i].defn : "");
        const qsizetype fin = definition.indexOf(u')');
        // The part of speech lies between a leading '(' and the first ')'. "(Verbe)|couler" gives
        // "Verbe". Without the parentheses it is the empty string, which forms a group of its own.
        const QString nature = definition.startsWith(u'(') && fin > 0 ? definition.mid(1, fin - 1) : QString();
        QStringList synonymes;
        for (int k = 0; k < sens[i].count; ++k) {
            const QString s = QString::fromUtf8(sens[i].psyns[k]).trimmed();
            // Each synonym is trimmed. Empty ones are dropped, and so is the looked-up word when
            // it matches exactly as given.
            if (!s.isEmpty() && s != mot)
                synonymes << s;
        }
        // Groups are created in the order their part of speech first appears. Later meanings of
        // the same part add only synonyms the group does not yet hold.
        auto groupe = std::find_if(groupes.begin(), groupes.end(), [&](const Groupe &g) { return g.nature == nature; });
        if (groupe == groupes.end())
            groupe = groupes.insert(groupes.end(), Groupe{nature, {}});
        for (const QString &s : std::as_const(synonymes))
            if (!groupe->synonymes.contains(s))
                groupe->synonymes << s;
    }
    // The library's result array is released only if the lookup allocated one.
    if (sens)
        m_thesaurus->CleanUpAfterLookup(&sens, nombre);
    // A meaning whose only synonym was the word itself leaves an empty group, and it is removed
    // here.
    groupes.removeIf([](const Groupe &g) { return g.synonymes.isEmpty(); });
    return groupes;
}

QStringList ThesaurusMythes::Entrees(const QByteArray &mot) const
{
    QStringList entrees;
    // lower_bound finds the first entry whose key is not less than `mot`. The scan then runs while
    // keys stay equal, so an unknown key gives an empty list.
    const auto debut = std::lower_bound(m_entrees.begin(), m_entrees.end(), mot,
                                        [this](const Entree &e, const QByteArray &m) { return CleDe(e) < m; });
    for (auto it = debut; it != m_entrees.end() && CleDe(*it) == mot; ++it)
        entrees << QString::fromUtf8(m_index.constData() + it->mot, it->longueurMot);
    return entrees;
}
