#pragma once
// A recorded session: what is needed to play it again frame for frame. The
// file is text, one item a line, written while the session is played:
//
//   grovetide-recording 1        the format and its version
//   screen 1 320 240             scale, screen width and height it was played at
//   seed 81237                   the number the random generator was seeded with
//   drawn 5123                   (optional) numbers drawn since, before the first frame
//   input 0 0 0 0 0 0 0 0 0 0 0  (optional) the input as it stood: see CarriedInput
//   start 17 hard                (optional) began straight in level 17 on "hard", or
//                                "start continue easy": in the game of the save
//   save none                    the continue file as it was when the session began:
//                                "save none", "save unusable", or "save N" followed by
//                                a line of exactly N bytes, the file itself
//   0 kd 13                      an input event: the frame that took it, then the event
//   at 250                       nothing happened in the last second (kept so that a
//                                session cut short by a crash shows how far it got)
//   end 1523                     the number of frames played; always the last line
//
// Frames count from 0 at the first input poll of the program, the sound
// question's included. Events are in the order they were taken. The reader
// (recording_reader.h) takes a whole file at once; the writer
// (recording_writer.h) writes it as the session goes.
#include <cstddef>
#include <string>
#include <vector>

#include "replay/recorded_event.h"

struct RecordedEvent {
    unsigned frame = 0;
    SDL_Event event{};
};

enum class RecordedSave { None, Unusable, Text };

// The input as a game found it when it began in the middle of a run (the
// lock of the key that chose it, keys still held), so that its recording
// starts from the same input: lock, pressed, pressX, pressY, clickX, clickY,
// lastDown, hat, stickX, stickY, pad layout, then the codes of held keys.
struct CarriedInput {
    static constexpr int FieldCount = 11;
    static constexpr size_t MaxHeld = 16;
    int fields[FieldCount] = {};
    std::vector<int> held;
};

struct Recording {
    static constexpr const char* Magic = "grovetide-recording";
    static constexpr int Version = 1;
    // What a session can produce: the game takes a few dozen events in a
    // frame at most (SDL 1.2 queues 128), and a day of play with a restless
    // analog stick stays below the lines. A file beyond either is refused
    // before its events fill the memory.
    static constexpr unsigned MaxEventsPerFrame = 512;
    static constexpr size_t MaxLines = 4'000'000;
    // The writer marks every whole second (25 frames) that took no event
    // with an 'at' line. So after an event the next mark may come two marks
    // later (the first is skipped for the event), and no line, 'end'
    // included, lies further than that after the line before it: a file with
    // a longer gap is not one the game wrote, and would only keep a replay
    // busy on nothing.
    static constexpr unsigned FramesPerMark = 25;
    static constexpr unsigned MaxFramesBetweenLines = 2 * FramesPerMark;
    int scale = 1, width = 320, height = 240;
    unsigned seed = 0;
    unsigned long long drawn = 0;  // random numbers drawn before the first frame
    bool hasInput = false;
    CarriedInput input;
    int startLevel = 0;  // 0: the session began at the title menu; else 1..60
    int startSkill = 0;  // with startLevel or continues: 0 easy, 1 medium, 2 hard
    bool continues = false;  // began in the game of the save, as "Continue" does
    RecordedSave save = RecordedSave::None;
    std::string saveText;
    std::vector<RecordedEvent> events;
    unsigned endFrame = 0;
};
