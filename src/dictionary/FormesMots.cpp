/*
 * Looks up a word's tab-separated line and returns the rest of the line trimmed, or an empty
 * string when the word is not found.
 */
#include "dictionary/FormesMots.h"

void FormesMots::Lire(const QByteArray &texte)
{
    m_lignes.Lire(texte);
}

QString FormesMots::Formes(QByteArrayView mot) const
{
    const std::optional<QByteArrayView> formes = m_lignes.Reste(mot);
    return formes ? QString::fromUtf8(*formes).trimmed() : QString();
}
