#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/qt/hold.h"
#include "platform/qt/widgetcontrols.h"
#include "platform/qt/windowtimer.h"

namespace vh {
namespace {

QApplication& app() {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  static QApplication a(argc, argv);
  return a;
}

TEST(WindowTimer, ZeroIntervalMeansStopped) {
  app();
  WindowTimer t;
  int fired = 0;
  t.setHandler([&] { ++fired; });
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
  parent.setEnabled(false);
  EXPECT_TRUE(c.enabled("Command13"));
  c.setEnabled("Command13", false);
  EXPECT_FALSE(c.enabled("Command13"));

  c.setCaption("Label2", "<b>$ 95</b>");
  EXPECT_EQ(c.caption("Label2"), "<b>$ 95</b>");
  EXPECT_EQ(label->textFormat(), Qt::PlainText);

  EXPECT_EQ(c.interval("Timer1"), 0);
  c.setInterval("Timer1", 50);
  EXPECT_EQ(c.interval("Timer1"), 50);
  c.setInterval("Timer1", 0);
  EXPECT_FALSE(c.visible("NoSuchControl"));
}

}  // namespace
}  // namespace vh
