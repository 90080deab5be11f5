/*
 * Runs a handler on a repeating QTimer, which goes on firing until the interval is set to 0.
 */
#include "platform/qt/windowtimer.h"

namespace vh {

WindowTimer::WindowTimer(QObject* parent) : QObject(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &WindowTimer::fire);
}

void WindowTimer::setInterval(int ms) {
  // Negative values count as stopped.
  interval_ = ms > 0 ? ms : 0;
  if (interval_ == 0) {
    timer_.stop();
  } else {
    timer_.start(interval_);
  }
}

void WindowTimer::fire() {
  if (interval_ == 0 && timer_.isActive()) timer_.stop();
  if (handler_) handler_();
}

}  // namespace vh
