#include "replay/session.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "game/continue_file.h"
#include "game/game_context.h"
#include "platform/clock.h"
#include "platform/event_source.h"
#include "platform/frame_timer.h"
#include "platform/random.h"
#include "platform/video.h"
#include "replay/event_playback.h"
#include "replay/game_start.h"
#include "replay/play_hash.h"
#include "replay/recording_reader.h"
#include "replay/recording_writer.h"

namespace {

enum class Mode { Live, Record, Replay };

struct Session {
    Mode mode = Mode::Live;
    SessionOptions options;
    bool failed = false;
    std::string path;
    Recording recording;  // the header being recorded, or the whole recording played
    RecordingWriter writer;
    EventPlayback playback;
    unsigned frames = 0;
    bool windowClosed = false;  // the watcher closed the window of a replay
    WordHash screens;
    HeldSave save;
};

Session*& currentSession() {
    static Session* one = new Session;  // lives until the process ends, like the game context
    return one;
}

Session& session() { return *currentSession(); }

bool recordingTake(SDL_Event& event) {
    Session& s = session();
    if (!takeSdlEvent(event)) return false;
    s.writer.writeEvent(s.frames, event);
    return true;
}

bool replayTake(SDL_Event& event) {
    Session& s = session();
    if (s.windowClosed) return false;
    // The window's own events are not the session's; only closing it is
    // heard, and ends the replay.
    SDL_Event own;
    while (takeSdlEvent(own)) {
        if (own.type == SDL_QUIT) {
            s.windowClosed = true;
            event = own;
            return true;
        }
    }
    return s.playback.take(s.frames, event);
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Start-up ends the program by itself when the media cannot be loaded: a
// recording of a session that never played a frame is no recording.
void discardUnplayedRecording() {
    Session& s = session();
    if (s.frames == 0) s.writer.discard();
}

}  // namespace

bool openSession(const SessionOptions& options) {
    // A session counts its frames, events and screens from nothing, also when
    // one process opens several in turn (as the tests do).
    Session*& current = currentSession();
    if (heldSave == &current->save) heldSave = nullptr;
    delete current;
    current = new Session;
    Session& s = *current;
    s.options = options;
    s.recording.startLevel = options.startLevel;
    s.recording.startSkill = options.startSkill;
    if (!options.replayPath.empty()) {
        s.mode = Mode::Replay;
        s.path = options.replayPath;
        std::string error;
        if (!readRecordingFile(s.path, s.recording, error)) {
            std::fprintf(stderr, "grovetide: %s\n", error.c_str());
            s.failed = true;
            return false;
        }
        s.playback.start(s.recording.events);
        if (options.fast) runHeadless();  // and no waiting between frames
    } else if (!options.recordPath.empty()) {
        // The file is created once start-up has checked the command line
        // and the media set (beginSession).
        s.mode = Mode::Record;
        s.path = options.recordPath;
    }
    return true;
}

bool beginSession() {
    Session& s = session();
    Recording& rec = s.recording;
    if (s.mode == Mode::Replay) {
        if (rec.scale != game.scale || rec.width != game.screenWidth || rec.height != game.screenHeight) {
            std::fprintf(stderr,
                         "grovetide: %s: recorded at scale %d on a %dx%d screen, but the media set in %s is for "
                         "scale %d on %dx%d; play it with a media set made for its screen\n",
                         s.path.c_str(), rec.scale, rec.width, rec.height, game.mediaDir, game.scale,
                         game.screenWidth, game.screenHeight);
            s.failed = true;
            return false;
        }
        // A game begun as "Continue" does must find its save playable, or
        // the replay would go on without a level to play.
        if (rec.continues) {
            auto snapshot = std::make_unique<ContinueSnapshot>();
            std::string why;
            if (!parseContinueText(rec.saveText, *snapshot, why)) {
                std::fprintf(stderr,
                             "grovetide: %s: the session began in the game of its save, but the save it holds "
                             "cannot be played: %s\n",
                             s.path.c_str(), why.c_str());
                s.failed = true;
                return false;
            }
        }
        // The replay reads the save the session began with, not the one on disk.
        s.save.exists = rec.save != RecordedSave::None;
        s.save.text = rec.save == RecordedSave::Text ? rec.saveText : std::string();
        heldSave = &s.save;
        game.eventSource = replayTake;
        s.save.writesToDisk = s.options.writeSaves;
        if (s.options.fast) frameTimerSkipWaits();
    } else {
        rec.scale = game.scale;
        rec.width = game.screenWidth;
        rec.height = game.screenHeight;
        const SessionOptions& options = s.options;
        rec.seed = options.seedGiven ? options.seed : clockTicks();
        if (s.mode == Mode::Record) {
            std::string error;
            if (!s.writer.open(s.path, error)) {
                std::fprintf(stderr, "grovetide: %s\n", error.c_str());
                s.failed = true;
                return false;
            }
            std::atexit(discardUnplayedRecording);
            keepStartSave(rec);
            s.writer.writeHeader(rec);
            game.eventSource = recordingTake;
        }
    }
    seedRandom(rec.seed);
    return true;
}

bool sessionFailed() { return session().failed; }

int sessionRecordedScale() { return session().mode == Mode::Replay ? session().recording.scale : 0; }

int sessionStartLevel() { return session().recording.startLevel; }
int sessionStartSkill() { return session().recording.startSkill; }
bool sessionStartsContinued() { return session().recording.continues; }
void restoreSessionStart() { restoreRecordedStart(session().recording); }
bool sessionIsLive() { return session().mode == Mode::Live; }

void sessionFrameEnded() {
    Session& s = session();
    ++s.frames;
    if (s.mode == Mode::Record) s.writer.frameEnded(s.frames);
    // Recorded sessions keep it too, so that a test can hold a replay against the session itself.
    if (s.mode != Mode::Live) s.screens.addInt(static_cast<long long>(surfaceHash(game.video.screen)));
}

unsigned sessionFrames() { return session().frames; }

bool replayRunning() { return session().mode == Mode::Replay; }

bool sessionPlayedOut() {
    const Session& s = session();
    return s.mode == Mode::Replay && s.frames >= s.recording.endFrame;
}

bool replayClosedByWatcher() { return session().windowClosed; }

std::string sessionSummary() {
    const Session& s = session();
    const PlayState& play = game.play;
    std::string line = "frames " + std::to_string(s.frames);
    line += " state " + quoted(game.state) + " sub " + quoted(game.subState);
    line += " level " + std::to_string(play.levelIndex + 1);
    line += " score " + std::to_string(play.score);
    line += " lives " + std::to_string(play.lives);
    line += " play " + hexHash(playStateHash());
    line += " screen " + hexHash(s.screens.value());
    return line;
}

int endSession() {
    Session& s = session();
    if (s.mode == Mode::Record) s.writer.finish(s.frames);
    if (s.mode != Mode::Replay) return 0;
    bool strayed = false;
    const std::string stray = s.playback.stray(s.frames, s.recording.endFrame);
    if (s.windowClosed) {
        std::fprintf(stderr, "grovetide: %s: the window was closed at frame %u of %u\n", s.path.c_str(), s.frames,
                     s.recording.endFrame);
    } else if (!stray.empty()) {
        strayed = true;
        std::fprintf(stderr, "grovetide: %s: the game no longer plays this recording as it was recorded: %s\n",
                     s.path.c_str(), stray.c_str());
    }
    std::printf("%s\n", sessionSummary().c_str());
    std::fflush(stdout);
    return strayed ? ReplayStrayedStatus : 0;
}
