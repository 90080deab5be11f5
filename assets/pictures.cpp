/*
 * Builds Qt resource paths by putting a number or name into a fixed pattern, without checking that
 * the picture exists.
 */
#include "assets/pictures.h"

namespace vh {

QString sheetResource(int index) {
  return QStringLiteral(":/pictures/data%1.png").arg(index);
}

QString panelResource(const char* control) {
  return QStringLiteral(":/pictures/panel-%1.png").arg(QString::fromLatin1(control));
}

QString slideResource(int index) {
  return QStringLiteral(":/pictures/slide%1.png").arg(index);
}

}  // namespace vh
