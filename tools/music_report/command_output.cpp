/*
 * Runs the command through popen with stderr joined to stdout, gathers its text in 512-byte reads,
 * and returns pclose's status.
 */
#include "command_output.h"

#include <cstdio>

std::string commandOutput(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        status = -1;
        return output;
    }
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    status = pclose(pipe);
    return output;
}
