#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where a tool window (the assistant, the clue check's findings) opens, all in desktop coordinates:
// at its remembered place when its top edge, where it is moved from, lies there whole on one of
// `ecrans` (their work areas) and the window is clear of the main window's toolbar; otherwise
// beside the main window's frame, right or else left where its screen has room, tops level; on a
// screen too narrow for either, against the side with more room, below the toolbar.
QPoint PlaceFenetreOutil(const QList<QRect> &ecrans, const QRect &principale, const QRect &barre, const QSize &taille,
                         const std::optional<QPoint> &memorisee);
