#include "support/LogWatcher.h"

namespace engine {
namespace {

bool IsError(const LogEntry& entry) { return entry.level == LogLevel::Error || entry.level == LogLevel::Exception; }

bool Says(const LogEntry& entry, std::string_view text) { return entry.text.find(text) != std::string::npos; }

}  // namespace

LogWatcher::LogWatcher() : listener(Unowned, [this](const LogEntry& entry) { entries.push_back(entry); }) {
    Log::OnEntry().Add(listener);
}

LogWatcher::~LogWatcher() {
    Log::DeliverQueued();
    Log::OnEntry().Remove(listener);

    constexpr int MOST_REPORTED = 10;  // a fault in a frame hook repeats every frame
    std::erase_if(entries, std::not_fn(IsError));
    int reported = 0;
    for (const LogEntry& error : entries) {
        if (IsExpected(error) || ++reported > MOST_REPORTED) continue;
        ADD_FAILURE() << "Unexpected error in the log: " << error.text << "\n" << error.stackTrace;
    }
    for (const std::string& text : expectedErrors) {
        if (!Contains(text)) ADD_FAILURE() << "No error in the log contains: " << text;
    }
}

void LogWatcher::ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }

int LogWatcher::Count(std::string_view text) const {
    return std::ranges::count_if(entries, [&](const LogEntry& entry) { return Says(entry, text); });
}

bool LogWatcher::IsExpected(const LogEntry& error) const {
    return std::ranges::any_of(expectedErrors, [&](const std::string& text) { return Says(error, text); });
}

}  // namespace engine
