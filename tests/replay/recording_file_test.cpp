// The recording's text: every kind of event written and read back as it
// was, a whole recording through the writer and the reader, and damaged
// recordings refused with the reason and the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/continue_file.h"
#include "platform/text_reader.h"
#include "replay/recorded_event.h"
#include "replay/recording_reader.h"
#include "replay/recording_writer.h"
#include "support/test_support.h"

namespace {

SDL_Event event(Uint8 type) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    return e;
}

std::vector<SDL_Event> oneOfEachKind() {
    std::vector<SDL_Event> all;
    SDL_Event e = event(SDL_KEYDOWN);
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_UP;
    e.key.keysym.mod = KMOD_LSHIFT;
    e.key.keysym.scancode = 111;
    e.key.keysym.unicode = 0x263a;
    all.push_back(e);
    e = event(SDL_KEYUP);
    e.key.keysym.sym = SDLK_a;
    all.push_back(e);
    e = event(SDL_MOUSEBUTTONDOWN);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = 150;
    e.button.y = 130;
    all.push_back(e);
    e = event(SDL_MOUSEBUTTONUP);
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 65535;
    all.push_back(e);
    e = event(SDL_MOUSEMOTION);
    e.motion.x = 3;
    e.motion.y = 4;
    e.motion.xrel = -32768;
    e.motion.yrel = 32767;
    e.motion.state = 1;
    all.push_back(e);
    e = event(SDL_JOYBUTTONDOWN);
    e.jbutton.button = 18;
    e.jbutton.state = SDL_PRESSED;
    all.push_back(e);
    e = event(SDL_JOYBUTTONUP);
    e.jbutton.button = 12;
    e.jbutton.which = 1;
    all.push_back(e);
    e = event(SDL_JOYAXISMOTION);
    e.jaxis.axis = 1;
    e.jaxis.value = -20000;
    all.push_back(e);
    e = event(SDL_JOYHATMOTION);
    e.jhat.value = SDL_HAT_LEFTUP;
    all.push_back(e);
    e = event(SDL_JOYBALLMOTION);
    e.jball.xrel = -5;
    all.push_back(e);
    e = event(SDL_ACTIVEEVENT);
    e.active.gain = 0;
    e.active.state = SDL_APPACTIVE;
    all.push_back(e);
    e = event(SDL_VIDEORESIZE);
    e.resize.w = 640;
    e.resize.h = 480;
    all.push_back(e);
    all.push_back(event(SDL_QUIT));
    all.push_back(event(SDL_VIDEOEXPOSE));
    all.push_back(event(SDL_SYSWMEVENT));
    e = event(SDL_USEREVENT + 3);
    e.user.code = -7;
    all.push_back(e);
    return all;
}

// The bytes SDL would act on, field by field.
void expectSameEvent(const SDL_Event& a, const SDL_Event& b) {
    ASSERT_EQ(a.type, b.type);
    switch (a.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            EXPECT_EQ(a.key.keysym.sym, b.key.keysym.sym);
            EXPECT_EQ(a.key.keysym.mod, b.key.keysym.mod);
            EXPECT_EQ(a.key.keysym.scancode, b.key.keysym.scancode);
            EXPECT_EQ(a.key.keysym.unicode, b.key.keysym.unicode);
            EXPECT_EQ(a.key.state, b.key.state);
            EXPECT_EQ(a.key.which, b.key.which);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            EXPECT_EQ(a.button.button, b.button.button);
            EXPECT_EQ(a.button.state, b.button.state);
            EXPECT_EQ(a.button.x, b.button.x);
            EXPECT_EQ(a.button.y, b.button.y);
            break;
        default:
            // Every other form is plain fields; written again they say the same.
            EXPECT_EQ(formatEvent(a), formatEvent(b));
            break;
    }
}

TEST(RecordedEvent, EveryKindReadsBackAsItWasWritten) {
    for (const SDL_Event& e : oneOfEachKind()) {
        const std::string text = formatEvent(e);
        SCOPED_TRACE(text);
        SDL_Event back;
        std::string error;
        ASSERT_TRUE(parseEvent(text, back, error)) << error;
        expectSameEvent(e, back);
        EXPECT_EQ(formatEvent(back), text);
    }
    // The usual values are left out: a key press is its symbol alone.
    SDL_Event press = event(SDL_KEYDOWN);
    press.key.state = SDL_PRESSED;
    press.key.keysym.sym = SDLK_RIGHT;
    EXPECT_EQ(formatEvent(press), "kd 275");
}

TEST(RecordingFile, WriterAndReaderAgreeOnAWholeSession) {
    testing_support::TempDir folder;
    const std::string path = (folder.path() / "session.rec").string();
    Recording header;
    header.scale = 2;
    header.width = 640;
    header.height = 480;
    header.seed = 4294967295u;
    header.startLevel = 17;
    header.startSkill = 2;
    header.save = RecordedSave::Text;
    header.saveText = "3 0 0 0 1 none\nwith a line break inside";
    const std::vector<SDL_Event> events = oneOfEachKind();
    {
        RecordingWriter writer;
        std::string error;
        ASSERT_TRUE(writer.open(path, error)) << error;
        writer.writeHeader(header);
        unsigned frame = 0;
        for (const SDL_Event& e : events) {
            writer.writeEvent(frame, e);
            // Quiet seconds between some events leave their mark.
            frame += 20;
            writer.frameEnded(frame);
        }
        writer.finish(frame + 1);
    }
    Recording back;
    std::string error;
    ASSERT_TRUE(readRecordingFile(path, back, error)) << error;
    EXPECT_EQ(back.scale, 2);
    EXPECT_EQ(back.width, 640);
    EXPECT_EQ(back.height, 480);
    EXPECT_EQ(back.seed, 4294967295u);
    EXPECT_EQ(back.startLevel, 17);
    EXPECT_EQ(back.startSkill, 2);
    EXPECT_EQ(back.save, RecordedSave::Text);
    EXPECT_EQ(back.saveText, header.saveText);
    ASSERT_EQ(back.events.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(back.events[i].frame, 20 * i);
        expectSameEvent(events[i], back.events[i].event);
    }
    EXPECT_EQ(back.endFrame, 20 * events.size() + 1);
}

// A recording whose writing failed is no recording: it is discarded with a
// message, and one already under its name (a --record of the same file, an
// entry's game) stays as it was. It is on disk before it takes the name.
TEST(RecordingFile, ARecordingThatCannotBeWrittenWholeLeavesTheEarlierOneAsItWas) {
    const struct Case {
        const char* what;
        bool fullDisk;    // the recording's file is a full device: every write fails
        bool syncFails;   // the sync before the rename fails
        const char* said;
    } cases[] = {
        {"a disk with no room", true, false, "No space left on device"},
        {"a sync that fails", false, true, "Input/output error"},
    };
    namespace fs = std::filesystem;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir folder;
        const fs::path path = folder.write("mine.rec", "the recording kept so far\n");
        const std::string part = RecordingWriter::partPath(path.string());
        if (c.fullDisk) fs::create_symlink("/dev/full", part);
        if (c.syncFails) {
            continueFileOps.sync = [](FILE*) {
                errno = EIO;
                return -1;
            };
        }
        Recording header;
        RecordingWriter writer;
        std::string error;
        ASSERT_TRUE(writer.open(path.string(), error)) << error;
        testing::internal::CaptureStderr();
        writer.writeHeader(header);
        for (unsigned frame = 1; frame <= 100; ++frame) writer.frameEnded(frame);
        const bool finished = writer.finish(101);
        const std::string said = testing::internal::GetCapturedStderr();
        continueFileOps = defaultContinueFileOps;
        EXPECT_FALSE(finished);
        EXPECT_NE(said.find(path.string()), std::string::npos) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_NE(said.find("discarded"), std::string::npos) << said;
        EXPECT_FALSE(fs::exists(fs::symlink_status(part))) << "the failed recording stayed";
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << "the failed recording took the name";
        EXPECT_EQ(testing_support::readWholeFile(path), "the recording kept so far\n");
    }
}

// The reader's bound on the frames between lines is what the writer leaves
// at most: written as a game for the records counts its frames (the one that
// ends counts as played), the longest quiets after an event or a mark, and
// none at all, read back.
TEST(RecordingFile, ReadsTheLongestQuietsTheWriterLeaves) {
    testing_support::TempDir folder;
    const std::string path = (folder.path() / "quiet.rec").string();
    struct Case {
        const char* name;
        std::vector<unsigned> eventFrames;
        unsigned lastFrame;  // the frame the game ended in
        unsigned longestGap;  // between the lines written, end included
    };
    const unsigned mark = Recording::FramesPerMark;
    const Case cases[] = {
        {"nothing but the end", {}, mark - 1, mark},
        {"an event just after a mark, then quiet to the end", {mark}, 3 * mark - 1, 2 * mark},
        {"an event just after a mark, then quiet to the next event", {mark, 4 * mark - 1}, 4 * mark - 1, 2 * mark},
        {"quiet throughout, a mark each second", {}, 4 * mark - 1, mark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            RecordingWriter writer;
            std::string error;
            ASSERT_TRUE(writer.open(path, error)) << error;
            writer.writeHeader(Recording{});
            for (unsigned frame = 0; frame <= c.lastFrame; ++frame) {
                if (frame > 0) writer.frameEnded(frame);
                for (unsigned at : c.eventFrames) {
                    if (at == frame) writer.writeEvent(frame, event(SDL_KEYDOWN));
                }
            }
            writer.finish(c.lastFrame + 1);
        }
        Recording back;
        std::string error;
        ASSERT_TRUE(readRecordingFile(path, back, error)) << error;
        EXPECT_EQ(back.events.size(), c.eventFrames.size());
        EXPECT_EQ(back.endFrame, c.lastFrame + 1);
        // The case leaves the gap it means to, and the reader's bound allows it.
        std::string text;
        ASSERT_EQ(readWholeFile(path, text, 1 << 20), FileRead::Ok);
        unsigned previous = 0, longest = 0;
        std::istringstream lines(text);
        std::string line;
        bool body = false;
        while (std::getline(lines, line)) {
            if (!body) {
                body = line.rfind("save ", 0) == 0;
                continue;
            }
            const size_t space = line.find(' ');
            const std::string first = line.substr(0, space);
            const unsigned frame = static_cast<unsigned>(
                std::stoul(first == "at" || first == "end" ? line.substr(space + 1) : first));
            longest = std::max(longest, frame - previous);
            previous = frame;
        }
        EXPECT_EQ(longest, c.longestGap) << text;
        EXPECT_LE(longest, Recording::MaxFramesBetweenLines);
    }
}

TEST(RecordingFile, RefusesDamageWithTheReasonAndTheLine) {
    const std::string head = "grovetide-recording 1\nscreen 1 320 240\nseed 7\nsave none\n";
    struct Case {
        std::string bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"", "empty"},
        {"PK\x03\x04 zipped", "not a Grovetide recording"},
        {"grovetide-recording 2\n", "newer than this game"},
        {"grovetide-recording 0\n", "line 1"},
        {"grovetide-recording 1\nscreen 0 320 240\n", "line 2"},
        {"grovetide-recording 1\nscreen 1 320 240\nseed -1\n", "line 3"},
        {"grovetide-recording 1\nscreen 1 320 240\nseed 7\nstart 61 easy\n", "line 4"},
        {"grovetide-recording 1\nscreen 1 320 240\nseed 7\nstart 3 brutal\n", "line 4"},
        {"grovetide-recording 1\nscreen 1 320 240\nseed 7\nsave 100\nshort\n", "cut off"},
        {"grovetide-recording 1\nscreen 1 320 240\nseed 7\nsave 2\nabc\n", "line break"},
        {"grovetide-recording 1\nscreen 1 320 240\n", "before its 'seed' line"},
        {head + "0 kd 13\n", "without its end line"},
        {head + "0 kd 13\n1 ku", "cut off"},
        {head + "0 zz 13\nend 2\n", "line 5: unknown event type"},
        {head + "0 kd 13 0 0 0 0 1 9\nend 2\n", "too many fields"},
        {head + "0 md 70000 3\nend 2\n", "the x of a 'md' event"},
        {head + "0 kd 2733\nend 2\n", "the sym of a 'kd' event"},
        {head + "5 kd 13\n4 ku 13\nend 6\n", "line 6"},
        {head + "5 kd 13\nend 5\n", "before its last event"},
        {head + "at 50\n3 kd 13\nend 60\n", "line 6"},
        {head + "end 5\n0 kd 13\n", "nothing may follow"},
        {head + "0 kd\t13\x01\nend 2\n", "not a line of a recording"},
        // Further after the line before than the game ever writes: a replay
        // would run on for hours.
        {head + "0 kd 13\nend 99999999\n", "line 6: 'end 99999999' lies 99999999 frames after the line before"},
        {head + "end 51\n", "line 5: 'end 51' lies 51 frames"},
        {head + "at 25\nat 76\nend 77\n", "line 6: 'at 76' lies 51 frames"},
        {head + "10 kd 13\n61 ku 13\nend 62\n", "line 6: '61 ku 13' lies 51 frames"},
        // A continued game began from a save the recording must carry.
        {"grovetide-recording 1\nscreen 1 320 240\nseed 7\nstart continue easy\nsave none\nend 1\n",
         "line 5: the session began in the game of its save ('start continue'), but it holds no save ('save none')"},
        {"grovetide-recording 1\nscreen 1 320 240\nseed 7\nstart continue hard\nsave unusable\nend 1\n",
         "line 5: the session began in the game of its save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        Recording recording;
        std::string error;
        EXPECT_FALSE(parseRecording(c.bytes, recording, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// A hostile file within the size cap cannot make the replay hold more events
// than a session produces: too many in one frame is refused with the line
// where it went too far, too many lines in all before any event is kept.
TEST(RecordingFile, BoundsTheEventsToWhatASessionTakes) {
    const std::string head = "grovetide-recording 1\nscreen 1 320 240\nseed 7\nsave none\n";
    const int headLines = 4;
    // count "quit" events, perFrame in each frame from 0, then the end line.
    auto flood = [&](size_t count, unsigned perFrame) {
        std::string bytes = head;
        bytes.reserve(head.size() + count * 12);
        std::string line;
        for (size_t i = 0; i < count; ++i) {
            if (i % perFrame == 0) line = std::to_string(i / perFrame) + " quit\n";
            bytes += line;
        }
        return bytes + "end " + std::to_string(count / perFrame + 1) + "\n";
    };
    const unsigned perFrame = Recording::MaxEventsPerFrame;
    struct Case {
        const char* name;
        std::string bytes;
        const char* refusal;  // nullptr: read
    };
    const std::string tooManyInOneFrame =
        "line " + std::to_string(headLines + perFrame + 1) + ": more than " + std::to_string(perFrame) +
        " events in frame 0";
    const std::string tooManyInAll = std::to_string(headLines + Recording::MaxLines + 1) +
                                     " lines, more than any session writes";
    const Case cases[] = {
        {"a full frame", flood(perFrame, perFrame), nullptr},
        {"one more in a frame", flood(perFrame + 1, perFrame + 1), tooManyInOneFrame.c_str()},
        {"full frames one after another", flood(3 * perFrame, perFrame), nullptr},
        {"every frame full, more lines than a session", flood(Recording::MaxLines, perFrame), tooManyInAll.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recording recording;
        std::string error;
        const bool read = parseRecording(c.bytes, recording, error);
        if (!c.refusal) {
            EXPECT_TRUE(read) << error;
            continue;
        }
        EXPECT_FALSE(read);
        EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
    }
}

}  // namespace
