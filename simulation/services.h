// The narrow interfaces through which the game rules reach the windows, the drawing and the sound.
// The windows bind them to real widgets, surfaces and audio; tests use plain models and recorders.
#pragma once

#include <string>
#include <string_view>

namespace vh {

// Control state keyed by the controls' names ("Command13", "Label2", "Picture1", "Timer1", "Form1"
// for the main window's caption). `index` selects an element of a control array (Command28(0..20));
// -1 means a plain control.
class Controls {
 public:
  virtual ~Controls() = default;
  // Visible is the control's own flag, not whether it is on screen.
  virtual bool visible(std::string_view name, int index = -1) const = 0;
  virtual void setVisible(std::string_view name, bool on, int index = -1) = 0;
  virtual bool enabled(std::string_view name, int index = -1) const = 0;
  virtual void setEnabled(std::string_view name, bool on, int index = -1) = 0;
  virtual std::string caption(std::string_view name, int index = -1) const = 0;
  virtual void setCaption(std::string_view name, std::string_view text, int index = -1) = 0;
  // A timer interval in milliseconds; 0 means stopped. The game is paused exactly when Timer1's
  // interval is 0.
  virtual int interval(std::string_view timer) const = 0;
  virtual void setInterval(std::string_view timer, int ms) = 0;
};

// What the rules call of the drawing. Positions and culling are the drawing's business; the rules
// only say which object changed.
class Drawing {
 public:
  virtual ~Drawing() = default;
  virtual void eracedulm(int z) = 0;
  virtual void drawdulmtobuffer(int z) = 0;
  virtual void drawdulm(int z) = 0;
  virtual void eracezombie(int z) = 0;
  virtual void drawzombietobuffer(int z) = 0;
  virtual void drawzombie(int z) = 0;
  virtual void drawwallnow(int z) = 0;
  virtual void drawminimap() = 0;
  virtual void drawscreen() = 0;
  // One point of a blood or corpse splat, painted into the map layer only.
  virtual void mapPoint(double x, double y, int red) = 0;
};

// The live text of the open side panel.
class Panels {
 public:
  virtual ~Panels() = default;
  virtual void dopicture3() = 0;
  virtual void dopicture4() = 0;
  virtual void dopicture8() = 0;
  virtual void dopicture13() = 0;
};

// Effects by name. The variant (1..3) of "zdead" and "zscream" is drawn by the caller from the
// game's generator, so the draw happens whether or not a sound plays; 0 for every other effect.
class Sound {
 public:
  virtual ~Sound() = default;
  virtual void play(std::string_view tempm, int variant) = 0;
};

// The window system: the points where pending window events are processed.
class Host {
 public:
  virtual ~Host() = default;
  virtual void processEvents() = 0;
};

}  // namespace vh
