#include "replay/event_playback.h"

void EventPlayback::start(const std::vector<RecordedEvent>& events) {
    events_ = &events;
    next_ = 0;
    late_ = 0;
}

bool EventPlayback::take(unsigned frame, SDL_Event& event) {
    if (!events_ || next_ >= events_->size() || (*events_)[next_].frame > frame) return false;
    if ((*events_)[next_].frame < frame) ++late_;
    event = (*events_)[next_++].event;
    return true;
}

std::string EventPlayback::stray(unsigned framesPlayed, unsigned endFrame) const {
    const size_t unplayed = events_ ? events_->size() - next_ : 0;
    if (late_ == 0 && unplayed == 0 && framesPlayed == endFrame) return std::string();
    return std::to_string(framesPlayed) + " of " + std::to_string(endFrame) + " frames played, " +
           std::to_string(late_) + " events taken late, " + std::to_string(unplayed) + " never taken";
}
