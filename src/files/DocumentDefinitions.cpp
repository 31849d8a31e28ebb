#include "DocumentDefinitions.h"

#include "TexteDefinitions.h"
#include "core/Exception.h"
#include "core/Fichier.h"

#include <QDir>
#include <QFileInfo>

namespace {

// In the words of the file errors: "Impossible d'ouvrir (ou de créer) le fichier "<full path>". <reason>".
Exception ErreurTaille(const char *modele, const QString &chemin, const QString &raison)
{
    return Exception(QString::fromUtf8(modele).arg(QDir::cleanPath(QFileInfo(chemin).absoluteFilePath()), raison));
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

TexteLu DocumentDefinitions::Decoder(const QByteArray &octets, const QString &chemin, QString *avis)
{
    TexteLu lu = DecoderTexte(octets);
    DefinitionsAjustees ajuste = AjusterDefinitions(lu.texte);
    // Cutting the end off would lose what the file holds past it: the load is refused instead.
    if (ajuste.laisses > 0)
        throw ErreurTaille("Impossible d'ouvrir le fichier \"%1\". %2", chemin, TexteTropLongDefinitions());
    lu.texte = std::move(ajuste.texte);
    if (avis)
        *avis = ajuste.avis;
    return lu;
}

TexteEcrit DocumentDefinitions::Encoder(const QString &texte, Encodage lu, const QString &chemin)
{
    // What could not be loaded again is not saved.
    if (const QString depassement = DepassementDefinitions(texte); !depassement.isEmpty())
        throw ErreurTaille("Impossible de créer le fichier \"%1\". %2", chemin, depassement);
    return EcrireTexte(texte, lu);
}

void DocumentDefinitions::Enregistrer(const QString &chemin) const
{
    EcrireFichier(chemin, Encoder(m_texte, m_encodage, chemin).octets);
}
