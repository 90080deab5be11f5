// The panel pictures of the main window but the minimap's (which the map generator makes), written
// as assets/pictures/panel-<control>.png.
#pragma once

#include <QString>

namespace vh::sheets {

void makePanels(const QString& root);

}  // namespace vh::sheets
