// A window timer as the game uses them: the interval is the whole state. An interval of 0 means
// stopped (a QTimer with interval 0 would fire continuously instead); any other value (re)starts
// the countdown.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace vh {

class WindowTimer : public QObject {
  Q_OBJECT
 public:
  explicit WindowTimer(QObject* parent = nullptr);

  int interval() const { return interval_; }
  void setInterval(int ms);

  // What runs when the timer fires.
  void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

  // Runs the handler as if the timer had fired (tests drive time this way).
  void fire();

 private:
  QTimer timer_;
  int interval_ = 0;
  std::function<void()> handler_;
};

}  // namespace vh
