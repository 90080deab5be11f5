// A listener that remembers what the renderer reported: changed window rectangles and minimap
// redraws.
#pragma once

#include <vector>

#include "rendering/renderer.h"

namespace vh {

class Recorder : public RenderListener {
 public:
  void windowChanged(const Rect& r) override { rects.push_back(r); }
  void minimapChanged() override { ++minimaps; }
  std::vector<Rect> rects;
  int minimaps = 0;
};

}  // namespace vh
