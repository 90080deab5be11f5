// A hero button: its caption (surname, a blank line, the perk text) is wrapped to fit the button,
// which a plain push button does not do. The caption stays the button's text.
#pragma once

#include <QPushButton>

namespace vh {

class HeroButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace vh
