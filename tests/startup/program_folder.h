#pragma once
// The game started as a program is started: from a folder whose media/
// holds a private copy of the generated media set, so that whatever the game
// writes there (its continue file) never touches the build's media.
#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace startup_test {

class ProgramFolder {
public:
    ProgramFolder();
    const std::filesystem::path& path() const { return root_.path(); }
    std::filesystem::path media() const { return root_.path() / "media"; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;

private:
    testing_support::TempDir root_;
};

std::string readBytes(const std::filesystem::path& path);

// Runs in folder while alive; back to the previous working folder after.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace startup_test
