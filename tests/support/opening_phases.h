#pragma once
// A level's opening played frame by frame: the maze fading in, the enemies'
// and then the player's appearance, until play begins.
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Each phase of the opening with the frames it took, in order.
using OpeningPhases = std::vector<std::pair<std::string, int>>;

// Frames of the play handler, the input polled before each as the main loop
// does, until play begins (or `limit` frames have passed); the phases they
// went through.
OpeningPhases playOpening(int limit = 500);

}  // namespace testing_support
