// The player interface on the main window: it creates every control of the side panels, the money
// and wave panel, the in-game menu with its cheat box and the MENU button as children of the main
// window, registers each under its name in the shared controls, and handles their events. The main
// window hands it the play field's presses and keys.
#pragma once

#include <QImage>
#include <QObject>
#include <QWidget>
#include <functional>
#include <string>

#include "interface/windowops.h"
#include "platform/qt/widgetcontrols.h"
#include "rendering/sheets.h"
#include "simulation/game.h"
#include "simulation/services.h"

class QPushButton;

namespace vh {

class PictureBox;

class PlayerInterface : public QObject, public Panels {
  Q_OBJECT
 public:
  // `sheets` are the drawing's sprite sheets, which the portraits and trap pictures are copied
  // from; they must outlive the interface.
  PlayerInterface(QWidget* form1, Game& game, WidgetControls& controls, WindowOps& ops,
                  const SheetSet& sheets);
  ~PlayerInterface() override;

  // A mouse press on the play field itself, in window pixels.
  void mouseDown(double x, double y);
  // A key (Qt::Key code) that reached the main window, the MENU button, the money panel or the
  // minimap while it had the focus.
  void keyDown(int qtKey);

  // The in-game menu panel (Picture14), which the main window keeps centred.
  QWidget* menuPanel() const;

  void dopicture3() override;
  void dopicture4() override;
  void dopicture8() override;
  void dopicture13() override;

  // Each panel rebuilt from the game state: the selected node (unit, buy or trap panel), the hero
  // buttons, the selected wall.
  void selectedbox();
  void selectedbox2();
  void selectedbox3();
  void selectedbox4();
  void selectedbox5();
  // The perk text of the unit on node `selected`; empty for a dulm or anything else.
  std::string herophrase(int selected) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void buildUnitPanel();
  void buildBuyPanel();
  void buildTrapPanel();
  void buildHeroPanel();
  void buildWallPanel();
  void buildMenu();
  void buildMoneyPanel();
  void wire();
  void placeMinimapLabels();

  // Shop actions; each checks again what it acts on and what it charges.
  void buyGun(int hand, int kind);
  void upgradeAmmo(int hand);
  void upgradeDamage(int hand);
  void upgradeGun(int hand, bool damage);
  void toggleMode(int hand);
  void sellGun(int hand);
  void sellUnit();
  void buyDulm();
  void buyHero(int fate);
  void buyTrap(bool moltov);
  void sellTrap();
  void upgradeTrapStrength();
  void upgradeTrapCharge();
  void openHeroPanel();
  void buildWall();
  void improveWall();
  void payForWall(bool standing);
  void sellWall();
  void openMenu();
  void closeMenu();
  void loadFromMenu();
  void quitFromMenu();
  void cheatKey(int qtKey);
  void tryCheat();

  void showMoney();
  void printGun(int hand);
  bool running() const;
  void resume();
  int selectedNode() const;
  int selectedWall() const;
  int handRecord(int node, int hand) const;
  void connectClick(const char* name, std::function<void()> handler);
  QImage sheet(int n) const;

  QWidget* form1_;
  Game& g_;
  WidgetControls& ctl_;
  WindowOps& ops_;
  const SheetSet& sheets_;
  QWidget* menu_ = nullptr;
};

}  // namespace vh
