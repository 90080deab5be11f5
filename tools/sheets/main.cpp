// gen_sheets ROOT [bodies|fire|walls|panels|slides]: writes the body, fire and wall sheets, the
// panel pictures and the title slides under ROOT/assets/pictures/ (all of them, or the one group
// named, to try out a change quickly). The slides read the fire sheet, so it comes first.
#include <QGuiApplication>
#include <cstdio>

#include "tools/sheets/bodies.h"
#include "tools/sheets/fire.h"
#include "tools/sheets/panels.h"
#include "tools/sheets/slides.h"
#include "tools/sheets/walls.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: gen_sheets SOURCE_ROOT\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QString root = QString::fromLocal8Bit(argv[1]);
  if (argc < 3 || QString(argv[2]) == "bodies") vh::sheets::makeBodySheets(root);
  if (argc < 3 || QString(argv[2]) == "fire") vh::sheets::makeFireSheet(root);
  if (argc < 3 || QString(argv[2]) == "walls") vh::sheets::makeWallSheets(root);
  if (argc < 3 || QString(argv[2]) == "panels") vh::sheets::makePanels(root);
  if (argc < 3 || QString(argv[2]) == "slides") vh::sheets::makeSlides(root);
  return 0;
}
