#include "PlaceFenetreOutil.h"

#include <algorithm>

namespace {
// Between the two windows, and between the toolbar and the assistant.
constexpr int Ecart = 8;
} // namespace

QPoint PlaceFenetreOutil(const QList<QRect> &ecrans, const QRect &principale, const QRect &barre, const QSize &taille,
                         const std::optional<QPoint> &memorisee)
{
    if (memorisee) {
        const QRect bord(*memorisee, QSize(taille.width(), 1));
        const bool surUnEcran = std::any_of(ecrans.cbegin(), ecrans.cend(), [&](const QRect &e) { return e.contains(bord); });
        if (surUnEcran && !QRect(*memorisee, taille).intersects(barre))
            return *memorisee;
    }
    QRect ecran = ecrans.isEmpty() ? principale : ecrans.front();
    for (const QRect &e : ecrans)
        if (e.contains(principale.center()))
            ecran = e;

    const int haut = std::clamp(principale.top(), ecran.top(), std::max(ecran.top(), ecran.bottom() + 1 - taille.height()));
    const int droite = principale.right() + 1 + Ecart;
    if (droite + taille.width() <= ecran.right() + 1)
        return {droite, haut};
    const int gauche = principale.left() - Ecart - taille.width();
    if (gauche >= ecran.left())
        return {gauche, haut};

    const bool aDroite = ecran.right() - principale.right() >= principale.left() - ecran.left();
    const int x = aDroite ? std::max(ecran.left(), ecran.right() + 1 - taille.width()) : ecran.left();
    int y = haut;
    if (QRect(QPoint(x, y), taille).intersects(barre))
        y = barre.bottom() + 1 + Ecart;
    return {x, y};
}
