/*
 * Waits by running the event loop until a timer's handler zeroes its interval; makeHolder must
 * install that handler before hold, or the wait would not end.
 */
#include "platform/qt/hold.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "state/numbers.h"

namespace vh {

void makeHolder(WindowTimer& holder) {
  holder.setHandler([&holder] { holder.setInterval(0); });
}

void hold(WindowTimer& holder, double seconds) {
  const double ms = roundHalfEven(seconds * 1000);
  // 0.0004 s rounds to 0 and returns at once; 70 s is cut to 65535 ms.
  holder.setInterval(ms >= 1 ? static_cast<int>(ms > 65535 ? 65535 : ms) : 0);
  while (holder.interval() > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  holder.setInterval(0);
}

void processPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace vh
