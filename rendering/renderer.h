// The play field's drawing: the map layer, the back buffer, the window's front image, the sprite
// sheets and the minimap, and the procedures that the game rules call through vh::Drawing.
//
// The window is represented by a front image as large as the window's inner area that holds exactly
// what the window shows. Every copy to the window goes into that image and is reported to the
// listener as a changed rectangle; the window code repaints those rectangles from the image. The
// same holds for the minimap, whose image is kept between redraws.
//
// Everything here also works without pictures (a headless game, tests): copies from or to an empty
// surface do nothing, and every change the rules rely on (freed zombie slots, cleared firing poses,
// the view) still happens. The culling bounds depend on the window's size, so a headless game sets
// the size its window would have (setWindowSize) to free the same slots as a shown one.
#pragma once

#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "rendering/guntables.h"
#include "rendering/sheets.h"
#include "rendering/surface.h"
#include "simulation/game.h"

namespace vh {

// Surface ids in the copy log: sheets are 0..37.
inline constexpr int kMapLayer = -1;
inline constexpr int kBackBuffer = -2;
inline constexpr int kWindow = -3;

// One copy as the drawing asked for it, positions already rounded to whole pixels. Recorded
// whether or not the surfaces hold pictures.
struct BlitRecord {
  int dst;
  int dx, dy, w, h;
  int src;
  int sx, sy;
  RasterOp op;
  bool operator==(const BlitRecord&) const = default;
};

// Told about every change the window or the minimap must show.
class RenderListener {
 public:
  virtual ~RenderListener() = default;
  // A rectangle of the front image changed (already clipped to it).
  virtual void windowChanged(const Rect& r) = 0;
  // The minimap image was redrawn.
  virtual void minimapChanged() {}
};

inline constexpr int kMinimapWidth = 170;
inline constexpr int kMinimapHeight = 166;

// The sheet row of each walk phase 0..7; row 1 is the firing row. Phases outside 0..7 (only a
// hand-edited save can hold them) give row 0.
int walkrow(double phase);

// Whether gun record g shows its firing row in hand `hand`: its cooldown equals the cooldown that a
// shot of its kind and mode stores, the same product of firedelay and the whole number.
bool firingRow(const GameState& st, int g, int hand);

class Renderer : public Drawing {
 public:
  explicit Renderer(Game& game, GunTables guns = standardGunTables());

  // --- Surfaces -------------------------------------------------------------------------------
  // The map layer; it sizes itself to the picture given ("map.jpg", 3400 x 3000).
  void setMap(Surface map) {
    flush();
    map_ = std::move(map);
  }
  Surface& map() {
    flush();
    return map_;
  }
  // The screen-sized back buffer, black at creation.
  void createBackBuffer(int width, int height) {
    flush();
    back_ = Surface(width, height, kBlack);
  }
  Surface& backBuffer() {
    flush();
    return back_;
  }
  // Whoever changes a sheet asks for it here again: that drops the packed copies of pictures.
  SheetSet& sheets() {
    packed_.clear();
    packedPixels_ = 0;
    return sheets_;
  }
  // The window's inner size W x H; the front image keeps what it showed where old and new overlap.
  void setWindowSize(int width, int height);
  int windowWidth() const { return winW_; }
  int windowHeight() const { return winH_; }
  const Surface& window() const {
    flush();
    return window_;
  }
  // The minimap's background picture (170 x 150, the roads); the rest of the box is black.
  void setMinimapBackground(Surface bg) { minimapBackground_ = std::move(bg); }
  const Surface& minimap() const { return minimap_; }

  void setListener(RenderListener* l) { listener_ = l; }
  void setBlitLog(std::vector<BlitRecord>* log) { log_ = log; }

  // Whoever moves the view copies the new view from the map layer into the back buffer: the w x h
  // rectangle at (viewx, viewy), rounded, to (0, 0). A new game copies a screen-sized rectangle,
  // the keys and the minimap the window-sized one. Like every copy from the map layer into the
  // back buffer, the part that lies beyond the map comes out black.
  void copyViewToBackBuffer(int w, int h);

  // --- The drawing procedures -------------------------------------------------------------------
  // The culling rule: whether an object at map (x, y) lies no more than 50 pixels beyond the view.
  bool inCullBounds(double x, double y) const;

  void eracedulm(int z) override;
  void drawdulmtobuffer(int z) override;
  void drawdulm(int z) override;
  void eracezombie(int z) override;
  void drawzombietobuffer(int z) override;
  void drawzombie(int z) override;
  void drawwall(int z);
  void drawwalls();
  void drawwallnow(int z) override;
  void drawminimap() override;
  void drawscreen() override;
  // Sets one pixel of the map layer. A fractional position lands on the pixel nearest to it,
  // halves going to the even neighbour, like every other position of the drawing.
  void mapPoint(double x, double y, int red) override;

  // The minimap's mouse handlers; (x, y) in minimap pixels.
  void minimapPress(double x, double y);
  void minimapMove(double x, double y);
  void minimapRelease();

 private:
  Surface* surface(int id);
  // One copy: positions rounded half to even, source and destination separately. Returns the
  // destination rectangle as asked for (unclipped).
  Rect copy(int dst, double dx, double dy, int w, int h, int src, double sx, double sy,
            RasterOp op);
  void copyPixels(int dst, Rect d, int src, int sx, int sy, RasterOp op);
  // A masked picture: its mask with SRCAND, then its colour picture with SRCPAINT, same place.
  void copyMasked(int dst, double dx, double dy, int w, int h, int mask, double mx, double my,
                  int colour, double cx, double cy);
  // The packed copy of a masked picture taken from the sheets, made at its first use; null when
  // the picture does not lie wholly inside its sheets.
  const PackedMasked* packed(int mask, int mx, int my, int colour, int cx, int cy, int w, int h);
  void presentErased(int z);
  // Erases (map layer to back buffer) and presents (back buffer to window) come in long runs of
  // squares that overlap; each run is held and copied as one union, which gives the same pixels
  // as copying the squares one by one. Anything else that touches the surfaces copies the held
  // run first.
  void flush() const;
  void moveViewTo(double x, double y);
  void minimapLine(int x0, int y0, int x1, int y1, std::uint32_t c);

  Game& g_;
  GunTables guns_;
  Surface map_;
  mutable Surface back_;  // held erases land here when the window is looked at
  mutable Surface window_;
  SheetSet sheets_;
  Surface minimap_{kMinimapWidth, kMinimapHeight, kBlack};
  Surface minimapBackground_;
  int winW_ = 0;
  int winH_ = 0;
  RenderListener* listener_ = nullptr;
  std::vector<BlitRecord>* log_ = nullptr;
  // The back-buffer square of each zombie's last erase, still to be shown in the window by its
  // next present: a fast zombie can leave its old square entirely, and its old picture would
  // otherwise stay in the window.
  std::array<Rect, kMaxZombies + 1> erased_{};
  enum class Held { None, Erase, Present };
  mutable Held held_ = Held::None;
  mutable int heldOffX_ = 0, heldOffY_ = 0;  // source minus destination of held erases
  mutable std::vector<Rect> heldRects_;

  struct PackedKey {
    int mask, mx, my, colour, cx, cy, w, h;
    bool operator==(const PackedKey&) const = default;
  };
  struct PackedKeyHash {
    std::size_t operator()(const PackedKey& k) const {
      std::size_t v = 0;
      for (int x : {k.mask, k.mx, k.my, k.colour, k.cx, k.cy, k.w, k.h})
        v = (v ^ std::size_t(unsigned(x))) * 0x100000001B3ull;
      return v;
    }
  };
  std::unordered_map<PackedKey, PackedMasked, PackedKeyHash> packed_;
  std::size_t packedPixels_ = 0;
};

}  // namespace vh
