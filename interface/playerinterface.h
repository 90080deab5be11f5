// The player interface on the main window: it creates every control of the side panels, the money
// and wave panel, the in-game menu with its cheat box and the MENU button as children of the main
// window, registers each under its name in the shared controls, and handles their events. The main
// window hands it the play field's presses and keys.
#pragma once

#include <QObject>
#include <QWidget>

#include "interface/windowops.h"
#include "platform/qt/widgetcontrols.h"
#include "simulation/game.h"
#include "simulation/services.h"

namespace vh {

class PlayerInterface : public QObject, public Panels {
  Q_OBJECT
 public:
  PlayerInterface(QWidget* form1, Game& game, WidgetControls& controls, WindowOps& ops);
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

 private:
  QWidget* form1_;
  Game& g_;
  WidgetControls& ctl_;
  WindowOps& ops_;
  QWidget* menu_ = nullptr;
};

}  // namespace vh
