/*
 * Turns service calls into lines of text in one shared CallLog, which tests match as whole
 * strings. The control setters let ControlModel store the value first and log it second, so the
 * rules can read back what they set. Each setter logs on every call, even when the value does not
 * change.
 */
#include "tests/support/recorders.h"

#include <algorithm>

#include "startup/numbers.h"

namespace vh::test {

namespace {
// A negative index means a control without one: Command33 stays bare, while index 0 still gives
// Command33(0).
std::string indexed(std::string_view name, int index) {
  std::string s(name);
  if (index >= 0) s += "(" + std::to_string(index) + ")";
  return s;
}
}  // namespace

// Counts exact matches only, so "play zscream" does not find "play zscream 2".
int CallLog::count(std::string_view entry) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), entry));
}

void RecordingDrawing::mapPoint(double x, double y, int red) {
  log_.add("mapPoint " + numberText(x) + " " + numberText(y) + " " + std::to_string(red));
}

void RecordingSound::play(std::string_view tempm, int variant) {
  log_.add("play " + std::string(tempm) + " " + std::to_string(variant));
}

void RecordingControls::setVisible(std::string_view name, bool on, int index) {
  ControlModel::setVisible(name, on, index);
  log_.add("visible " + indexed(name, index) + (on ? " 1" : " 0"));
}

void RecordingControls::setEnabled(std::string_view name, bool on, int index) {
  ControlModel::setEnabled(name, on, index);
  log_.add("enabled " + indexed(name, index) + (on ? " 1" : " 0"));
}

void RecordingControls::setCaption(std::string_view name, std::string_view text, int index) {
  ControlModel::setCaption(name, text, index);
  log_.add("caption " + indexed(name, index) + " " + std::string(text));
}

void RecordingControls::setInterval(std::string_view timer, int ms) {
  ControlModel::setInterval(timer, ms);
  log_.add("interval " + std::string(timer) + " " + std::to_string(ms));
}

}  // namespace vh::test
