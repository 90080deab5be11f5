// Where every control of the side panels, the menu and the money panel stands, and how it starts:
// the places, sizes and first states written out here, so that a control moved, resized, put in
// the wrong frame or left in the wrong state shows by its name.
#include <QCheckBox>
#include <QLineEdit>
#include <optional>

#include "tests/interface/fixture.h"

namespace vh::uitest {
namespace {

struct Place {
  const char* name;
  const char* parent;  // nullptr: the main window itself
  std::optional<QRect> at;
  std::optional<QSize> size;  // where only the size is fixed
  bool shown;
  std::optional<bool> enabled;  // empty where nothing fixes it
};

constexpr const char* kForm = nullptr;

TEST_F(Ui, EveryControlStartsInItsPlaceAndState) {
  const Place table[] = {
      // The money panel and the MENU button.
      {"Command37", kForm, QRect(0, 0, 57, 23), {}, true, true},
      // The five side panels share one corner.
      {"Picture1", kForm, QRect(24, 80, 161, 409), {}, false, true},
      {"Picture5", kForm, QRect(24, 80, 161, 169), {}, false, true},
      {"Picture6", kForm, QRect(24, 80, 161, 217), {}, false, true},
      {"Picture11", kForm, QRect(24, 80, 473, 409), {}, false, true},
      {"Picture12", kForm, QRect(24, 80, 161, 169), {}, false, true},
      // The unit panel.
      {"Picture2", "Picture1", QRect(10, 8, 50, 50), {}, true, true},
      {"Label1", "Picture1", QRect(56, 8, 105, 17), {}, true, true},
      {"Label6", "Picture1", QRect(60, 24, 97, 41), {}, true, true},
      {"Frame1", "Picture1", QRect(8, 64, 145, 153), {}, false, true},
      {"Frame3", "Picture1", QRect(8, 216, 145, 153), {}, false, true},
      {"Frame4", "Picture1", QRect(8, 64, 145, 153), {}, false, true},
      {"Frame5", "Picture1", QRect(8, 216, 145, 153), {}, false, true},
      {"Command2", "Frame1", QRect(8, 32, 129, 25), {}, true, false},
      {"Command3", "Frame1", QRect(8, 56, 129, 25), {}, true, false},
      {"Command4", "Frame1", QRect(8, 80, 129, 25), {}, true, false},
      {"Command19", "Frame1", QRect(8, 104, 129, 25), {}, true, false},
      {"Command7", "Frame3", QRect(8, 32, 129, 25), {}, true, false},
      {"Command6", "Frame3", QRect(8, 56, 129, 25), {}, true, false},
      {"Command5", "Frame3", QRect(8, 80, 129, 25), {}, true, false},
      {"Command26", "Frame3", QRect(8, 104, 129, 25), {}, true, false},
      {"Picture3", "Frame4", QRect(8, 24, 129, 49), {}, true, true},
      {"Picture4", "Frame5", QRect(8, 24, 129, 49), {}, true, true},
      {"Command8", "Frame4", QRect(8, 80, 65, 25), {}, true, true},
      {"Command12", "Frame5", QRect(8, 80, 65, 25), {}, true, true},
      {"Command9", "Frame4", QRect(72, 80, 65, 25), {}, false, true},
      {"Command11", "Frame5", QRect(72, 80, 65, 25), {}, false, true},
      {"Command17", "Frame4", QRect(8, 112, 129, 17), {}, true, false},
      {"Command15", "Frame5", QRect(8, 112, 129, 17), {}, true, false},
      {"Command18", "Frame4", QRect(8, 128, 129, 17), {}, true, false},
      {"Command16", "Frame5", QRect(8, 128, 129, 17), {}, true, false},
      {"Command10", "Picture1", QRect(8, 376, 89, 21), {}, true, false},
      {"Command1", "Picture1", QRect(104, 376, 49, 21), {}, true, true},
      // The buy panel.
      {"Command13", "Picture5", {}, {}, true, false},
      {"Command27", "Picture5", {}, {}, true, false},
      {"Command20", "Picture5", {}, {}, true, false},
      {"Command25", "Picture5", {}, {}, true, false},
      {"Command14", "Picture5", {}, {}, true, true},
      // The trap panel.
      {"Picture7", "Picture6", QRect(24, 8, 110, 50), {}, true, true},
      {"Frame8", "Picture6", QRect(8, 64, 145, 113), {}, true, true},
      {"Picture8", "Frame8", QRect(8, 24, 129, 41), {}, true, true},
      {"Command23", "Frame8", QRect(8, 72, 129, 17), {}, true, false},
      {"Command24", "Frame8", QRect(8, 88, 129, 17), {}, true, false},
      {"Command21", "Picture6", QRect(8, 184, 89, 21), {}, true, true},
      {"Command22", "Picture6", QRect(104, 184, 49, 21), {}, true, true},
      // The wall panel.
      {"Picture13", "Picture12", {}, QSize(145, 57), true, true},
      {"Command29", "Picture12", {}, {}, true, {}},
      {"Command30", "Picture12", {}, {}, true, {}},
      {"Command31", "Picture12", {}, {}, true, {}},
      {"Command32", "Picture12", {}, {}, true, {}},
      // The in-game menu.
      {"Picture14", kForm, {}, QSize(161, 297), false, true},
      {"Picture15", "Picture14", {}, {}, true, true},
      {"Label8", "Picture14", {}, {}, true, true},
      {"Text1", "Picture14", {}, {}, false, true},
      {"Command33", "Picture14", {}, {}, true, true},
      {"Command34", "Picture14", {}, {}, true, true},
      {"Command35", "Picture14", {}, {}, true, true},
      {"Check1", "Picture14", {}, {}, true, true},
      {"Command36", "Picture14", {}, {}, true, true},
  };
  for (const Place& p : table) {
    SCOPED_TRACE(p.name);
    QWidget* w = widget(p.name);
    ASSERT_NE(w, nullptr);
    QWidget* parent = w->parentWidget();
    ASSERT_NE(parent, nullptr);
    if (p.parent) {
      EXPECT_EQ(parent->objectName().toStdString(), p.parent);
    } else {
      EXPECT_EQ(parent, form.get());
    }
    if (p.at) {
      EXPECT_EQ(w->geometry(), *p.at);
    }
    if (p.size) {
      EXPECT_EQ(w->size(), *p.size);
    }
    EXPECT_EQ(!w->isHidden(), p.shown);
    if (p.enabled) {
      EXPECT_EQ(w->isEnabled(), *p.enabled);
    }
  }
  // Each hero button starts disabled; their places are the hero panel's own test.
  for (int n = 0; n <= 20; ++n) EXPECT_FALSE(enabled("Command28", n)) << n;
  auto* music = qobject_cast<QCheckBox*>(widget("Check1"));
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isChecked());
  auto* cheat = qobject_cast<QLineEdit*>(widget("Text1"));
  ASSERT_NE(cheat, nullptr);
  EXPECT_EQ(cheat->text().toStdString(), "ENTER CHEAT");
  EXPECT_EQ(cheat->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

}  // namespace
}  // namespace vh::uitest
