// The pieces every picture generator needs: the shaping functions of the painting code, writing a
// picture, and the colours that mark the map's places (the map picture paints them; the goal
// slide's small map and legend repeat them). The random sequence is in random.h.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>

#include "tools/common/random.h"

namespace vh::toolkit {

inline constexpr float kPi = 3.14159265358979f;

inline float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
// Smoothstep: 0 below e0, 1 above e1, an S-curve between.
inline float smooth(float e0, float e1, float x) {
  const float t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// Writes a picture to `path` (format from its suffix, `quality` as QImageWriter takes it), creating
// the folder. A generator that cannot write its output must not go on: the program ends with a
// message naming the file.
void writePicture(const QImage& image, const QString& path, int quality);

// The marker colours of the nodes: yellow for the centre and the money nodes, blue for the other
// nodes that take any unit, red for the nodes that take only a dulm with the Sniper rifle.
inline QColor moneyNodeColour() {
  return QColor(250, 210, 36);
}
inline QColor plainNodeColour() {
  return QColor(38, 112, 240);
}
inline QColor sniperNodeColour() {
  return QColor(226, 32, 28);
}
// Node n's marker colour, by the game's tables.
QColor nodeColour(int n);
// The outline that marks a wall place.
inline QColor wallColour() {
  return QColor(48, 214, 64);
}

}  // namespace vh::toolkit
