// Control state as plain data: what the rules see of the controls when no window exists (headless
// games, tests). Unknown controls read as visible, enabled, empty and stopped until written.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "simulation/services.h"

namespace vh {

class ControlModel : public Controls {
 public:
  struct State {
    bool visible = true;
    bool enabled = true;
    std::string caption;
    int interval = 0;
  };

  bool visible(std::string_view name, int index = -1) const override { return get(name, index).visible; }
  void setVisible(std::string_view name, bool on, int index = -1) override { at(name, index).visible = on; }
  bool enabled(std::string_view name, int index = -1) const override { return get(name, index).enabled; }
  void setEnabled(std::string_view name, bool on, int index = -1) override { at(name, index).enabled = on; }
  std::string caption(std::string_view name, int index = -1) const override { return get(name, index).caption; }
  void setCaption(std::string_view name, std::string_view text, int index = -1) override {
    at(name, index).caption = std::string(text);
  }
  int interval(std::string_view timer) const override { return get(timer, -1).interval; }
  void setInterval(std::string_view timer, int ms) override { at(timer, -1).interval = ms; }

  State& at(std::string_view name, int index = -1) { return controls_[{std::string(name), index}]; }
  State get(std::string_view name, int index = -1) const {
    auto it = controls_.find({std::string(name), index});
    return it == controls_.end() ? State{} : it->second;
  }

 private:
  std::map<std::pair<std::string, int>, State> controls_;
};

}  // namespace vh
