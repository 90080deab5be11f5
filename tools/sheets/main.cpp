// gen_sheets ROOT: writes the body, fire and wall sheets, the panel pictures and the title slides
// under ROOT/assets/pictures/.
#include <QGuiApplication>
#include <cstdio>

#include "tools/sheets/bodies.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: gen_sheets SOURCE_ROOT\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QString root = QString::fromLocal8Bit(argv[1]);
  vh::sheets::makeBodySheets(root);
  return 0;
}
