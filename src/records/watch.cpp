#include "records/watch.h"

#include "game/continue_file.h"
#include "game/game_context.h"
#include "platform/event_source.h"
#include "platform/gamepad.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "records/recorded_game_start.h"
#include "replay/event_playback.h"
#include "replay/game_start.h"
#include "replay/recording_reader.h"

namespace {

struct Watch {
    bool on = false;
    bool stopAsked = false;
    bool begun = false;  // the recording's frame 0 has begun
    Recording recording;
    EventPlayback playback;
    unsigned frame = 0;
    void (*back)() = nullptr;
    WatchEnd end;
    HeldSave save;
    // What the run had before, given back at the end.
    PlayState play;
    InputState input;
    RandomPosition random;
    EventSource source = nullptr;
    HeldSave* heldSave = nullptr;
};

Watch*& currentWatch() {
    static Watch* one = new Watch;  // lives as long as the game context
    return one;
}

Watch& watch() { return *currentWatch(); }

// A fresh context watches nothing, and has nothing of an earlier run to give back.
[[maybe_unused]] const bool watchResets = (resetAlongWithGameContext([] {
                                              Watch*& one = currentWatch();
                                              delete one;
                                              one = new Watch;
                                          }),
                                          true);

// The maze is walked tile by tile whatever the screen: only a click's
// position belongs to the screen it was made on.
bool playedByKeysAlone(const Recording& recording) {
    for (const RecordedEvent& recorded : recording.events) {
        const Uint8 type = recorded.event.type;
        if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_MOUSEMOTION) return false;
    }
    const int* carried = recording.input.fields;
    return carried[1] == 0 && carried[2] == 0 && carried[3] == 0 && carried[4] == 0 && carried[5] == 0;
}

// Any key, click or button, or the pad's cross or stick pushed, ends watching.
bool endsWatching(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_JOYBUTTONDOWN ||
           isPadPush(event);
}

// The watcher's own events never reach the watched game: closing the window
// ends the program; the player's commands (volume, full screen) act at once,
// as on every screen; a pad plugged in or pulled out is the player's, kept for
// the input given back at the end; anything else pressed ends the watching.
// The game takes the recorded events of its frame, but the recorded player's
// commands were that player's own: they stand in as no event, so that the
// game still takes each event on the frame it took it then.
bool watchTake(SDL_Event& event) {
    Watch& w = watch();
    SDL_Event own;
    while (takeSdlEvent(own)) {
        if (own.type == SDL_QUIT) {
            event = own;
            return true;
        }
        if (own.type == GamepadEvent) {
            w.input.handle(own);
        } else if (isPlayerCommand(own, w.input.padLayout)) {
            runPlayerCommand(own, w.input.padLayout);
        } else if (endsWatching(own)) {
            w.stopAsked = true;
        }
    }
    if (!w.playback.take(w.frame, event)) return false;
    if (isPlayerCommand(event, game.input.padLayout)) {
        event = SDL_Event{};
        event.type = SDL_NOEVENT;
    }
    return true;
}

void stopWatching() {
    Watch& w = watch();
    w.on = false;
    w.end = WatchEnd{w.frame >= w.recording.endFrame, game.play.score, w.frame,
                     w.playback.stray(w.frame, w.recording.endFrame)};
    for (SoundEffect& sound : game.sounds) sound.Halt(1);
    StopMusic();
    game.play = w.play;
    game.input = w.input;
    game.input.clearKeys();
    game.input.clearClick();
    game.input.lock();
    moveRandomTo(w.random);
    game.eventSource = w.source;
    heldSave = w.heldSave;
    w.back();
}

}  // namespace

bool startWatching(const std::string& path, void (*back)(), std::string& problem) {
    Watch& w = watch();
    Recording recording;
    if (!readRecordingFile(path, recording, problem)) return false;
    const bool sameScreen =
        recording.scale == game.scale && recording.width == game.screenWidth && recording.height == game.screenHeight;
    if (!sameScreen && !playedByKeysAlone(recording)) {
        problem = path + ": recorded for another screen, with clicks that only land there";
        return false;
    }
    if (recording.startLevel == 0 && !recording.continues) {
        problem = path + ": a recording of a whole run, not of one game";
        return false;
    }
    w.recording = std::move(recording);
    w.back = back;
    w.play = game.play;
    w.input = game.input;
    w.random = randomPosition();
    w.source = game.eventSource;
    w.heldSave = heldSave;
    w.save.exists = w.recording.save != RecordedSave::None;
    w.save.text = w.recording.save == RecordedSave::Text ? w.recording.saveText : std::string();
    w.save.writesToDisk = false;
    heldSave = &w.save;
    // The game starts from what the recorded run had: its unlocked levels,
    // its generator and input.
    // A recording of a whole run that began straight in a level (a demo) was
    // seeded before start-up read its save; one of a game of a run says where
    // the generator stood when the game began.
    const bool ofOneGame = w.recording.hasInput || w.recording.drawn > 0;
    if (!ofOneGame) moveRandomTo(RandomPosition{w.recording.seed, 0});
    game.play.unlockedStarts = 0;
    if (continueFileExists()) loadContinueFile();
    game.input = InputState{};
    game.input.padLayout = w.input.padLayout;
    restoreRecordedStart(w.recording);
    StopMusic();
    startRecordedGame(w.recording.startLevel, w.recording.startSkill, w.recording.continues);
    game.eventSource = watchTake;
    w.playback.start(w.recording.events);
    w.frame = 0;
    w.stopAsked = false;
    w.begun = false;
    w.on = true;
    return true;
}

bool watching() { return watch().on; }

void endWatching() {
    if (watch().on) stopWatching();
}

const WatchEnd& lastWatchEnd() { return watch().end; }

void watchFrameStarted() {
    Watch& w = watch();
    if (!w.on) return;
    // The first frame after the start is the recording's frame 0.
    if (w.begun) ++w.frame;
    w.begun = true;
    if (w.stopAsked || w.frame >= w.recording.endFrame) stopWatching();
}
