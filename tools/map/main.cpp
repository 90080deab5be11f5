// gen_map ROOT: writes ROOT/assets/map.jpg, then decodes it and cuts the floor patches from what
// the game will see into ROOT/assets/pictures/data37.png, and writes the minimap's background
// ROOT/assets/pictures/panel-Picture9.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "tools/common/toolkit.h"
#include "tools/map/mapart.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: gen_map SOURCE_ROOT\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QDir root(QString::fromLocal8Bit(argv[1]));
  const QString mapPath = root.filePath(QStringLiteral("assets/map.jpg"));

  vh::toolkit::writePicture(vh::mapart::paintMap(), mapPath, 90);
  // JPEG loses detail, so the patches come from the decoded file: a bare wall place repainted
  // from them matches the map around it exactly.
  const QImage decoded(mapPath);
  if (decoded.isNull()) {
    std::fprintf(stderr, "gen_map: cannot read back %s\n", qPrintable(mapPath));
    return 1;
  }
  vh::toolkit::writePicture(vh::mapart::floorPatches(decoded),
                            root.filePath(QStringLiteral("assets/pictures/data37.png")), 0);
  vh::toolkit::writePicture(vh::mapart::minimapBackground(),
                            root.filePath(QStringLiteral("assets/pictures/panel-Picture9.png")), 0);
  return 0;
}
