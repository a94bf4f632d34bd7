#pragma once
// A scratch folder to start the game in: its media/ holds links to every file
// of a media set but the continue file, so whatever the game saves there
// never touches the set, and no player's save leaks into the run.
#include <filesystem>

namespace instrumentation {

// Empty path when the folder cannot be made.
std::filesystem::path makeProgramFolder(const std::filesystem::path& media);
void removeProgramFolder(const std::filesystem::path& folder);

}  // namespace instrumentation
