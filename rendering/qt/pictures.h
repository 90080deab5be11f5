// Loading pictures into drawing surfaces, and showing surfaces as images.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "rendering/sheets.h"
#include "rendering/surface.h"

namespace vh {

// A copy of `image` as a surface (colours kept, alpha dropped). A null image gives an empty one.
Surface toSurface(const QImage& image);

// An image that shares the surface's pixels without copying; valid while the surface is unchanged
// in size and alive.
QImage asImage(const Surface& surface);

// Decodes data(0)..data(37) from "<prefix>data<N>.png" on worker threads from the moment it is made,
// so the decoding can run while the windows are being built. Make it only while Qt's application
// object exists: the image readers look up their plugins through it.
class SheetLoader {
 public:
  explicit SheetLoader(QString prefix = QStringLiteral(":/pictures/"));
  ~SheetLoader();
  SheetLoader(const SheetLoader&) = delete;
  SheetLoader& operator=(const SheetLoader&) = delete;

  // Waits for the decoding, hands the sheets over and checks them as loadSheets does. A second
  // call has nothing left to give.
  QStringList take(SheetSet& sheets);

 private:
  void work();
  void join();

  const QString prefix_;
  std::array<int, kSheetCount> order_{};
  SheetSet sheets_;
  std::array<char, kSheetCount> missing_{};  // not bits: workers write side by side
  std::atomic<int> next_{0};
  std::vector<std::thread> pool_;
};

// Loads data(0)..data(37) from "<prefix>data<N>.png" (by default the program's resources,
// ":/pictures/data<N>.png") and checks every size. Returns one line per missing or wrongly sized
// sheet; empty when all are in place.
QStringList loadSheets(SheetSet& sheets, const QString& prefix = QStringLiteral(":/pictures/"));

// Loads one picture file (the map picture "map.jpg", the minimap's background) into `out`. Returns
// false, leaving `out` unchanged, when the file is missing or unreadable.
bool loadPicture(const QString& path, Surface& out);

}  // namespace vh
