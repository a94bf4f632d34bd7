#pragma once
// Runs a shell command (the other players, sox) and returns everything it
// printed on both streams; status is pclose's, or -1 when it could not start.
#include <string>

std::string commandOutput(const std::string& command, int& status);
