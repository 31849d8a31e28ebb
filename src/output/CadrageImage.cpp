#include "CadrageImage.h"

#include <QtGlobal>

QRect ZoneConservee(QSize image, QPoint origine)
{
    const int x = qMax(0, origine.x());
    const int y = qMax(0, origine.y());
    if (image.width() <= x || image.height() <= y)
        return {};
    return QRect(x, y, image.width() - x, image.height() - y);
}

QRect RectangleImpression(QSize image, QSize zoneImprimable)
{
    const qint64 w = image.width();
    const qint64 h = image.height();
    const qint64 largeur = zoneImprimable.width();
    const qint64 hauteur = zoneImprimable.height();
    if (w <= 0 || h <= 0 || largeur <= 0 || hauteur <= 0)
        return {};
    if (EchelleImpression * w <= largeur && EchelleImpression * h <= hauteur)
        return QRect(0, 0, int(EchelleImpression * w), int(EchelleImpression * h));
    // The side that meets the edge first sets the scale; the other is rounded down so it fits too.
    // At least one dot each way, so a sliver of a picture still prints.
    if (w * hauteur >= h * largeur)
        return QRect(0, 0, int(largeur), int(qMax<qint64>(1, h * largeur / w)));
    return QRect(0, 0, int(qMax<qint64>(1, w * hauteur / h)), int(hauteur));
}
