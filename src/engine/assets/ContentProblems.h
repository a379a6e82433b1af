#pragma once

#include <string>
#include <vector>

namespace engine {

// The faults that reading the content met in this run: a file that does not parse, an unknown field, a wrong type, a
// duplicate id. Each is logged where it is met; this keeps the first of them, in that order, to be shown to the player.
class ContentProblems {
public:
    static constexpr size_t KEPT = 50;

    // "file:line: field: what is wrong", as the reader words it.
    static void Report(std::string problem);
    static const std::vector<std::string>& First();
    // All that were reported, the ones past KEPT too.
    static int Count();
    static void Forget();
};

}  // namespace engine
