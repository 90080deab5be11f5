// Loading pictures into drawing surfaces, and showing surfaces as images.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "rendering/sheets.h"
#include "rendering/surface.h"

namespace vh {

// A copy of `image` as a surface (colours kept, alpha dropped). A null image gives an empty one.
Surface toSurface(const QImage& image);

// An image that shares the surface's pixels without copying; valid while the surface is unchanged
// in size and alive.
QImage asImage(const Surface& surface);

// Loads data(0)..data(37) from "<prefix>data<N>.png" (by default the program's resources,
// ":/pictures/data<N>.png") and checks every size. Returns one line per missing or wrongly sized
// sheet; empty when all are in place.
QStringList loadSheets(SheetSet& sheets, const QString& prefix = QStringLiteral(":/pictures/"));

// Loads one picture file (the map picture "map.jpg", the minimap's background) into `out`. Returns
// false, leaving `out` unchanged, when the file is missing or unreadable.
bool loadPicture(const QString& path, Surface& out);

}  // namespace vh
