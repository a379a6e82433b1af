#pragma once

#include <string>

#include "engine/core/List.h"

namespace engine {

struct ProcessResult {
    std::string output;
    std::string errors;
    int exitCode = 0;  // -1 when a signal ended the program
};

class Process {
public:
    // Runs a program from the search path to its end, without a shell. Throws IOException if it cannot be started.
    static ProcessResult Run(const std::string& program, List<std::string> arguments);
};

}  // namespace engine
