// Presses and keys on the play field: the hit tests, pausing, scrolling and the focus rules.
#include "tests/interface/fixture.h"

namespace vh::uitest {
namespace {

TEST(HitTest, NodesHaveStrictBoundsAndTheLowestNumberWins) {
  Game g;
  simtest::setUpMap(g);
  // Node 1 stands at (1700, 1521); nodes 64 (1635, 2428) and 66 (1576, 2480) overlap by less than
  // a pixel, which only a fractional view reaches.
  struct Case {
    double viewx, x, y;
    int node;
  } cases[] = {
      {0, 1670, 1521, 0},     // exactly 30 to the left: outside
      {0, 1671, 1521, 1},     // 29 to the left
      {0, 1729, 1550, 1},     // 29 right and 29 down
      {0, 1730, 1521, 0},     // exactly 30 to the right
      {0.5, 1605, 2452, 64},  // map x 1605.5 lies in both squares
      {0, 1605, 2452, 66},    // map x 1605 is on node 64's edge
  };
  for (const Case& c : cases) {
    g.st.viewstate.viewx = c.viewx;
    EXPECT_EQ(nodeAt(g.st, c.x, c.y), c.node) << c.x << "," << c.y << " view " << c.viewx;
  }
}

TEST(HitTest, WallBoxesExcludeTheirEdges) {
  struct Case {
    double x, y;
    int wall;
  } cases[] = {{509, 400, 0}, {510, 400, 1},   {736, 521, 1},   {737, 400, 0},  {600, 388, 0},
               {600, 522, 0}, {2950, 1500, 6}, {430, 2100, 11}, {1000, 1000, 0}};
  for (const Case& c : cases) EXPECT_EQ(wallAt(c.x, c.y), c.wall) << c.x << "," << c.y;

  // Every box, to the last: a point just inside each corner hits it, a point on each edge misses.
  struct Box {
    int x0, x1, y0, y1;
  } boxes[] = {
      {509, 737, 388, 522},     {980, 1238, 384, 450},    {1573, 1831, 386, 450},
      {2615, 2885, 386, 450},   {2894, 2970, 600, 983},   {2894, 2970, 1328, 1720},
      {2665, 2915, 2502, 2669}, {2160, 2434, 2595, 2662}, {1571, 1830, 2595, 2662},
      {500, 778, 2595, 2662},   {423, 494, 2061, 2444},   {423, 494, 1326, 1716},
  };
  int wall = 0;
  for (const Box& b : boxes) {
    SCOPED_TRACE("wall " + std::to_string(++wall));
    const double mx = (b.x0 + b.x1) / 2.0;
    const double my = (b.y0 + b.y1) / 2.0;
    EXPECT_EQ(wallAt(b.x0 + 0.5, b.y0 + 0.5), wall);
    EXPECT_EQ(wallAt(b.x1 - 0.5, b.y1 - 0.5), wall);
    EXPECT_EQ(wallAt(b.x0, my), 0);
    EXPECT_EQ(wallAt(b.x1, my), 0);
    EXPECT_EQ(wallAt(mx, b.y0), 0);
    EXPECT_EQ(wallAt(mx, b.y1), 0);
  }
}

TEST_F(Ui, PressOnANodeOpensItsPanelAndHidesTheOthers) {
  ctl.setVisible("Picture12", true);
  QTest::mouseClick(form.get(), Qt::RightButton, Qt::ShiftModifier, QPoint(1700 - 400, 1521 - 900));
  EXPECT_EQ(g.st.viewstate.selnode, 0) << "no node there with the view at 0, 0";
  EXPECT_FALSE(shown("Picture12"));
  EXPECT_EQ(sounds(), std::vector<std::string>{"beep"});

  g.st.viewstate.viewx = 400;
  g.st.viewstate.viewy = 900;
  log.clear();
  QTest::mouseClick(form.get(), Qt::RightButton, Qt::ShiftModifier, QPoint(1300, 621));
  EXPECT_EQ(g.st.viewstate.selnode, 1);
  EXPECT_TRUE(shown("Picture5")) << "an empty node opens the buy panel";
  EXPECT_EQ(sounds(), std::vector<std::string>{"beep"});

  pickmeadulm(g, 1);
  pressNode(1);
  EXPECT_TRUE(shown("Picture1"));
  EXPECT_FALSE(shown("Picture5"));

  pressWall(3);
  EXPECT_EQ(g.st.viewstate.selwall, 3);
  EXPECT_EQ(g.st.viewstate.selnode, 1) << "a wall press keeps the node";
  EXPECT_TRUE(shown("Picture12"));
  EXPECT_FALSE(shown("Picture1"));
}

TEST_F(Ui, PressOnAPanelIsNotAPlayFieldPress) {
  placeUnit(1);
  log.clear();
  QTest::mouseClick(widget("Picture1"), Qt::LeftButton, {}, QPoint(80, 300));
  QTest::mouseClick(widget("Label1"), Qt::LeftButton);
  EXPECT_TRUE(shown("Picture1"));
  EXPECT_TRUE(sounds().empty());
}

TEST_F(Ui, TheOpenMenuBlocksEveryPressAndKey) {
  ctl.setVisible("Picture14", true);
  ctl.setVisible("Picture6", true);
  g.st.viewstate.viewx = 500;
  pi->mouseDown(1700 - 500, 1521);
  for (int k : {int(Qt::Key_P), int(Qt::Key_Left), int(Qt::Key_A)}) pi->keyDown(k);
  EXPECT_TRUE(shown("Picture6"));
  EXPECT_EQ(g.st.viewstate.selnode, 0);
  EXPECT_EQ(g.st.viewstate.viewx, 500);
  EXPECT_EQ(ctl.interval("Timer1"), 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(Ui, PTogglesThePauseWithOneBeepEachWayAndNoRedraw) {
  setRunning(true);
  // Off, on, off: the third press pauses again like the first.
  for (bool paused : {true, false, true}) {
    SCOPED_TRACE(paused ? "pausing" : "resuming");
    log.clear();
    pi->keyDown(Qt::Key_P);
    EXPECT_EQ(ctl.interval("Timer1"), paused ? 0 : 50);
    EXPECT_EQ(shown("Label7"), paused);
    EXPECT_EQ(log, std::vector<std::string>{"sound beep"});
  }
}

TEST_F(Ui, ArrowsScrollTruncateAndClampAndOtherKeysRedraw) {
  // A 1024 x 768 window: the view goes up to 2376 across and 2232 down.
  struct Case {
    int key;
    double viewx, viewy;
    double wantx, wanty;
    bool redraw;
  } cases[] = {
      {Qt::Key_Left, 0, 100, 0, 100, false},  // at the edge: nothing at all
      {Qt::Key_Up, 100, 0, 100, 0, false},     {Qt::Key_Right, 2376, 0, 2376, 0, false},
      {Qt::Key_Down, 0, 2232, 0, 2232, false}, {Qt::Key_Left, 30, 0, 0, 0, true},  // -20 clamped
      {Qt::Key_Right, 2350, 0, 2376, 0, true},                                     // 2400 clamped
      {Qt::Key_Right, 211.5, 0, 261, 0, true},  // 261.5 truncated
      {Qt::Key_Left, 211.5, 0, 161, 0, true},  {Qt::Key_Down, 0, 100.75, 0, 150, true},
      {Qt::Key_Right, 2500, 0, 2376, 0, true},  // beyond the limit: scrolled, then clamped
      {Qt::Key_A, 211.5, 0, 211.5, 0, true},    // any other key only redraws
      {Qt::Key_F5, 3000, -5, 2376, 0, true},    // ... after clamping
  };
  for (const Case& c : cases) {
    g.st.viewstate.viewx = c.viewx;
    g.st.viewstate.viewy = c.viewy;
    log.clear();
    pi->keyDown(c.key);
    EXPECT_EQ(g.st.viewstate.viewx, c.wantx) << c.key << " from " << c.viewx;
    EXPECT_EQ(g.st.viewstate.viewy, c.wanty) << c.key << " from " << c.viewy;
    const std::vector<std::string> redraw{"copyView", "drawscreen"};
    EXPECT_EQ(log, c.redraw ? redraw : std::vector<std::string>{}) << c.key;
  }
}

TEST_F(Ui, ArrowsOnScreensLargerThanTheMapMoveOnlyAlongTheOtherAxis) {
  // 3840 x 2160: fixed at -220 across, 0 to 840 down. 1920 x 3200: 0 to 1480 across, fixed at -100
  // down. 1920 x 1080 scrolls both ways as any screen smaller than the map.
  struct Case {
    int w, h, key;
    double viewx, viewy;
    double wantx, wanty;
    bool redraw;
  } cases[] = {
      {3840, 2160, Qt::Key_Left, -220, 400, -220, 400, false},
      {3840, 2160, Qt::Key_Right, -220, 400, -220, 400, false},
      {3840, 2160, Qt::Key_Up, -220, 400, -220, 350, true},
      {3840, 2160, Qt::Key_Down, -220, 820, -220, 840, true},
      {3840, 2160, Qt::Key_Down, -220, 840, -220, 840, false},
      {3840, 2160, Qt::Key_Up, -220, 0, -220, 0, false},
      {3840, 2160, Qt::Key_A, -220, 400, -220, 400, true},
      // A view set for another window size is brought to the fixed place by the next key.
      {3840, 2160, Qt::Key_Right, 0, 400, -220, 400, true},
      {3840, 2160, Qt::Key_Left, -440, 400, -220, 400, true},
      {1920, 3200, Qt::Key_Up, 740, -100, 740, -100, false},
      {1920, 3200, Qt::Key_Down, 740, -100, 740, -100, false},
      {1920, 3200, Qt::Key_Left, 740, -100, 690, -100, true},
      {1920, 3200, Qt::Key_Right, 1470, -100, 1480, -100, true},
      {1920, 3200, Qt::Key_Right, 1480, -100, 1480, -100, false},
      {1920, 3200, Qt::Key_Down, 740, -76, 740, -100, true},
      {1920, 1080, Qt::Key_Left, 0, 100, 0, 100, false},
      {1920, 1080, Qt::Key_Right, 1480, 100, 1480, 100, false},
      {1920, 1080, Qt::Key_Down, 0, 1920, 0, 1920, false},
      {1920, 1080, Qt::Key_Right, 1450, 100, 1480, 100, true},
      {1920, 1080, Qt::Key_Up, 0, 30, 0, 0, true},
      {1920, 1080, Qt::Key_Down, 0, 100, 0, 150, true},
  };
  const std::vector<std::string> redraw{"copyView", "drawscreen"};
  for (const Case& c : cases) {
    ops.width = c.w;
    ops.height = c.h;
    g.st.viewstate.viewx = c.viewx;
    g.st.viewstate.viewy = c.viewy;
    log.clear();
    pi->keyDown(c.key);
    const std::string at = std::to_string(c.w) + "x" + std::to_string(c.h) + " key " +
                           std::to_string(c.key) + " from " + std::to_string(c.viewx) + "," +
                           std::to_string(c.viewy);
    EXPECT_EQ(g.st.viewstate.viewx, c.wantx) << at;
    EXPECT_EQ(g.st.viewstate.viewy, c.wanty) << at;
    EXPECT_EQ(log, c.redraw ? redraw : std::vector<std::string>{}) << at;
  }
}

TEST_F(Ui, KeysReachThePlayFieldOnlyFromTheWindowMenuButtonAndMoneyPanel) {
  setRunning(true);
  // On the window itself.
  key(form.get(), Qt::Key_P);
  EXPECT_EQ(ctl.interval("Timer1"), 0);
  // On the MENU button and the money panel, arrows included, without moving the focus.
  key(widget("Command37"), Qt::Key_P);
  EXPECT_EQ(ctl.interval("Timer1"), 50);
  g.st.viewstate.viewx = 500;
  key(widget("Command37"), Qt::Key_Left);
  EXPECT_EQ(g.st.viewstate.viewx, 450);
  EXPECT_TRUE(widget("Command37")->hasFocus());
  EXPECT_EQ(count("drawscreen"), 1);
  key(widget("Picture10"), Qt::Key_Right);
  EXPECT_EQ(g.st.viewstate.viewx, 500);

  // Not on a control of a side panel: P there does nothing, and nor do the arrows or any other
  // key, in every panel.
  struct Case {
    const char* panel;
    const char* control;
    int index;
  } cases[] = {
      {"Picture1", "Command1", -1},   {"Picture1", "Command17", -1}, {"Picture5", "Command14", -1},
      {"Picture6", "Command22", -1},  {"Picture6", "Command23", -1}, {"Picture11", "Command28", 20},
      {"Picture12", "Command32", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    ctl.setVisible(c.panel, true);
    ctl.setVisible("Frame4", true);
    QWidget* w = widget(c.control, c.index);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    log.clear();
    for (int k : {int(Qt::Key_P), int(Qt::Key_Left), int(Qt::Key_Down), int(Qt::Key_A)}) key(w, k);
    EXPECT_EQ(ctl.interval("Timer1"), 50);
    EXPECT_EQ(g.st.viewstate.viewx, 500);
    EXPECT_TRUE(log.empty());
    ctl.setVisible(c.panel, false);
  }

  // A click on the money panel takes the focus from a panel's button, and its keys then count.
  placeUnit(1);
  widget("Command1")->setFocus();
  QTest::mouseClick(widget("Picture10"), Qt::LeftButton);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_P);
  EXPECT_EQ(ctl.interval("Timer1"), 0);
}

}  // namespace
}  // namespace vh::uitest
