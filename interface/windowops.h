// What the player interface needs of the main window: its size, the back buffer refill, the
// dialogs, and the main window's own procedures that the menu starts.
#pragma once

namespace vh {

class Dialogs;

class WindowOps {
 public:
  virtual ~WindowOps() = default;
  // The main window's inner size in pixels.
  virtual int innerWidth() const = 0;
  virtual int innerHeight() const = 0;
  // Plain copy of the map layer's rectangle at (viewx, viewy), of the inner size, into the back
  // buffer at (0, 0). The caller then runs drawscreen.
  virtual void copyViewToBackBuffer() = 0;
  // Message boxes and file dialogs (tests answer them without blocking).
  virtual Dialogs& dialogs() = 0;
  // The in-game menu's procedures that belong to the main window.
  virtual void savegame() = 0;
  virtual void loadgame() = 0;
  // After a confirmed Quit: "close" to the game music, show the title window, start its music,
  // hide the main window.
  virtual void quitToTitle() = 0;
  // The music check box: "play" and musicoff 0 when ticked, "stop" and musicoff 1 when not.
  virtual void musicSwitch(bool on) = 0;
};

}  // namespace vh
