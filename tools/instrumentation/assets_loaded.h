#pragma once
// Start-up's loading as the game does it, for runs that begin past the sound
// question: loading ends by asking it, and a queued Return answers "Yes".

namespace instrumentation {

// Every asset loaded and the sound question answered "Yes"; afterwards no
// event is pending and no key is held.
void loadAssetsAnsweringYes();

}  // namespace instrumentation
