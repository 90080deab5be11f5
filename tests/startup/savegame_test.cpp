// Saving and loading through the main window, with the dialogs answered from a script.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>

#include "state/savefile.h"
#include "tests/startup/harness.h"
#include "tests/support/asplayer.h"

namespace vh::wintest {
namespace {

std::string readAll(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeAll(const QString& path, const std::string& text) {
  std::ofstream out(path.toStdString(), std::ios::binary);
  out << text;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::string::size_type at = 0;
  while (at < text.size()) {
    const auto end = text.find("\r\n", at);
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

std::string join(const std::vector<std::string>& ls) {
  std::string out;
  for (const std::string& l : ls) out += l + "\r\n";
  return out;
}

// A file as the messages name it.
std::string quoted(const QString& path) {
  return '"' + pathForMessage(path).toStdString() + '"';
}

// Sets an environment variable for one scope (a null value removes it) and then restores it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QString& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, QFile::encodeName(value));
  }
  ~ScopedEnv() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

// A game in its first wave, with some fractions in it.
struct SavingGame : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(w.start());
    w.startIntoFirstWave();
    w.ticks(7);
    w.st().money = 123.4567;
    w.st().wallhp[4] = 60;
    w.st().unitname[30] = "Caltrops";
    path = QDir(dir.path()).filePath("game.sav");
  }

  void save() {
    w.dialogs.saveNames.push_back(path);
    w.main().savegame();
  }
  void load(const QString& from) {
    w.dialogs.openNames.push_back(from);
    w.main().loadgame();
  }

  Windows w;
  QTemporaryDir dir;
  QString path;
};

TEST_F(SavingGame, RoundTripRestoresEverySavedField) {
  save();
  ASSERT_EQ(w.dialogs.messages, (std::vector<std::string>{"Saved | Game saved"}));
  const GameState saved = w.st();
  const std::string text = writeSaveText(saved).text;
  EXPECT_EQ(readAll(path), text);

  // Play on a little, with a panel open, then load from the running game.
  w.ticks(30);
  w.st().money = 5;
  w.ctl().setVisible("Picture12", true);
  w.main().timer2().setInterval(100);
  w.dialogs.messages.clear();
  w.takeEffects();
  load(path);

  EXPECT_EQ(writeSaveText(w.st()).text, text);
  EXPECT_EQ(w.dialogs.messages, (std::vector<std::string>{"Loaded | Game loaded"}));
  MainWindow& m = w.main();
  // Paused with a beep, since the game was running.
  EXPECT_EQ(m.timer1().interval(), 0);
  EXPECT_TRUE(w.ctl().visible("Label7"));
  EXPECT_EQ(w.takeEffects(), (std::vector<std::string>{"play 57 start"}));
  // The fresh game's wave can't arrive in the loaded one; no panel of the old game stays.
  EXPECT_EQ(m.timer2().interval(), 0);
  EXPECT_FALSE(w.ctl().visible("Picture12"));
  EXPECT_EQ(w.st().viewstate.viewx, 1700 - m.width() / 2);
  EXPECT_EQ(w.ctl().caption("Label2"), "$ 123.46");
  EXPECT_EQ(w.ctl().caption("Label4"), "[WAVE 1]");
  EXPECT_EQ(m.windowTitle().toStdString(),
            "Vornhelm (1.0)  Vostrane + Brell  QRT 215        WAVE: 1");
  EXPECT_TRUE(w.ctl().enabled("Command33"));
  EXPECT_TRUE(w.ctl().enabled("Command36"));

  // Loading again into the paused game makes no beep.
  load(path);
  EXPECT_TRUE(w.takeEffects().empty());
  EXPECT_EQ(w.ended, 0);
}

TEST_F(SavingGame, LoadedWallsReachTheMapBeforeTheViewIsCopied) {
  save();
  std::vector<BlitRecord> blits;
  w.main().renderer().setBlitLog(&blits);
  load(path);
  w.main().renderer().setBlitLog(nullptr);
  auto isViewCopy = [](const BlitRecord& b) {
    return b.dst == kBackBuffer && b.src == kMapLayer && b.dx == 0 && b.dy == 0;
  };
  const auto copy = std::find_if(blits.begin(), blits.end(), isViewCopy);
  ASSERT_NE(copy, blits.end());
  const auto wall =
      std::find_if(blits.begin(), copy, [](const BlitRecord& b) { return b.dst == kMapLayer; });
  EXPECT_NE(wall, copy);
}

// Types a code into the menu's cheat box, as the player does, and closes the menu.
void cheat(Windows& w, const char* code) {
  QTest::mouseClick(w.ctl().widget("Command37"), Qt::LeftButton);
  QTest::keyClick(w.ctl().widget("Picture15"), Qt::Key_C);
  auto* box = qobject_cast<QLineEdit*>(w.ctl().widget("Text1"));
  ASSERT_NE(box, nullptr);
  box->selectAll();
  QTest::keyClicks(box, code);
  QTest::keyClick(box, Qt::Key_Return);
  QTest::mouseClick(w.ctl().widget("Command36"), Qt::LeftButton);
}

TEST_F(SavingGame, SaveThatCannotBeMadeSaysWhy) {
  // With no zombie in play there is no integrity value to write: nothing is written, and the
  // message says what is true both before the first wave and after the zombies were cleared.
  struct Case {
    const char* what;
    bool newGame;
    Whole wave;
  } cases[] = {
      {"before the first wave", true, 0},
      {"at wave 30, after the zombies were cleared until the next wave", false, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Windows fresh;
    Windows& g = c.newGame ? fresh : w;
    if (c.newGame) {
      ASSERT_TRUE(fresh.start());
      fresh.startNewGame();
    } else {
      w.st().wave = c.wave;
      cheat(w, "FROG IS BLUE");
      ASSERT_EQ(w.st().zombiecount, 0);
    }
    ASSERT_EQ(g.st().wave, c.wave);
    writeAll(path, "earlier");
    g.dialogs.saveNames.push_back(path);
    g.main().savegame();
    EXPECT_EQ(readAll(path), "earlier");
    EXPECT_EQ(g.dialogs.messages,
              (std::vector<std::string>{"Not saved | The game can't be saved while no zombie is in "
                                        "play. Save again once the next wave has arrived."}));
  }

  // Past the highest wave a file may hold, the game says so as a player would; the file that was
  // there stays.
  w.st().zombiecount = 40;
  w.st().wave = 90001;
  w.dialogs.messages.clear();
  save();
  EXPECT_EQ(w.dialogs.messages,
            (std::vector<std::string>{"Not saved | The game can't be saved past wave 90,000."}));
  EXPECT_EQ(readAll(path), "earlier");

  w.st().wave = 90000;
  w.dialogs.messages.clear();
  path = QDir(dir.path()).filePath("no such folder/game.sav");
  save();
  EXPECT_EQ(w.dialogs.messages,
            (std::vector<std::string>{"Not saved | The game could not be saved as " +
                                      quoted(path) + ": its folder doesn't exist."}));
  EXPECT_FALSE(QFile::exists(path));
}

// A file deep in folders is named by its own folder and name, not by a path that would wrap into a
// message taller than the screen.
TEST_F(SavingGame, MessagesNameADeepFileBriefly) {
  QString deep = dir.path();
  for (int k = 0; k < 87; ++k)
    deep += QString("/folder %1 with a longer name").arg(k, 2, 10, QChar('0'));
  ASSERT_TRUE(QDir().mkpath(deep));
  struct Case {
    bool saving;
    QString path;
    std::string end;  // of the message, from the file's name on
  } cases[] = {
      {false, deep + "/game.sav",
       "\u2026/folder 86 with a longer name/game.sav\": there is no such file. Your game is "
       "unchanged."},
      {true, deep + "/no such folder/game.sav",
       "\u2026/no such folder/game.sav\": its folder doesn't exist."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    w.dialogs.messages.clear();
    if (c.saving) {
      path = c.path;
      save();
    } else {
      load(c.path);
    }
    ASSERT_EQ(w.dialogs.messages.size(), 1u);
    const std::string& said = w.dialogs.messages[0];
    EXPECT_TRUE(said.ends_with(c.end)) << said;
    // The path's start stays too, as much of it as leaves the whole short.
    const auto open = said.find('"' + dir.path().left(5).toStdString());
    ASSERT_NE(open, std::string::npos) << said;
    const auto close = said.find('"', open + 1);
    EXPECT_LE(QString::fromStdString(said.substr(open + 1, close - open - 1)).size(), 60) << said;
  }
}

TEST_F(SavingGame, WriteProtectedFileIsNotReplaced) {
  // The player's own file in the player's own folder, marked read-only.
  writeAll(path, "earlier");
  const QByteArray folder = QFile::encodeName(dir.path());
  const QByteArray file = QFile::encodeName(path);
  ASSERT_EQ(::chown(folder.constData(), testing::playerUid(), testing::playerGid()), 0);
  ASSERT_EQ(::chown(file.constData(), testing::playerUid(), testing::playerGid()), 0);
  ASSERT_EQ(::chmod(file.constData(), 0444), 0);

  const testing::PlayerRun run = testing::runAsPlayer([&] {
    save();
    std::string said;
    for (const std::string& m : w.dialogs.messages) said += m + "\n";
    return said;
  });
  if (run.unavailable) GTEST_SKIP() << run.text;
  ASSERT_TRUE(run.ran) << run.text;
  EXPECT_EQ(run.text, "Not saved | The game could not be saved as " + quoted(path) +
                          ": the file is write-protected.\n");
  EXPECT_TRUE(readAll(path) == "earlier") << "the file was replaced";
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"game.sav"});
}

TEST_F(SavingGame, DialogsStartInThePlayersFolderForSavedGames) {
  QTemporaryDir home;
  const QString h = home.path();
  ASSERT_TRUE(QDir(h).mkpath("blocked"));
  writeAll(h + "/blocked/.local", "a file where the data folder would be made");
  struct Case {
    const char* name;
    QString home;
    QString dataHome;  // null: not set
    QString expected;
  } cases[] = {
      {"a new player", h, QString(), h + "/.local/share/vornhelm/saves"},
      {"a data folder of the player's choice", h, h + "/data", h + "/data/vornhelm/saves"},
      {"a folder that can't be made", h + "/blocked", QString(), h + "/blocked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScopedEnv homeVar("HOME", c.home);
    const ScopedEnv dataVar("XDG_DATA_HOME", c.dataHome);
    w.dialogs.folders.clear();
    // Both dialogs cancelled, which leaves nothing to remember.
    w.main().savegame();
    w.main().loadgame();
    const std::string at = c.expected.toStdString();
    EXPECT_EQ(w.dialogs.folders, (std::vector<std::string>{"save " + at, "open " + at}));
    EXPECT_TRUE(QFileInfo(c.expected).isDir());
  }
  EXPECT_TRUE(w.dialogs.messages.empty());
}

TEST_F(SavingGame, DialogsStartWhereTheLastFileWasChosen) {
  QTemporaryDir home;
  const ScopedEnv homeVar("HOME", home.path());
  const ScopedEnv dataVar("XDG_DATA_HOME", QString());
  const std::string saves = home.path().toStdString() + "/.local/share/vornhelm/saves";
  auto elsewhere = std::make_unique<QTemporaryDir>();
  const QString other = QDir(elsewhere->path()).filePath("other.sav");

  save();
  ASSERT_TRUE(QFile::copy(path, other));
  load(other);  // a file from anywhere loads
  w.main().savegame();
  w.main().loadgame();
  elsewhere.reset();
  w.main().savegame();

  const std::string here = dir.path().toStdString();
  const std::string there = QFileInfo(other).absolutePath().toStdString();
  EXPECT_EQ(w.dialogs.folders, (std::vector<std::string>{
                                   "save " + saves,
                                   "open " + here,   // where the game was just saved
                                   "save " + there,  // where a game was just loaded from
                                   "open " + there,  // a cancelled dialog changes nothing
                                   "save " + saves,  // the last folder is gone
                               }));
  EXPECT_EQ(w.dialogs.messages,
            (std::vector<std::string>{"Saved | Game saved", "Loaded | Game loaded"}));
}

// A folder where a save or load failed is not where the next dialog opens: a bare file name would
// only fail there again.
TEST_F(SavingGame, DialogsGoBackOnlyWhereASaveOrLoadSucceeded) {
  QTemporaryDir home;
  const ScopedEnv homeVar("HOME", home.path());
  const ScopedEnv dataVar("XDG_DATA_HOME", QString());
  const QString good = dir.path();
  QTemporaryDir elsewhere;
  const QString bad = elsewhere.path();
  ASSERT_TRUE(QDir(bad).mkpath("a folder"));
  writeAll(bad + "/damaged.sav", "19\r\n");

  save();  // saved: this folder is remembered
  w.dialogs.saveNames.push_back(bad + "/a folder");  // fails: not a file
  w.main().savegame();
  w.dialogs.openNames.push_back(bad + "/damaged.sav");  // fails: damaged
  w.main().loadgame();
  w.dialogs.openNames.push_back(bad + "/none.sav");  // fails: not there
  w.main().loadgame();
  const Whole zombies = w.st().zombiecount;
  w.st().zombiecount = 0;
  w.dialogs.saveNames.push_back(bad + "/refused.sav");  // refused: no zombie in play
  w.main().savegame();
  w.st().zombiecount = zombies;
  w.main().loadgame();  // cancelled

  const std::string here = good.toStdString();
  EXPECT_EQ(w.dialogs.folders,
            (std::vector<std::string>{"save " + home.path().toStdString() +
                                          "/.local/share/vornhelm/saves",
                                      "save " + here, "open " + here, "open " + here,
                                      "save " + here, "open " + here}));
  ASSERT_EQ(w.dialogs.messages.size(), 5u);
  EXPECT_EQ(w.dialogs.messages[0], "Saved | Game saved");
  EXPECT_FALSE(QFile::exists(bad + "/refused.sav"));
}

TEST_F(SavingGame, CancelledDialogsDoNothing) {
  const GameState before = w.st();
  w.main().savegame();
  w.main().loadgame();
  EXPECT_TRUE(w.dialogs.messages.empty());
  EXPECT_EQ(w.st(), before);
  EXPECT_EQ(w.main().timer1().interval(), 50);
}

TEST_F(SavingGame, FailedLoadLeavesTheGameAsItWas) {
  save();
  const std::vector<std::string> good = lines(readAll(path));
  ASSERT_EQ(good.size(), 9544u);
  auto withLine = [&](int line, std::string value) {
    std::vector<std::string> ls = good;
    ls[static_cast<std::size_t>(line - 1)] = std::move(value);
    return join(ls);
  };
  // A zombie count beyond the table, with an integrity value that fits it.
  std::vector<std::string> tooMany = good;
  tooMany[9] = "401";
  const GameState& s = w.st();
  tooMany[kSaveIntegrityLine - 1] = std::to_string(
      static_cast<long long>(*integrityValue(401, s.wavecountdown, s.money, s.wave)));

  // Damage around the integrity line is damage, not an edit: the program goes on.
  std::vector<std::string> cutInIntegrity(good.begin(), good.begin() + kSaveIntegrityLine);
  std::string cut = join(cutInIntegrity);
  cut.resize(cut.size() - 3);  // the line end and the integrity value's last digit
  std::vector<std::string> wrongThenCut(good.begin(), good.begin() + kSaveIntegrityLine + 2);
  wrongThenCut[kSaveIntegrityLine - 1] += "1";

  struct Case {
    const char* name;
    std::optional<std::string> text;  // nullopt: no file at all
    std::string reason;               // as the message gives it
  };
  const QString folder = QDir(dir.path()).filePath("bad-");
  const Case cases[] = {
      {"missing", std::nullopt, "there is no such file"},
      {"empty", "", "the file is empty"},
      {"one line short", join(std::vector<std::string>(good.begin(), good.end() - 1)),
       "the file ends early, after line 9543 of 9544"},
      {"not a number", withLine(7000, "abc"),
       "line 7000 (the spare value of the unit on place 138) should hold a number"},
      {"zombie count out of range", join(tooMany),
       "line 10 (the number of zombies) holds a number above 400, the highest it may hold"},
      {"cut short inside the integrity line", cut, "the file ends early, after line 5211 of 9544"},
      {"cut short after a wrong integrity line", join(wrongThenCut),
       "the file ends early, after line 5213 of 9544"},
  };
  const GameState before = w.st();
  const std::string money = w.ctl().caption("Label2");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString bad = folder + QString("%1.sav").arg(c.name);
    if (c.text) writeAll(bad, *c.text);
    w.dialogs.messages.clear();
    load(bad);
    EXPECT_EQ(w.dialogs.messages,
              (std::vector<std::string>{"Not loaded | The game could not be loaded from " +
                                        quoted(bad) + ": " + c.reason +
                                        ". Your game is unchanged."}));
    EXPECT_EQ(w.st(), before);
    EXPECT_EQ(w.main().timer1().interval(), 50);
    EXPECT_FALSE(w.ctl().visible("Label7"));
    EXPECT_EQ(w.ctl().caption("Label2"), money);
    EXPECT_EQ(w.ended, 0);
  }
}

TEST_F(SavingGame, TamperedFileEndsTheProgram) {
  save();
  std::vector<std::string> ls = lines(readAll(path));
  ls[kSaveIntegrityLine - 1] += "1";
  writeAll(path, join(ls));
  w.dialogs.messages.clear();
  load(path);
  EXPECT_EQ(w.dialogs.messages,
            (std::vector<std::string>{"Cheating detected | This save file has been tampered "
                                      "with.  The game will now close"}));
  EXPECT_EQ(w.ended, 1);
}

TEST_F(SavingGame, LoadExistingGameFromTheTitle) {
  save();
  const std::string text = writeSaveText(w.st()).text;
  Windows fresh;
  ASSERT_TRUE(fresh.start());
  fresh.dialogs.openNames.push_back(path);
  fresh.takeEffects();
  QTest::mouseClick(fresh.title->button(2), Qt::LeftButton);
  EXPECT_EQ(writeSaveText(fresh.st()).text, text);
  EXPECT_TRUE(fresh.title->isHidden());
  EXPECT_EQ(fresh.main().timer1().interval(), 0);
  // Two reloads of the fresh game, then the beep of pausing it.
  EXPECT_EQ(fresh.takeEffects(),
            (std::vector<std::string>{"play 32 start", "play 33 start", "play 57 start"}));

  // A cancelled dialog leaves the fresh game running.
  Windows other;
  ASSERT_TRUE(other.start());
  QTest::mouseClick(other.title->button(2), Qt::LeftButton);
  EXPECT_TRUE(other.title->isHidden());
  EXPECT_EQ(other.main().timer1().interval(), 50);
}

}  // namespace
}  // namespace vh::wintest
