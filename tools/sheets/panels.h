// The nine panel pictures of the main window, written as assets/pictures/panel-<control>.png.
#pragma once

#include <QString>

namespace vh::sheets {

void makePanels(const QString& root);

}  // namespace vh::sheets
