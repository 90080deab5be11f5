// The title window's six 640 x 480 slides, assets/pictures/slide0.png .. slide5.png: the title, the
// story, the goal with a small map, the defences, tips for a first game, and the credits.
#pragma once

#include <QString>

namespace vh::sheets {

// Reads data22.png (fire and caltrops pictures) from the same tree, so the fire sheet comes first.
void makeSlides(const QString& root);

}  // namespace vh::sheets
