/*
 * Paints six 640 x 480 slides and saves them as slide0.png to slide5.png. A slide starts from dark
 * noise ground, receives its bodies if it has any, then a vignette, and only then its panel and
 * text, because the vignette darkens whatever is already drawn. Bodies are rendered as float
 * canvases and converted to images before they are placed. Two slides need files that must exist
 * beforehand: the goal slide shrinks assets/map.jpg, and the defences slide cuts pictures from
 * data22.png. Positions are fixed pixels, so longer texts or extra rows have to be checked against
 * the panels.
 */
#include "tools/sheets/slides.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <cstdlib>

#include "rendering/wallplaces.h"
#include "simulation/maptables.h"
#include "tools/common/toolkit.h"
#include "tools/sheets/art.h"
#include "tools/sheets/bodies.h"
#include "tools/sheets/walls.h"

namespace vh::sheets {

using namespace vh::art;

namespace {

constexpr int kW = 640, kH = 480;

QImage toImage(const Canvas& c) {
  QImage img(c.w, c.h, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const Rgba& p = c.at(x, y);
      img.setPixel(x, y,
                   qRgba(int(clamp01(p.r * p.a) * 255 + 0.5f), int(clamp01(p.g * p.a) * 255 + 0.5f),
                         int(clamp01(p.b * p.a) * 255 + 0.5f), int(clamp01(p.a) * 255 + 0.5f)));
    }
  return img;
}

// Dark trampled ground seen from above, as on the map.
QImage ground(std::uint32_t seed, float light) {
  QImage img(kW, kH, QImage::Format_RGB888);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // The slow noise makes patches of grass and earth some 50 pixels across; the fast one adds
      // grain about 2 pixels wide. The light factor dims both, so that bodies and text stand out.
      float n = fbm(x * 0.02f, y * 0.02f, seed, 5);
      float g = noise(x * 0.5f, y * 0.5f, seed + 1);
      Rgb c = mix(rgb(58, 62, 40), rgb(84, 74, 52), smooth(0.4f, 0.65f, n));
      c = scale(c, (0.85f + 0.2f * g) * light);
      img.setPixelColor(x, y, qc(c));
    }
  return img;
}

// The radius of about 397 pixels almost reaches the corners, 400 away, so they get the full
// darkening while the centre stays clear. At strength 1 the corner alpha is 250; beyond 1.02 it
// would leave the valid range of 255.
void vignette(QPainter& p, double strength) {
  QRadialGradient g(QPointF(kW / 2.0, kH / 2.0), kW * 0.62);
  g.setColorAt(0, QColor(0, 0, 0, 0));
  g.setColorAt(0.6, QColor(0, 0, 0, int(80 * strength)));
  g.setColorAt(1, QColor(0, 0, 0, int(250 * strength)));
  p.fillRect(QRect(0, 0, kW, kH), g);
}

QFont font(const QString& family, int px, bool bold = false) {
  QFont f(family);
  // Sizes are in pixels, not points, so the fixed layouts do not depend on the screen's resolution
  // setting.
  f.setPixelSize(px);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

// Text with a soft dark shadow so that it stays readable over any picture.
void text(QPainter& p, QRectF box, int flags, const QString& s, const QFont& f, QColor c) {
  // Changes the painter's font and pen and does not restore them; code that draws shapes
  // afterwards has to set its own pen.
  p.setFont(f);
  p.setPen(QColor(0, 0, 0, 200));
  p.drawText(box.translated(1.5, 1.5), flags, s);
  p.setPen(c);
  p.drawText(box, flags, s);
}

// Centres the text across the box and hangs it from the top; the box's height is not used. The
// outline is stroked first and the fill painted over its inner half, which leaves 2 pixels of
// black around the letters.
void heading(QPainter& p, QRectF box, const QString& s) {
  QFont f = font(serifBoldFamily(), 34, true);
  QPainterPath path;
  QFontMetricsF m(f);
  double x = box.left() + (box.width() - m.horizontalAdvance(s)) / 2;
  // addText takes the baseline, so the ascent is added to bring the top of the letters to the top
  // of the box.
  path.addText(QPointF(x, box.top() + m.ascent()), f, s);
  p.setPen(QPen(QColor(0, 0, 0), 4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  QLinearGradient g(0, box.top(), 0, box.top() + m.height());
  g.setColorAt(0, QColor(235, 60, 40));
  g.setColorAt(1, QColor(140, 10, 10));
  p.setBrush(g);
  p.drawPath(path);
}

void darkPanel(QPainter& p, QRectF r) {
  p.setPen(QPen(QColor(150, 20, 16), 2));
  p.setBrush(QColor(0, 0, 0, 170));
  p.drawRoundedRect(r, 6, 6);
}

// Takes the centre of the body, not its corner, so bodies of different sizes can share the same
// layout points.
void sprite(QPainter& p, const Canvas& c, double cx, double cy) {
  p.drawImage(QPointF(cx - c.w / 2.0, cy - c.h / 2.0), toImage(c));
}

// A zombie crowd walking toward a point, each body facing where it walks.
void horde(QPainter& p, QRectF area, QPointF goal, int count, int size, std::uint64_t seed,
           bool withBurning, QRectF keepClear = QRectF()) {
  // Places bodies by trial: a random point is dropped if it lies in keepClear or too near an
  // earlier body. Only accepted points count toward the total, and the 4000 tries bound the loop,
  // so a small area may end up with fewer bodies than asked for.
  Rng rng(seed);
  std::vector<QPointF> placed;
  for (int i = 0, tries = 0; i < count && tries < 4000; ++tries) {
    QPointF at(rng.range(float(area.left()), float(area.right())),
               rng.range(float(area.top()), float(area.bottom())));
    // Only the body's centre is tested, so a sprite may still reach up to half its size into the
    // clear area. The default empty rectangle contains no point and blocks nothing.
    bool crowded = keepClear.contains(at);
    for (QPointF o : placed)
      if (std::hypot(o.x() - at.x(), o.y() - at.y()) < size * 0.62) crowded = true;
    if (crowded) continue;
    placed.push_back(at);
    ++i;
    double dx = goal.x() - at.x(), dy = goal.y() - at.y();
    // The arguments of atan2 are swapped on purpose, because facings count from down toward the
    // right: a goal straight below gives 0, one to the right 90. A random turn of up to 12 degrees
    // keeps the crowd from looking drilled.
    float facing = float(std::atan2(dx, dy) * 180 / kPi) + rng.range(-12, 12);
    int kind = 1 + rng.below(3);
    bool wounded = rng.uniform() < 0.3f;
    int row = 2 + rng.below(4);
    // The draw for burning happens only when withBurning is set, so switching that flag shifts the
    // random sequence and moves the bodies that follow.
    if (withBurning && rng.uniform() < 0.12f)
      sprite(p, renderBurning(facing, rng.below(50), size), at.x(), at.y());
    else
      sprite(p, renderZombie(kind, wounded, facing, row, size), at.x(), at.y());
  }
}

void slideTitle(const QString& root) {
  QImage img = ground(900, 0.55f);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // A road running up the picture, the dead coming down it toward three defenders.
  QPainterPath road;
  road.moveTo(250, 0);
  road.cubicTo(260, 150, 200, 300, 250, 480);
  road.lineTo(420, 480);
  road.cubicTo(380, 300, 430, 150, 400, 0);
  road.closeSubpath();
  p.fillPath(road, QColor(70, 60, 46, 180));
  // The clear band from y = 100 to 250 is kept for the title and the line below it, which splits
  // the crowd into a group above and one beneath.
  horde(p, QRectF(30, 10, 580, 330), QPointF(330, 470), 26, 58, 17, true, QRectF(0, 100, 640, 150));
  const int sheets[3] = {16, 11, 17};
  for (int k = 0; k < 3; ++k) {
    // The defenders stand 80 pixels apart, the middle one 14 pixels further up the road.
    double x = 250 + k * 80, y = 420 - (k == 1 ? 14 : 0);
    // Muzzle light on the ground around each defender.
    QRadialGradient glow(QPointF(x, y - 30), 70);
    glow.setColorAt(0, QColor(255, 180, 60, 90));
    glow.setColorAt(1, QColor(255, 120, 20, 0));
    // The square reaches 80 pixels from the glow's centre while the gradient is spent at 70, so
    // its border does not show. It is filled before the sprite so that the light lies under the
    // body.
    p.fillRect(QRectF(x - 80, y - 110, 160, 160), glow);
    // Facing 180 is up the picture. The outer two get 168 and 192, which turns both inward toward
    // the middle of the road.
    sprite(p, renderUnit(sheets[k], 180 + (k - 1) * 12.0f, 1, 66), x, y);
  }
  vignette(p, 1.0);
  // The title.
  QFont f = font(serifBoldFamily(), 104, true);
  QFontMetricsF m(f);
  const QString title = "Vornhelm";
  double x = (kW - m.horizontalAdvance(title)) / 2;
  QPainterPath path;
  path.addText(QPointF(x, 205), f, title);
  // Six faint strokes, from 30 pixels wide down to 5, lie on top of each other. Close to the
  // letters all of them add up, and at the rim only the widest is left, which gives a soft red
  // glow.
  for (int k = 6; k >= 1; --k) {
    p.setPen(QPen(QColor(160, 0, 0, 28), k * 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
  }
  // Opaque black goes over the glow and under the gradient fill, leaving a 3-pixel edge around the
  // letters.
  p.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  QLinearGradient g(0, 120, 0, 210);
  g.setColorAt(0, QColor(255, 70, 50));
  g.setColorAt(0.5, QColor(210, 16, 12));
  g.setColorAt(1, QColor(110, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(path);
  text(p, QRectF(0, 222, kW, 30), Qt::AlignHCenter, "Hold the centre. There is no last wave.",
       font(sansBoldFamily(), 18, true), QColor(235, 230, 220));
  p.end();
  save(img, root, "assets/pictures/slide0.png");
}

void slideStory(const QString& root) {
  QImage img = ground(901, 0.5f);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The goal lies left of the crowd, so the bodies walk toward the text panel, whose right edge at
  // 398 stops just short of them.
  horde(p, QRectF(400, 20, 220, 440), QPointF(300, 240), 14, 64, 31, false);
  vignette(p, 0.8);
  darkPanel(p, QRectF(18, 18, 380, 444));
  heading(p, QRectF(18, 30, 380, 44), "The Story");
  const QString story =
      "Nobody knows where the dead came from. They rose across the valley in a single night, and "
      "by "
      "morning every road was full of them, all shuffling the same way: toward the old square of "
      "Vornhelm, the last place where the living still hold out.\n\n"
      "You command the town's dulms: round, armoured defenders, cheap to hire, each carrying a gun "
      "in "
      "either hand. Twenty-one heroes will join them for a higher price, and each one brings a "
      "talent "
      "that helps the whole defence.\n\n"
      "The dead come in waves from the north, east, south and west, each wave stronger than the "
      "last. "
      "There is no final wave. Hold the centre for as long as you can.";
  text(p, QRectF(38, 86, 342, 370), Qt::TextWordWrap, story, font(sansFamily(), 15),
       QColor(245, 245, 245));
  p.end();
  save(img, root, "assets/pictures/slide1.png");
}

// The map as the game shows it, shrunk into `box` (its width sets the scale), with the walls, the
// centre and every node marked over it large enough to read at this size.
void smallMap(QPainter& p, QRectF box, const QString& root) {
  const QString mapPath = root + "/assets/map.jpg";
  const QImage map(mapPath);
  // Ends the whole program with status 1 when the map cannot be read. The slides made before this
  // one are already saved by then; this one and the later ones are not written.
  if (map.isNull()) {
    std::fprintf(stderr, "gen_sheets: cannot read %s (run gen_map first)\n", qPrintable(mapPath));
    std::exit(1);
  }
  // One scale serves both directions, so the box's height is ignored. A box 300 wide with a map
  // 3400 wide gives about 0.088, and a map height of 3000 becomes about 265 pixels.
  const double s = box.width() / map.width();
  const QSizeF size(map.width() * s, map.height() * s);
  p.save();
  // From here on, a position in map pixels times s lands in the right place; the restore at the
  // end undoes the shift as well as the pen and brush.
  p.translate(box.topLeft());
  p.drawImage(QPointF(0, 0),
              map.scaled(size.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  p.setPen(QPen(QColor(150, 20, 16), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(-1, -1, size.width() + 2, size.height() + 2));
  p.setPen(QPen(toolkit::wallColour(), 2));
  // Walls and nodes are numbered from 1, so entry 0 of both tables is passed over.
  for (int w = 1; w <= kWalls; ++w) {
    const WallPlace& wp = kWallPlaces[std::size_t(w)];
    p.drawRect(QRectF(wp.x * s, wp.y * s, wp.w * s, wp.h * s));
  }
  p.setPen(QPen(Qt::white, 1.5));
  p.drawEllipse(QPointF(nodepositions[1].x * s, nodepositions[1].y * s), 9, 9);
  p.setPen(QPen(Qt::black, 0.8));
  // The dots keep a fixed radius in slide pixels, because scaled with the map they would be too
  // small to tell their colours apart. They come after the walls and the centre's ring and so stay
  // on top.
  for (int n = 1; n <= kNodes; ++n) {
    p.setBrush(toolkit::nodeColour(n));
    p.drawEllipse(QPointF(nodepositions[std::size_t(n)].x * s, nodepositions[std::size_t(n)].y * s),
                  2.6, 2.6);
  }
  p.restore();
}

void slideGoal(const QString& root) {
  QImage img = ground(902, 0.45f);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  vignette(p, 0.7);
  darkPanel(p, QRectF(14, 14, 612, 452));
  heading(p, QRectF(14, 22, 612, 44), "The Goal");
  text(p, QRectF(34, 70, 572, 80), Qt::TextWordWrap,
       "Defend the centre of the map. If a single zombie reaches it, the game is lost. A new wave "
       "arrives every 60 seconds, and the zombies grow stronger with every wave.",
       font(sansFamily(), 15), QColor(245, 245, 245));
  // The height repeats the map's 3400 x 3000 shape for the reader; smallMap works it out from the
  // picture itself. The map ends near y = 415, and the caption starts at 420.
  smallMap(p, QRectF(34, 150, 300, 300 * 3000.0 / 3400), root);
  text(p, QRectF(34, 420, 300, 40), Qt::AlignHCenter | Qt::TextWordWrap,
       "Zombies enter on the roads at all four sides.", font(sansFamily(), 12),
       QColor(220, 220, 210));
  struct Legend {
    QColor colour;
    bool wall;
    const char* title;
    // The colours come from the same toolkit that smallMap asks, so the key does not need a colour
    // list of its own.
    const char* line;
  } legend[] = {
      {toolkit::plainNodeColour(), false, "Blue places", "for units, Caltrops and Moltov spills"},
      {toolkit::moneyNodeColour(), false, "Yellow places",
       "the same, and a unit there earns a trickle of money"},
      {toolkit::sniperNodeColour(), false, "Red places", "for a dulm with the Sniper rifle only"},
      {toolkit::wallColour(), true, "Green outlines", "walls: click one to build it"},
  };
  double y = 158;
  for (const Legend& l : legend) {
    // A wall is shown as a hollow outline in its own colour, a place as a filled disc with a black
    // rim, just as they are marked on the map.
    p.setPen(QPen(l.wall ? l.colour : Qt::black, l.wall ? 3 : 1));
    p.setBrush(l.wall ? QBrush(Qt::NoBrush) : QBrush(l.colour));
    if (l.wall)
      p.drawRect(QRectF(356, y + 3, 22, 14));
    else
      p.drawEllipse(QPointF(367, y + 10), 8, 8);
    text(p, QRectF(392, y, 222, 22), 0, l.title, font(sansBoldFamily(), 15, true),
         l.colour.lighter(115));
    text(p, QRectF(392, y + 21, 222, 44), Qt::TextWordWrap, l.line, font(sansFamily(), 13),
         QColor(240, 240, 240));
    // Four entries 70 apart start at 158, and the last text box ends at 433, inside the panel's
    // bottom edge at 466.
    y += 70;
  }
  p.end();
  save(img, root, "assets/pictures/slide2.png");
}

void slideDefences(const QString& root) {
  QImage img = ground(903, 0.45f);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  vignette(p, 0.7);
  darkPanel(p, QRectF(10, 10, 620, 460));
  heading(p, QRectF(10, 14, 620, 44), "Defences, Guns and Heroes");
  const QFont bold = font(sansBoldFamily(), 13, true), plain = font(sansFamily(), 12);
  const QColor white(240, 240, 240), gold(255, 215, 90);
  // Left column: what can stand on a place, with pictures.
  struct Row {
    int kind;  // 0 dulm, 1 hero, 2 fire, 3 caltrops, 4 wall
    const char* title;
    const char* line;
  } rows[] = {
      {0, "Dulm", "Cheap defender for any place. Carries a gun in each hand."},
      {1, "Hero", "Costs four dulms. Each of the 21 heroes has a perk that helps every unit."},
      {2, "Moltov spill", "A pool of fuel that sets passing zombies on fire."},
      {3, "Caltrops", "Spikes that cripple the zombies walking over them."},
      {4, "Wall", "Bars a road into the centre until zombies wear it down."},
  };
  double y = 66;
  for (const Row& r : rows) {
    QPointF c(48, y + 30);
    if (r.kind == 0) sprite(p, renderUnit(16, 20, 0, 54), c.x(), c.y());
    if (r.kind == 1) sprite(p, renderUnit(10, 340, 0, 54), c.x(), c.y());
    if (r.kind == 2 || r.kind == 3) {
      QImage fire(QString("%1/assets/pictures/data22.png").arg(root));
      // The copies take the first frame of the large fire, at the top of the sheet, and the first
      // caltrops frame, in the row at y = 200, which has the full scatter.
      QImage part = r.kind == 2
                        ? fire.copy(0, 0, 110, 100).scaledToWidth(66, Qt::SmoothTransformation)
                        : fire.copy(0, 200, 75, 70).scaledToWidth(60, Qt::SmoothTransformation);
      // Adding the colours makes the sheet's black background vanish, since black adds nothing.
      // The normal mode has to come back afterwards, or the labels and their dark shadows would be
      // added too.
      p.setCompositionMode(QPainter::CompositionMode_Plus);
      p.drawImage(QPointF(c.x() - part.width() / 2.0, c.y() - part.height() / 2.0), part);
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (r.kind == 4) {
      paintCrate(p, c + QPointF(-12, 0), 22, 4, false);
      paintBarrel(p, c + QPointF(12, 1), 10, QColor(150, 52, 34), false);
    }
    text(p, QRectF(84, y + 6, 220, 20), 0, r.title, bold, gold);
    text(p, QRectF(84, y + 24, 220, 40), Qt::TextWordWrap, r.line, plain, white);
    // Five rows 78 apart end at y = 442, and the panel at 470, so a sixth would not fit.
    y += 78;
  }
  // Right column: the guns, then the heroes.
  text(p, QRectF(318, 66, 300, 20), 0, "Guns", font(sansBoldFamily(), 15, true), gold);
  struct Gun {
    const char* name;
    const char* line;
  } guns[] = {
      {"Mini-gun", "full-auto hail of bullets, big clip, long reload"},
      {"MP5", "cheap and quick, fires in bursts"},
      {"Pulse rifle", "heavy shots, single or burst, switchable"},
      {"Sniper rifle", "left hand only: one shot, very long range"},
      {"Shotgun", "right hand only: a deadly blast at close range"},
  };
  y = 90;
  for (const Gun& g : guns) {
    text(p, QRectF(318, y, 300, 18), 0, g.name, bold, white);
    text(p, QRectF(330, y + 17, 290, 18), 0, g.line, plain, QColor(215, 215, 205));
    // Five guns 40 apart end at y = 285, just above the note at 300; a sixth would run into it.
    y += 40;
  }
  text(p, QRectF(318, 300, 300, 36), Qt::TextWordWrap,
       "Upgrade a gun's ammunition and damage in the unit panel.", plain, QColor(215, 215, 205));
  text(p, QRectF(318, 344, 300, 20), 0, "Heroes", font(sansBoldFamily(), 15, true), gold);
  text(p, QRectF(318, 366, 300, 96), Qt::TextWordWrap,
       "Cheaper walls, guns, upgrades, traps or dulms, more money, more damage, range or "
       "ammunition, "
       "faster reloads and faster turning. Each hero can stand on the map only once.",
       plain, white);
  p.end();
  save(img, root, "assets/pictures/slide3.png");
}

void slideTips(const QString& root) {
  QImage img = ground(904, 0.45f);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The crowd fills the strip below the panel, which ends at 406. Its goal lies far outside the
  // picture to the left, so the directions are almost parallel and the bodies seem to file past.
  horde(p, QRectF(40, 418, 560, 50), QPointF(-400, 440), 9, 52, 77, false);
  vignette(p, 0.6);
  darkPanel(p, QRectF(18, 14, 604, 392));
  heading(p, QRectF(18, 20, 604, 44), "Tips for a First Game");
  const char* tips[] = {
      "Build up in the middle first: the centre and the places around it see the most zombies.",
      "Put units on the yellow places early: they pay a little money every second.",
      "Press P to pause and think. The arrow keys or the minimap move the view.",
      "Upgrade ammunition and damage: a well-fed gun beats two empty ones.",
      "Walls buy you time. Improve them before the zombies wear them down.",
      "Save often, from the MENU button at the top left.",
  };
  double y = 74;
  for (const char* t : tips) {
    // Set again on each pass because text leaves its own pen behind, which would put an outline
    // around the next bullet.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 24, 20));
    p.drawEllipse(QPointF(46, y + 11), 5, 5);
    text(p, QRectF(62, y, 540, 50), Qt::TextWordWrap, t, font(sansFamily(), 16),
         QColor(245, 245, 245));
    // The sixth tip ends at y = 394, 12 pixels above the panel's edge, so another one needs a
    // smaller step.
    y += 54;
  }
  p.end();
  save(img, root, "assets/pictures/slide4.png");
}

void slideCredits(const QString& root) {
  QImage img = ground(905, 0.4f);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // A ring of units facing outward around the title.
  int k = 0;
  for (int sheet : kUnitSheets) {
    // Sine for x and cosine for y match the facing convention, so the same angle serves as
    // position and direction: 0 is at the bottom looking down, 90 at the right looking right. The
    // 14 is the length of kUnitSheets and must change with it, or the ring would show a gap or
    // overlap.
    double a = k * 2 * kPi / 14;
    double x = 320 + 262 * std::sin(a), y = 240 + 196 * std::cos(a);
    // Every third unit uses animation row 1 and the others row 0, so the ring does not look
    // uniform.
    sprite(p, renderUnit(sheet, float(a * 180 / kPi), k % 3 == 0 ? 1 : 0, 62), x, y);
    ++k;
  }
  vignette(p, 0.5);
  darkPanel(p, QRectF(150, 80, 340, 320));
  heading(p, QRectF(150, 92, 340, 44), "Credits");
  const char* roles[] = {"Game design", "Programming", "Artwork", "Sound and music", "Testing"};
  double y = 150;
  for (const char* r : roles) {
    text(p, QRectF(150, y, 340, 20), Qt::AlignHCenter, r, font(sansBoldFamily(), 15, true),
         QColor(255, 215, 90));
    text(p, QRectF(150, y + 19, 340, 20), Qt::AlignHCenter, "the Vornhelm team",
         font(sansFamily(), 14), QColor(240, 240, 240));
    y += 46;
  }
  p.end();
  save(img, root, "assets/pictures/slide5.png");
}

}  // namespace

void makeSlides(const QString& root) {
  // The order matters only on failure: if the map is missing, the first two slides exist and the
  // other four are not renewed.
  slideTitle(root);
  slideStory(root);
  slideGoal(root);
  slideDefences(root);
  slideTips(root);
  slideCredits(root);
}

}  // namespace vh::sheets
