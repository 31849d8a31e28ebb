#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the window's picture is cut and where it lands on paper.

// Top-left corner of what stays of the window's picture: the band above and to the left goes.
// "Sauve Img" keeps the lowest rows of the toolbar, "Imprime Img" a little more of it.
inline constexpr QPoint OrigineSauvegarde{3, 68};
inline constexpr QPoint OrigineImpression{5, 51};

// Printer dots per picture pixel, whatever the printer's resolution.
inline constexpr int EchelleImpression = 4;

// The region of a picture of the given size from the origin to its bottom-right corner,
// kept at its own size; empty when the picture does not reach past the origin.
QRect ZoneConservee(QSize image, QPoint origine);

// The rectangle, in printer dots from the printable area's top-left corner, where a picture of
// the given size prints: EchelleImpression dots per pixel when that fits the printable area,
// otherwise the largest rectangle of the picture's proportions that fits.
QRect RectangleImpression(QSize image, QSize zoneImprimable);
