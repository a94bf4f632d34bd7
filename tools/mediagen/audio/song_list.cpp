/*
 * Gathers the six song plans into one list, in fixed order.
 */
#include "song_plan.h"

namespace music {

std::vector<SongPlan> allSongPlans() {
    return {titleThemePlan(), orchardRunPlan(), nightHarvestPlan(),
            mossyStepsPlan(), sunnyChasePlan(), deepGrovePlan()};
}

}  // namespace music
