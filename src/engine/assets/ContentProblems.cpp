/*
 * Collects problems in one static record, shared by the whole program, until Forget resets it.
 */
#include "engine/assets/ContentProblems.h"

namespace engine {

namespace {

struct Reported {
    std::vector<std::string> first;
    int count = 0;
};

Reported& State() {
    static Reported reported;
    return reported;
}

}  // namespace

void ContentProblems::Report(std::string problem) {
    Reported& reported = State();
    ++reported.count;
    // A repeat raises the count but is not kept again, so Count may exceed the size of First even
    // below KEPT.
    const bool isKnown = std::ranges::find(reported.first, problem) != reported.first.end();
    if (!isKnown && reported.first.size() < KEPT) reported.first.push_back(std::move(problem));
}

const std::vector<std::string>& ContentProblems::First() { return State().first; }

int ContentProblems::Count() { return State().count; }

void ContentProblems::Forget() { State() = {}; }

}  // namespace engine
