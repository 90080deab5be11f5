// The map picture and the two pictures made from it: the floor patches of the wall places (cut
// from the map as the game decodes it, so a repainted bare wall place matches its surroundings)
// and the minimap's background (the roads at one twentieth of the map's size).
#pragma once

#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <vector>

namespace vh::mapart {

inline constexpr int kMapWidth = 3400;
inline constexpr int kMapHeight = 3000;
inline constexpr int kMinimapWidth = 170;
inline constexpr int kMinimapHeight = 150;

// The ground zombies walk on: for every route edge the hull of the rectangle it leaves and the one
// it enters, and for every gate the hull of its spawn area and its first waypoint's rectangle.
std::vector<QPolygonF> walkedAreas();

// The whole 3400 x 3000 map picture, before compression.
QImage paintMap();

// The 718 x 980 floor-patch sheet: each wall place's rectangle of `decodedMap` at the place's
// position in the wall sheets, red filler elsewhere.
QImage floorPatches(const QImage& decodedMap);

// The 170 x 150 minimap background: the roads in black on dark grey.
QImage minimapBackground();

}  // namespace vh::mapart
