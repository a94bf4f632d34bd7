#include "instrumentation/dummy_drivers.h"

#include <cstdlib>

namespace instrumentation {

namespace {
void useDummyDrivers(int overwrite) {
    setenv("SDL_VIDEODRIVER", "dummy", overwrite);
    setenv("SDL_AUDIODRIVER", "dummy", overwrite);
}
}  // namespace

void preferDummyDrivers() { useDummyDrivers(0); }
void forceDummyDrivers() { useDummyDrivers(1); }

}  // namespace instrumentation
