// gen_map ROOT: writes ROOT/assets/map.jpg, then decodes it and cuts the floor patches from what
// the game will see into ROOT/assets/pictures/data37.png, and writes the minimap's background
// ROOT/assets/pictures/minimap.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <cstdio>

#include "tools/map/mapart.h"

namespace {

bool save(const QImage& image, const QString& path, const char* format, int quality) {
  QImageWriter writer(path, format);
  writer.setQuality(quality);
  if (!writer.write(image)) {
    std::fprintf(stderr, "gen_map: cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: gen_map SOURCE_ROOT\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QDir root(QString::fromLocal8Bit(argv[1]));
  root.mkpath(QStringLiteral("assets/pictures"));
  const QString mapPath = root.filePath(QStringLiteral("assets/map.jpg"));

  if (!save(vh::mapart::paintMap(), mapPath, "jpg", 90)) return 1;
  // JPEG loses detail, so the patches come from the decoded file: a bare wall place repainted
  // from them matches the map around it exactly.
  const QImage decoded(mapPath);
  if (decoded.isNull()) {
    std::fprintf(stderr, "gen_map: cannot read back %s\n", qPrintable(mapPath));
    return 1;
  }
  if (!save(vh::mapart::floorPatches(decoded),
            root.filePath(QStringLiteral("assets/pictures/data37.png")), "png", 0))
    return 1;
  if (!save(vh::mapart::minimapBackground(),
            root.filePath(QStringLiteral("assets/pictures/minimap.png")), "png", 0))
    return 1;
  return 0;
}
