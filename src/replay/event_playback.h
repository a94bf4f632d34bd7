#pragma once
// A recording's events handed back to the game as it polls, frame by frame,
// and how closely the game kept to them. A session's replay (--replay) and
// the watch of an entry's game (the records, --check-records) hold a play
// back to its recording in the same way.
#include <string>
#include <vector>

#include "replay/recording.h"

class EventPlayback {
public:
    // From the first of events, which the caller keeps while this is used.
    void start(const std::vector<RecordedEvent>& events);
    // The next event for the poll of frame (frames count from 0): false when
    // none is due. An event due in an earlier frame is handed out too, and
    // counted late: the game has stopped taking its input where the recorded
    // session took it.
    bool take(unsigned frame, SDL_Event& event);
    // After framesPlayed frames of a recording of endFrame frames: empty when
    // the game took every event in the frame it was recorded in and played
    // every frame, else how it strayed ("N of M frames played, ...").
    std::string stray(unsigned framesPlayed, unsigned endFrame) const;

private:
    const std::vector<RecordedEvent>* events_ = nullptr;
    size_t next_ = 0;
    unsigned late_ = 0;
};
