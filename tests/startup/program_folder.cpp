#include "program_folder.h"

#include <fstream>
#include <sstream>

namespace startup_test {

namespace fs = std::filesystem;

ProgramFolder::ProgramFolder() {
    fs::create_directory(media());
    for (const auto& entry : fs::directory_iterator(testing_support::generatedMediaDir())) {
        // A save left in the build's media by hand stays out of it.
        if (entry.is_regular_file() && entry.path().filename() != "cont.tll")
            fs::copy_file(entry.path(), media() / entry.path().filename());
    }
}

void ProgramFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(media() / name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ProgramFolder::read(const std::string& name) const { return readBytes(media() / name); }

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

WorkingFolder::WorkingFolder(const fs::path& folder) : previous_(fs::current_path()) {
    fs::current_path(folder);
}

WorkingFolder::~WorkingFolder() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
}

}  // namespace startup_test
