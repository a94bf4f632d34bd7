#pragma once
// A recorded session: what is needed to play it again frame for frame. The
// file is text, one item a line, written while the session is played:
//
//   grovetide-recording 1        the format and its version
//   screen 1 320 240             scale, screen width and height it was played at
//   seed 81237                   the number the random generator was seeded with
//   start 17 hard                (optional) began straight in level 17 on "hard"
//   save none                    the continue file as it was when the session began:
//                                "save none", "save unusable", or "save N" followed by
//                                a line of exactly N bytes, the file itself
//   0 kd 13                      an input event: the frame that took it, then the event
//   at 250                       nothing happened in the last second (kept so that a
//                                session cut short by a crash shows how far it got)
//   end 1523                     the number of frames played; always the last line
//
// Frames count from 0 at the first input poll of the program, the sound
// question's included. Events are in the order they were taken.
#include <cstdio>
#include <string>
#include <vector>

#include "replay/recorded_event.h"

struct RecordedEvent {
    unsigned frame = 0;
    SDL_Event event{};
};

enum class RecordedSave { None, Unusable, Text };

struct Recording {
    static constexpr int Version = 1;
    static constexpr int Skills = 3;
    int scale = 1, width = 320, height = 240;
    unsigned seed = 0;
    int startLevel = 0;  // 0: the session began at the title menu; else 1..60
    int startSkill = 0;  // with startLevel: 0 easy, 1 medium, 2 hard
    RecordedSave save = RecordedSave::None;
    std::string saveText;
    std::vector<RecordedEvent> events;
    unsigned endFrame = 0;
};

// "easy", "medium", "hard" by index; -1 for anything else.
int skillIndex(const std::string& name);
const char* skillName(int skill);

// Reads a whole recording. False with a one-line reason in error (a line
// number where there is one); the caller prefixes the file name.
bool parseRecording(const std::string& bytes, Recording& recording, std::string& error);
// The file at path; the message in error names the file.
bool readRecordingFile(const std::string& path, Recording& recording, std::string& error);

// Writes a recording as the session goes: the header at once, each event as
// it is taken, and everything out to the file at least once a second, so a
// crash loses at most the last second.
class RecordingWriter {
public:
    RecordingWriter() = default;
    RecordingWriter(const RecordingWriter&) = delete;
    RecordingWriter& operator=(const RecordingWriter&) = delete;
    ~RecordingWriter();

    // False with a message naming the file when it cannot be created.
    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return file_ != nullptr; }
    // Everything but the events and the end.
    void writeHeader(const Recording& header);
    void writeEvent(unsigned frame, const SDL_Event& event);
    // After every frame; framesDone frames are complete.
    void frameEnded(unsigned framesDone);
    // The end line; the file is closed.
    void finish(unsigned framesDone);

private:
    void put(const std::string& line);
    void flushNow();
    std::FILE* file_ = nullptr;
    std::string path_;
    bool failed_ = false;
    bool wroteSinceFlush_ = false;
};
