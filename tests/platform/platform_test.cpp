/*
 * Checks the Qt side of the platform layer: window timers, a hold that waits while events run,
 * widgets and timers looked up by name, and message boxes. Tests that create Qt objects call app()
 * first, which builds one QApplication and, on the offscreen platform, gives it a small screen.
 * The timer tests pump events against a clock, while the message box test queues its checks to run
 * inside the modal dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/qt/dialogs.h"
#include "platform/qt/hold.h"
#include "platform/qt/widgetcontrols.h"
#include "platform/qt/windowtimer.h"

namespace vh {
namespace {

constexpr int kScreenWidth = 1366, kScreenHeight = 768;

// The offscreen platform gets a screen of the smallest size the game is played on, so that message
// boxes lay themselves out as they would there.
bool smallScreen() {
  // Any other platform, or an unset variable, keeps its own screen, and app() then skips its size
  // check.
  if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return false;
  // Static because the directory is deleted with this object, and the plugin reads the file only
  // when app() constructs the QApplication, after this function has returned.
  static QTemporaryDir dir;
  const QString config = dir.filePath("screen.json");
  QFile f(config);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(QString(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1, "height": %2,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
              .arg(kScreenWidth)
              .arg(kScreenHeight)
              .toUtf8());
  f.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
  return true;
}

// The first call builds the application and later calls return the same one. Its statics
// initialise from top to bottom, which puts smallScreen() ahead of the constructor that reads
// QT_QPA_PLATFORM; swapped, the setting would come too late.
QApplication& app() {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  static const bool small = smallScreen();
  static QApplication a(argc, argv);
  if (small) {
    EXPECT_EQ(a.primaryScreen()->size(), QSize(kScreenWidth, kScreenHeight));
  }
  return a;
}

TEST(WindowTimer, ZeroIntervalMeansStopped) {
  app();
  WindowTimer t;
  int fired = 0;
  t.setHandler([&] { ++fired; });
  // A plain QTimer with interval 0 fires on every pass of the event loop; here 0 must mean off.
  t.setInterval(0);
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 60) QCoreApplication::processEvents();
  EXPECT_EQ(fired, 0);
  t.setInterval(10);
  // How soon it fires is not the point, and a busy machine can delay it well past its interval.
  while (clock.elapsed() < 5000 && fired == 0) QCoreApplication::processEvents();
  EXPECT_GT(fired, 0);
  t.setInterval(0);
  const int before = fired;
  const qint64 stop = clock.elapsed();
  while (clock.elapsed() < stop + 50) QCoreApplication::processEvents();
  EXPECT_EQ(fired, before);
}

TEST(Hold, WaitsAboutTheTimeAndProcessesEvents) {
  app();
  WindowTimer holder;
  makeHolder(holder);
  WindowTimer other;
  int otherFired = 0;
  other.setHandler([&] { ++otherFired; });
  other.setInterval(10);
  QElapsedTimer clock;
  clock.start();
  hold(holder, 0.1);
  const qint64 waited = clock.elapsed();
  other.setInterval(0);
  // The hold is given in seconds: 0.1 is 100 ms, with 5 ms allowed for an early return and a wide
  // margin above for a busy machine.
  EXPECT_GE(waited, 95);
  EXPECT_LT(waited, 1000);
  EXPECT_GT(otherFired, 0);
  EXPECT_EQ(holder.interval(), 0);

  clock.restart();
  hold(holder, 0);
  EXPECT_LT(clock.elapsed(), 50);
}

TEST(WidgetControls, VisibleAndEnabledAreTheControlsOwnFlags) {
  app();
  QWidget parent;  // never shown
  auto* button = new QPushButton("Buy", &parent);
  auto* label = new QLabel(&parent);
  WidgetControls c;
  c.add("Command13", button);
  c.add("Label2", label);
  WindowTimer t1;
  c.addTimer("Timer1", &t1);

  EXPECT_TRUE(c.visible("Command13"));  // own flag set although the parent is not on screen
  c.setVisible("Command13", false);
  EXPECT_FALSE(c.visible("Command13"));
  // Qt reports a child of a disabled parent as disabled, so enabled() has to go by the button's
  // own flag to stay true here.
  parent.setEnabled(false);
  EXPECT_TRUE(c.enabled("Command13"));
  c.setEnabled("Command13", false);
  EXPECT_FALSE(c.enabled("Command13"));

  // Markup in a caption must show as typed; a QLabel left on its automatic format would render
  // this in bold.
  c.setCaption("Label2", "<b>$ 95</b>");
  EXPECT_EQ(c.caption("Label2"), "<b>$ 95</b>");
  EXPECT_EQ(label->textFormat(), Qt::PlainText);

  EXPECT_EQ(c.interval("Timer1"), 0);
  c.setInterval("Timer1", 50);
  EXPECT_EQ(c.interval("Timer1"), 50);
  c.setInterval("Timer1", 0);
  EXPECT_FALSE(c.visible("NoSuchControl"));
}

// Paths as a message names them: whole when short, else their start and end, cut at folders where
// there are some, never half a character.
TEST(Dialogs, PathForMessage) {
  QString deep = "/home/ann";
  for (int k = 0; k < 87; ++k) deep += QString("/folder %1 with a longer name").arg(k);
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
  // The expected texts fit a limit of 60 UTF-16 units: up to 20 from the start, the ellipsis and
  // up to 39 from the end. In the deep path the start "/home/ann/folder 0 w" shrinks to
  // "/home/ann/". In the last case both cuts fall inside a surrogate pair, which leaves 19 and 38
  // units.
  struct Case {
    const char* what;
    QString path;
    QString named;
  } cases[] = {
      {"short", "/home/ann/.local/share/vornhelm/saves/game.sav",
       "/home/ann/.local/share/vornhelm/saves/game.sav"},
      {"60 characters", "/home/ann/" + QString(46, 'x') + ".sav",
       "/home/ann/" + QString(46, 'x') + ".sav"},
      {"61 characters", "/home/ann/saves/" + QString(41, 'x') + ".sav",
       "/home/ann/saves/\u2026" + QString(35, 'x') + ".sav"},
      {"87 folders deep", deep + "/game.sav",
       "/home/ann/\u2026/folder 86 with a longer name/game.sav"},
      {"a long name without folders", QString(150, 'a') + QString(146, 'b') + ".sav",
       QString(20, 'a') + "\u2026" + QString(35, 'b') + ".sav"},
      {"a long folder and a long name",
       "/home/ann/" + QString(100, 'f') + "/" + QString(100, 'n') + ".sav",
       "/home/ann/\u2026" + QString(35, 'n') + ".sav"},
      {"characters outside the basic plane at both cuts",
       "/" + QString(18, 'x') + smile + QString(30, 'z') + smile + QString(38, 'y'),
       "/" + QString(18, 'x') + "\u2026" + QString(38, 'y')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pathForMessage(c.path).toStdString(), c.named.toStdString());
  }
}

// A message that names a file deep in folders, or one with a long name, fits the screen with
// nothing of it cut off.
TEST(Dialogs, MessageNamingALongPathFitsTheScreen) {
  app();
  QString deep = "/home/ann";
  for (int k = 0; k < 87; ++k)
    deep += QString("/folder %1 with a much longer name than most").arg(k);
  const QString paths[] = {
      deep + "/game.sav",
      QString(300, 'n') + ".sav",
      deep + "/" + QString(200, 'n') + ".sav",
  };
  for (const QString& path : paths) {
    SCOPED_TRACE(path.left(60).toStdString());
    const QString text = QString(
                             "The game could not be loaded from \"%1\": line 9531 (the "
                             "ammunition of the left-hand gun on place 149) holds a number above "
                             "1,000,000,000, the highest it may hold. Your game is unchanged.")
                             .arg(pathForMessage(path));
    bool shown = false;
    // message() blocks in an event loop of its own, so the checks are queued beforehand and run
    // once the box is up. The captured locals are still alive then, as message() has not returned.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      shown = true;
      const QRect frame = box->frameGeometry();
      EXPECT_LE(frame.width(), kScreenWidth);
      EXPECT_LE(frame.height(), kScreenHeight);
      // QMessageBox gives its text label this object name.
      const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text(), text);
      // The widest piece a line can't break is as wide as the label.
      EXPECT_LE(label->minimumSizeHint().width(), label->width())
          << "the text is cut off at the side";
      EXPECT_LE(label->heightForWidth(label->width()), label->height())
          << "the text is cut off at the bottom";
      box->done(QMessageBox::Ok);
    });
    QtDialogs(nullptr).message("Not loaded", text, Dialogs::Icon::Exclamation);
    // With no modal box the queued function leaves early and checks nothing, which this catches.
    EXPECT_TRUE(shown);
  }
}

}  // namespace
}  // namespace vh
