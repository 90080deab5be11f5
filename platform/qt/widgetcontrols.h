// The rules' view of the controls (vh::Controls) bound to real widgets and timers by name.
// Visible is the widget's own flag (!isHidden()), not whether it is on screen. Captions are the text
// of labels, buttons and check boxes, and the window title of a top-level window.
#pragma once

#include <QString>
#include <QWidget>
#include <map>
#include <string>
#include <utility>

#include "platform/qt/windowtimer.h"
#include "simulation/services.h"

namespace vh {

class WidgetControls : public Controls {
 public:
  void add(std::string name, QWidget* widget, int index = -1) { widgets_[{std::move(name), index}] = widget; }
  void addTimer(std::string name, WindowTimer* timer) { timers_[std::move(name)] = timer; }

  // The widget registered under that name, or nullptr.
  QWidget* widget(std::string_view name, int index = -1) const;
  WindowTimer* timer(std::string_view name) const;

  bool visible(std::string_view name, int index = -1) const override;
  void setVisible(std::string_view name, bool on, int index = -1) override;
  bool enabled(std::string_view name, int index = -1) const override;
  void setEnabled(std::string_view name, bool on, int index = -1) override;
  std::string caption(std::string_view name, int index = -1) const override;
  void setCaption(std::string_view name, std::string_view text, int index = -1) override;
  int interval(std::string_view timer) const override;
  void setInterval(std::string_view timer, int ms) override;

 private:
  std::map<std::pair<std::string, int>, QWidget*, std::less<>> widgets_;
  std::map<std::string, WindowTimer*, std::less<>> timers_;
};

// Caption text of a widget (label, button, check box, window title).
QString widgetCaption(const QWidget* w);
void setWidgetCaption(QWidget* w, const QString& text);

}  // namespace vh
