/*
 * Draws the game through three layers: the map picture, a back buffer and the window's front
 * image. Squares of map wipe the back buffer, units, guns and zombies are drawn over them, and the
 * finished squares go to the window. Erases and presents are not done at once but held in a list
 * that flush carries out together, so code that touches a layer directly has to flush first where
 * the held copies depend on it. Erasing a zombie leaves its square in erased_ for the later
 * present, so the order is erase, draw to the buffer, present; drawscreen runs it for everything.
 */
#include "rendering/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "rendering/view.h"
#include "rendering/wallplaces.h"
#include "state/numbers.h"

namespace vh {

namespace {

// Picture row for each of the eight walk phases: 0 and 4 share row 0, 1 and 3 share row 2, 5 and 7
// share row 4. Row 1 is left out because it is the firing row.
constexpr std::array<int, 8> kWalkRow{0, 2, 3, 2, 0, 4, 5, 4};
constexpr int kFiringRow = 1;

bool validNode(int z) {
  return z >= 1 && z <= kNodes;
}
bool validZombie(int z) {
  return z >= 1 && z <= kMaxZombies;
}

// Whole index of a truncated real, or -1 when it cannot be one (NaN, huge values).
int wholeIndex(double v) {
  const double t = truncate(v);
  // Written as a negated range test because NaN fails both comparisons and so ends up here, before
  // the conversion to int.
  if (!(t > -1e6 && t < 1e6)) return -1;
  return int(t);
}

bool contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

int walkrow(double phase) {
  // Phase 5.7 becomes index 5 and gives row 4; a phase outside the eight falls back to row 0.
  const int p = wholeIndex(phase);
  return (p >= 0 && p < 8) ? kWalkRow[p] : 0;
}

// Tells whether the gun shows its firing frame, which holds while the cooldown equals one exact
// multiple of the fire delay. With a delay of 2, mode 3 and type 1 match at a cooldown of 6 and at
// no other value. Types 5 and 4 also depend on the hand.
bool firingRow(const GameState& st, int g, int hand) {
  if (!isGunRecord(g)) return false;
  const double fd = st.herobonuses.firedelay;
  const double cd = st.guncooldown[g];
  const int mode = st.gunmode[g];
  const int type = st.guntype[g];
  if (mode == 1 && type == 3) return cd == fd * 20;
  if (mode == 2 && type == 2) return cd == fd * 6;
  if (mode == 2 && type == 3) return cd == fd * 6;
  if (mode == 3 && type == 1) return cd == fd * 3;
  if (mode == 1 && type == 5 && hand == kRightHand) return cd == fd * 15;
  if (mode == 1 && type == 4 && hand == kLeftHand) return cd == fd * 40;
  return false;
}

Renderer::Renderer(Game& game, GunTables guns) : g_(game), guns_(guns) {}

void Renderer::setWindowSize(int width, int height) {
  // Held copies were recorded against the old window surface and have to land there before it is
  // replaced.
  flush();
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == winW_ && height == winH_) return;
  Surface next(width, height, kBlack);
  // The part common to both sizes keeps its picture, and newly gained area starts black.
  blit(next, 0, 0, std::min(width, winW_), std::min(height, winH_), window_, 0, 0,
       RasterOp::SrcCopy);
  window_ = std::move(next);
  winW_ = width;
  winH_ = height;
}

Surface* Renderer::surface(int id) {
  if (id >= 0 && id < kSheetCount) return &sheets_[id];
  switch (id) {
    case kMapLayer:
      return &map_;
    case kBackBuffer:
      return &back_;
    case kWindow:
      return &window_;
    default:
      return nullptr;
  }
}

// Carries out the held copies as one batch. Within a batch the rectangles are of one kind and
// share one offset between source and target, which is what lets their union be copied with a
// single pair of offsets.
void Renderer::flush() const {
  if (held_ == Held::None) return;
  if (held_ == Held::Erase) {
    // Where a square reaches beyond the map (zombies walk in from outside it; on a screen larger
    // than the map the view itself does), the erase restores the black that lies around the map.
    fillBeyond(back_, map_, heldOffX_, heldOffY_, heldRects_, kBlack);
    copyUnion(back_, map_, heldOffX_, heldOffY_, heldRects_);
  } else {
    copyUnion(window_, back_, 0, 0, heldRects_);
  }
  heldRects_.clear();
  held_ = Held::None;
}

// Returns the ready-made masked picture for this mask, colour and size, packing it on first use.
// The pointer refers into the cache, so use it before anything clears the cache.
const PackedMasked* Renderer::packed(int mask, int mx, int my, int colour, int cx, int cy, int w,
                                     int h) {
  if (mask < 0 || mask >= kSheetCount || colour < 0 || colour >= kSheetCount) return nullptr;
  const PackedKey key{mask, mx, my, colour, cx, cy, w, h};
  auto it = packed_.find(key);
  if (it == packed_.end()) {
    // A full screen of units and zombies uses about 2M pixels of packed pictures, but a long game
    // passes over many more; the bound (16 MB) keeps the copies from doubling the sheets' memory.
    // Starting over costs no more than drawing straight from the sheets for a while.
    constexpr std::size_t kMaxPackedPixels = std::size_t(4) << 20;
    PackedMasked p = packMasked(sheets_[mask], mx, my, sheets_[colour], cx, cy, w, h);
    if (packedPixels_ + p.px.size() > kMaxPackedPixels) {
      // The new picture is still in the local p, so emptying the cache here does not lose it.
      packed_.clear();
      packedPixels_ = 0;
    }
    packedPixels_ += p.px.size();
    it = packed_.emplace(key, std::move(p)).first;
  }
  // An entry of zero width stays in the cache as well, so the next request gets null without
  // packing again.
  return it->second.w > 0 ? &it->second : nullptr;
}

void Renderer::copyPixels(int dst, Rect d, int src, int sx, int sy, RasterOp op) {
  // Logged before any check or deferral, so the log keeps the order of the calls, including copies
  // that end up changing nothing.
  if (log_) log_->push_back({dst, d.x, d.y, d.w, d.h, src, sx, sy, op});
  if (dst >= 0 && dst < kSheetCount) {
    // Packed pictures are copies of sheet pixels and go stale as soon as a sheet is written.
    packed_.clear();
    packedPixels_ = 0;
  }
  if (d.w <= 0 || d.h <= 0) return;
  Surface* to = surface(dst);
  const Surface* from = surface(src);
  if (!to || !from || to->empty() || from->empty()) return;
  if (op == RasterOp::SrcCopy && dst == kBackBuffer && src == kMapLayer) {
    // An erase joins the batch only if its offset matches. A target x of 100 with a map x of 350
    // gives offset 250; once the view moves the offset differs, and the old batch has to be
    // carried out first.
    if (held_ != Held::Erase || heldOffX_ != sx - d.x || heldOffY_ != sy - d.y) {
      flush();
      held_ = Held::Erase;
      heldOffX_ = sx - d.x;
      heldOffY_ = sy - d.y;
    }
    heldRects_.push_back(d);
    return;
  }
  if (op == RasterOp::SrcCopy && dst == kWindow && src == kBackBuffer && sx == d.x && sy == d.y) {
    // Held erases must reach the back buffer before the window copies from it, so a change of kind
    // flushes.
    if (held_ != Held::Present) flush();
    held_ = Held::Present;
    heldRects_.push_back(d);
    // The listener hears of the change now, though the pixels move at the next flush.
    if (listener_) {
      // What the copy will change: the square clipped to both surfaces.
      const int x0 = std::max(d.x, 0), y0 = std::max(d.y, 0);
      const int x1 = std::min({d.x + d.w, window_.width(), back_.width()});
      const int y1 = std::min({d.y + d.h, window_.height(), back_.height()});
      if (x1 > x0 && y1 > y0) listener_->windowChanged({x0, y0, x1 - x0, y1 - y0});
    }
    return;
  }
  // This copy may read or overwrite pixels that held copies still have to change, so those go
  // first.
  flush();
  const Rect done = blit(*to, d.x, d.y, d.w, d.h, *from, sx, sy, op);
  if (dst == kWindow && !done.empty() && listener_) listener_->windowChanged(done);
}

// Draws a picture through its mask: SrcAnd clears the shape in the target, then SrcPaint puts the
// colours in. Both steps are done in one pass where possible. The window is left to the two plain
// copies at the end, which report the change to the listener, and so is a pair that blitMasked
// turns down.
void Renderer::copyMasked(int dst, double dx, double dy, int w, int h, int mask, double mx,
                          double my, int colour, double cx, double cy) {
  const Rect d{pixelPos(dx), pixelPos(dy), w, h};
  const int mxi = pixelPos(mx), myi = pixelPos(my), cxi = pixelPos(cx), cyi = pixelPos(cy);
  Surface* to = surface(dst);
  const Surface* m = surface(mask);
  const Surface* c = surface(colour);
  if (to && m && c && !to->empty() && !m->empty() && !c->empty() && w > 0 && h > 0 &&
      dst != kWindow) {
    flush();
    const bool toSheet = dst >= 0 && dst < kSheetCount;
    if (toSheet) {
      packed_.clear();
      packedPixels_ = 0;
    }
    // A sheet as target skips the cache, because its pixels are about to change.
    const PackedMasked* p = toSheet ? nullptr : packed(mask, mxi, myi, colour, cxi, cyi, w, h);
    if (p) blitPacked(*to, d.x, d.y, *p);
    if (p || blitMasked(*to, d.x, d.y, w, h, *m, mxi, myi, *c, cxi, cyi)) {
      // The single pass is logged as the two copies it stands for, so the log reads the same on
      // both paths.
      if (log_) {
        log_->push_back({dst, d.x, d.y, w, h, mask, mxi, myi, RasterOp::SrcAnd});
        log_->push_back({dst, d.x, d.y, w, h, colour, cxi, cyi, RasterOp::SrcPaint});
      }
      return;
    }
  }
  copyPixels(dst, d, mask, mxi, myi, RasterOp::SrcAnd);
  copyPixels(dst, d, colour, cxi, cyi, RasterOp::SrcPaint);
}

// Returns the target square in whole pixels before clipping, so a caller can present exactly the
// same square later.
Rect Renderer::copy(int dst, double dx, double dy, int w, int h, int src, double sx, double sy,
                    RasterOp op) {
  const Rect d{pixelPos(dx), pixelPos(dy), w, h};
  copyPixels(dst, d, src, pixelPos(sx), pixelPos(sy), op);
  return d;
}

void Renderer::copyViewToBackBuffer(int w, int h) {
  const ViewState& v = g_.st.viewstate;
  copy(kBackBuffer, 0, 0, w, h, kMapLayer, v.viewx, v.viewy, RasterOp::SrcCopy);
}

// Tests a map point against the view widened by 50 pixels on each side, limits included. With the
// view at x 100 and a window 800 wide, x passes from 50 to 950.
bool Renderer::inCullBounds(double x, double y) const {
  const ViewState& v = g_.st.viewstate;
  if (x - v.viewx < -50) return false;
  if (x - v.viewx > winW_ + 50) return false;
  if (y - v.viewy < -50) return false;
  if (y - v.viewy > winH_ + 50) return false;
  return true;
}

// --- Erase and present ---------------------------------------------------------------------------

void Renderer::eracedulm(int z) {
  if (!validNode(z)) return;
  const GameState& st = g_.st;
  const double x = st.unitx[z], y = st.unity[z];
  if (!inCullBounds(x, y)) return;
  // A unit at (500, 400) with the view at (300, 300) has the map square at (400, 300) copied to
  // (100, 0) in the back buffer.
  copy(kBackBuffer, x - 100 - st.viewstate.viewx, y - 100 - st.viewstate.viewy, 200, 200, kMapLayer,
       x - 100, y - 100, RasterOp::SrcCopy);
}

void Renderer::eracezombie(int z) {
  if (!validZombie(z)) return;
  GameState& st = g_.st;
  if (st.zombietype[z] == -1) return;
  const double x = st.zombiex[z], y = st.zombiey[z];
  if (!inCullBounds(x, y)) return;
  erased_[z] = copy(kBackBuffer, x - 25 - st.viewstate.viewx, y - 25 - st.viewstate.viewy, 50, 50,
                    kMapLayer, x - 25, y - 25, RasterOp::SrcCopy);
  // Type 0 asks for one last erase; the slot then becomes free (-1). Outside the bounds the method
  // has already returned, so the type stays 0.
  if (st.zombietype[z] == 0) st.zombietype[z] = -1;
}

void Renderer::drawdulm(int z) {
  if (!validNode(z)) return;
  const GameState& st = g_.st;
  const double x = st.unitx[z], y = st.unity[z];
  if (!inCullBounds(x, y)) return;
  const double px = x - 100 - st.viewstate.viewx, py = y - 100 - st.viewstate.viewy;
  copy(kWindow, px, py, 200, 200, kBackBuffer, px, py, RasterOp::SrcCopy);
}

void Renderer::presentErased(int z) {
  const Rect r = erased_[z];
  // Emptied before the copy so the square is presented once; a second call finds it empty and does
  // nothing.
  erased_[z] = Rect{};
  if (r.empty()) return;
  copyPixels(kWindow, r, kBackBuffer, r.x, r.y, RasterOp::SrcCopy);
}

void Renderer::drawzombie(int z) {
  if (!validZombie(z)) return;
  const GameState& st = g_.st;
  const double x = st.zombiex[z], y = st.zombiey[z];
  const Rect old = erased_[z];
  if (!inCullBounds(x, y)) {
    presentErased(z);
    return;
  }
  const double px = x - 60 - st.viewstate.viewx, py = y - 60 - st.viewstate.viewy;
  // The 120 pixel square reaches 60 from the centre and the erased one 25, so with the view
  // unchanged a move of up to 35 pixels per axis stays covered. From x 500 to 540 the new square
  // starts at 480, the old one at 475, and both are sent.
  const Rect now{pixelPos(px), pixelPos(py), 120, 120};
  // The old square needs its own present only when the new one does not cover it.
  if (!old.empty() && contains(now, old)) erased_[z] = Rect{};
  presentErased(z);
  copyPixels(kWindow, now, kBackBuffer, now.x, now.y, RasterOp::SrcCopy);
}

// --- Units and traps -----------------------------------------------------------------------------

void Renderer::drawdulmtobuffer(int z) {
  if (!validNode(z)) return;
  GameState& st = g_.st;
  const double x = st.unitx[z], y = st.unity[z];
  if (!inCullBounds(x, y)) return;
  const double vx = st.viewstate.viewx, vy = st.viewstate.viewy;
  const int left = st.leftgun[z];
  const int right = st.rightgun[z];

  int r = walkrow(st.unitstep[z]);
  if (st.unitpose[z] == 2) r = kFiringRow;

  if (st.unitname[z] == "Moltov") {
    const int f = wholeIndex(st.unitfacing[z]);
    // With ammunition in the left gun the upper row of pictures is used, without it the row at y
    // 100.
    const bool fuel = isGunRecord(left) && st.gunammo[left] > 0;
    copy(kBackBuffer, x - 50 - vx, y - 40 - vy, 110, 100, kFireSheet, 110.0 * f, fuel ? 0 : 100,
         RasterOp::SrcPaint);
    return;
  }
  if (st.unitname[z] == "Caltrops") {
    const double ammo = isGunRecord(left) ? st.gunammo[left] : 0;
    // The picture column rises as ammunition runs out: 58 or more gives column 0, 40 gives 9 and
    // none gives 29.
    double c = 29 - intPart(ammo / 2);
    if (c > 29) c = 29;
    if (c < 0) c = 0;
    copy(kBackBuffer, x - 35 - vx, y - 30 - vy, 75, 70, kFireSheet, 75 * c, 200,
         RasterOp::SrcPaint);
    return;
  }

  const int k = wholeIndex(st.unitfacing[z]);
  const double bx = x - 25 - vx, by = y - 25 - vy;
  const int sheet = st.unitsheet[z];
  if (sheet >= 0 && sheet < kSheetCount) {
    copyMasked(kBackBuffer, bx, by, 50, 50, kUnitMask, 50.0 * k, 50.0 * r, sheet, 50.0 * k,
               50.0 * r);
  } else {
    copy(kBackBuffer, bx, by, 50, 50, kUnitMask, 50.0 * k, 50.0 * r, RasterOp::SrcAnd);
  }

  // The eight values start at zero for each unit and carry over from the right hand to the left.
  std::int16_t colourx = 0, coloury = 0, framewidth = 0, frameheight = 0, maskx = 0, masky = 0,
               offsetx = 0, offsety = 0;
  // The order has to match the values of kRightHand and kLeftHand, since the loop uses the hand as
  // index.
  const int records[2] = {right, left};
  for (int hand : {kRightHand, kLeftHand}) {
    const int g = records[hand];
    if (!isGunRecord(g)) continue;
    int a = walkrow(st.unitstep[z]);
    // Decided per hand, so one gun can show its firing frame while the other keeps the walking
    // row.
    if (firingRow(st, g, hand)) a = kFiringRow;
    const int type = st.guntype[g];
    if (type < 0 || type > 5) continue;
    const GunHand& table = guns_[hand][type];
    if (!table.lookup) continue;
    table.lookup(a, k, colourx, coloury, framewidth, frameheight, maskx, masky, offsetx, offsety);
    const double gx = x - 75 + offsetx - vx, gy = y - 70 + offsety - vy;
    copyMasked(kBackBuffer, gx, gy, framewidth, frameheight, table.sheet, maskx, masky, table.sheet,
               colourx, coloury);
  }

  // The firing pose lasts for one drawing. A unit outside the bounds returned earlier and keeps
  // its pose until it is drawn.
  if (st.unitpose[z] == 2) st.unitpose[z] = 0;
}

// --- Zombies -------------------------------------------------------------------------------------

void Renderer::drawzombietobuffer(int z) {
  if (!validZombie(z)) return;
  const GameState& st = g_.st;
  const double x = st.zombiex[z], y = st.zombiey[z];
  if (!inCullBounds(x, y)) return;
  const int r = walkrow(st.zombiestep[z]);
  const int k = st.zombiefacing[z];
  int mask = kZombieMask;
  int sheet = -1;
  if (st.zombieburn[z] > 0) {
    mask = kBurningMask;
    sheet = kBurning;
  } else {
    // A burn that ended below 0 draws the zombie's own look: it is not on fire any more.
    const double hp = st.zombiehp[z];
    const double base = st.zombiebasehp;
    // Wounded pictures start strictly below the limit: with a base of 100, types 1 and 3 change
    // under 50 and type 2 under 25. Other types draw nothing.
    switch (st.zombietype[z]) {
      case 1:
        sheet = hp < 0.5 * base ? kZombieNormalWounded : kZombieNormal;
        break;
      case 2:
        sheet = hp < 0.25 * base ? kZombieFastWounded : kZombieFast;
        break;
      case 3:
        sheet = hp < 0.5 * base ? kZombieToughWounded : kZombieTough;
        break;
      default:
        return;
    }
  }
  const double px = x - 25 - st.viewstate.viewx, py = y - 25 - st.viewstate.viewy;
  copyMasked(kBackBuffer, px, py, 50, 50, mask, 50.0 * k, 50.0 * r, sheet, 50.0 * k, 50.0 * r);
}

void Renderer::mapPoint(double x, double y, int red) {
  // Held erases read the map, so they must finish before it changes, or they would already show
  // this point. Held presents do not read the map and can wait.
  if (held_ == Held::Erase) flush();
  map_.setPixel(pixelPos(x), pixelPos(y), rgb(red, 0, 0));
}

// --- Walls ---------------------------------------------------------------------------------------

void Renderer::drawwall(int z) {
  // Wall numbers outside 1..12 paint nothing.
  if (z < 1 || z > kWalls) return;
  const WallPlace& p = kWallPlaces[z];
  const int hp = g_.st.wallhp[z];
  const bool intact = hp > 30;
  // The floor wipes the wall's previous look first. With hp above 30 the intact pictures follow,
  // from 30 down to 1 the damaged ones, and at 0 or less the floor stays bare.
  copy(kMapLayer, p.x, p.y, p.w, p.h, kWallFloor, p.sx, p.sy, RasterOp::SrcCopy);
  if (hp > 0) {
    copyMasked(kMapLayer, p.x, p.y, p.w, p.h, intact ? kWallMaskIntact : kWallMaskDamaged, p.sx,
               p.sy, intact ? kWallColourIntact : kWallColourDamaged, p.sx, p.sy);
  }
}

void Renderer::drawwalls() {
  for (int z = 1; z <= kWalls; ++z) drawwall(z);
}

void Renderer::drawwallnow(int z) {
  drawwall(z);
  if (z < 1 || z > kWalls) return;
  const WallPlace& p = kWallPlaces[z];
  const ViewState& v = g_.st.viewstate;
  const bool overlaps =
      v.viewx < p.x + p.w && v.viewx + winW_ > p.x && v.viewy < p.y + p.h && v.viewy + winH_ > p.y;
  if (!overlaps) return;
  // The window gets the wall at once. The back buffer needs it too, or the next present of this
  // area would bring the old wall back.
  copy(kWindow, p.x - v.viewx, p.y - v.viewy, p.w, p.h, kMapLayer, p.x, p.y, RasterOp::SrcCopy);
  copy(kBackBuffer, p.x - v.viewx, p.y - v.viewy, p.w, p.h, kMapLayer, p.x, p.y, RasterOp::SrcCopy);
}

// --- Minimap -------------------------------------------------------------------------------------

namespace {
constexpr std::uint32_t kZombieDot = rgb(0, 150, 0);
constexpr std::uint32_t kUnitDot = rgb(200, 0, 0);
constexpr std::uint32_t kViewOutline = rgb(100, 100, 0);
constexpr std::uint32_t kWallWeak = rgb(200, 0, 0);
constexpr std::uint32_t kWallMiddle = rgb(200, 200, 0);
constexpr std::uint32_t kWallStrong = rgb(0, 200, 0);

struct MinimapLine {
  int x0, y0, x1, y1;
};
// Indexed by wall number; entry 0 is a filler because walls count from 1.
constexpr std::array<MinimapLine, 13> kMinimapLines{{
    {0, 0, 0, 0},
    {24, 24, 36, 18},
    {48, 17, 64, 17},
    {78, 17, 91, 17},
    {130, 17, 146, 17},
    {146, 26, 146, 47},
    {146, 64, 146, 83},
    {133, 131, 145, 124},
    {106, 131, 121, 131},
    {78, 131, 91, 131},
    {24, 131, 38, 131},
    {23, 99, 23, 120},
    {23, 66, 23, 84},
}};
}  // namespace

// A one-pixel line with both end points.
void Renderer::minimapLine(int x0, int y0, int x1, int y1, std::uint32_t c) {
  // Bresenham's method, with dy kept negative so one error value serves both axes and sx and sy
  // cover all directions. From (0, 0) to (3, 1) it sets (0, 0), (1, 0), (2, 1) and (3, 1).
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    minimap_.setPixel(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Renderer::drawminimap() {
  const GameState& st = g_.st;
  // Later layers cover earlier ones: background, zombies, units, view outline, walls. One minimap
  // pixel stands for 20 map pixels.
  minimap_.fill(kBlack);
  blit(minimap_, 0, 0, minimapBackground_.width(), minimapBackground_.height(), minimapBackground_,
       0, 0, RasterOp::SrcCopy);
  const int count = zombieSlots(st);
  for (int z = 1; z <= count; ++z) {
    if (st.zombietype[z] > 0) {
      minimap_.setPixel(pixelPos(st.zombiex[z] / 20), pixelPos(st.zombiey[z] / 20), kZombieDot);
    }
  }
  for (int n = 1; n <= kNodes; ++n) {
    if (!st.unitname[n].empty()) {
      minimap_.setPixel(pixelPos(st.unitx[n] / 20.0), pixelPos(st.unity[n] / 20.0), kUnitDot);
    }
  }
  const ViewState& v = st.viewstate;
  const int x0 = pixelPos(v.viewx / 20), y0 = pixelPos(v.viewy / 20);
  // The -1 makes the far edge the last pixel inside: a view at 400 in a window 800 wide runs from
  // 20 to 59.
  const int x1 = pixelPos((v.viewx + winW_) / 20 - 1), y1 = pixelPos((v.viewy + winH_) / 20 - 1);
  minimapLine(x0, y0, x1, y0, kViewOutline);
  minimapLine(x1, y0, x1, y1, kViewOutline);
  minimapLine(x1, y1, x0, y1, kViewOutline);
  minimapLine(x0, y1, x0, y0, kViewOutline);
  for (int w = 1; w <= kWalls; ++w) {
    const int hp = st.wallhp[w];
    if (hp == 0) continue;
    // The limits belong to the lower class: 20 is still weak and 100 still middle.
    const std::uint32_t c = hp <= 20 ? kWallWeak : hp <= 100 ? kWallMiddle : kWallStrong;
    const MinimapLine& l = kMinimapLines[w];
    minimapLine(l.x0, l.y0, l.x1, l.y1, c);
  }
  if (listener_) listener_->minimapChanged();
}

// --- Full redraw and scrolling -------------------------------------------------------------------

void Renderer::drawscreen() {
  GameState& st = g_.st;
  // Walls are painted into the map layer first, so that the erases below bring back their current
  // state.
  drawwalls();
  // Sends the back buffer as it stands, so after a change of view the map must already have been
  // copied into it, as moveViewTo does.
  copy(kWindow, 0, 0, winW_, winH_, kBackBuffer, 0, 0, RasterOp::SrcCopy);
  // All squares are erased before anything is drawn, since a later erase would cut into a
  // neighbour already drawn. For the same reason presenting waits until the buffer is complete.
  for (int n = 1; n <= kNodes; ++n) {
    if (!st.unitname[n].empty()) eracedulm(n);
  }
  const int count = zombieSlots(st);
  for (int z = 1; z <= count; ++z) {
    if (st.zombietype[z] != -1) eracezombie(z);
  }
  for (int n = 1; n <= kNodes; ++n) {
    if (!st.unitname[n].empty()) drawdulmtobuffer(n);
  }
  // Zombies come after the units and so lie on top where they overlap.
  for (int z = 1; z <= count; ++z) {
    if (st.zombietype[z] > 0) drawzombietobuffer(z);
  }
  for (int n = 1; n <= kNodes; ++n) {
    if (!st.unitname[n].empty()) drawdulm(n);
  }
  for (int z = 1; z <= count; ++z) {
    if (st.zombietype[z] != -1) {
      drawzombie(z);
    } else {
      // A slot freed by the erase above: its restored square still has to reach the window.
      presentErased(z);
    }
  }
  drawminimap();
}

void Renderer::moveViewTo(double x, double y) {
  ViewState& v = g_.st.viewstate;
  // The view is kept in single precision here: it ends in .5 when the window's size is odd.
  // The limits are whole numbers, so a clamped view stays exact in single precision too.
  const ViewLimits lim = viewLimits(winW_, winH_);
  // The clicked point becomes the middle of the window: minimap x 50 is map x 1000, so a window
  // 800 wide starts at 600 unless the limit moves it.
  v.viewx = lim.x.clamp(static_cast<float>(20 * x - winW_ / 2.0));
  v.viewy = lim.y.clamp(static_cast<float>(20 * y - winH_ / 2.0));
  // The whole view is refilled from the map before drawscreen, which erases no more than the
  // squares around units and zombies.
  copyViewToBackBuffer(winW_, winH_);
  drawscreen();
}

void Renderer::minimapPress(double x, double y) {
  g_.st.viewstate.minimapdrag = 1;
  moveViewTo(x, y);
}

void Renderer::minimapMove(double x, double y) {
  // Moves also arrive with no button held, so the flag set by the press decides whether the view
  // follows.
  if (g_.st.viewstate.minimapdrag == 1) moveViewTo(x, y);
}

void Renderer::minimapRelease() {
  g_.st.viewstate.minimapdrag = 0;
}

}  // namespace vh
