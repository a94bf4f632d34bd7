#include "replay/recording_writer.h"

#include <cerrno>
#include <cstring>

#include "game/continue_file.h"
#include "game/skills.h"
#include "replay/recorded_event.h"

RecordingWriter::~RecordingWriter() {
    if (file_) std::fclose(file_);
}

bool RecordingWriter::open(const std::string& path, std::string& error) {
    path_ = path;
    failed_ = false;
    wroteSinceFlush_ = false;
    file_ = std::fopen(partPath(path).c_str(), "wb");
    if (!file_) {
        error = "Couldn't create the recording " + partPath(path) + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void RecordingWriter::fail(int reason) {
    std::fprintf(stderr, "Couldn't write the recording %s: %s; it is discarded, and a recording already under that "
                 "name is kept\n", path_.c_str(), std::strerror(reason));
    failed_ = true;
}

void RecordingWriter::put(const std::string& line) {
    if (!file_ || failed_) return;
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fputc('\n', file_) == EOF)
        fail(errno);
    wroteSinceFlush_ = true;
}

void RecordingWriter::flushNow() {
    if (file_ && !failed_ && std::fflush(file_) != 0) fail(errno);
    wroteSinceFlush_ = false;
}

void RecordingWriter::writeHeader(const Recording& header) {
    put(std::string(Recording::Magic) + " " + std::to_string(Recording::Version));
    put("screen " + std::to_string(header.scale) + " " + std::to_string(header.width) + " " +
        std::to_string(header.height));
    put("seed " + std::to_string(header.seed));
    if (header.drawn > 0) put("drawn " + std::to_string(header.drawn));
    if (header.hasInput) {
        std::string line = "input";
        for (int field : header.input.fields) line += " " + std::to_string(field);
        for (int code : header.input.held) line += " " + std::to_string(code);
        put(line);
    }
    if (header.continues)
        put(std::string("start continue ") + skillName(header.startSkill));
    else if (header.startLevel > 0)
        put("start " + std::to_string(header.startLevel) + " " + skillName(header.startSkill));
    switch (header.save) {
        case RecordedSave::None: put("save none"); break;
        case RecordedSave::Unusable: put("save unusable"); break;
        case RecordedSave::Text:
            put("save " + std::to_string(header.saveText.size()));
            put(header.saveText);
            break;
    }
    flushNow();
}

void RecordingWriter::writeEvent(unsigned frame, const SDL_Event& event) {
    put(std::to_string(frame) + " " + formatEvent(event));
}

// Everything goes out to the file at least once a second of play.
void RecordingWriter::frameEnded(unsigned framesDone) {
    if (framesDone % Recording::FramesPerMark != 0) return;
    if (!wroteSinceFlush_) put("at " + std::to_string(framesDone));
    flushNow();
}

bool RecordingWriter::finish(unsigned framesDone) {
    if (!file_) return false;
    put("end " + std::to_string(framesDone));
    flushNow();
    // The steps of the continue file's safe replacement: on disk before it
    // takes the name, and never a part of a recording under it.
    const ContinueFileOps& ops = continueFileOps;
    if (!failed_ && ops.sync(file_) != 0) fail(errno);
    if (ops.close(file_) != 0 && !failed_) fail(errno);
    file_ = nullptr;
    const std::string part = partPath(path_);
    if (failed_) {
        ops.remove(part.c_str());
        return false;
    }
    if (ops.rename(part.c_str(), path_.c_str()) != 0) {
        std::fprintf(stderr, "Couldn't name the recording %s: %s; the session is in %s\n", path_.c_str(),
                     std::strerror(errno), part.c_str());
        return false;
    }
    return true;
}

void RecordingWriter::discard() {
    if (!file_) return;
    std::fclose(file_);
    file_ = nullptr;
    std::remove(partPath(path_).c_str());
}
