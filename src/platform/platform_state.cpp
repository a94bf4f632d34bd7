/*
 * Holds the pointer platformState() reads; null until usePlatformState sets it.
 */
#include "platform/platform_state.h"

PlatformState* currentPlatformState = nullptr;

void usePlatformState(PlatformState& state) { currentPlatformState = &state; }
