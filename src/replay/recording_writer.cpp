#include "replay/recording_writer.h"

#include <cerrno>
#include <cstring>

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

void RecordingWriter::put(const std::string& line) {
    if (!file_ || failed_) return;
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fputc('\n', file_) == EOF) {
        std::fprintf(stderr, "Couldn't write the recording %s: %s; the rest of the session is not recorded\n",
                     path_.c_str(), std::strerror(errno));
        failed_ = true;
    }
    wroteSinceFlush_ = true;
}

void RecordingWriter::flushNow() {
    if (file_ && !failed_ && std::fflush(file_) != 0) {
        std::fprintf(stderr, "Couldn't write the recording %s: %s; the rest of the session is not recorded\n",
                     path_.c_str(), std::strerror(errno));
        failed_ = true;
    }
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

void RecordingWriter::finish(unsigned framesDone) {
    if (!file_) return;
    put("end " + std::to_string(framesDone));
    flushNow();
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    const std::string part = partPath(path_);
    if (!closed && !failed_)
        std::fprintf(stderr, "Couldn't write the recording %s: %s\n", part.c_str(), std::strerror(errno));
    else if (std::rename(part.c_str(), path_.c_str()) != 0)
        std::fprintf(stderr, "Couldn't name the recording %s: %s; the session is in %s\n", path_.c_str(),
                     std::strerror(errno), part.c_str());
}

void RecordingWriter::discard() {
    if (!file_) return;
    std::fclose(file_);
    file_ = nullptr;
    std::remove(partPath(path_).c_str());
}
