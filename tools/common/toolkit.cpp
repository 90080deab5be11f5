/*
 * Saves images through Qt and classifies nodes by number and table lookup, keeping no state
 * between calls.
 */
#include "tools/common/toolkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <cstdio>
#include <cstdlib>

#include "simulation/maptables.h"
#include "simulation/tick.h"

namespace vh::toolkit {

void writePicture(const QImage& image, const QString& path, int quality) {
  // QImageWriter does not create missing folders; if this fails, the write below reports it.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QImageWriter writer(path);
  writer.setQuality(quality);
  if (!writer.write(image)) {
    std::fprintf(stderr, "%s: cannot write %s: %s\n",
                 qPrintable(QCoreApplication::applicationName()), qPrintable(path),
                 qPrintable(writer.errorString()));
    std::exit(1);
  }
}

QColor nodeColour(int n) {
  // Tested first, so a node above the limit is red even if moneynodes lists it.
  if (n > kLastFullShopNode) return sniperNodeColour();
  for (const MoneyNode& m : moneynodes)
    if (m.node == n) return moneyNodeColour();
  return plainNodeColour();
}

}  // namespace vh::toolkit
