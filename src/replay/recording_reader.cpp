#include "replay/recording_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sstream>

#include "game/continue_file.h"
#include "game/level_setup.h"
#include "game/skills.h"
#include "platform/text_reader.h"
#include "replay/recorded_event.h"

namespace {

// A session of a day at 25 frames a second is far below these.
constexpr unsigned MaxFrames = 100000000;
constexpr size_t MaxFileSize = 256u * 1024 * 1024;
constexpr size_t MaxLineLength = 200;
constexpr int MaxScale = 8;
constexpr int MaxScreenSide = 4096;
// Far more numbers than a day of menus draws.
constexpr unsigned long long MaxDraws = 1'000'000'000ull;

// The text, line by line; a recording's lines all end in a line break.
class LineReader {
public:
    explicit LineReader(const std::string& bytes) : bytes_(bytes) {}

    // The next line without its break. False at the end of the text, or when
    // the last line is cut off (then error says so).
    bool next(std::string& line, std::string& error) {
        if (pos_ >= bytes_.size()) return false;
        const size_t end = bytes_.find('\n', pos_);
        ++number_;
        if (end == std::string::npos) {
            error = lineName() + ": cut off (no line break): the file is truncated";
            return false;
        }
        line.assign(bytes_, pos_, end - pos_);
        pos_ = end + 1;
        return true;
    }
    // n raw bytes followed by a line break, as a line of its own.
    bool raw(size_t n, std::string& bytes, std::string& error) {
        ++number_;
        if (bytes_.size() - pos_ < n + 1) {
            error = lineName() + ": the save is cut off: the file is truncated";
            return false;
        }
        if (bytes_[pos_ + n] != '\n') {
            error = lineName() + ": the save is not followed by a line break where its length says";
            return false;
        }
        bytes.assign(bytes_, pos_, n);
        pos_ += n + 1;
        return true;
    }
    std::string lineName() const { return "line " + std::to_string(number_); }

private:
    const std::string& bytes_;
    size_t pos_ = 0;
    int number_ = 0;
};

std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

bool isPlainText(const std::string& line) {
    if (line.size() > MaxLineLength) return false;
    for (unsigned char c : line) {
        if (c < 32 || c > 126) return false;
    }
    return true;
}

// Reads the next header line and checks its first word.
bool headerLine(LineReader& lines, const char* key, const char* form, std::vector<std::string>& words,
                std::string& error) {
    std::string line;
    if (!lines.next(line, error)) {
        if (error.empty()) error = std::string("the file ends before its '") + key + "' line: it is truncated";
        return false;
    }
    words = isPlainText(line) ? wordsOf(line) : std::vector<std::string>{};
    if (words.empty() || words[0] != key) {
        error = lines.lineName() + ": expected '" + form + "'";
        return false;
    }
    return true;
}

bool wholeInRange(const std::string& word, int low, int high, int& value) {
    unsigned long long number = 0;
    if (!parseUnsigned(word, static_cast<unsigned long long>(high), number) || number < static_cast<unsigned>(low))
        return false;
    value = static_cast<int>(number);
    return true;
}

bool nextWords(LineReader& lines, std::vector<std::string>& words, std::string& error) {
    std::string line;
    if (!lines.next(line, error)) {
        if (error.empty()) error = "the file ends before its 'save' line: it is truncated";
        return false;
    }
    words = isPlainText(line) ? wordsOf(line) : std::vector<std::string>{};
    return true;
}

bool readDrawn(const std::vector<std::string>& words, Recording& rec, std::string& error) {
    unsigned long long drawn = 0;
    if (words.size() != 2 || !parseUnsigned(words[1], MaxDraws, drawn)) {
        error = "expected 'drawn COUNT' with a count up to " + std::to_string(MaxDraws);
        return false;
    }
    rec.drawn = drawn;
    return true;
}

// Values an input can hold: key codes below 1000, positions on the screen,
// a lock of a few frames, a hat's bits, a stick's -1..1.
bool readCarriedInput(const std::vector<std::string>& words, Recording& rec, std::string& error) {
    constexpr int Field = CarriedInput::FieldCount;
    const size_t held = words.size() < 1 + Field ? 0 : words.size() - 1 - Field;
    bool ok = words.size() >= 1 + Field && held <= CarriedInput::MaxHeld;
    CarriedInput input;
    constexpr int Bound = MaxScreenSide * MaxScale;
    for (size_t i = 1; ok && i < words.size(); ++i) {
        int value = 0;
        ok = parseInt(words[i], value) && value >= -Bound && value <= Bound;
        if (!ok) break;
        if (i <= static_cast<size_t>(Field)) input.fields[i - 1] = value;
        else if (value < 0 || value >= 1000) ok = false;
        else input.held.push_back(value);
    }
    if (!ok) {
        error = "expected 'input' and " + std::to_string(Field) + " whole numbers, then up to " +
                std::to_string(CarriedInput::MaxHeld) + " key codes below 1000";
        return false;
    }
    rec.hasInput = true;
    rec.input = input;
    return true;
}

bool readFirstLine(LineReader& lines, std::string& error) {
    std::string line;
    if (!lines.next(line, error)) {
        if (error.empty()) error = "the file is empty";
        else error = std::string("not a Grovetide recording (it does not start with '") + Recording::Magic + "')";
        return false;
    }
    const std::vector<std::string> words = isPlainText(line) ? wordsOf(line) : std::vector<std::string>{};
    if (words.size() != 2 || words[0] != Recording::Magic) {
        error = std::string("not a Grovetide recording (it does not start with '") + Recording::Magic + "')";
        return false;
    }
    unsigned long long version = 0;
    if (!parseUnsigned(words[1], ~0ull, version) || version == 0) {
        error = "line 1: the version must be a whole number from 1";
        return false;
    }
    if (version > static_cast<unsigned>(Recording::Version)) {
        error = "recording format " + words[1] + " is newer than this game can play (" +
                std::to_string(Recording::Version) + ")";
        return false;
    }
    return true;
}

bool readHeader(LineReader& lines, Recording& rec, std::string& error) {
    std::vector<std::string> words;
    if (!headerLine(lines, "screen", "screen SCALE WIDTH HEIGHT", words, error)) return false;
    if (words.size() != 4 || !wholeInRange(words[1], 1, MaxScale, rec.scale) ||
        !wholeInRange(words[2], 1, MaxScreenSide, rec.width) || !wholeInRange(words[3], 1, MaxScreenSide, rec.height)) {
        error = lines.lineName() + ": expected 'screen SCALE WIDTH HEIGHT' with a scale of 1 to " +
                std::to_string(MaxScale) + " and sides of 1 to " + std::to_string(MaxScreenSide);
        return false;
    }
    if (!headerLine(lines, "seed", "seed NUMBER", words, error)) return false;
    unsigned long long seed = 0;
    if (words.size() != 2 || !parseUnsigned(words[1], 0xffffffffull, seed)) {
        error = lines.lineName() + ": expected 'seed NUMBER' with a number from 0 to 4294967295";
        return false;
    }
    rec.seed = static_cast<unsigned>(seed);

    std::string line;
    if (!lines.next(line, error)) {
        if (error.empty()) error = "the file ends before its 'save' line: it is truncated";
        return false;
    }
    words = isPlainText(line) ? wordsOf(line) : std::vector<std::string>{};
    if (!words.empty() && words[0] == "drawn") {
        if (!readDrawn(words, rec, error)) {
            error = lines.lineName() + ": " + error;
            return false;
        }
        if (!nextWords(lines, words, error)) return false;
    }
    if (!words.empty() && words[0] == "input") {
        if (!readCarriedInput(words, rec, error)) {
            error = lines.lineName() + ": " + error;
            return false;
        }
        if (!nextWords(lines, words, error)) return false;
    }
    if (!words.empty() && words[0] == "start") {
        const bool continues = words.size() == 3 && words[1] == "continue";
        if (words.size() != 3 || (!continues && !wholeInRange(words[1], 1, PlayableLevels, rec.startLevel)) ||
            (rec.startSkill = skillIndex(words[2])) < 0) {
            error = lines.lineName() + ": expected 'start LEVEL SKILL' with a level of 1 to " +
                    std::to_string(PlayableLevels) + " (or 'continue') and a skill of easy, medium or hard";
            return false;
        }
        rec.continues = continues;
        if (!headerLine(lines, "save", "save none|unusable|LENGTH", words, error)) return false;
    } else if (words.empty() || words[0] != "save") {
        error = lines.lineName() + ": expected 'start LEVEL SKILL' or 'save none|unusable|LENGTH'";
        return false;
    }
    unsigned long long length = 0;
    if (words.size() == 2 && words[1] == "none") {
        rec.save = RecordedSave::None;
    } else if (words.size() == 2 && words[1] == "unusable") {
        rec.save = RecordedSave::Unusable;
    } else if (words.size() == 2 && parseUnsigned(words[1], MaxContinueFileSize, length)) {
        rec.save = RecordedSave::Text;
        if (!lines.raw(static_cast<size_t>(length), rec.saveText, error)) return false;
    } else {
        error = lines.lineName() + ": expected 'save none', 'save unusable' or 'save LENGTH' with a length up to " +
                std::to_string(MaxContinueFileSize);
        return false;
    }
    // "Continue" begins only from a save it read, which the writer keeps.
    if (rec.continues && rec.save != RecordedSave::Text) {
        error = lines.lineName() + ": the session began in the game of its save ('start continue'), but it holds " +
                "no save ('save " + words[1] + "'): expected 'save LENGTH' followed by the save";
        return false;
    }
    return true;
}

// A frame no further after the line before than the writer ever puts it.
bool withinReach(const std::string& lineName, const std::string& line, unsigned long long frame,
                 unsigned lastFrame, std::string& error) {
    if (frame - lastFrame <= Recording::MaxFramesBetweenLines) return true;
    error = lineName + ": '" + line + "' lies " + std::to_string(frame - lastFrame) +
            " frames after the line before it; the game writes a line at least every " +
            std::to_string(Recording::MaxFramesBetweenLines) + " frames, so this is not a recording it made";
    return false;
}

bool readBody(LineReader& lines, Recording& rec, std::string& error) {
    std::string line;
    unsigned lastFrame = 0;  // of the last event or 'at' line
    unsigned eventsInFrame = 0;  // events so far in the frame of the last event
    while (lines.next(line, error)) {
        if (!isPlainText(line)) {
            error = lines.lineName() + ": not a line of a recording (too long, or characters that are not text)";
            return false;
        }
        const size_t space = line.find(' ');
        const std::string first = line.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
        unsigned long long frame = 0;
        if (first == "end" || first == "at") {
            if (!parseUnsigned(rest, MaxFrames, frame) || frame < lastFrame) {
                error = lines.lineName() + ": expected '" + first + " FRAME' with a frame from " +
                        std::to_string(lastFrame) + " to " + std::to_string(MaxFrames);
                return false;
            }
            if (!withinReach(lines.lineName(), line, frame, lastFrame, error)) return false;
            if (first == "at") {
                lastFrame = static_cast<unsigned>(frame);
                continue;
            }
            // The last event was taken in a frame that was played.
            if (!rec.events.empty() && rec.events.back().frame >= frame) {
                error = lines.lineName() + ": the session ends in frame " + std::to_string(frame) +
                        ", before its last event";
                return false;
            }
            rec.endFrame = static_cast<unsigned>(frame);
            if (lines.next(line, error) || !error.empty()) {
                if (error.empty()) error = lines.lineName() + ": nothing may follow the end line";
                return false;
            }
            return true;
        }
        if (!parseUnsigned(first, MaxFrames, frame) || frame < lastFrame) {
            error = lines.lineName() + ": expected an event 'FRAME TYPE FIELDS...' with a frame from " +
                    std::to_string(lastFrame) + " to " + std::to_string(MaxFrames) + ", 'at FRAME' or 'end FRAME'";
            return false;
        }
        if (!withinReach(lines.lineName(), line, frame, lastFrame, error)) return false;
        eventsInFrame = rec.events.empty() || rec.events.back().frame != frame ? 1 : eventsInFrame + 1;
        if (eventsInFrame > Recording::MaxEventsPerFrame) {
            error = lines.lineName() + ": more than " + std::to_string(Recording::MaxEventsPerFrame) +
                    " events in frame " + std::to_string(frame) + ", more than the game ever takes in one frame";
            return false;
        }
        RecordedEvent recorded;
        recorded.frame = static_cast<unsigned>(frame);
        std::string reason;
        if (!parseEvent(rest, recorded.event, reason)) {
            error = lines.lineName() + ": " + reason;
            return false;
        }
        rec.events.push_back(recorded);
        lastFrame = recorded.frame;
    }
    if (error.empty()) {
        error = "the file ends after frame " + std::to_string(lastFrame) +
                " without its end line: it is truncated (a session cut short can be played up to there by adding "
                "the line 'end " + std::to_string(lastFrame + 1) + "')";
    }
    return false;
}

}  // namespace

bool parseRecording(const std::string& bytes, Recording& recording, std::string& error) {
    Recording rec;
    LineReader lines(bytes);
    error.clear();
    if (!readFirstLine(lines, error) || !readHeader(lines, rec, error)) return false;
    // Counted before any event is kept; the count also sizes the events at once.
    const size_t lineCount = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    if (lineCount > Recording::MaxLines) {
        error = std::to_string(lineCount) + " lines, more than any session writes (" +
                std::to_string(Recording::MaxLines) + ")";
        return false;
    }
    rec.events.reserve(lineCount);
    if (!readBody(lines, rec, error)) return false;
    recording = std::move(rec);
    return true;
}

namespace {

bool readRecordingWithin(const std::string& path, Recording& recording, std::string& error) {
    std::string bytes;
    switch (readWholeFile(path, bytes, MaxFileSize)) {
        case FileRead::Ok: break;
        case FileRead::Missing:
            error = path + ": cannot be opened: " + std::strerror(errno);
            return false;
        case FileRead::TooLarge:
            error = path + ": larger than " + std::to_string(MaxFileSize / (1024 * 1024)) + " MB, not a recording";
            return false;
        case FileRead::Unreadable:
            error = path + ": cannot be read";
            return false;
    }
    std::string reason;
    if (!parseRecording(bytes, recording, reason)) {
        error = path + ": " + reason;
        return false;
    }
    return true;
}

}  // namespace

bool readRecordingFile(const std::string& path, Recording& recording, std::string& error) {
    try {
        return readRecordingWithin(path, recording, error);
    } catch (const std::bad_alloc&) {
        // Within the bounds, yet more than this machine can hold.
        error = path + ": too large to read into the memory there is";
        return false;
    }
}
