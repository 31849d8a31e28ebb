#include "Apparence.h"

#include <QFontDatabase>
#include <QImageReader>

#include <fontconfig/fontconfig.h>

static QString Substitut(const QString &nom)
{
    if (nom == u"Terminal")
        return QStringLiteral("DejaVu Sans Mono");
    if (nom == u"Arial")
        return QStringLiteral("Liberation Sans");
    if (nom == u"Only When I Do Fonts")
        return QStringLiteral("DejaVu Serif");
    return QStringLiteral("DejaVu Sans");
}

QFont Police(const QString &nom, int hauteurPixels, Graisse graisse, Pente pente)
{
    QFont police(Substitut(nom));
    police.setStyleHint(nom == u"Terminal" ? QFont::Monospace : QFont::SansSerif);
    // The forms give character heights; a pixel size slightly under it matches their look.
    police.setPixelSize(qMax(1, hauteurPixels * 85 / 100));
    police.setBold(graisse == Graisse::Grasse || nom == u"Terminal");
    police.setItalic(pente == Pente::Italique);
    return police;
}

QPixmap ImagePng(const QString &chemin)
{
    QImageReader lecteur(chemin, "png");
    lecteur.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(lecteur.read());
}

std::future<void> PreparerPolicesEnFond()
{
    // The font configuration is the process's own, made once under fontconfig's own guard: the
    // font database finds it ready instead of reading it while the window waits.
    return std::async(std::launch::async, [] { FcInit(); });
}

std::future<void> ChargerPolicesEnFond(std::future<void> configuration)
{
    // The font database is shared by all threads and filled once, under its own lock: the first
    // text of the window finds it ready, or waits for it rather than filling it a second time.
    // Filling it before the configuration is ready would read the configuration a second time.
    return std::async(std::launch::async, [configuration = std::move(configuration)]() mutable {
        configuration.wait();
        QFontDatabase::families();
    });
}
