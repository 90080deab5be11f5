#include "rendering/qt/pictures.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace vh {

Surface toSurface(const QImage& image) {
  if (image.isNull()) return {};
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Surface s(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
    std::uint32_t* out = s.row(y);
    for (int x = 0; x < rgb.width(); ++x) out[x] = line[x] | kOpaque;
  }
  return s;
}

QImage asImage(const Surface& surface) {
  if (surface.empty()) return {};
  return QImage(reinterpret_cast<const uchar*>(surface.data()), surface.width(), surface.height(),
                qsizetype(surface.width()) * 4, QImage::Format_RGB32);
}

QStringList loadSheets(SheetSet& sheets, const QString& prefix) {
  // Decoding the sheets is most of the program's start-up, so they are decoded side by side; each
  // worker fills only the sheets it took, and problems are reported in sheet order afterwards.
  std::vector<char> missing(kSheetCount, 0);  // not vector<bool>: workers write side by side
  std::atomic<int> next{0};
  auto work = [&] {
    for (int i = next++; i < kSheetCount; i = next++) {
      QImage image(prefix + QStringLiteral("data%1.png").arg(i));
      missing[static_cast<std::size_t>(i)] = image.isNull();
      sheets[i] = image.isNull() ? Surface() : toSurface(image);
    }
  };
  const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
  std::vector<std::thread> pool;
  for (int w = 1; w < workers; ++w) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();

  QStringList problems;
  for (int i = 0; i < kSheetCount; ++i) {
    if (missing[static_cast<std::size_t>(i)])
      problems << QStringLiteral("%1data%2.png is missing or unreadable").arg(prefix).arg(i);
  }
  for (const std::string& p : checkSheetSizes(sheets)) {
    const QString line = QString::fromStdString(p);
    // A missing sheet is already reported by name.
    const int index = line.mid(5, line.indexOf(')') - 5).toInt();
    if (!sheets[index].empty()) problems << line;
  }
  return problems;
}

bool loadPicture(const QString& path, Surface& out) {
  QImage image(path);
  if (image.isNull()) return false;
  out = toSurface(image);
  return true;
}

}  // namespace vh
