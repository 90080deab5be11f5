/*
 * Gives each test a real player interface on a shown window, with its drawing, sound and dialogs
 * going to fakes that write to one shared log. A single QApplication, made by the first call of
 * app(), outlives the separate tests. The helpers put units on the map, send presses and keys, and
 * read the log back.
 */
#include "tests/interface/fixture.h"

#include "simulation/guns.h"
#include "simulation/units.h"

namespace vh::uitest {

namespace {

QApplication* application = nullptr;

// The application goes when the tests are done, before the program's exit: destroyed as a static
// it would outlive the input devices that QTest registers and crash.
class ApplicationEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    delete application;
    // Left dangling, the pointer would make a later app() return the deleted application.
    application = nullptr;
  }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace

QApplication& app() {
  // QApplication keeps references to these arguments, so they must live as long as it does.
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  if (!application) application = new QApplication(argc, argv);
  return *application;
}

void Ui::SetUp() {
  app();
  simtest::setUpMap(g);
  g.ctl = &ctl;
  g.draw = &draw;
  g.sound = &sound;
  ctl.addTimer("Timer1", &timer1);
  form = std::make_unique<Form>();
  form->resize(ops.width, ops.height);
  pi = std::make_unique<PlayerInterface>(form.get(), g, ctl, ops, sheets);
  form->pi = pi.get();
  g.panels = pi.get();
  calcbonuses(g);
  form->show();
  form->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  setRunning(false);
  // Comes last, so that a test does not see entries logged during set-up.
  log.clear();
}

void Ui::TearDown() {
  // The raw pointers are cleared before the interface goes, and it goes before the form it was
  // built on.
  form->pi = nullptr;
  g.panels = nullptr;
  pi.reset();
  form.reset();
}

void Ui::click(const char* name, int index) {
  QWidget* w = widget(name, index);
  ASSERT_NE(w, nullptr) << name;
  ASSERT_TRUE(w->isVisible()) << name << " is not on screen";
  QTest::mouseClick(w, Qt::LeftButton);
}

void Ui::key(QWidget* w, int qtKey) {
  w->setFocus();
  QTest::keyClick(w, static_cast<Qt::Key>(qtKey));
}

QStringList Ui::lines(const char* box) const {
  auto* b = qobject_cast<PictureBox*>(widget(box));
  return b ? b->lines() : QStringList();
}

std::vector<std::string> Ui::sounds() const {
  std::vector<std::string> out;
  for (const auto& c : log) {
    // "sound beep" gives "beep": without a second space find returns npos, and substr then runs to
    // the end.
    if (c.rfind("sound ", 0) == 0) out.push_back(c.substr(6, c.find(' ', 6) - 6));
  }
  return out;
}

void Ui::placeUnit(int n, int fate) {
  if (fate >= 0) {
    pickmeahero(g, n, fate);
    calcbonuses(g);
  } else {
    pickmeadulm(g, n);
  }
  pressNode(n);
}

void Ui::placeBonusHeroes() {
  // Tavik, Brell, Merrowitz, Fenn, Oradel, Rook, Morvath.
  const int fates[] = {0, 1, 3, 5, 6, 10, 12};
  int node = 110;
  for (int fate : fates) pickmeahero(g, node++, fate);
  calcbonuses(g);
}

void Ui::pressNode(int n) {
  // From map to window position: x 1700 with viewx 400 is pressed at 1300.
  pi->mouseDown(g.st.unitx[n] - g.st.viewstate.viewx, g.st.unity[n] - g.st.viewstate.viewy);
}

void Ui::pressWall(int w) {
  const auto& b = wallboxes[w];
  pi->mouseDown((b.x0 + b.x1) / 2.0 - g.st.viewstate.viewx,
                (b.y0 + b.y1) / 2.0 - g.st.viewstate.viewy);
}

void Ui::arm(int n, int hand, int kind) {
  GameState& s = g.st;
  const int rec = gunRecord(n, hand);
  s.guntype[rec] = 0;
  givegun(g, n, kind, hand);
}

}  // namespace vh::uitest
