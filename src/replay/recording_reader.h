#pragma once
// Reading a recorded session (the format is in recording.h). Every line is
// checked before anything is kept: a damaged, truncated, foreign or newer
// file gets one reason, with its line number where there is one.
#include <string>

#include "replay/recording.h"

// Reads a whole recording. False with a one-line reason in error (a line
// number where there is one); the caller prefixes the file name.
bool parseRecording(const std::string& bytes, Recording& recording, std::string& error);
// The file at path; the message in error names the file.
bool readRecordingFile(const std::string& path, Recording& recording, std::string& error);
