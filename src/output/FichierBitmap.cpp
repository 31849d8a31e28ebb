#include "FichierBitmap.h"

#include "core/Exception.h"
#include "core/Fichier.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <cerrno>

static constexpr char FormatBitmap[] = "BMP";

void EcrireBitmap(const QString &chemin, const QImage &image)
{
    // Whole in memory first, so a failure to encode touches no file.
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter encodeur(&tampon, FormatBitmap);
    // A picture the encoder refuses is one too large for memory (or none at all).
    if (image.isNull() || !encodeur.write(image.convertToFormat(QImage::Format_RGB32)))
        throw EFCreateError(chemin, ENOMEM);
    EcrireFichier(chemin, octets);
}

QImage LireBitmap(const QString &chemin)
{
    QByteArray octets = LireFichier(chemin);
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader decodeur(&tampon, FormatBitmap);
    QImage image = decodeur.read();
    if (image.isNull())
        throw Exception(QStringLiteral("Le fichier \"%1\" n'est pas une image bitmap valide")
                            .arg(QDir::cleanPath(QFileInfo(chemin).absoluteFilePath())));
    return image;
}
