#include <cstdio>
#include <fstream>
#include <sstream>

#include "media_options.h"

namespace {

// Winning runs of the automatic player kept with the tests, one per skill,
// each a level of its own; recorded by keys alone, so they play at any scale.
const char* const DemoRuns[] = {"level-04-easy.rec", "level-09-medium.rec", "level-13-hard.rec"};

}  // namespace

bool writeDemos(const MediaOptions& options) {
    if (options.demosDir.empty()) return true;
    int number = 0;
    for (const char* run : DemoRuns) {
        const std::string from = options.demosDir + "/" + run;
        std::ifstream in(from, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in || text.str().rfind("grovetide-recording ", 0) != 0) {
            std::fprintf(stderr, "mediagen: %s is not a recording to make a demo of\n", from.c_str());
            return false;
        }
        const std::string to = options.outDir + "demo-" + std::to_string(++number) + ".rec";
        std::ofstream out(to, std::ios::binary);
        out << text.str();
        if (!out) {
            std::fprintf(stderr, "mediagen: cannot write %s\n", to.c_str());
            return false;
        }
    }
    return true;
}
