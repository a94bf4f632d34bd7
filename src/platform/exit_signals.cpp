#include "platform/exit_signals.h"

#include <csignal>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t exitSignalled = 0;

// Only a flag may be set from a signal handler; the event poll turns it into
// a quit event on the main thread.
extern "C" void noteExitSignal(int) { exitSignalled = 1; }

}  // namespace

void catchExitSignals() {
    struct sigaction action {};
    action.sa_handler = noteExitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool takeExitSignal() {
    if (!exitSignalled) return false;
    exitSignalled = 0;
    return true;
}
