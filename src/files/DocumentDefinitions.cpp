#include "DocumentDefinitions.h"

#include "TexteDefinitions.h"
#include "core/Exception.h"
#include "core/Fichier.h"

#include <QDir>
#include <QFileInfo>

namespace {

// In the words of the file errors: "Impossible d'ouvrir (ou de créer) le fichier "<full path>". <reason>".
void VerifierTaille(const QString &texte, const char *modele, const QString &chemin)
{
    const QString depassement = DepassementDefinitions(texte);
    if (!depassement.isEmpty())
        throw Exception(QString::fromUtf8(modele).arg(QDir::cleanPath(QFileInfo(chemin).absoluteFilePath()), depassement));
}

} // namespace

DocumentDefinitions::DocumentDefinitions(QObject *parent)
    : QObject(parent)
    , m_texte(TexteInitialDefinitions())
{
}

void DocumentDefinitions::FixerTexte(const QString &texte)
{
    if (texte == m_texte)
        return;
    m_texte = texte;
    Q_EMIT Modifie();
}

void DocumentDefinitions::Lire(const TexteLu &lu)
{
    m_encodage = lu.encodage;
    FixerTexte(lu.texte);
}

TexteLu DocumentDefinitions::Decoder(const QByteArray &octets, const QString &chemin)
{
    TexteLu lu = DecoderTexte(octets);
    VerifierTaille(lu.texte, "Impossible d'ouvrir le fichier \"%1\". %2", chemin);
    return lu;
}

TexteEcrit DocumentDefinitions::Encoder(const QString &texte, Encodage lu, const QString &chemin)
{
    // What could not be loaded again is not saved.
    VerifierTaille(texte, "Impossible de créer le fichier \"%1\". %2", chemin);
    return EcrireTexte(texte, lu);
}

void DocumentDefinitions::Enregistrer(const QString &chemin) const
{
    EcrireFichier(chemin, Encoder(m_texte, m_encodage, chemin).octets);
}
