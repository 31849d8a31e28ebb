/*
 * Works out where a tool window opens and keeps its place between runs. PlaceFenetreOutil tries,
 * in order, the remembered point, the spots right and then left of the main window, PlaceLibre's
 * search among points taken from the edges of the other windows, and finally a spot against the
 * roomier side of the screen. PlaceMemorisee and MemoriserPlace read and write a point through
 * QSettings under a key the caller gives.
 */
#include "PlaceFenetreOutil.h"

#include <QSettings>
#include <QVariant>

#include <algorithm>

namespace {
// Between the two windows, and between the toolbar and the assistant.
constexpr int Ecart = 8;

// A fresh QSettings on each call with an explicit organisation and application, so reads and
// writes reach the same store whatever the application's own name is.
QSettings Reglages()
{
    return QSettings(QStringLiteral("Carrix"), QStringLiteral("Carrix"));
}

// True as soon as the place overlaps any one zone, and false for an empty list.
bool Touche(const QRect &place, const QList<QRect> &zones)
{
    return std::any_of(zones.cbegin(), zones.cend(), [&](const QRect &z) { return place.intersects(z); });
}

// Beside or below the other windows first, then over the main window: the first place, top rows
// first, that lies whole on the screen and clear of `evitees`, and of the main window's frame when
// `horsPrincipale`.
std::optional<QPoint> PlaceLibre(const QRect &ecran, const QRect &principale, const QRect &barre, const QSize &taille,
                                 int haut, const QList<QRect> &autres, const QList<QRect> &evitees, bool horsPrincipale)
{
    // The candidate tops begin with the main window's level top, then the spot just below the
    // toolbar with the gap.
    QList<int> xs, ys{haut, barre.bottom() + 1 + Ecart};
    for (const QRect &a : autres) {
        // Each other window adds three lefts (its left edge, just past its right edge, and just
        // before its left edge) and two tops (its top and just below it).
        xs << a.left() << a.right() + 1 + Ecart << a.left() - Ecart - taille.width();
        ys << a.top() << a.bottom() + 1 + Ecart;
    }
    // These come after: flush with the screen's right side, the screen's left side, and just past
    // each zone to avoid.
    xs << ecran.right() + 1 - taille.width() << ecran.left();
    for (const QRect &z : evitees)
        xs << z.right() + 1 + Ecart;
    // Rows form the outer loop, so a higher top wins and, within a row, the earlier candidate
    // wins.
    for (int y : std::as_const(ys))
        for (int x : std::as_const(xs)) {
            const QRect place(QPoint(x, y), taille);
            if (ecran.contains(place) && !Touche(place, evitees) && !(horsPrincipale && place.intersects(principale)))
                return place.topLeft();
        }
    return std::nullopt;
}
} // namespace

QPoint PlaceFenetreOutil(const QList<QRect> &ecrans, const QRect &principale, const QRect &barre, const QSize &taille,
                         const std::optional<QPoint> &memorisee, const QList<QRect> &autres, const QRect &grille)
{
    if (memorisee) {
        // Only the top edge, one pixel high and full width, has to be on a screen. For example,
        // (100,50) with a width of 300 checks QRect(100,50,300,1).
        const QRect bord(*memorisee, QSize(taille.width(), 1));
        const bool surUnEcran = std::any_of(ecrans.cbegin(), ecrans.cend(), [&](const QRect &e) { return e.contains(bord); });
        if (surUnEcran && !QRect(*memorisee, taille).intersects(barre))
            return *memorisee;
    }
    // The screen holding the main window's centre, and the last one that matches. Without any
    // screen, the main window's frame is used.
    QRect ecran = ecrans.isEmpty() ? principale : ecrans.front();
    for (const QRect &e : ecrans)
        if (e.contains(principale.center()))
            ecran = e;

    // Example: a screen from 0 to 1079 and a window height of 400 allow tops from 0 to 680, so 900
    // becomes 680. The inner max keeps the bounds ordered when the window is taller than the
    // screen.
    const int haut = std::clamp(principale.top(), ecran.top(), std::max(ecran.top(), ecran.bottom() + 1 - taille.height()));
    const int droite = principale.right() + 1 + Ecart;
    if (droite + taille.width() <= ecran.right() + 1 && !Touche(QRect(QPoint(droite, haut), taille), autres))
        return {droite, haut};
    const int gauche = principale.left() - Ecart - taille.width();
    if (gauche >= ecran.left() && !Touche(QRect(QPoint(gauche, haut), taille), autres))
        return {gauche, haut};

    if (!autres.isEmpty()) {
        // The toolbar becomes a zone to avoid only from here on, since the two side spots check
        // only autres.
        QList<QRect> evitees = autres;
        evitees << barre;
        if (const std::optional<QPoint> libre = PlaceLibre(ecran, principale, barre, taille, haut, autres, evitees,
                                                           true))
            return *libre;
        // Over the grid's cells only when nothing else is left: covering the other window would
        // hide what it is open for.
        for (const QRect &zone : {grille, QRect()}) {
            QList<QRect> zones = evitees;
            // The empty rectangle of the second pass adds nothing, so that pass may cover the
            // grid.
            if (!zone.isEmpty())
                zones << zone;
            if (const std::optional<QPoint> libre = PlaceLibre(ecran, principale, barre, taille, haut, autres, zones,
                                                               false))
                return *libre;
        }
    }

    // The side with more room is chosen by comparing the gaps between the main window and the
    // screen's edges; a tie goes right.
    const bool aDroite = ecran.right() - principale.right() >= principale.left() - ecran.left();
    // The max keeps the window at the screen's left when it is wider than the screen.
    const int x = aDroite ? std::max(ecran.left(), ecran.right() + 1 - taille.width()) : ecran.left();
    int y = haut;
    // The window moves below the toolbar only when it would overlap it.
    if (QRect(QPoint(x, y), taille).intersects(barre))
        y = barre.bottom() + 1 + Ecart;
    return {x, y};
}

std::optional<QPoint> PlaceMemorisee(const QString &cle)
{
    const QVariant place = Reglages().value(cle);
    // A value that cannot become a point gives none.
    if (!place.canConvert<QPoint>())
        return std::nullopt;
    return place.toPoint();
}

void MemoriserPlace(const QString &cle, const QPoint &place)
{
    // The temporary settings object writes the value out no later than its destruction at the end
    // of this statement.
    Reglages().setValue(cle, place);
}
