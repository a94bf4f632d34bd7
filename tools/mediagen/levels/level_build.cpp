/*
 * Runs the level pipeline in memory: read the sources, compile each parsed level, then validate
 * the whole set or, if reading already failed, each level alone. Success means the problems list
 * did not grow, so earlier entries do not count.
 */
#include "level_build.h"

#include "level_compiler.h"
#include "level_source.h"
#include "level_validator.h"

namespace levelgen {

bool buildLevels(const std::string& dir, std::vector<CompiledLevel>& levels, std::vector<std::string>& problems) {
    const size_t before = problems.size();
    const std::vector<SourceLevel> sources = readLevelSources(dir, problems);
    levels.clear();
    for (const SourceLevel& source : sources) levels.push_back(compileLevel(source));
    // The set checks (count, likeness) only make sense on a complete, parsed set.
    if (problems.size() == before) {
        for (const Issue& issue : validateLevelSet(levels)) problems.push_back(describe(issue));
    } else {
        // One level is compiled per source in the same order, so sources[i].number labels
        // levels[i].
        for (size_t i = 0; i < levels.size(); ++i)
            for (const Issue& issue : validateLevel(levels[i], sources[i].number)) problems.push_back(describe(issue));
    }
    return problems.size() == before;
}

}  // namespace levelgen
