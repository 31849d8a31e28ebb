/*
 * Halves the spare room on each axis. A negative result is clamped to 0, pinning an oversized
 * window to the area's top-left corner.
 */
#include "Centrage.h"

#include <algorithm>

QPoint PositionCentree(const QRect &bureau, const QSize &fenetre)
{
    return {bureau.left() + std::max(0, (bureau.width() - fenetre.width()) / 2),
            bureau.top() + std::max(0, (bureau.height() - fenetre.height()) / 2)};
}
