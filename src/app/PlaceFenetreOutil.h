#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// Where a tool window (the assistant, the clue check's findings, the clue workbench) opens, all in
// desktop coordinates: at its remembered place when its top edge, where it is moved from, lies
// there whole on one of `ecrans` (their work areas) and the window is clear of the main window's
// toolbar; otherwise beside the main window's frame, right or else left where its screen has room,
// tops level; on a screen too narrow for either, against the side with more room, below the toolbar.
// With `autres` (places to keep clear of: tool windows already open or due to open there, the
// main window's page tabs), the window keeps clear of them: beside the main window where they leave room, else beside
// or below one of them, else over the main window but clear of `grille` (the cells of the main window's grid), else
// over the grid; only when the screen has no room beside them either does it open as it would alone.
QPoint PlaceFenetreOutil(const QList<QRect> &ecrans, const QRect &principale, const QRect &barre, const QSize &taille,
                         const std::optional<QPoint> &memorisee, const QList<QRect> &autres = {},
                         const QRect &grille = {});

// A tool window's place as the user last left it, kept between runs under its own key
// ("Assistant/Place"); none when it was never kept.
std::optional<QPoint> PlaceMemorisee(const QString &cle);
void MemoriserPlace(const QString &cle, const QPoint &place);
