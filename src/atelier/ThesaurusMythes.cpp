#include "ThesaurusMythes.h"

#include "atelier/DictionnaireStarDict.h"
#include "core/Exception.h"
#include "core/Fichier.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include <mythes.hxx>

namespace {
// The French thesaurus's index is some 650 KB.
constexpr qint64 TailleMaximaleIndex = 64 * 1024 * 1024;
} // namespace

ThesaurusMythes::ThesaurusMythes(const QString &idx)
{
    const QString dat = idx.chopped(4) + QStringLiteral(".dat");
    for (const QString &chemin : {idx, dat})
        if (!QFileInfo(chemin).isFile())
            throw EFOpenError(chemin, ENOENT);
    m_thesaurus = std::make_unique<MyThes>(QFile::encodeName(idx).constData(), QFile::encodeName(dat).constData());
    const char *encodage = m_thesaurus->get_th_encoding();
    if (!encodage || QByteArray(encodage).toUpper() != "UTF-8")
        throw Exception(
            QStringLiteral("Le dictionnaire des synonymes « %1 » est illisible : il n'est pas en UTF-8.").arg(idx));
    // "mot|position" a line, after the encoding and the count.
    const QList<QByteArray> lignes = LireFichier(idx, TailleMaximaleIndex).split('\n');
    for (qsizetype i = 2; i < lignes.size(); ++i) {
        const qsizetype barre = lignes[i].lastIndexOf('|');
        if (barre <= 0)
            continue;
        const QString mot = QString::fromUtf8(lignes[i].left(barre));
        const QByteArray cle = DictionnaireStarDict::Cle(mot);
        if (!cle.isEmpty())
            m_entrees[cle] << mot;
    }
}

ThesaurusMythes::~ThesaurusMythes() = default;

QList<ThesaurusMythes::Groupe> ThesaurusMythes::Synonymes(const QString &mot) const
{
    QList<Groupe> groupes;
    QByteArray texte = mot.toUtf8();
    if (texte.isEmpty() || texte.size() >= 200)
        return groupes;
    mentry *sens = nullptr;
    const int nombre = m_thesaurus->Lookup(texte.data(), int(texte.size()), &sens);
    for (int i = 0; i < nombre; ++i) {
        // "(Nom)|affluent|ruisseau…" gives the meaning "(Nom) affluent" and its synonyms.
        const QString definition = QString::fromUtf8(sens[i].defn ? sens[i].defn : "");
        const qsizetype fin = definition.indexOf(u')');
        const QString nature = definition.startsWith(u'(') && fin > 0 ? definition.mid(1, fin - 1) : QString();
        QStringList synonymes;
        for (int k = 0; k < sens[i].count; ++k) {
            const QString s = QString::fromUtf8(sens[i].psyns[k]).trimmed();
            if (!s.isEmpty() && s != mot)
                synonymes << s;
        }
        auto groupe = std::find_if(groupes.begin(), groupes.end(), [&](const Groupe &g) { return g.nature == nature; });
        if (groupe == groupes.end())
            groupe = groupes.insert(groupes.end(), Groupe{nature, {}});
        for (const QString &s : std::as_const(synonymes))
            if (!groupe->synonymes.contains(s))
                groupe->synonymes << s;
    }
    if (sens)
        m_thesaurus->CleanUpAfterLookup(&sens, nombre);
    groupes.removeIf([](const Groupe &g) { return g.synonymes.isEmpty(); });
    return groupes;
}

QStringList ThesaurusMythes::Entrees(const QByteArray &mot) const
{
    return m_entrees.value(mot);
}
