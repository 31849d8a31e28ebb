/*
 * Turns the font names the forms use into fonts installed here, at a pixel height derived from the
 * form's character height, and reads the program's PNG pictures.
 */
#include "Apparence.h"

#include <QImageReader>

static QString Substitut(const QString &nom)
{
    if (nom == u"Terminal")
        return QStringLiteral("DejaVu Sans Mono");
    if (nom == u"Arial")
        return QStringLiteral("Liberation Sans");
    if (nom == u"Only When I Do Fonts")
        return QStringLiteral("DejaVu Serif");
    // Any name not listed above falls back to this one.
    return QStringLiteral("DejaVu Sans");
}

QFont Police(const QString &nom, int hauteurPixels, Graisse graisse, Pente pente)
{
    QFont police(Substitut(nom));
    police.setStyleHint(nom == u"Terminal" ? QFont::Monospace : QFont::SansSerif);
    // The forms give character heights; a pixel size slightly under it matches their look.
    police.setPixelSize(qMax(1, hauteurPixels * 85 / 100));
    // Terminal is always bold, whatever weight is asked for.
    police.setBold(graisse == Graisse::Grasse || nom == u"Terminal");
    police.setItalic(pente == Pente::Italique);
    return police;
}

QPixmap ImagePng(const QString &chemin)
{
    QImageReader lecteur(chemin, "png");
    // A file that cannot be read as PNG gives a null picture.
    lecteur.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(lecteur.read());
}
