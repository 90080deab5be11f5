// What the panels show and what their buttons do, rebuilt from the game state every time. Every
// purchase, sale and upgrade checks at click time (and again after its confirmation) that the money
// still covers what it charges and that the node, hand or wall still holds what the panel showed;
// a panel can stay open while the game changes under it. When the check fails nothing changes and
// the panel is rebuilt.
#include <QLineEdit>
#include <QPushButton>
#include <Qt>

#include "interface/hittest.h"
#include "interface/picturebox.h"
#include "interface/playerinterface.h"
#include "platform/qt/dialogs.h"
#include "rendering/qt/pictures.h"
#include "rendering/view.h"
#include "simulation/guns.h"
#include "simulation/heroes.h"
#include "simulation/maptables.h"
#include "simulation/prices.h"
#include "simulation/units.h"
#include "state/numbers.h"

namespace vh {

namespace {

// Timer1's interval while the game runs. An interval of 0 stands for a paused game, which is how
// running(), resume() and the P key tell the two apart.
constexpr int kRunningInterval = 50;
// Map pixels the view moves for one arrow press, before it is clamped to the view limits.
constexpr int kScrollStep = 50;

// Picture1 is the unit panel, Picture5 the buy panel, Picture6 the trap panel, Picture11 the hero
// panel and Picture12 the wall panel.
constexpr const char* kSidePanels[] = {"Picture1", "Picture5", "Picture6", "Picture11",
                                       "Picture12"};

std::string text(double x) {
  return numberText(x);
}

// How the buy buttons name each kind.
std::string buyName(int kind) {
  switch (kind) {
    case kMp5:
      return "MP5";
    case kPulse:
      return "Pulse rifle";
    case kMinigun:
      return "Mini-gun";
    case kSniper:
      return "Sniper";
    case kShotgun:
      return "Shotgun";
    default:
      return {};
  }
}

// False as well when gunKind has no entry for the kind, so gunKind(kind) may be dereferenced after
// a true result.
bool handHolds(int hand, int kind) {
  const GunKind* k = gunKind(kind);
  return k && (hand == kLeftHand ? k->left : k->right);
}

// Nodes above the full shop take only a dulm and the Sniper.
bool offeredOn(int node, int kind) {
  return kind == kSniper || node <= kLastFullShopNode;
}

// The length is passed along because a string_view need not end in a zero byte.
QString qs(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

// ---- Helpers ------------------------------------------------------------------------------------

bool PlayerInterface::running() const {
  return ctl_.interval("Timer1") > 0;
}

// Acts only on a paused game: a running one gets neither a beep nor a new interval, so closeMenu
// and buyHero can call this without asking first.
void PlayerInterface::resume() {
  if (ctl_.interval("Timer1") == 0) {
    ctl_.setVisible("Label7", false);
    playsound(g_, "beep");
    ctl_.setInterval("Timer1", kRunningInterval);
  }
}

// Range-checks the stored selection. 0 stands for no node, and callers must rule it out before
// they use the result as an index into the node arrays.
int PlayerInterface::selectedNode() const {
  const int n = g_.st.viewstate.selnode;
  return n >= 1 && n <= kNodes ? n : 0;
}

// The same range check for walls; payForWall and sellWall stop on 0.
int PlayerInterface::selectedWall() const {
  const int w = g_.st.viewstate.selwall;
  return w >= 1 && w <= kWalls ? w : 0;
}

// Turns a node's hand into its index in the gun tables (guntype, gunmode, gunammo and the others).
// A number that isGunRecord rejects becomes 0. Callers index with the result untested, so entry 0
// has to exist in each of those tables.
int PlayerInterface::handRecord(int node, int hand) const {
  const int rec = hand == kLeftHand ? g_.st.leftgun[node] : g_.st.rightgun[node];
  return isGunRecord(rec) ? rec : 0;
}

// Rounds only the text shown, to two places; the stored money keeps its full value, and the price
// checks use that.
void PlayerInterface::showMoney() {
  ctl_.setCaption("Label2", "$ " + text(roundHalfEven(g_.st.money, 2)));
}

// The panels copy their small pictures straight from the drawing's sheets: a decoded copy of a
// whole sheet per picture would cost megabytes for a 50 x 50 cell. Null for a number that names no
// sheet, so a damaged unitsheet shows a black portrait.
QImage PlayerInterface::sheet(int n) const {
  if (n < 0 || n >= kSheetCount) return {};
  return asImage(sheets_[static_cast<std::size_t>(n)]);
}

// ---- Play field ---------------------------------------------------------------------------------

void PlayerInterface::mouseDown(double x, double y) {
  // While the in-game menu (Picture14) is open the play field takes no presses.
  if (ctl_.visible("Picture14")) return;
  // Needed for the wall panel above all, since selectedbox5 hides no other panel. It also means
  // that a press on nothing closes whatever panel was open.
  for (const char* p : kSidePanels) ctl_.setVisible(p, false);
  if (const int n = nodeAt(g_.st, x, y)) {
    g_.st.viewstate.selnode = n;
    selectedbox();
    return;
  }
  // wallAt wants map pixels, so the view is added here, while nodeAt takes the window point as it
  // is. With the view at (1220, 300), a press at (400, 120) is map point (1620, 420), which lies
  // in the box of wall 3.
  if (const int w = wallAt(x + g_.st.viewstate.viewx, y + g_.st.viewstate.viewy)) {
    g_.st.viewstate.selwall = w;
    selectedbox5();
    return;
  }
  playsound(g_, "beep");
}

void PlayerInterface::keyDown(int qtKey) {
  // This stops P as well, so the game cannot be resumed underneath the open menu.
  if (ctl_.visible("Picture14")) return;
  auto& v = g_.st.viewstate;
  if (qtKey == Qt::Key_P) {
    if (ctl_.interval("Timer1") == 0) {
      resume();
    } else if (ctl_.interval("Timer1") > 0) {
      ctl_.setVisible("Label7", true);
      playsound(g_, "beep");
      ctl_.setInterval("Timer1", 0);
    }
    return;
  }
  // An arrow at its limit does nothing at all; on an axis where the window is larger than the map
  // both limits are the one fixed place, so neither of its arrows moves or redraws.
  const ViewLimits lim = viewLimits(ops_.innerWidth(), ops_.innerHeight());
  switch (qtKey) {
    case Qt::Key_Left:
      if (v.viewx == lim.x.lo) return;
      v.viewx = truncate(v.viewx - kScrollStep);
      break;
    case Qt::Key_Up:
      if (v.viewy == lim.y.lo) return;
      v.viewy = truncate(v.viewy - kScrollStep);
      break;
    case Qt::Key_Right:
      if (v.viewx == lim.x.hi) return;
      v.viewx = truncate(v.viewx + kScrollStep);
      break;
    case Qt::Key_Down:
      if (v.viewy == lim.y.hi) return;
      v.viewy = truncate(v.viewy + kScrollStep);
      break;
    // Any other key scrolls nothing but still goes on to the clamp and the redraw below.
    default:
      break;
  }
  // Cuts a step that overshoots back to the limit. With a low limit of 0 and viewx at 20, Left
  // gives -30, which becomes 0; the next Left then meets the equality test above and returns.
  v.viewx = lim.x.clamp(v.viewx);
  v.viewy = lim.y.clamp(v.viewy);
  // The back buffer is refilled for the moved view before drawscreen redraws from the new
  // position.
  ops_.copyViewToBackBuffer();
  if (g_.draw) g_.draw->drawscreen();
}

// ---- Unit panel ---------------------------------------------------------------------------------

std::string PlayerInterface::herophrase(int selected) const {
  // Empty for a number out of range, for a plain dulm and for a name that is no hero's, so that
  // Label6 loses the previous unit's perk text instead of keeping it.
  if (selected < 0 || selected > kNodes) return {};
  const std::string& name = g_.st.unitname[selected];
  if (name == kDulm) return {};
  const int h = heroNumber(name);
  return h >= 0 ? std::string(heroes[h].perk) : std::string();
}

// Picks the panel for whatever stands on the selected node: an empty node goes to selectedbox2, a
// trap to selectedbox3, and a unit is shown here. The purchase and upgrade handlers for nodes come
// back to it after success and after a failed check alike, so the panel is rebuilt from the state
// as it then stands.
void PlayerInterface::selectedbox() {
  const int sel = selectedNode();
  if (!sel) return;
  const GameState& s = g_.st;
  const HeroBonuses& b = s.herobonuses;
  const std::string& name = s.unitname[sel];
  if (isEmptyNode(name)) {
    selectedbox2();
    return;
  }
  if (isTrapName(name)) {
    selectedbox3();
    return;
  }
  for (const char* p : {"Picture5", "Picture6", "Picture12", "Picture11"}) {
    if (ctl_.visible(p)) ctl_.setVisible(p, false);
  }
  showMoney();
  if (auto* portrait = qobject_cast<PictureBox*>(ctl_.widget("Picture2"))) {
    portrait->cls();
    // The portrait is the 50 x 50 cell at the top left of the unit's own sheet.
    portrait->copyFrom(sheet(s.unitsheet[sel]), QRect(0, 0, 50, 50), QPoint(0, 0));
  }
  ctl_.setCaption("Label1", "[" + name + "]");
  ctl_.setCaption("Label6", herophrase(sel));

  // Indexed by the hand's number h.e, so kLeftHand and kRightHand must stay 0 and 1. Both kinds
  // are needed before either frame is filled, because Command10 depends on the two together.
  int kinds[2] = {0, 0};
  for (const Hand& h : hands) kinds[h.e] = s.guntype[handRecord(sel, h.e)];

  for (const Hand& h : hands) {
    if (kinds[h.e] != kNoGun) continue;
    for (const auto& buy : h.buy) {
      const double p = gunPrice(b, buy.kind);
      ctl_.setCaption(buy.button, "Buy " + buyName(buy.kind) + " ($" + text(p) + ")");
      // Enabled by the same money and node tests that buyGun repeats when the button is pressed.
      ctl_.setEnabled(buy.button, s.money >= p && offeredOn(sel, buy.kind));
    }
    ctl_.setVisible(h.frameEmpty, true);
    ctl_.setVisible(h.frameArmed, false);
  }
  // Both hands have to be empty, the condition that sellUnit tests as well.
  ctl_.setEnabled("Command10", kinds[kLeftHand] == kNoGun && kinds[kRightHand] == kNoGun);

  // Left hand first, as the panel reads top to bottom.
  for (const Hand* h : {&hands[kLeftHand], &hands[kRightHand]}) {
    const int kind = kinds[h->e];
    if (kind == kNoGun) continue;
    ctl_.setVisible(h->frameArmed, true);
    ctl_.setVisible(h->frameEmpty, false);
    // A kind this hand cannot hold keeps whatever the frame showed before.
    if (!handHolds(h->e, kind)) continue;
    const int rec = handRecord(sel, h->e);
    const std::string side = h->e == kLeftHand ? "Left hand: " : "Right hand: ";
    ctl_.setCaption(h->frameArmed, side + std::string(gunKind(kind)->name));
    printGun(h->e);
    // The refund is worked out from gunvalue, to which upgradeGun adds with each upgrade.
    ctl_.setCaption(h->sale, "Sell ($" + text(gunRefund(s.gunvalue[rec])) + ")");
    // Only the pulse rifle can switch modes. The caption names the mode a press would change to,
    // not the one in use: a gun set to kSingleShot shows "[Burst]".
    ctl_.setVisible(h->modeToggle, kind == kPulse);
    if (kind == kPulse)
      ctl_.setCaption(h->modeToggle, s.gunmode[rec] == kSingleShot ? "[Burst]" : "[Single]");
    // The result is dereferenced untested, so each kind that handHolds accepts needs its entry in
    // gunUpgrades. Keep this in mind when adding a kind.
    const GunUpgrades up = *gunUpgrades(b, kind);
    ctl_.setCaption(h->ammoUpgrade,
                    "+" + text(up.ammoAmount) + " ammo ($" + text(up.ammoPrice) + ")");
    ctl_.setEnabled(h->ammoUpgrade, s.money >= up.ammoPrice);
    ctl_.setCaption(h->damageUpgrade,
                    "+" + text(up.damageAmount) + " damage ($" + text(up.damagePrice) + ")");
    ctl_.setEnabled(h->damageUpgrade, s.money >= up.damagePrice);
  }
  // Shown last, so the panel appears with its captions and buttons already set.
  ctl_.setVisible("Picture1", true);
}

// Rewrites one hand's info box from its gun record. selectedbox uses it while building the panel;
// dopicture3 and dopicture4 use it to refresh the changing figures without rebuilding everything
// else.
void PlayerInterface::printGun(int hand) {
  const int sel = selectedNode();
  if (!sel) return;
  const int rec = handRecord(sel, hand);
  const GameState& s = g_.st;
  const int kind = s.guntype[rec];
  // Returning before cls() leaves the old text in the box when the hand cannot hold this kind.
  if (!handHolds(hand, kind)) return;
  auto* box = qobject_cast<PictureBox*>(ctl_.widget(hands[hand].infoBox));
  if (!box) return;
  box->cls();
  // A shotgun is described as single-shot whatever its gunmode holds.
  box->print(qs(firemodeText(kind == kShotgun ? kSingleShot : s.gunmode[rec])));
  // With an ammunition bonus the rounds can fall below 0 during a reload: it still reloads.
  if (s.gunammo[rec] > 0) {
    box->print(qs("- " + text(intPart(s.gunammo[rec])) + "/" + text(intPart(s.gunclip[rec])) +
                  " bullets in gun"));
  } else {
    box->print(QStringLiteral("- RELOADING..."));
  }
  const double d = s.gundamage[rec];
  // In single-shot mode the pulse rifle shows a second figure, half of the first: a damage of 8 is
  // printed as 8+4.
  if (kind == kPulse && s.gunmode[rec] == kSingleShot) {
    box->print(qs("- Bullet damage: [" + text(d) + "+" + text(d / 2) + "]"));
  } else {
    box->print(qs("- Bullet damage: [ " + text(d) + " ]"));
  }
}

void PlayerInterface::dopicture3() {
  printGun(kLeftHand);
}
void PlayerInterface::dopicture4() {
  printGun(kRightHand);
}

// ---- Unit panel: purchases, sales, upgrades -----------------------------------------------------

void PlayerInterface::buyGun(int hand, int kind) {
  const int sel = selectedNode();
  if (!sel) return;
  GameState& s = g_.st;
  const double price = gunPrice(s.herobonuses, kind);
  const int rec = handRecord(sel, hand);
  // The hand must still be empty, or the new gun would take the place of one that was never
  // refunded. Writing the money test as a negated >= also refuses a price that is not a number,
  // which a plain < would let through.
  if (!isUnitName(s.unitname[sel]) || s.guntype[rec] != kNoGun || !offeredOn(sel, kind) ||
      !(s.money >= price)) {
    selectedbox();
    return;
  }
  s.money -= price;
  givegun(g_, sel, kind, hand);
  selectedbox();
}

void PlayerInterface::upgradeAmmo(int hand) {
  upgradeGun(hand, false);
}

void PlayerInterface::upgradeDamage(int hand) {
  upgradeGun(hand, true);
}

// Both upgrades share one path: check the unit and the gun, check the money, charge, then change
// the record. Nothing is written before the last check has passed.
void PlayerInterface::upgradeGun(int hand, bool damage) {
  const int sel = selectedNode();
  if (!sel) return;
  GameState& s = g_.st;
  const int rec = handRecord(sel, hand);
  const int kind = s.guntype[rec];
  // Fetched from the present bonuses and not from the captions, so the price charged is the one
  // that holds at the click.
  const auto up = gunUpgrades(s.herobonuses, kind);
  if (!isUnitName(s.unitname[sel]) || !handHolds(hand, kind) || !up) {
    selectedbox();
    return;
  }
  const double price = damage ? up->damagePrice : up->ammoPrice;
  if (!(s.money >= price)) {
    selectedbox();
    return;
  }
  s.money -= price;
  if (damage) {
    s.gundamage[rec] += up->damageAmount;
    // A damage upgrade adds its full price to the gun's value, while an ammunition upgrade adds a
    // separate ammoValue. The later refund is based on this sum.
    s.gunvalue[rec] += up->damagePrice;
    playsound(g_, "beep");
  } else {
    // The clip and the rounds in it grow by the same amount, so the new rounds can be fired
    // without a reload: 12 of 30 with an upgrade of 10 becomes 22 of 40.
    s.gunclip[rec] += up->ammoAmount;
    s.gunammo[rec] += up->ammoAmount;
    s.gunvalue[rec] += up->ammoValue;
    playsound(g_, "reload");
  }
  selectedbox();
}

void PlayerInterface::toggleMode(int hand) {
  const int sel = selectedNode();
  if (!sel) return;
  GameState& s = g_.st;
  const int rec = handRecord(sel, hand);
  // Switching is free. A mode other than kSingleShot, whatever it is, turns into kSingleShot.
  if (isUnitName(s.unitname[sel]) && s.guntype[rec] == kPulse)
    s.gunmode[rec] = s.gunmode[rec] == kSingleShot ? kBurst : kSingleShot;
  selectedbox();
}

void PlayerInterface::sellGun(int hand) {
  const int sel = selectedNode();
  if (!sel) return;
  GameState& s = g_.st;
  const int rec = handRecord(sel, hand);
  // A unit that a zombie overran leaves its gun records armed: there is nothing left to sell.
  const auto armed = [&] { return isUnitName(s.unitname[sel]) && s.guntype[rec] != kNoGun; };
  if (!armed()) {
    selectedbox();
    return;
  }
  if (!ops_.dialogs().confirm(QStringLiteral("Sell weapon"), QStringLiteral("Are you sure?")))
    return;
  // The selection is compared as well as the gun, because sel was read before the question;
  // otherwise the sale could hit a node that the panel no longer shows.
  if (selectedNode() != sel || !armed()) {
    selectedbox();
    return;
  }
  s.money += gunRefund(s.gunvalue[rec]);
  // Setting the kind to kNoGun is what empties the hand. The damage, rounds and value stay in the
  // record, but the unit panel no longer reads them.
  s.guntype[rec] = kNoGun;
  ctl_.setVisible(hands[hand].frameArmed, false);
  ctl_.setVisible(hands[hand].frameEmpty, true);
  selectedbox();
}

void PlayerInterface::sellUnit() {
  const int sel = selectedNode();
  if (!sel) return;
  GameState& s = g_.st;
  // The guns have to be sold first: the refund below covers the unit alone, so weapons still in
  // its hands would be lost without payment. The test is a lambda because it runs again, on fresh
  // state, after the question.
  const auto unarmed = [&] {
    return isUnitName(s.unitname[sel]) && s.guntype[handRecord(sel, kLeftHand)] == kNoGun &&
           s.guntype[handRecord(sel, kRightHand)] == kNoGun;
  };
  if (!unarmed()) {
    selectedbox();
    return;
  }
  if (!ops_.dialogs().confirm(QStringLiteral("Sell this dulm"), QStringLiteral("Are you sure?")))
    return;
  if (selectedNode() != sel || !unarmed()) {
    selectedbox();
    return;
  }
  s.money += unitRefund(s.herobonuses);
  // Clearing the name frees the node, and the selectedbox call at the end then opens the buy panel
  // for it.
  s.unitname[sel].clear();
  if (g_.draw) g_.draw->eracedulm(sel);
  // The prices without the sold hero's perk first, so the buy panel enables by what it shows.
  calcbonuses(g_);
  selectedbox();
}

// ---- Trap panel ---------------------------------------------------------------------------------

void PlayerInterface::selectedbox3() {
  const int sel = selectedNode();
  if (!sel) return;
  const GameState& s = g_.st;
  const auto trap = trapKind(s.unitname[sel]);
  ctl_.setVisible("Picture1", false);
  ctl_.setVisible("Picture5", false);
  if (auto* pic = qobject_cast<PictureBox*>(ctl_.widget("Picture7"))) {
    pic->cls();
    // Both trap pictures are cut from sheet 22, Moltov from its top left corner and Caltrops from
    // 200 pixels down. An empty trap equals neither value, so the box then stays blank.
    if (trap == Trap::Moltov) pic->copyFrom(sheet(22), QRect(0, 0, 110, 50), QPoint(0, 0));
    if (trap == Trap::Caltrops) pic->copyFrom(sheet(22), QRect(0, 200, 75, 50), QPoint(30, 0));
  }
  ctl_.setVisible("Picture6", true);
  showMoney();
  // The captions and buttons need a known trap, since the amounts are looked up by its kind.
  if (trap) {
    const HeroBonuses& b = s.herobonuses;
    const bool moltov = *trap == Trap::Moltov;
    const double sp = trapStrengthUpgradePrice(b);
    const double cp = trapChargeUpgradePrice(b);
    ctl_.setCaption("Command23", "+" + text(trapStrengthUpgradeAmount(b, *trap)) +
                                     (moltov ? " damage ($" : " crippling ($") + text(sp) + ")");
    ctl_.setCaption("Command24", "+" + text(trapChargeUpgradeAmount(b, *trap)) +
                                     (moltov ? " fuel ($" : " caltrops ($") + text(cp) + ")");
    ctl_.setEnabled("Command23", s.money >= sp);
    ctl_.setEnabled("Command24", s.money >= cp);
  }
  dopicture8();
}

// Refreshes only the trap's figures and its sale caption, and checks the selection itself so that
// it can be called alone. A trap keeps its numbers in the gun record of the left hand: gundamage
// is its strength and gunammo the charge it has left.
void PlayerInterface::dopicture8() {
  const int sel = selectedNode();
  if (!sel) return;
  const GameState& s = g_.st;
  const auto trap = trapKind(s.unitname[sel]);
  if (!trap) return;
  const int rec = handRecord(sel, kLeftHand);
  auto* box = qobject_cast<PictureBox*>(ctl_.widget("Picture8"));
  if (!box) return;
  box->cls();
  if (*trap == Trap::Moltov) {
    box->print(qs("- Burn damage: [ " + text(s.gundamage[rec]) + " ]"));
    box->print(qs("- Fuel to affect: " + text(s.gunammo[rec])));
  } else {
    box->print(qs("- Crippling: [ " + text(s.gundamage[rec]) + " ]"));
    box->print(qs("- Caltrops: " + text(s.gunammo[rec])));
  }
  // The refund depends on the charge left, so this caption is rewritten together with the figures
  // and not with the upgrade captions in selectedbox3.
  ctl_.setCaption("Command21", "Sell for $" + text(trapRefund(*trap, s.gunammo[rec])));
}

void PlayerInterface::upgradeTrapStrength() {
  const int sel = selectedNode();
  if (!sel) return;
  GameState& s = g_.st;
  const auto trap = trapKind(s.unitname[sel]);
  const double price = trapStrengthUpgradePrice(s.herobonuses);
  // Without a trap or enough money nothing changes. selectedbox follows in both cases and opens
  // another panel if the trap is gone.
  if (trap && s.money >= price) {
    s.money -= price;
    s.gundamage[handRecord(sel, kLeftHand)] += trapStrengthUpgradeAmount(s.herobonuses, *trap);
    playsound(g_, "beep");
  }
  selectedbox();
}

void PlayerInterface::upgradeTrapCharge() {
  const int sel = selectedNode();
  if (!sel) return;
  GameState& s = g_.st;
  const auto trap = trapKind(s.unitname[sel]);
  const double price = trapChargeUpgradePrice(s.herobonuses);
  if (trap && s.money >= price) {
    s.money -= price;
    // Only gunammo grows here; gunclip keeps the charge that buyTrap gave the trap.
    s.gunammo[handRecord(sel, kLeftHand)] += trapChargeUpgradeAmount(s.herobonuses, *trap);
    playsound(g_, *trap == Trap::Moltov ? "moltov" : "caltrops");
  }
  selectedbox();
}

// ---- Buy panel and hero panel -------------------------------------------------------------------

void PlayerInterface::selectedbox2() {
  const int sel = selectedNode();
  const GameState& s = g_.st;
  const HeroBonuses& b = s.herobonuses;
  ctl_.setVisible("Picture1", false);
  ctl_.setVisible("Picture5", true);
  for (const char* p : {"Picture6", "Picture12", "Picture11"}) ctl_.setVisible(p, false);
  showMoney();
  // Beyond the last full-shop node only Command13, the dulm, can be enabled; buyTrap and buyHero
  // refuse such nodes too.
  const bool full = sel <= kLastFullShopNode;
  ctl_.setEnabled("Command13", s.money >= dulmPrice(b));
  ctl_.setEnabled("Command20", full && s.money >= trapPrice(b));
  ctl_.setEnabled("Command25", full && s.money >= trapPrice(b));
  ctl_.setEnabled("Command27", full && s.money >= heroPrice(b));
  playsound(g_, "beep");
}

void PlayerInterface::selectedbox4() {
  // Enables all 21 buttons first, then turns off those whose hero is on the map. Without the first
  // pass a hero who has left the map could not be bought again. The button's index is the hero's
  // number.
  for (int h = 0; h <= 20; ++h) ctl_.setEnabled("Command28", true, h);
  for (int n = 1; n <= kNodes; ++n) {
    const int h = heroNumber(g_.st.unitname[n]);
    if (h >= 0) ctl_.setEnabled("Command28", false, h);
  }
}

void PlayerInterface::openHeroPanel() {
  for (const char* p : {"Picture1", "Picture6", "Picture5", "Picture12", "Picture11"})
    ctl_.setVisible(p, false);
  selectedbox4();
  ctl_.setVisible("Picture11", true);
  // The game stands still while the player chooses, and buyHero sets it going again through
  // resume().
  if (running()) {
    ctl_.setVisible("Label7", true);
    ctl_.setInterval("Timer1", 0);
  }
  playsound(g_, "beep");
}

void PlayerInterface::buyDulm() {
  const int sel = selectedNode();
  if (!sel) return;
  GameState& s = g_.st;
  const double price = dulmPrice(s.herobonuses);
  // The node must still be empty, or the dulm would be put on top of the unit standing there.
  if (!isEmptyNode(s.unitname[sel]) || !(s.money >= price)) {
    selectedbox();
    return;
  }
  s.money -= price;
  pickmeadulm(g_, sel);
  selectedbox();
}

void PlayerInterface::buyHero(int fate) {
  const int sel = selectedNode();
  if (!sel || fate < 0 || fate > 20) return;
  GameState& s = g_.st;
  const double price = heroPrice(s.herobonuses);
  bool onMap = false;
  // Looks through the nodes again instead of relying on the disabled button, since a hero may
  // stand on the map only once.
  for (int n = 1; n <= kNodes; ++n) onMap = onMap || heroNumber(s.unitname[n]) == fate;
  if (!isEmptyNode(s.unitname[sel]) || sel > kLastFullShopNode || onMap || !(s.money >= price)) {
    // The node's own panel shows what can still be bought there; the game stays as it was.
    selectedbox();
    return;
  }
  s.money -= price;
  pickmeahero(g_, sel, fate);
  // The new perk's prices first, so the panel shows what its buttons will charge.
  calcbonuses(g_);
  selectedbox();
  ctl_.setVisible("Picture11", false);
  // Ends the pause that openHeroPanel made. It also starts a game that the player had paused
  // before opening the panel.
  resume();
}

void PlayerInterface::buyTrap(bool moltov) {
  const int sel = selectedNode();
  if (!sel) return;
  GameState& s = g_.st;
  const HeroBonuses& b = s.herobonuses;
  const double price = trapPrice(b);
  if (!isEmptyNode(s.unitname[sel]) || sel > kLastFullShopNode || !(s.money >= price)) {
    selectedbox();
    return;
  }
  const Trap trap = moltov ? Trap::Moltov : Trap::Caltrops;
  s.money -= price;
  // A trap is placed as a dulm and then renamed. The name alone makes it a trap, because trapKind
  // is given nothing else, and its strength and charge go into the left hand's gun record.
  pickmeadulm(g_, sel);
  s.unitname[sel] = std::string(moltov ? kMoltov : kCaltrops);
  const int rec = handRecord(sel, kLeftHand);
  s.gundamage[rec] = newTrapStrength(b, trap);
  s.gunclip[rec] = newTrapCharge(b, trap);
  s.gunammo[rec] = s.gunclip[rec];
  selectedbox();
  if (moltov) {
    playsound(g_, "moltov");
  } else {
    for (int i = 0; i < 3; ++i) playsound(g_, "noammo3");
  }
}

void PlayerInterface::sellTrap() {
  const int sel = selectedNode();
  if (!sel) return;
  GameState& s = g_.st;
  if (!trapKind(s.unitname[sel])) {
    selectedbox();
    return;
  }
  if (!ops_.dialogs().confirm(QStringLiteral("Sell object"), QStringLiteral("Are you sure?")))
    return;
  // Read again after the question, so that the refund goes by the kind and the charge there at
  // that moment, and a trap that has gone pays nothing.
  const auto trap = trapKind(s.unitname[sel]);
  if (selectedNode() != sel || !trap) {
    selectedbox();
    return;
  }
  s.money += trapRefund(*trap, s.gunammo[handRecord(sel, kLeftHand)]);
  s.unitname[sel].clear();
  if (g_.draw) g_.draw->eracedulm(sel);
  selectedbox();
}

// ---- Wall panel ---------------------------------------------------------------------------------

void PlayerInterface::dopicture13() {
  auto* box = qobject_cast<PictureBox*>(ctl_.widget("Picture13"));
  if (!box) return;
  box->cls();
  box->setPrintPosition(100, 25);
  box->print(qs(text(g_.st.wallhp[selectedWall()])));
}

void PlayerInterface::selectedbox5() {
  const GameState& s = g_.st;
  const double price = wallPrice(s.herobonuses);
  const Whole hp = s.wallhp[selectedWall()];
  dopicture13();
  ctl_.setVisible("Picture12", true);
  ctl_.setCaption("Command29", "Buy wall ($" + text(price) + ")");
  ctl_.setCaption("Command30", "Improve wall 60 pts ($" + text(price) + ")");
  ctl_.setCaption("Command31", "Sell wall ($" + text(wallRefund(hp)) + ")");
  ctl_.setEnabled("Command29", s.money >= price);
  ctl_.setEnabled("Command30", s.money >= price);
  // Buying and improving exclude each other. A wall with 120 points turns Command29 off and leaves
  // Command30 to the money test; a wall at 0 does the reverse.
  if (hp > 0) ctl_.setEnabled("Command29", false);
  if (hp == 0) ctl_.setEnabled("Command30", false);
  playsound(g_, "beep");
}

void PlayerInterface::buildWall() {
  payForWall(false);
}

void PlayerInterface::improveWall() {
  payForWall(true);
}

// Building puts up a missing wall and improving adds to a standing one: both add the same 60.
void PlayerInterface::payForWall(bool standing) {
  const int w = selectedWall();
  if (!w) return;
  GameState& s = g_.st;
  const double price = wallPrice(s.herobonuses);
  // The wall must still be in the state that the pressed button stands for. An improvement takes a
  // wall from 40 to 100 points, but is refused without charge if the wall has fallen to 0 before
  // the press.
  const bool fits = standing ? s.wallhp[w] > 0 : s.wallhp[w] == 0;
  if (!fits || !(s.money >= price)) {
    selectedbox5();
    return;
  }
  s.money -= price;
  s.wallhp[w] += 60;
  selectedbox5();
  // Drawn at once and not left to the next tick, so the change also shows while the game is
  // paused.
  if (g_.draw) g_.draw->drawwallnow(w);
  playsound(g_, "wall");
}

void PlayerInterface::sellWall() {
  const int w = selectedWall();
  if (!w) return;
  if (!ops_.dialogs().confirm(QStringLiteral("Sell wall?"), QStringLiteral("Are you sure?")))
    return;
  GameState& s = g_.st;
  // The refund is for the hit points the wall has now, whatever the caption said.
  s.money += wallRefund(s.wallhp[w]);
  // 0 is the mark of a missing wall, the state in which buildWall accepts a purchase again.
  s.wallhp[w] = 0;
  selectedbox5();
  if (g_.draw) g_.draw->drawwallnow(w);
  playsound(g_, "wall");
}

// ---- In-game menu and cheat box -----------------------------------------------------------------

void PlayerInterface::openMenu() {
  ctl_.setEnabled("Command33", true);
  ctl_.setEnabled("Command36", true);
  ctl_.setVisible("Picture14", true);
  if (menu_) menu_->raise();
  playsound(g_, "beep");
  // Only a running game is paused here, so one that was already paused gives a single beep. The
  // clock stays at 0 until closeMenu.
  if (running()) {
    ctl_.setVisible("Label7", true);
    playsound(g_, "beep");
    ctl_.setInterval("Timer1", 0);
  }
}

void PlayerInterface::closeMenu() {
  ctl_.setVisible("Picture14", false);
  // resume() hides Label7 only when it finds the clock at 0, and the line after it hides the label
  // in any case. A game paused with P before the menu was opened runs on from here too.
  resume();
  ctl_.setVisible("Label7", false);
}

void PlayerInterface::loadFromMenu() {
  if (ops_.dialogs().confirm(QStringLiteral("Quit current game?"),
                             QStringLiteral("Are you sure you wish to leave?")))
    ops_.loadgame();
}

void PlayerInterface::quitFromMenu() {
  if (!ops_.dialogs().confirm(QStringLiteral("Quit current game?"),
                              QStringLiteral("Are you sure?")))
    return;
  // A game left running would go on behind the title window.
  if (running()) {
    ctl_.setVisible("Label7", true);
    ctl_.setInterval("Timer1", 0);
  }
  ops_.quitToTitle();
}

void PlayerInterface::cheatKey(int qtKey) {
  if (qtKey != Qt::Key_C) return;
  auto* box = qobject_cast<QLineEdit*>(ctl_.widget("Text1"));
  if (!box) return;
  // The prompt matches none of the phrases in tryCheat, so entering it unchanged merely hides the
  // box again.
  box->setText(QStringLiteral("ENTER CHEAT"));
  box->show();
  playsound(g_, "moltov");
}

void PlayerInterface::tryCheat() {
  auto* box = qobject_cast<QLineEdit*>(ctl_.widget("Text1"));
  if (!box) return;
  GameState& s = g_.st;
  // Put into upper case first, so "go green" works too, but the whole text must match: a space
  // before or after it makes it fail.
  if (box->text().toUpper() == QStringLiteral("GO GREEN")) {
    s.money += 1000;
    playsound(g_, "beep");
  }
  if (box->text().toUpper() == QStringLiteral("FROG IS BLUE")) {
    // Loops that run from 1 to zombiecount then find nothing, though the zombies' own entries are
    // left as they were.
    s.zombiecount = 0;
    playsound(g_, "beep");
  }
  if (box->text().toUpper() == QStringLiteral("CLOCK RUN ON")) {
    s.wavecountdown = 0;
    playsound(g_, "beep");
  }
  // The box goes away after each try, whether or not a phrase matched.
  box->hide();
}

}  // namespace vh
