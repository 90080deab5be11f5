// Every node, wall and hero the play field and the panels serve, from the first to the last: a
// press in each one's box selects it, and its panel acts on it and on nothing else.
#include <set>
#include <utility>

#include "rendering/sheets.h"
#include "rendering/surface.h"
#include "simulation/guns.h"
#include "simulation/maptables.h"
#include "simulation/prices.h"
#include "tests/interface/fixture.h"

namespace vh::uitest {
namespace {

// The hero each node is tried with in the loops below: all twenty-one come round.
int heroFor(int node) {
  return node % static_cast<int>(heroes.size());
}

TEST(HitTest, TheMiddleOfEveryBoxHitsItsOwnNodeOrWall) {
  Game g;
  simtest::setUpMap(g);
  for (int w = 1; w <= kWalls; ++w) {
    const WallBox& b = wallboxes[static_cast<std::size_t>(w)];
    EXPECT_EQ(wallAt((b.x0 + b.x1) / 2.0, (b.y0 + b.y1) / 2.0), w);
  }
  // With the view scrolled by a fraction, as a press arrives in window terms.
  for (const auto& [vx, vy] : {std::pair{0.0, 0.0}, std::pair{250.5, 1300.25}}) {
    g.st.viewstate.viewx = vx;
    g.st.viewstate.viewy = vy;
    for (int n = 1; n <= kNodes; ++n)
      EXPECT_EQ(nodeAt(g.st, g.st.unitx[n] - vx, g.st.unity[n] - vy), n) << "view " << vx;
  }
}

TEST_F(Ui, EveryWallBoxOpensThatWallsPanelAndBuildsThatWall) {
  for (int w = 1; w <= kWalls; ++w) {
    SCOPED_TRACE("wall " + std::to_string(w));
    g.st.money = wallPrice(g.st.herobonuses);
    pressWall(w);
    ASSERT_EQ(g.st.viewstate.selwall, w);
    ASSERT_TRUE(shown("Picture12"));
    EXPECT_EQ(lines("Picture13"), QStringList{"0"});
    EXPECT_TRUE(enabled("Command29"));
    click("Command29");
    EXPECT_EQ(g.st.wallhp[w], 60);
    EXPECT_EQ(g.st.money, 0);
    EXPECT_EQ(lines("Picture13"), QStringList{"60"});
    EXPECT_EQ(count("drawwallnow " + std::to_string(w)), 1);
  }
  for (int w = 1; w <= kWalls; ++w) EXPECT_EQ(g.st.wallhp[w], 60) << "wall " << w;
}

// Traps and heroes are sold on nodes 1 to 119; a dulm on every node.
TEST_F(Ui, EveryNodesBuyPanelSellsWhatItsPlaceAllows) {
  for (int n = 1; n <= kNodes; ++n) {
    SCOPED_TRACE("node " + std::to_string(n));
    const bool full = n <= kLastFullShopNode;
    const int fate = heroFor(n);
    struct Purchase {
      const char* button;
      std::string unit;
      bool offered;
    } purchases[] = {{"Command20", "Moltov", full},
                     {"Command25", "Caltrops", full},
                     {"Command27", std::string(heroes[static_cast<std::size_t>(fate)].surname), full},
                     {"Command13", "Dulm", true}};
    for (const Purchase& p : purchases) {
      SCOPED_TRACE(p.unit);
      g.st.unitname[n].clear();
      calcbonuses(g);
      g.st.money = 1000;
      pressNode(n);
      ASSERT_EQ(g.st.viewstate.selnode, n);
      ASSERT_TRUE(shown("Picture5"));
      EXPECT_EQ(enabled(p.button), p.offered);
      if (!p.offered) continue;
      click(p.button);
      if (shown("Picture11")) click("Command28", fate);
      EXPECT_EQ(g.st.unitname[n], p.unit);
      EXPECT_LT(g.st.money, 1000);
    }
  }
}

TEST_F(Ui, EveryNodesUnitPanelArmsWhatItsPlaceAllows) {
  for (int n = 1; n <= kNodes; ++n) {
    SCOPED_TRACE("node " + std::to_string(n));
    const bool full = n <= kLastFullShopNode;
    g.st.money = 1000;
    placeUnit(n);
    ASSERT_TRUE(shown("Picture1"));
    for (const Hand& h : hands) {
      for (const auto& buy : h.buy)
        EXPECT_EQ(enabled(std::string(buy.button).c_str()), full || buy.kind == kSniper)
            << buy.button;
    }
    g.st.unitname[n].clear();
  }
  // What the panel enables the click buys, on the last node of the full shop and on the last of
  // all: the purchase checks the node again.
  for (int n : {kLastFullShopNode, kNodes}) {
    const bool full = n <= kLastFullShopNode;
    placeUnit(n);
    click("Command19");
    if (full) click("Command7");
    EXPECT_EQ(g.st.guntype[gunRecord(n, kLeftHand)], kSniper) << n;
    EXPECT_EQ(g.st.guntype[gunRecord(n, kRightHand)], full ? kMp5 : kNoGun) << n;
  }
}

TEST_F(Ui, EveryNodesUnitPanelNamesItsHeroAndPerk) {
  for (int n = 1; n <= kNodes; ++n) {
    const Hero& h = heroes[static_cast<std::size_t>(heroFor(n))];
    placeUnit(n, heroFor(n));
    ASSERT_TRUE(shown("Picture1")) << n;
    EXPECT_EQ(caption("Label1"), "[" + std::string(h.surname) + "]") << n;
    EXPECT_EQ(caption("Label6"), std::string(h.perk)) << n;
    g.st.unitname[n].clear();
  }
}

TEST_F(Ui, EveryHeroHasAButtonOfItsOwnInTheGrid) {
  std::set<std::pair<int, int>> places;
  for (int fate = 0; fate <= 20; ++fate) {
    const Hero& h = heroes[static_cast<std::size_t>(fate)];
    QWidget* b = widget("Command28", fate);
    ASSERT_NE(b, nullptr) << h.surname;
    EXPECT_EQ(caption("Command28", fate),
              std::string(h.surname) + "\r\n\r\n" + std::string(h.perk));
    // Rows of three 152 across and 56 down, seven rows.
    const QPoint at = b->pos() - QPoint(8, 8);
    EXPECT_EQ(at.x() % 152, 0) << h.surname;
    EXPECT_EQ(at.y() % 56, 0) << h.surname;
    places.insert({at.y() / 56, at.x() / 152});
  }
  EXPECT_EQ(places.size(), 21u) << "two heroes share a place";
  EXPECT_EQ(places.begin()->first, 0);
  EXPECT_EQ(places.rbegin()->first, 6);
}

// The hero panel may stay open while the map changes under it: a hero that reached any node
// meanwhile is not sold a second time, and the panel opened again disables that hero alone.
TEST_F(Ui, AHeroOnAnyNodeIsTheOneTheHeroPanelWillNotSell) {
  for (int n = 1; n <= kNodes; ++n) {
    SCOPED_TRACE("node " + std::to_string(n));
    const int sel = n == 1 ? 2 : 1;
    const int fate = heroFor(n);
    for (int m = 1; m <= kNodes; ++m) g.st.unitname[m].clear();
    calcbonuses(g);
    g.st.money = 1000;
    pressNode(sel);
    click("Command27");
    for (int h = 0; h <= 20; ++h) ASSERT_TRUE(enabled("Command28", h)) << "hero " << h;

    pickmeahero(g, n, fate);
    click("Command28", fate);
    EXPECT_EQ(g.st.unitname[sel], "");
    EXPECT_EQ(g.st.money, 1000);

    pressNode(sel);
    click("Command27");
    for (int h = 0; h <= 20; ++h) EXPECT_EQ(enabled("Command28", h), h != fate) << "hero " << h;
  }
}

// A portrait is the first cell of the sheet the unit wears, whichever of the sheets that is; a
// number past either end of the sheets (a damaged save) shows black.
TEST_F(Ui, APortraitComesFromWhicheverSheetTheUnitWears) {
  const auto colour = [](int n) { return rgb(40 + 5 * n, 255 - 5 * n, 128); };
  for (int n = 0; n < kSheetCount; ++n)
    sheets[static_cast<std::size_t>(n)] = Surface(50, 50, colour(n));
  for (int look = -1; look <= kSheetCount; ++look) {
    pickmeadulm(g, 5);
    g.st.unitsheet[5] = look;
    pressNode(5);
    const QImage shown = widget("Picture2")->grab().toImage();
    const bool named = look >= 0 && look < kSheetCount;
    EXPECT_EQ(shown.pixel(25, 25), named ? colour(look) : kBlack) << "sheet " << look;
  }
}

}  // namespace
}  // namespace vh::uitest
