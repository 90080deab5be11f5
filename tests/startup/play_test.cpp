// A whole game played through the real program's widgets: the title window, a new game, guns,
// units, a wall, a trap and a hero bought in the panels, waves fought, pause, save, quit, load from
// the title window, and play on until the game is lost. Timer1 and Timer2 are fired directly, as
// their intervals would, so that minutes of play take seconds.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "interface/hittest.h"
#include "simulation/maptables.h"
#include "startup/program.h"
#include "state/savefile.h"
#include "tests/startup/harness.h"

namespace vh::wintest {
namespace {

class Player {
 public:
  explicit Player(MainWindow& m) : m_(m), ctl_(m.controls()) {}

  GameState& st() { return m_.game().st; }
  QWidget* widget(const char* name, int index = -1) { return ctl_.widget(name, index); }
  void click(const char* name, int index = -1) {
    QWidget* w = widget(name, index);
    ASSERT_NE(w, nullptr) << name;
    ASSERT_TRUE(w->isEnabled()) << name << " " << index;
    QTest::mouseClick(w, Qt::LeftButton);
  }
  bool shown(const char* name) { return ctl_.visible(name); }
  bool enabled(const char* name) { return ctl_.enabled(name); }

  // Where a map point is in the play field, if it is in view.
  std::optional<QPoint> onScreen(double x, double y) {
    const QPoint p(static_cast<int>(x - st().viewstate.viewx),
                   static_cast<int>(y - st().viewstate.viewy));
    // Clear of the side panels on the left and the minimap at the bottom.
    const QRect field = m_.playField()->rect().adjusted(200, 40, -20, -200);
    if (!field.contains(p)) return std::nullopt;
    return p;
  }
  void press(QPoint p) { QTest::mouseClick(m_.playField(), Qt::LeftButton, {}, p); }
  void pressNode(int n) {
    const auto p = onScreen(nodepositions[n].x, nodepositions[n].y);
    ASSERT_TRUE(p) << "node " << n << " out of view";
    press(*p);
  }
  // The empty nodes in view, nearest to node 1 first.
  std::vector<int> emptyNodesInView() {
    std::vector<int> out;
    for (int n = 2; n <= kNodes; ++n)
      if (st().unitname[n].empty() && onScreen(nodepositions[n].x, nodepositions[n].y))
        out.push_back(n);
    auto d = [](int n) {
      const double dx = nodepositions[n].x - nodepositions[1].x;
      const double dy = nodepositions[n].y - nodepositions[1].y;
      return dx * dx + dy * dy;
    };
    std::sort(out.begin(), out.end(), [&](int a, int b) { return d(a) < d(b); });
    return out;
  }

  // One tick of Timer1, and Timer2's wave when its interval says it is due.
  void tick() {
    if (m_.timer1().interval() == 0) return;
    m_.timer1().fire();
    if (m_.timer2().interval() > 0 && m_.timer1().interval() > 0) m_.timer2().fire();
  }

  void cheat(const char* text) {
    click("Command37");
    QTest::keyClick(widget("Picture15"), Qt::Key_C);
    auto* box = qobject_cast<QLineEdit*>(widget("Text1"));
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->isHidden());
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(box->isHidden());
    click("Command36");
  }

 private:
  MainWindow& m_;
  WidgetControls& ctl_;
};

bool unitsArmed(const GameState& st, int n) {
  return st.guntype[st.rightgun[n]] != 0 || st.guntype[st.leftgun[n]] != 0;
}

TEST(Play, FromTheTitleWindowToALostGame) {
  ProgramFolder folder;
  ASSERT_TRUE(folder.ready());
  const QString save = folder.path("play.sav");

  ScriptedDialogs dialogs;
  bool finished = false;
  bool timedOut = false;
  GameState saved;
  ProgramOptions options;
  options.dialogs = &dialogs;
  options.programDir = folder.assets();
  options.started = [&](TitleWindow& title) {
    writeMap(folder.path("map.jpg"));
    QTimer::singleShot(0, &title, [&] {
      EXPECT_FALSE(title.isHidden());
      QTest::mouseClick(title.button(1), Qt::LeftButton);
      MainWindow& m = *title.mainWindow();
      ASSERT_TRUE(title.isHidden());
      ASSERT_FALSE(m.isHidden());
      // The script runs inside one event, so the real timers wait: it fires them itself.
      Player p(m);
      ASSERT_EQ(p.st().money, 95);

      // Node 1: an MP5 in the right hand, a Mini-gun in the left.
      p.pressNode(1);
      ASSERT_TRUE(p.shown("Picture1"));
      p.click("Command7");
      p.click("Command4");
      EXPECT_EQ(p.st().guntype[p.st().rightgun[1]], kMp5);
      EXPECT_EQ(p.st().guntype[p.st().leftgun[1]], kMinigun);
      EXPECT_EQ(p.st().money, 95 - 5 - 15);

      // Money for the rest, from the cheat box in the menu.
      p.cheat("GO GREEN");
      EXPECT_EQ(p.st().money, 75 + 1000);

      std::vector<int> free = p.emptyNodesInView();
      ASSERT_GE(free.size(), 3u);
      // A dulm on the nearest node, armed.
      p.pressNode(free[0]);
      ASSERT_TRUE(p.shown("Picture5"));
      p.click("Command13");
      EXPECT_EQ(p.st().unitname[free[0]], "Dulm");
      p.click("Command7");
      EXPECT_TRUE(unitsArmed(p.st(), free[0]));
      p.click("Command4");
      // A trap.
      p.pressNode(free[1]);
      p.click("Command20");
      EXPECT_EQ(p.st().unitname[free[1]], "Moltov");
      EXPECT_TRUE(p.shown("Picture6"));
      // A hero, the first one offered.
      p.pressNode(free[2]);
      p.click("Command27");
      ASSERT_TRUE(p.shown("Picture11"));
      int hero = 0;
      while (hero <= 20 && !p.widget("Command28", hero)->isEnabled()) ++hero;
      ASSERT_LE(hero, 20);
      p.click("Command28", hero);
      EXPECT_FALSE(p.st().unitname[free[2]].empty());
      EXPECT_NE(p.st().unitname[free[2]], "Dulm");
      // More dulms with two Mini-guns each on the nearest nodes, to hold the first waves.
      for (std::size_t i = 3; i < free.size() && p.st().money >= 45 + 30; ++i) {
        p.pressNode(free[i]);
        ASSERT_TRUE(p.shown("Picture5")) << free[i];
        p.click("Command13");
        for (const char* right : {"Command5", "Command7"})
          if (p.enabled(right)) {
            p.click(right);
            break;
          }
        for (const char* left : {"Command4", "Command19"})
          if (p.enabled(left)) {
            p.click(left);
            break;
          }
      }

      // A wall: scroll north with the arrow key until one is in view.
      int wall = 0;
      for (int step = 0; step < 60 && !wall; ++step) {
        for (int w = 1; w <= kWalls && !wall; ++w) {
          const auto& b = wallboxes[w];
          if (p.onScreen((b.x0 + b.x1) / 2.0, (b.y0 + b.y1) / 2.0)) wall = w;
        }
        if (!wall) QTest::keyClick(p.widget("Command37"), Qt::Key_Up);
      }
      ASSERT_NE(wall, 0) << "no wall in view";
      {
        const auto& b = wallboxes[wall];
        p.press(*p.onScreen((b.x0 + b.x1) / 2.0, (b.y0 + b.y1) / 2.0));
      }
      ASSERT_TRUE(p.shown("Picture12"));
      p.click("Command29");
      EXPECT_GT(p.st().wallhp[wall], 0);

      // Waves until the units have killed zombies and the wave counter passes 3.
      const double spent = p.st().money;
      int ticks = 0;
      while (p.st().wave <= 3 && ticks < 20000 && p.enabled("Command33")) {
        p.tick();
        ++ticks;
      }
      ASSERT_TRUE(p.enabled("Command33")) << "lost at wave " << p.st().wave;
      EXPECT_GT(p.st().wave, 3);
      EXPECT_GT(p.st().money, spent) << "no income";
      int dead = 0;
      for (int z = 1; z <= p.st().zombiecount; ++z) dead += p.st().zombietype[z] <= 0;
      EXPECT_GT(dead, 0) << "the units killed no zombie";

      // Pause and resume from the keyboard.
      QTest::keyClick(p.widget("Command37"), Qt::Key_P);
      EXPECT_EQ(m.timer1().interval(), 0);
      EXPECT_FALSE(p.widget("Label7")->isHidden());
      QTest::keyClick(p.widget("Command37"), Qt::Key_P);
      EXPECT_EQ(m.timer1().interval(), 50);
      EXPECT_TRUE(p.widget("Label7")->isHidden());

      // Save from the menu, quit to the title window, load from there.
      p.click("Command37");
      ASSERT_TRUE(p.shown("Picture14"));
      dialogs.saveNames.push_back(save);
      p.click("Command33");
      saved = p.st();
      p.click("Command35");
      EXPECT_FALSE(title.isHidden());
      dialogs.openNames.push_back(save);
      QTest::mouseClick(title.button(2), Qt::LeftButton);
      EXPECT_TRUE(title.isHidden());
      EXPECT_FALSE(m.isHidden());
      {
        // The file holds the state as it was saved.
        QFile file(save);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(writeSaveText(saved).text, file.readAll().toStdString());
      }
      {
        // The loaded game is the saved one, but for what a load does on purpose: the view is
        // centred again, and its full redraw clears the dead zombies' slots and ends the firing
        // poses in view, as the next tick's drawing would have.
        GameState expected = saved;
        expected.viewstate = p.st().viewstate;
        int cleared = 0;
        for (int z = 1; z <= kMaxZombies; ++z) {
          if (saved.zombietype[z] == kDeadZombie && p.st().zombietype[z] == kFreeSlot) {
            expected.zombietype[z] = kFreeSlot;
            ++cleared;
          }
        }
        for (int n = 1; n <= kNodes; ++n) {
          if (saved.unitpose[n] == 2 && p.st().unitpose[n] == 0) expected.unitpose[n] = 0;
        }
        EXPECT_EQ(p.st(), expected) << cleared << " dead slots cleared";
        EXPECT_EQ(p.st().wave, saved.wave);
        EXPECT_EQ(p.st().money, saved.money);
      }
      p.click("Command36");
      EXPECT_FALSE(p.shown("Picture14"));
      EXPECT_NE(m.timer1().interval(), 0);

      // Play on until a zombie reaches the centre; the next wave is called early each time.
      ticks = 0;
      while (p.enabled("Command33") && ticks < 200000) {
        p.tick();
        if (++ticks % 400 == 0 && p.enabled("Command33")) p.cheat("CLOCK RUN ON");
      }
      EXPECT_TRUE(p.shown("Picture14"));
      EXPECT_FALSE(p.enabled("Command33"));
      EXPECT_FALSE(p.enabled("Command36"));
      EXPECT_EQ(m.timer1().interval(), 0);
      finished = true;
      m.close();
    });
    QTimer::singleShot(120000, &title, [&] {
      timedOut = true;
      QCoreApplication::exit(2);
    });
  };
  const int rc = runProgram(options);

  EXPECT_FALSE(timedOut);
  EXPECT_TRUE(finished);
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(dialogs.messages,
            (std::vector<std::string>{"Saved | Game saved", "? Quit current game? | Are you sure?",
                                      "Loaded | Game loaded"}));
}

}  // namespace
}  // namespace vh::wintest
