// Shared pieces of the gun-sheet generator: the eight tables, the gun poses, the gun shapes, the
// packer and the picture drawing.
#pragma once

#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <array>
#include <optional>
#include <vector>

namespace vh::guns {

enum class Kind { Minigun, Mp5, Pulse, Sniper, Shotgun };

// One table entry: where the colour picture and the mask lie in the sheet, their size and where the
// picture goes inside the 150 x 150 gun box (the unit's centre is at (75, 70) in it).
struct Box {
  int colourx = -1, coloury = -1, w = 0, h = 0, maskx = -1, masky = -1, offx = 0, offy = 0;
};

struct Pin {
  int row, facing;
  Box box;
};

// Where the centre of a standing picture may lie, in pixels from the unit's centre: ahead along the
// facing and out toward the hand's side.
struct Reach {
  double aheadLo, aheadHi, sideLo, sideHi;
};

struct TableDef {
  const char* symbol;  // the C++ name of the table
  const char* file;    // the sheet below assets/pictures/
  int sheetHeight;
  Kind kind;
  int hand;       // +1 right, -1 left
  int mirrorOf;   // index of the right-hand table this one mirrors, or -1
  int boxBottom;  // every picture ends at or above this box y
  std::optional<Reach> reach;
  std::vector<Pin> pins;
};

const std::vector<TableDef>& tableDefs();

// Where and how a gun is held for one entry, in gun-box coordinates.
struct Pose {
  double angle = 0;  // the barrel points along (sin angle, cos angle) on the screen
  double cx = 75, cy = 70;
  double length = 0, thickness = 0;  // of the gun itself, without flash
  int hand = 1;                      // +1 right, -1 left: the gun's outer side is toward the hand
  bool firing = false;
  double flashLength = 0, flashWidth = 0;
};

enum class Finish { Metal, Flat, Glow, Flash };

// One filled polygon of a gun picture, in gun-box coordinates.
struct Part {
  QPolygonF poly;
  QColor colour;
  Finish finish;
  QPointF across;  // the gun's outer side on the screen, for the shading
  QPointF centre;
  double halfWidth;
};

std::vector<Part> gunParts(Kind kind, const Pose& pose);
QRectF partsBounds(const std::vector<Part>& parts);

// Per table: the 6 x 36 poses and boxes (sizes and offsets; sheet places left unset).
using Grid = std::array<std::array<Box, 36>, 6>;
using Poses = std::array<std::array<Pose, 36>, 6>;

// Builds the poses of table t with diagonal shrink d; mirrored tables take the poses of their
// right-hand table. `right` is needed for mirrored tables.
void buildPoses(int t, double d, const Poses* right, Poses& out);
// The standing pictures' reach that table t and, for a right-hand table, its mirror image both
// keep.
std::optional<Reach> reachOf(int t);
// Where the centre of a box lies from the unit's centre at facing f: (ahead, toward the hand).
QPointF centreReach(const TableDef& def, int f, const Box& b);
// Box sizes and offsets from the poses; pins and mirror rules applied.
void buildBoxes(int t, const Poses& poses, const Grid* rightBoxes, Grid& out);

// Places every non-pinned rectangle; returns false when the sheet is too small.
bool packSheet(int t, Grid& boxes, int order);
int packOrders();

// Draws one entry's colour picture and mask, exactly w x h, touching all four edges.
void drawEntry(Kind kind, const Pose& pose, const Box& box, QImage& colour, QImage& mask);

}  // namespace vh::guns
