/*
 * Wraps a Hunspell checker built from a .dic path and its .aff sibling, and gives the stems of a
 * known form, without the form itself.
 */
#include "LemmesHunspell.h"

#include "core/Exception.h"

#include <QFileInfo>

#include <hunspell/hunspell.hxx>

LemmesHunspell::LemmesHunspell(const QString &dic)
{
    // Drops the last four characters, so "fr.dic" becomes "fr.aff".
    const QString aff = dic.chopped(4) + QStringLiteral(".aff");
    for (const QString &chemin : {dic, aff})
        if (!QFileInfo(chemin).isFile())
            throw EFOpenError(chemin, ENOENT);
    m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
}

LemmesHunspell::~LemmesHunspell() = default;

QStringList LemmesHunspell::Lemmes(const QString &forme) const
{
    QStringList lemmes;
    const std::string mot = forme.toStdString();
    // Stems are asked only for forms the dictionary accepts; an empty or unknown form gives no
    // lemmas.
    if (mot.empty() || !m_hunspell->spell(mot))
        return lemmes;
    for (const std::string &lemme : m_hunspell->stem(mot)) {
        const QString l = QString::fromStdString(lemme);
        // Each stem is kept once.
        if (l != forme && !lemmes.contains(l))
            lemmes << l;
    }
    return lemmes;
}
