// Handlers that run inside others: the game tick and the starts from the title window process
// window events, so a load, a new game or a second click can run in the middle of them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <tuple>

#include "state/savefile.h"
#include "tests/startup/harness.h"

namespace vh::wintest {
namespace {

// Runs `what` at the next processing of window events, as a click still queued would.
void queue(QObject* context, std::function<void()> what) {
  QMetaObject::invokeMethod(context, std::move(what), Qt::QueuedConnection);
}

// A game in its first wave, saved to `path`; its countdown runs out at its next second. Returns
// the file's text.
std::string saveGameInWave(const QString& path) {
  Windows w;
  if (!w.start()) return {};
  w.startIntoFirstWave();
  w.ticks(7);
  w.st().money = 123.4567;
  w.st().wavecountdown = 1;
  const SaveOutcome out = saveGameToFile(w.st(), path.toStdString());
  EXPECT_TRUE(out.ok()) << out.reason;
  return writeSaveText(w.st()).text;
}

class GameReplacedInATick : public ::testing::Test {
 protected:
  void SetUp() override {
    path = QDir(dir.path()).filePath("wave.sav");
    text = saveGameInWave(path);
    ASSERT_FALSE(text.empty());
  }

  // A new game whose next tick ends a second with the countdown at `countdown`; the generator and
  // the timers that aren't driven by hand are fixed, so two such games tick alike.
  static void runningGame(Windows& w, Whole countdown) {
    ASSERT_TRUE(w.start());
    // Before the start: its dulm's sheet is a draw.
    w.game().rng.seed(9);
    w.startNewGame();
    w.main().timer3().setInterval(0);
    w.st().tickcount = 19;
    w.st().wavecountdown = countdown;
  }

  QTemporaryDir dir;
  QString path;
  std::string text;
};

TEST_F(GameReplacedInATick, LoadEndsTheTick) {
  Windows w;
  runningGame(w, 30);
  w.dialogs.openNames.push_back(path);
  queue(&w.main(), [&] { w.main().loadgame(); });
  w.ticks(1);

  ASSERT_EQ(w.dialogs.messages, (std::vector<std::string>{"Loaded | Game loaded"}));
  EXPECT_TRUE(writeSaveText(w.st()).text == text) << "the state is not the file's";
  EXPECT_EQ(w.st().wavecountdown, 1) << "the loaded countdown was counted down";
  EXPECT_EQ(w.main().timer2().interval(), 0) << "a wave would come into the loaded game";
  EXPECT_EQ(w.main().timer1().interval(), 0);
  EXPECT_TRUE(w.ctl().visible("Label7"));
  EXPECT_EQ(w.ctl().caption("Label5"), "");
  EXPECT_EQ(w.ctl().caption("Label2"), "$ 123.46");
}

TEST_F(GameReplacedInATick, NewGameEndsTheTick) {
  Windows w;
  runningGame(w, 1);
  w.st().money = 500;
  w.st().viewstate.minimaptick = 2;
  queue(&w.main(), [&] { w.title->startNewGame(); });
  w.ticks(1);

  EXPECT_EQ(w.st().money, 95);
  EXPECT_EQ(w.st().tickcount, 0);
  EXPECT_EQ(w.st().wavecountdown, 0);
  EXPECT_EQ(w.st().viewstate.minimaptick, 0);
  // The first wave comes at the new game's first second, not at once.
  EXPECT_EQ(w.main().timer2().interval(), 15000);
  EXPECT_EQ(w.main().timer1().interval(), 50);
}

TEST_F(GameReplacedInATick, FailedLoadLetsTheTickGoOn) {
  // The same second of the same game, once with a load that fails in its events and once with
  // nothing there.
  auto second = [&](const QString* load) {
    Windows w;
    runningGame(w, 1);
    if (load) {
      w.dialogs.openNames.push_back(*load);
      queue(&w.main(), [&] { w.main().loadgame(); });
    }
    w.ticks(1);
    if (load) {
      EXPECT_EQ(w.dialogs.messages,
                (std::vector<std::string>{"Not loaded | The game could not be loaded from \"" +
                                          pathForMessage(*load).toStdString() +
                                          "\": there is no such file. Your game is unchanged."}));
    }
    return std::make_tuple(w.st(), w.game().rng.draws(), w.main().timer1().interval(),
                           w.main().timer2().interval(), w.ctl().caption("Label5"),
                           w.ctl().caption("Label2"));
  };
  const QString missing = QDir(dir.path()).filePath("no such file.sav");
  const auto failed = second(&missing);
  const auto plain = second(nullptr);
  EXPECT_TRUE(std::get<0>(failed) == std::get<0>(plain));
  EXPECT_EQ(std::get<1>(failed), std::get<1>(plain));
  EXPECT_EQ(std::get<2>(failed), 50);
  EXPECT_EQ(std::get<3>(failed), 100) << "the countdown ran out and armed the wave timer";
  EXPECT_EQ(std::get<3>(failed), std::get<3>(plain));
  EXPECT_EQ(std::get<4>(failed), "0");
  EXPECT_EQ(std::get<4>(failed), std::get<4>(plain));
  EXPECT_EQ(std::get<5>(failed), std::get<5>(plain));
}

// Presses of the title window's buttons queued before the first is handled, as a quick double
// click or a burst leaves them: each a press and a release at the button's centre.
void queueClicks(QPushButton* b, int n) {
  const QPointF at = QRectF(b->rect()).center();
  for (int i = 0; i < n; ++i) {
    QCoreApplication::postEvent(b, new QMouseEvent(QEvent::MouseButtonPress, at, b->mapToGlobal(at),
                                                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(b, new QMouseEvent(QEvent::MouseButtonRelease, at,
                                                   b->mapToGlobal(at), Qt::LeftButton,
                                                   Qt::NoButton, Qt::NoModifier));
  }
}

TEST(TitleWindowStart, OneClickOneStart) {
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath("wave.sav");
  const std::string text = saveGameInWave(path);
  ASSERT_FALSE(text.empty());

  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> clicks;  // button, how often
    bool load;
  } cases[] = {
      {"a double click on Start new game", {{1, 2}}, false},
      {"a burst on Start new game", {{1, 20}}, false},
      {"a double click on Load existing game", {{2, 2}}, true},
      {"the other buttons during a start", {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Windows w;
    ASSERT_TRUE(w.start());
    // A dialog for every load that would start: only the first may be used.
    w.dialogs.openNames = {path, path};
    w.takeEffects();
    for (const auto& [button, times] : c.clicks) queueClicks(w.title->button(button), times);
    QCoreApplication::processEvents();

    EXPECT_TRUE(w.title->isHidden());
    EXPECT_FALSE(w.main().isHidden());
    EXPECT_EQ(w.ended, 0);
    EXPECT_EQ(w.title->slide(), 0);
    EXPECT_FALSE(w.title->slidePicture(0)->isHidden()) << "credits or instructions were shown";
    std::vector<std::string> effects = {"play 32 start", "play 33 start"};  // one set-up
    if (c.load) {
      EXPECT_EQ(w.dialogs.openNames.size(), 1u) << "more than one dialog";
      EXPECT_EQ(w.dialogs.messages, (std::vector<std::string>{"Loaded | Game loaded"}));
      EXPECT_TRUE(writeSaveText(w.st()).text == text) << "the state is not the file's";
      EXPECT_EQ(w.main().timer1().interval(), 0);
      EXPECT_EQ(w.main().timer2().interval(), 0);
      EXPECT_TRUE(w.ctl().visible("Label7"));
      EXPECT_EQ(w.ctl().caption("Label7"), "PAUSED");
      effects.push_back("play 57 start");  // the pause
    } else {
      EXPECT_TRUE(w.dialogs.messages.empty());
      EXPECT_EQ(w.st().money, 95);
      EXPECT_EQ(w.main().timer1().interval(), 50);
      EXPECT_EQ(w.main().timer2().interval(), 15000);
    }
    EXPECT_EQ(w.takeEffects(), effects);
  }
}

// Runs `what` at the processing of window events `later` processings from now: each processing
// delivers only what was queued before it began.
void queueAt(QObject* context, int later, std::function<void()> what) {
  if (later == 0) {
    queue(context, std::move(what));
    return;
  }
  queue(context, [context, later, what = std::move(what)]() mutable {
    queueAt(context, later - 1, std::move(what));
  });
}

void clickControl(Windows& w, const char* name) {
  QTest::mouseClick(static_cast<QPushButton*>(w.ctl().widget(name)), Qt::LeftButton);
}

// A game quit from the in-game menu leaves the menu open over the next start, and a click on it
// can be handled while the start processes window events: after the map has loaded, or at the end
// of the set-up.
TEST(TitleWindowStart, MenuPressedDuringTheStart) {
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath("wave.sav");
  const std::string text = saveGameInWave(path);
  ASSERT_FALSE(text.empty());
  const QString missing = QDir(dir.path()).filePath("no such file.sav");
  const std::string confirmLoad = "? Quit current game? | Are you sure you wish to leave?";
  const std::string notLoaded = "Not loaded | The game could not be loaded from \"" +
                                pathForMessage(missing).toStdString() +
                                "\": there is no such file. Your game is unchanged.";

  enum class Menu { load, failedLoad, cancelledLoad, quit };
  const char* presses[] = {"Load game, a saved file", "Load game, a file that fails",
                           "Load game, cancelled", "Quit"};
  const char* points[] = {"after the map has loaded", "at the end of the set-up"};
  const char* starts[] = {"", "Start new game", "Load existing game"};
  for (const int button : {1, 2}) {
    for (const int point : {0, 1}) {
      for (const Menu menu : {Menu::load, Menu::failedLoad, Menu::cancelledLoad, Menu::quit}) {
        SCOPED_TRACE(std::string(starts[button]) + ", the menu's " +
                     presses[static_cast<int>(menu)] + " " + points[point]);
        Windows w;
        ASSERT_TRUE(w.start());
        // The earlier game: in its first wave, paused by the menu and quit.
        w.startIntoFirstWave();
        w.st().money = 500;
        clickControl(w, "Command37");
        clickControl(w, "Command35");
        ASSERT_TRUE(w.main().isHidden());
        ASSERT_EQ(w.main().timer1().interval(), 0);
        ASSERT_EQ(w.main().timer2().interval(), 0);
        w.dialogs.messages.clear();

        if (menu == Menu::load) w.dialogs.openNames.push_back(path);
        if (menu == Menu::failedLoad) w.dialogs.openNames.push_back(missing);
        if (menu == Menu::cancelledLoad) w.dialogs.openNames.push_back(QString());
        if (button == 2) w.dialogs.openNames.push_back(path);  // the start's own dialog
        bool setUp = false;
        queueAt(&w.main(), point, [&] {
          setUp = w.st().money == 95;
          clickControl(w, menu == Menu::quit ? "Command35" : "Command34");
        });
        QTest::mouseClick(w.title->button(button), Qt::LeftButton);
        EXPECT_EQ(setUp, point == 1) << "pressed at the other point";
        EXPECT_EQ(w.ended, 0);

        if (menu == Menu::quit) {
          // The quit wins: the start stops, and nothing runs behind the title window.
          EXPECT_FALSE(w.title->isHidden());
          EXPECT_TRUE(w.main().isHidden());
          EXPECT_EQ(w.main().timer1().interval(), 0);
          EXPECT_EQ(w.main().timer2().interval(), 0);
          EXPECT_TRUE(w.dialogs.folders.empty()) << "a dialog opened";
          // The title window starts a game again.
          w.dialogs.openNames.clear();
          w.startNewGame();
          EXPECT_TRUE(w.title->isHidden());
          EXPECT_FALSE(w.main().isHidden());
          EXPECT_EQ(w.st().money, 95);
          EXPECT_EQ(w.main().timer1().interval(), 50);
          EXPECT_EQ(w.main().timer2().interval(), 15000);
          continue;
        }

        EXPECT_TRUE(w.title->isHidden());
        EXPECT_FALSE(w.main().isHidden());
        EXPECT_TRUE(w.ctl().visible("Picture14")) << "the menu stays open until its close";
        const bool loaded = menu == Menu::load || button == 2;
        std::vector<std::string> messages = {confirmLoad};
        if (menu == Menu::failedLoad) messages.push_back(notLoaded);
        if (loaded) messages.push_back("Loaded | Game loaded");
        EXPECT_EQ(w.dialogs.messages, messages);
        EXPECT_EQ(w.dialogs.folders.size(), menu == Menu::load ? 1u : 1u + (button == 2));
        if (loaded) {
          // The player's load is the game: paused, and no timer of the fresh game left armed.
          EXPECT_TRUE(writeSaveText(w.st()).text == text) << "the state is not the file's";
          EXPECT_EQ(w.main().timer1().interval(), 0);
          EXPECT_EQ(w.main().timer2().interval(), 0);
          EXPECT_TRUE(w.ctl().visible("Label7"));
          EXPECT_EQ(w.ctl().caption("Label7"), "PAUSED");
          EXPECT_EQ(w.ctl().caption("Label2"), "$ 123.46");
        } else {
          // Nothing loaded: the fresh game runs as after any start.
          EXPECT_EQ(w.st().money, 95);
          EXPECT_EQ(w.st().wave, 0);
          EXPECT_EQ(w.main().timer1().interval(), 50);
          EXPECT_EQ(w.main().timer2().interval(), 15000);
        }
      }
    }
  }
}

}  // namespace
}  // namespace vh::wintest
