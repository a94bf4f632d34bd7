/*
 * Forwards each raised event at once to the handler installed last.
 */
#include "game/play_events.h"

namespace {
PlayEventHandler handler = nullptr;
}

void raisePlayEvent(PlayEvent event) {
    if (handler) handler(event);
}

void setPlayEventHandler(PlayEventHandler newHandler) { handler = newHandler; }
