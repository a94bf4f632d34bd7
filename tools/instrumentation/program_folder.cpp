#include "instrumentation/program_folder.h"

#include <stdlib.h>

namespace instrumentation {

namespace fs = std::filesystem;

fs::path makeProgramFolder(const fs::path& media) {
    char pattern[] = "/tmp/grovetide-program-XXXXXX";
    if (!mkdtemp(pattern)) return {};
    const fs::path folder = pattern;
    std::error_code error;
    fs::create_directory(folder / "media", error);
    for (const auto& entry : fs::directory_iterator(media, error)) {
        if (entry.path().filename() != "cont.tll")
            fs::create_symlink(fs::absolute(entry.path()), folder / "media" / entry.path().filename(), error);
    }
    if (error) {
        removeProgramFolder(folder);
        return {};
    }
    return folder;
}

void removeProgramFolder(const fs::path& folder) {
    std::error_code ignored;
    if (!folder.empty()) fs::remove_all(folder, ignored);
}

}  // namespace instrumentation
