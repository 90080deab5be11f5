// Waiting while window events go on: hold(seconds) arms the window's one-shot `holder` timer and
// processes events until it has fired (its handler sets its interval back to 0).
#pragma once

#include "platform/qt/windowtimer.h"

namespace vh {

// Makes `holder` a one-shot timer for hold(): firing sets its interval to 0.
void makeHolder(WindowTimer& holder);

void hold(WindowTimer& holder, double seconds);

// Processes the pending window events once, without waiting.
void processPendingEvents();

}  // namespace vh
