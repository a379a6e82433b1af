/*
 * Judges the captured log when the watcher is destroyed. The destructor first reports errors that
 * match no expected text, then expected texts that no error contains. Waiting until then is what
 * lets ExpectError come after the error it names.
 */
#include "support/LogWatcher.h"

namespace engine {
namespace {

constexpr int MOST_ERRORS_REPORTED = 10;  // a fault in a frame hook repeats every frame

bool IsError(const LogEntry& entry) { return entry.level == LogLevel::Error || entry.level == LogLevel::Exception; }

}  // namespace

LogWatcher::~LogWatcher() {
    int reported = 0;
    for (const LogEntry& entry : Entries()) {
        if (!IsError(entry) || IsExpected(entry)) continue;
        ADD_FAILURE() << "Unexpected error in the log: " << entry.text << "\n" << entry.stackTrace;
        // Only unexpected errors count towards the limit, and the check of expected texts below
        // still runs.
        if (++reported == MOST_ERRORS_REPORTED) break;
    }
    for (const std::string& text : expectedErrors) {
        const bool came = Contains(LogLevel::Error, text) || Contains(LogLevel::Exception, text);
        if (!came) ADD_FAILURE() << "No error in the log contains: " << text;
    }
}

void LogWatcher::ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }

bool LogWatcher::IsExpected(const LogEntry& error) const {
    return std::ranges::any_of(expectedErrors, [&](const auto& text) { return error.text.find(text) != text.npos; });
}

}  // namespace engine
