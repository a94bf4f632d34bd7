#pragma once
// Writing a recorded session (the format is in recording.h).
#include <cstdio>
#include <string>

#include "replay/recording.h"

// Writes a recording as the session goes: the header at once, each event as
// it is taken, and everything out to the file at least once a second, so a
// crash loses at most the last second. The session goes to FILE.part, which
// takes the recording's name when the session ends, synced first: a
// recording already under that name stays whole until then, after a crash,
// and for good when a write fails (the failed recording is discarded).
class RecordingWriter {
public:
    RecordingWriter() = default;
    RecordingWriter(const RecordingWriter&) = delete;
    RecordingWriter& operator=(const RecordingWriter&) = delete;
    ~RecordingWriter();

    // False with a message naming the file when it cannot be created.
    bool open(const std::string& path, std::string& error);
    // Where the session is written until it ends.
    static std::string partPath(const std::string& path) { return path + ".part"; }
    bool isOpen() const { return file_ != nullptr; }
    // Everything but the events and the end.
    void writeHeader(const Recording& header);
    void writeEvent(unsigned frame, const SDL_Event& event);
    // After every frame; framesDone frames are complete.
    void frameEnded(unsigned framesDone);
    // The end line; the file is synced, closed and takes the recording's
    // name. False (said on stderr) when a write failed on the way: the file
    // is then discarded and what was under the name before stays.
    bool finish(unsigned framesDone);
    // A session that never began: its file is closed and removed.
    void discard();

private:
    // A write failed (errno in reason): said once, and the rest goes unwritten.
    void fail(int reason);
    void put(const std::string& line);
    void flushNow();
    std::FILE* file_ = nullptr;
    std::string path_;
    bool failed_ = false;
    bool wroteSinceFlush_ = false;
};
