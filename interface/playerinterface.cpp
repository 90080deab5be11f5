// Placeholder until the panels are built: creates the named controls the rules touch, bare, so the
// main window runs.
#include "interface/playerinterface.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace vh {

PlayerInterface::PlayerInterface(QWidget* form1, Game& game, WidgetControls& controls, WindowOps& ops)
    : form1_(form1), g_(game), ctl_(controls), ops_(ops) {
  auto frame = [&](const char* name, int index = -1) {
    auto* w = new QWidget(form1_);
    w->hide();
    ctl_.add(name, w, index);
    return w;
  };
  for (const char* p : {"Picture1", "Picture5", "Picture6", "Picture11", "Picture12", "Frame1",
                        "Frame3", "Frame4", "Frame5"})
    frame(p);
  menu_ = frame("Picture14");
  for (const char* l : {"Label2", "Label4", "Label5", "Label7"}) {
    auto* label = new QLabel(form1_);
    ctl_.add(l, label);
  }
  for (int i = 2; i <= 37; ++i) {
    if (i == 28) continue;
    auto* b = new QPushButton(form1_);
    b->hide();
    ctl_.add("Command" + std::to_string(i), b);
  }
  for (int h = 0; h <= 20; ++h) {
    auto* b = new QPushButton(form1_);
    b->hide();
    ctl_.add("Command28", b, h);
  }
  ctl_.add("Check1", new QCheckBox(menu_));
}

PlayerInterface::~PlayerInterface() = default;

void PlayerInterface::mouseDown(double, double) {}
void PlayerInterface::keyDown(int) {}
QWidget* PlayerInterface::menuPanel() const { return menu_; }
void PlayerInterface::dopicture3() {}
void PlayerInterface::dopicture4() {}
void PlayerInterface::dopicture8() {}
void PlayerInterface::dopicture13() {}

}  // namespace vh
