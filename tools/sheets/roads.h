// Where zombies really walk, as polygons in map pixels: for each route edge the area swept between
// its two waypoint rectangles, and for each gate the approach from beyond the map's edge to its
// first waypoint. The minimap, the title slide's small map and the map picture draw the same roads.
#pragma once

#include <QPolygonF>
#include <vector>

namespace vh::sheets {

std::vector<QPolygonF> roadPolygons();

}  // namespace vh::sheets
