#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of this size stands when centred on a work area: never above or left of it,
// so that a window larger than the area keeps its header, which moves it, within reach.
QPoint PositionCentree(const QRect &bureau, const QSize &fenetre);
