/*
 * Paints the top-down unit and zombie sheets: 36 columns of facings in 10 degree steps by 6 rows
 * of frames. For each sample point, unitSample(), zombieSample() or burningSample() turns screen
 * coordinates into the body's own frame, picks a colour and returns coverage 1, or nothing outside
 * the outline. The render functions scale this to a requested size through shade().
 * makeBodySheets() draws cell by cell, pairs colours with masks and saves both. Several sheets
 * share one mask, so an outline and its mask must change together.
 */
#include "tools/sheets/bodies.h"

#include <array>
#include <cstdio>

namespace vh::sheets {

using namespace vh::art;

namespace {

constexpr float kDeg = kPi / 180.0f;
// Body shapes are measured in units of this cell, around a centre at 25; the literal 25 in
// makeBodySheets() is half of it.
constexpr int kCell = 50;
// 4 x 4 samples per pixel. The sample functions return coverage 0 or 1, so this alone softens the
// edges.
constexpr int kSuper = 4;

enum class Pattern {
  Plain,
  Camo,
  Stripes,
  Dots,
  Hazard,
  Checker,
  Brick,
  Chevron,
  Swirl,
  Rings,
  Cross,
  Hex
};

// The surface is base with second mixed in by patternMix()'s weight; band colours the rim, the
// hand mounts, the back hatch and the visor's frame.
struct UnitStyle {
  int sheet;
  Rgb base, second;
  Pattern pattern;
  Rgb visor;
  Rgb band;
};

// Each unit sheet has its own colour and surface so that heroes are told apart on the field; the
// two dulm looks stay in drab field colours.
const std::array<UnitStyle, 14> kStyles = {{
    {16, rgb(112, 118, 64), rgb(86, 92, 48), Pattern::Plain, rgb(120, 255, 120),
     rgb(150, 150, 150)},
    {17, rgb(168, 146, 100), rgb(132, 112, 74), Pattern::Camo, rgb(120, 255, 120),
     rgb(140, 138, 132)},
    {27, rgb(178, 84, 46), rgb(120, 52, 30), Pattern::Brick, rgb(255, 220, 120),
     rgb(160, 150, 140)},
    {15, rgb(70, 110, 170), rgb(210, 215, 225), Pattern::Chevron, rgb(140, 220, 255),
     rgb(180, 185, 195)},
    {10, rgb(218, 176, 40), rgb(150, 110, 20), Pattern::Dots, rgb(255, 255, 160),
     rgb(200, 180, 120)},
    {7, rgb(230, 190, 20), rgb(30, 30, 30), Pattern::Hazard, rgb(255, 120, 40), rgb(140, 140, 140)},
    {9, rgb(36, 140, 138), rgb(20, 90, 90), Pattern::Rings, rgb(160, 255, 240), rgb(160, 170, 170)},
    {11, rgb(176, 24, 34), rgb(90, 10, 16), Pattern::Cross, rgb(255, 200, 80), rgb(150, 140, 140)},
    {14, rgb(236, 118, 24), rgb(250, 210, 60), Pattern::Stripes, rgb(255, 255, 200),
     rgb(150, 150, 150)},
    {24, rgb(60, 96, 44), rgb(36, 56, 28), Pattern::Camo, rgb(255, 80, 60), rgb(130, 135, 125)},
    {25, rgb(120, 60, 170), rgb(200, 160, 240), Pattern::Swirl, rgb(255, 160, 255),
     rgb(165, 160, 175)},
    {26, rgb(110, 74, 44), rgb(70, 46, 26), Pattern::Checker, rgb(255, 200, 100),
     rgb(150, 140, 130)},
    {8, rgb(130, 200, 40), rgb(60, 110, 20), Pattern::Hex, rgb(230, 255, 120), rgb(160, 165, 150)},
    {0, rgb(34, 44, 96), rgb(200, 160, 60), Pattern::Stripes, rgb(255, 210, 90),
     rgb(175, 160, 120)},
}};

const UnitStyle& styleOf(int sheet) {
  for (const UnitStyle& s : kStyles)
    if (s.sheet == sheet) return s;
  // An unknown sheet number takes the first style instead of failing.
  return kStyles[0];
}

// Surface pattern in the body's own frame (u forward, v to the unit's right), so it turns with it.
float patternMix(const UnitStyle& s, float u, float v) {
  const std::uint32_t seed = std::uint32_t(s.sheet) * 31u + 7u;
  // The result is the share of the second colour, 0 to 1. Offsets such as + 40 keep fmod's
  // argument positive: the dome spans about -17 to 17, and fmod of a negative number is negative,
  // which would break the pattern near the centre.
  switch (s.pattern) {
    case Pattern::Plain:
      return fbm(u * 0.3f, v * 0.3f, seed) > 0.62f ? 0.6f : 0.0f;
    case Pattern::Camo: {
      float n = fbm(u * 0.17f + 3, v * 0.17f, seed);
      return n > 0.56f ? 1.0f : (n < 0.40f ? 0.45f : 0.0f);
    }
    case Pattern::Stripes:
      return std::fmod(std::fabs(u + 40), 6.0f) < 2.2f ? 1.0f : 0.0f;
    case Pattern::Dots: {
      // Offset from the middle of a 5 x 5 tile: u = 2 gives 42 mod 5 - 2.5 = -0.5.
      float gx = std::fmod(u + 40, 5.0f) - 2.5f, gy = std::fmod(v + 40, 5.0f) - 2.5f;
      return gx * gx + gy * gy < 1.6f ? 1.0f : 0.0f;
    }
    case Pattern::Hazard:
      return std::fmod(u + v + 80, 7.0f) < 3.5f ? 1.0f : 0.0f;
    case Pattern::Checker:
      return ((int(std::floor((u + 40) / 5)) + int(std::floor((v + 40) / 5))) & 1) ? 1.0f : 0.0f;
    case Pattern::Brick: {
      float row = std::floor((u + 40) / 4.0f);
      // Odd rows shift by 3.5, half of the brick length 7, so that the joints stagger.
      float off = (int(row) & 1) ? 3.5f : 0.0f;
      bool mortar = std::fmod(u + 40, 4.0f) < 0.9f || std::fmod(v + 40 + off, 7.0f) < 0.9f;
      return mortar ? 1.0f : 0.0f;
    }
    case Pattern::Chevron:
      return std::fmod(std::fabs(v) * 0.9f - u + 60, 6.0f) < 2.4f ? 1.0f : 0.0f;
    case Pattern::Swirl: {
      float a = std::atan2(v, u), r = std::sqrt(u * u + v * v);
      // The angle term grows by 12 over a full turn, six whole periods of 2. That makes six arms
      // and leaves no seam where atan2 jumps from pi to -pi.
      return std::fmod(a * 3.0f / kPi * 2.0f + r * 0.45f + 40, 2.0f) < 0.9f ? 1.0f : 0.0f;
    }
    case Pattern::Rings: {
      float r = std::sqrt(u * u + v * v);
      return std::fmod(r, 5.0f) < 1.6f ? 1.0f : 0.0f;
    }
    case Pattern::Cross:
      return (std::fabs(v) < 2.2f || std::fabs(u + 2) < 2.2f) ? 1.0f : 0.0f;
    case Pattern::Hex: {
      float q = u * 0.3f, r = v * 0.3f;
      // Three sets of parallel lines, 60 degrees apart; a, b and c are the distances to the
      // nearest line of each set, and the smallest decides.
      float a = std::fabs(std::fmod(q + 20, 1.0f) - 0.5f),
            b = std::fabs(std::fmod(q * 0.5f + r * 0.866f + 20, 1.0f) - 0.5f);
      float c = std::fabs(std::fmod(q * 0.5f - r * 0.866f + 20, 1.0f) - 0.5f);
      return std::min({a, b, c}) < 0.09f ? 1.0f : 0.0f;
    }
  }
  return 0;
}

// Light from the screen's top left, the same for every facing, so turning bodies keep their
// highlight where the eye expects it.
const float kLx = -0.45f, kLy = -0.55f, kLz = 0.70f;

// Diffuse light plus a highlight, for a normal of about unit length with z toward the viewer. The
// half vector adds the view direction (0, 0, 1) to the light, and the power 24 keeps the highlight
// small. The result can exceed 1; qc() clamps it after the samples are averaged.
float sphereLight(float nx, float ny, float nz, float ambient, float shine) {
  float l = std::sqrt(kLx * kLx + kLy * kLy + kLz * kLz);
  float d = std::max(0.0f, (nx * kLx + ny * kLy + nz * kLz) / l);
  float hx = kLx / l, hy = kLy / l, hz = kLz / l + 1;
  float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
  float sp = std::max(0.0f, (nx * hx + ny * hy + nz * hz) / hl);
  return ambient + (1 - ambient) * d + shine * std::pow(sp, 24.0f);
}

struct Frame {
  float u, v;  // forward, to the body's right
};
// Facing 0 looks down the screen and 90 to the right. The screen point (10, 0) is u = 10, v = 0 at
// facing 90, but u = 0, v = -10 at facing 0, on the body's left.
Frame toBody(float x, float y, float facingDeg) {
  float t = facingDeg * kDeg, s = std::sin(t), c = std::cos(t);
  return {x * s + y * c, -x * c + y * s};
}
// Inverse rotation of toBody(); a change of angle convention must be made in both.
void fromBody(float u, float v, float facingDeg, float& x, float& y) {
  float t = facingDeg * kDeg, s = std::sin(t), c = std::cos(t);
  x = u * s - v * c;
  y = u * c + v * s;
}

// Distance from p to the segment from a to b; clamping t rounds the ends. The ends must differ or
// this divides by zero; zombieShape() keeps them at least 9.5 apart.
float capsule(float px, float py, float ax, float ay, float bx, float by) {
  float dx = bx - ax, dy = by - ay;
  float t = clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy));
  float qx = ax + t * dx - px, qy = ay + t * dy - py;
  return std::sqrt(qx * qx + qy * qy);
}

// Must stay below the mask disc's radius of 22 in makeBodySheets(), or the rim would be cut off.
constexpr float kUnitRadius = 21.5f;

}  // namespace

// x and y are measured from the cell's centre, and row must be 0 to 5 because it indexes kBob.
Rgba unitSample(int sheet, float x, float y, float facingDeg, int row) {
  const UnitStyle& st = styleOf(sheet);
  float r = std::sqrt(x * x + y * y);
  if (r > kUnitRadius) return {};
  Frame b = toBody(x, y, facingDeg);
  float a = std::atan2(b.v, b.u);  // 0 straight ahead
  // Dividing by 22.5, slightly more than the body's radius, keeps nz above zero at the rim, so the
  // normal never lies quite flat.
  float nx = x / 22.5f, ny = y / 22.5f, nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
  Rgb c;
  const float bandIn = 16.0f;
  // Units never walk; the spare rows show the dome's surface shifted a little, as if breathing.
  static const float kBob[6] = {0, 0, 0.6f, 1.2f, -0.6f, -1.2f};
  float pu = b.u + kBob[row], pv = b.v;
  if (r >= bandIn) {
    // The metal band: brushed, grooved at its inner edge, riveted, with two hand mounts.
    float brushed = 0.85f + 0.15f * noise(a * 40.0f, r * 0.5f, 11);
    c = scale(st.band, brushed);
    float ring = (r - bandIn) / (kUnitRadius - bandIn);
    float curv = 0.75f + 0.35f * std::sin(ring * kPi);
    c = scale(c, curv * sphereLight(nx, ny, nz, 0.35f, 0.9f));
    if (r < bandIn + 0.9f || r > kUnitRadius - 0.7f) c = scale(c, 0.45f);
    // Twelve rivets, starting at 15 degrees, 30 apart. The hand mounts are painted later and reach
    // 24 degrees to each side of 90, so they hide the rivets at 75 and 105 and their mirror
    // images; eight remain.
    for (int k = 0; k < 12; ++k) {
      float ra = (k * 30.0f + 15.0f) * kDeg;
      float dx = b.u - 18.8f * std::cos(ra), dy = b.v - 18.8f * std::sin(ra);
      if (dx * dx + dy * dy < 1.1f) c = add(scale(c, 0.6f), rgb(110, 110, 110));
    }
    // Angle away from straight right or left; the outer fabs and the one on a let a single test
    // serve both mounts.
    float side = std::fabs(std::fabs(a) - kPi / 2);
    if (side < 0.42f) {
      c = scale(st.band, 0.42f * sphereLight(nx, ny, nz, 0.45f, 0.5f));
      if (side > 0.34f) c = scale(st.band, 0.95f);
    }
  } else {
    // Pattern and grain use the shifted coordinates but the lighting does not, so the highlight
    // stays still while the surface moves.
    float m = patternMix(st, pu, pv);
    c = mix(st.base, st.second, m);
    float grain = 0.9f + 0.2f * fbm(pu * 0.6f, pv * 0.6f, std::uint32_t(sheet) + 90u, 3);
    c = scale(c, grain * sphereLight(nx, ny, nz, 0.32f, 0.55f));
    // Visor: a dark glass arc toward the facing with a glowing slit.
    if (r > 8.2f && r < 15.2f && std::fabs(a) < 0.95f) {
      Rgb glass = scale(rgb(24, 30, 40), sphereLight(nx, ny, nz, 0.5f, 1.2f));
      // A bell curve over the radius, brightest at 11.8, forms the slit.
      float glow =
          std::exp(-std::pow((r - 11.8f) / 1.1f, 2.0f)) * smooth(0.95f, 0.6f, std::fabs(a));
      c = add(glass, scale(st.visor, glow * (row == 1 ? 1.3f : 0.95f)));
      if (r < 8.9f || r > 14.5f) c = scale(st.band, 0.5f);
    }
    // Back hatch with vents.
    if (b.u < -8.0f && b.u > -14.5f && std::fabs(b.v) < 4.8f) {
      c = scale(st.band, 0.5f * sphereLight(nx, ny, nz, 0.4f, 0.3f));
      if (std::fmod(b.u + 40, 2.0f) < 0.8f && std::fabs(b.v) < 3.6f) c = scale(c, 0.45f);
    }
  }
  if (row == 1) {
    // Lit by its own muzzle flashes, which burn ahead of both hands.
    float lit = clamp01(b.u / kUnitRadius + 0.45f);
    // lit is full from about u = 11.8 forward and zero behind u = -9.7, so the back keeps its
    // colour.
    c = add(scale(c, 1.0f + 0.35f * lit), scale(rgb(255, 196, 90), 0.5f * lit * lit));
  }
  return {c.r, c.g, c.b, 1};
}

namespace {

struct ZombieShape {
  float ball, armR, armL, handR, handL;  // signed distances (negative inside)
  float bx, by;                          // ball centre on the screen
};

// The one outline that every zombie kind shares (their mask is common): a ball with two arms
// reaching forward that swing with the walk.
ZombieShape zombieShape(float x, float y, float facingDeg, int row) {
  // Rows 0 and 1 stand still, 2 and 3 bring the right arm forward, 4 and 5 the left.
  static const float kSwing[6] = {0, 0, 0.5f, 1, -0.5f, -1};
  float sw = kSwing[row];
  Frame p = toBody(x, y, facingDeg);
  ZombieShape z;
  // The ball sways toward the side whose arm is forward.
  float cu = -1.5f, cv = 0.7f * sw;
  z.ball = std::sqrt((p.u - cu) * (p.u - cu) + (p.v - cv) * (p.v - cv)) - 14.0f;
  // Right arm (v > 0) forward when sw > 0.
  float hr = 14.5f + 4.0f * sw, hl = 14.5f - 4.0f * sw;
  z.armR = capsule(p.u, p.v, 1.0f, 10.0f + cv, hr, 7.2f) - 3.1f;
  z.armL = capsule(p.u, p.v, 1.0f, -10.0f + cv, hl, -7.2f) - 3.1f;
  // At row 3 the right hand's centre is (20, 7), 21.2 from the middle, so with radius 3.8 it
  // reaches 25.0, the cell's half width. A longer reach could be cut off at the cell's edge.
  z.handR = std::sqrt((p.u - hr - 1.5f) * (p.u - hr - 1.5f) + (p.v - 7.0f) * (p.v - 7.0f)) - 3.8f;
  z.handL = std::sqrt((p.u - hl - 1.5f) * (p.u - hl - 1.5f) + (p.v + 7.0f) * (p.v + 7.0f)) - 3.8f;
  fromBody(cu, cv, facingDeg, z.bx, z.by);
  return z;
}

struct ZombieLook {
  Rgb skin, blotch, eye, mouth;
  // Only tested against zero; its size does not scale the glow.
  float eyeGlow;
  std::uint32_t seed;
};

ZombieLook lookOf(int kind) {
  switch (kind) {
    case kFast:
      return {rgb(206, 204, 188), rgb(150, 140, 160), rgb(255, 30, 20), rgb(90, 10, 20), 1.0f, 21};
    case kTough:
      return {rgb(118, 108, 46), rgb(82, 64, 32), rgb(230, 200, 60), rgb(50, 20, 10), 0.0f, 33};
    default:
      return {rgb(66, 114, 44), rgb(38, 68, 28), rgb(210, 220, 120), rgb(40, 10, 10), 0.0f, 12};
  }
}

}  // namespace

// The kind and the wounds change colours only; the outline depends on position, facing and row,
// which lets all kinds share one mask.
Rgba zombieSample(int kind, bool wounded, float x, float y, float facingDeg, int row) {
  ZombieShape z = zombieShape(x, y, facingDeg, row);
  float arm = std::min({z.armR, z.armL, z.handR, z.handL});
  if (z.ball > 0 && arm > 0) return {};
  const ZombieLook lk = lookOf(kind);
  Frame p = toBody(x, y, facingDeg);
  // Must match the table in zombieShape(), or the face and skin would slide against the ball.
  static const float kSwing[6] = {0, 0, 0.5f, 1, -0.5f, -1};
  float cv = 0.7f * kSwing[row];
  float tu = p.u, tv = p.v - cv;  // texture frame moves with the ball
  Rgb c;
  // The ball wins where it overlaps an arm, so the shoulders take the ball's shading.
  bool onBall = z.ball <= 0;
  float n = fbm(tu * 0.22f, tv * 0.22f, lk.seed);
  c = mix(lk.skin, lk.blotch, smooth(0.5f, 0.62f, n));
  if (kind == kFast) {
    // Pale skin with dark veins.
    float vein = std::fabs(fbm(tu * 0.16f, tv * 0.16f, 77, 3) - 0.5f);
    // Noise close to its middle value traces thin contour lines, which serve as veins.
    if (vein < 0.035f) c = mix(c, rgb(90, 60, 110), 0.8f);
  } else if (kind == kTough) {
    // Lumpy, mud-caked hide with stitched scars.
    float lump = fbm(tu * 0.45f, tv * 0.45f, 55, 3);
    c = scale(c, 0.75f + 0.5f * lump);
    float scar = std::fabs(tu * 0.45f + tv - 2.0f);
    if (onBall && scar < 0.8f && tu > -12 && tu < 6) c = rgb(40, 24, 14);
    if (onBall && scar < 2.2f && tu > -12 && tu < 6 && std::fmod(tu + 40, 2.6f) < 0.8f)
      c = rgb(40, 24, 14);
  }
  if (onBall) {
    float nx = (x - z.bx) / 15.0f, ny = (y - z.by) / 15.0f;
    float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
    c = scale(c, sphereLight(nx, ny, nz, 0.35f, kind == kFast ? 0.35f : 0.15f));
    // The face toward the facing: two eyes and a gash of a mouth.
    float e1 = std::hypot(tu - 7.5f, tv - 4.4f), e2 = std::hypot(tu - 7.5f, tv + 4.4f);
    float e = std::min(e1, e2);
    if (lk.eyeGlow > 0) {
      c = add(c, scale(rgb(255, 40, 20), 0.9f * std::exp(-e * e / 5.0f)));
      if (e < 1.9f) c = e < 1.0f ? rgb(255, 210, 180) : lk.eye;
    } else {
      if (e < 2.2f) c = rgb(12, 10, 8);
      if (e < 0.9f) c = scale(lk.eye, 0.9f);
    }
    // The mouth narrows toward the front, from a half width of 4.0 at tu = 10.3 to 2.1 at 12.2.
    if (tu > 10.3f && tu < 12.2f && std::fabs(tv) < 4.0f - (tu - 10.3f)) c = lk.mouth;
  } else {
    // Arms a shade darker than the body, rounded toward their edges.
    float edge = clamp01(-arm / 3.5f);
    // Depth inside the limb sets the brightness, from 0.55 at the outline up to 0.95 at 3.5 deep.
    c = scale(c, 0.55f + 0.4f * edge);
    if (std::min(z.handR, z.handL) <= 0) c = scale(c, 0.9f);
  }
  if (wounded) {
    // Bloodied: wet patches and spatter over the kind's own skin, the left arm torn to the bone.
    float w = fbm(tu * 0.16f + 9, tv * 0.16f, lk.seed + 400);
    bool leftArm = !onBall && z.armL <= 0 && z.armL < z.armR;
    bool leftHand = !onBall && z.handL <= 0 && z.handL < z.handR && z.handL < z.armR;
    float wet = fbm(tu * 0.5f, tv * 0.5f, 999, 2);
    Rgb blood = mix(rgb(110, 4, 4), rgb(205, 18, 12), wet);
    // The order decides: bone on the left hand beats blood on the left arm, and both beat the
    // patches.
    if (leftHand) {
      c = rgb(225, 212, 186);
    } else if (leftArm) {
      c = blood;
    } else if (w > 0.57f) {
      c = blood;
      if (w > 0.66f && onBall && noise(tu * 0.6f, tv * 0.6f, 5) > 0.7f) c = rgb(226, 214, 190);
    } else if (w > 0.53f) {
      // Values just below the patch threshold, 0.53 to 0.57, make a dark rim around the wet
      // patches.
      c = rgb(80, 4, 4);
    } else if (noise(tu * 1.1f, tv * 1.1f, lk.seed + 7) > 0.8f) {
      c = rgb(150, 8, 8);
    }
  }
  return {c.r, c.g, c.b, 1};
}

Rgba burningSample(float x, float y, float facingDeg, int phase) {
  float r = std::sqrt(x * x + y * y);
  // The angle enters the noise as its cosine and sine, so the outline closes without a seam.
  float ang = std::atan2(y, x);
  float ph = float(phase) * 1.37f;
  // A ragged ball of flame whose tongues lick upward.
  float tongues = fbm(std::cos(ang) * 2.6f + ph, std::sin(ang) * 2.6f + ph * 0.7f, 301, 3);
  // Screen y grows downward, so the last term lengthens only tongues above the centre.
  float edge = 18.5f + 7.0f * tongues + 4.0f * clamp01(-y / 18.0f) * tongues;
  // Without this cap the edge could pass the cell's half width of 25.
  edge = std::min(edge, 24.4f);
  const float lim = 24.6f;
  if (r > edge || std::fabs(x) > lim || std::fabs(y) > lim) return {};
  // Heat: strongest in the heart, torn into upward streaks.
  float streak = fbm(x * 0.22f + ph, y * 0.09f + ph * 2.0f, 302, 4);
  // The streak noise changes more slowly along y, 0.09 against 0.22, which stretches it
  // vertically. The heat can exceed 1; fireRamp() clamps it.
  float heat = std::pow(clamp01(1 - r / edge), 0.6f) * (0.45f + 0.9f * streak);
  Rgb c = fireRamp(0.18f + heat);
  // The charred body still shows through, turned the way the zombie walks.
  ZombieShape z = zombieShape(x * 1.15f, y * 1.15f, facingDeg, 0);
  // Scaling the point by 1.15 shrinks the body: the hands' reach of 21.3 becomes about 18.5, the
  // flame's smallest edge, so the body stays within the fire. Row 0 keeps the arms level.
  float body = std::min({z.ball, z.armR, z.armL, z.handR, z.handL});
  if (body < 0) {
    Frame p = toBody(x, y, facingDeg);
    // As with the veins, noise near its middle value draws thin lines, here glowing cracks.
    float crack = std::fabs(fbm(p.u * 0.25f, p.v * 0.25f, 303, 2) - 0.5f);
    Rgb coal = crack < 0.04f ? rgb(255, 150, 30) : rgb(34, 10, 4);
    float show = smooth(0.0f, -2.0f, body) * (0.6f + 0.25f * (1 - streak));
    c = mix(c, coal, show);
  }
  return {c.r, c.g, c.b, 1};
}

Canvas renderUnit(int sheet, float facingDeg, int row, int size) {
  // Maps any picture size onto the 50-unit cell: at size 100, k is 0.5 and x = 75 samples 12.5
  // right of the centre. size must not be 0.
  float k = float(kCell) / float(size);
  return shade(size, size, kSuper, [&](float x, float y) {
    return unitSample(sheet, (x - size / 2.0f) * k, (y - size / 2.0f) * k, facingDeg, row);
  });
}

Canvas renderZombie(int kind, bool wounded, float facingDeg, int row, int size) {
  float k = float(kCell) / float(size);
  return shade(size, size, kSuper, [&](float x, float y) {
    return zombieSample(kind, wounded, (x - size / 2.0f) * k, (y - size / 2.0f) * k, facingDeg,
                        row);
  });
}

Canvas renderBurning(float facingDeg, int phase, int size) {
  float k = float(kCell) / float(size);
  return shade(size, size, kSuper, [&](float x, float y) {
    return burningSample((x - size / 2.0f) * k, (y - size / 2.0f) * k, facingDeg, phase);
  });
}

namespace {

QImage bodySheet() {
  return blank(36 * kCell, 6 * kCell);
}
QImage maskSheet() {
  return blank(36 * kCell, 6 * kCell, Qt::white);
}

// Works on whole rows of cells, so one call fills all 36 facings of a frame.
void copyRow(QImage& img, int from, int to) {
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < img.width(); ++x)
      img.setPixel(x, to * kCell + y, img.pixel(x, from * kCell + y));
}

}  // namespace

void makeBodySheets(const QString& root) {
  // The unit mask: one disc that covers every unit body in every cell.
  QImage unitMask = maskSheet();
  for (int f = 0; f < 36; ++f)
    for (int r = 0; r < 6; ++r)
      for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
          float dx = x + 0.5f - 25, dy = y + 0.5f - 25;
          // Radius 22 against the body's 21.5 leaves a thin black rim around the unit.
          if (dx * dx + dy * dy <= 22.0f * 22.0f)
            unitMask.setPixel(f * kCell + x, r * kCell + y, 0xFF000000u);
        }
  for (int sheet : kUnitSheets) {
    QImage img = bodySheet();
    for (int f = 0; f < 36; ++f)
      for (int r = 0; r < 6; ++r)
        putOverBlack(img, renderUnit(sheet, f * 10.0f, r, kCell), f * kCell, r * kCell);
    // enforcePair() may write to its mask, so each sheet gets a copy and the shared one stays
    // unchanged.
    QImage m = unitMask;
    enforcePair(img, m);
    save(img, root, QString("assets/pictures/data%1.png").arg(sheet));
  }
  save(unitMask, root, "assets/pictures/data1.png");

  // Zombies: the shared mask comes from the shared outline; each kind and wound is a colour sheet.
  QImage zMask = maskSheet();
  for (int f = 0; f < 36; ++f)
    for (int r = 0; r < 6; ++r) {
      // Row 1 has the same pose as row 0, so it is copied below instead of drawn.
      if (r == 1) continue;
      Canvas c = shade(kCell, kCell, kSuper, [&](float x, float y) {
        // Centre, facing and sampling match renderZombie() at size 50, so mask and colour share
        // the same edge.
        ZombieShape z = zombieShape(x - 25, y - 25, f * 10.0f, r);
        bool in = std::min({z.ball, z.armR, z.armL, z.handR, z.handL}) <= 0;
        return Rgba{0, 0, 0, in ? 1.0f : 0.0f};
      });
      // A pixel turns black when at least 8 of its 16 samples are inside; the colour of weaker
      // edge pixels is later blackened by enforcePair().
      putMask(zMask, c, f * kCell, r * kCell);
    }
  copyRow(zMask, 0, 1);
  const struct {
    int sheet, kind;
    bool wounded;
  } zombies[] = {{12, kNormal, false}, {28, kNormal, true}, {29, kFast, false},
                 {30, kFast, true},    {31, kTough, false}, {32, kTough, true}};
  for (const auto& z : zombies) {
    QImage img = bodySheet();
    for (int f = 0; f < 36; ++f)
      for (int r = 0; r < 6; ++r)
        if (r != 1)
          putOverBlack(img, renderZombie(z.kind, z.wounded, f * 10.0f, r, kCell), f * kCell,
                       r * kCell);
    copyRow(img, 0, 1);
    QImage m = zMask;
    enforcePair(img, m);
    save(img, root, QString("assets/pictures/data%1.png").arg(z.sheet));
  }
  save(zMask, root, "assets/pictures/data13.png");

  // Burning: every cell its own flicker, so a walking or turning zombie keeps flickering.
  QImage burn = bodySheet(), burnMask = maskSheet();
  for (int f = 0; f < 36; ++f)
    for (int r = 0; r < 6; ++r) {
      if (r == 1) continue;
      // No two drawn cells share a phase: column 1, row 2 gets 7 + 26 = 33, and two cells could
      // only agree if their rows differed by a multiple of 7.
      Canvas c = renderBurning(f * 10.0f, f * 7 + r * 13, kCell);
      putOverBlack(burn, c, f * kCell, r * kCell);
      putMask(burnMask, c, f * kCell, r * kCell);
    }
  copyRow(burn, 0, 1);
  // Without this, row 1 of the mask would stay white and enforcePair() would blacken the colour
  // row just copied.
  copyRow(burnMask, 0, 1);
  enforcePair(burn, burnMask);
  save(burn, root, "assets/pictures/data21.png");
  save(burnMask, root, "assets/pictures/data20.png");
}

}  // namespace vh::sheets
