// Where the pictures compiled into the game live among its Qt resources.
#pragma once

#include <QString>

namespace vh {

// ":/pictures/data<index>.png" for a sprite sheet 0..37.
QString sheetResource(int index);
// ":/pictures/panel-<control>.png" for a panel picture, e.g. panelResource("Picture13").
QString panelResource(const char* control);
// ":/pictures/slide<index>.png" for a title slide 0..5.
QString slideResource(int index);

}  // namespace vh
