#include "rendering/qt/pictures.h"

#include <cstring>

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
  QStringList problems;
  for (int i = 0; i < kSheetCount; ++i) {
    const QString path = prefix + QStringLiteral("data%1.png").arg(i);
    QImage image(path);
    if (image.isNull()) {
      problems << QStringLiteral("%1 is missing or unreadable").arg(path);
      sheets[i] = Surface();
      continue;
    }
    sheets[i] = toSurface(image);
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
