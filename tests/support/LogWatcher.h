#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace engine {

// Records the log while it lives. When it ends it fails the test for each error or exception that was not expected,
// and for each expected one that never came.
class LogWatcher {
public:
    LogWatcher();
    LogWatcher(const LogWatcher&) = delete;
    LogWatcher& operator=(const LogWatcher&) = delete;
    ~LogWatcher();

    // At least one error has to contain the text, before or after this call.
    void ExpectError(std::string text);

    // Entries of any level that contain the text.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    const std::vector<LogEntry>& Entries() const { return entries; }

private:
    bool IsExpected(const LogEntry& error) const;

    Event<const LogEntry&>::Listener listener;
    std::vector<LogEntry> entries;
    std::vector<std::string> expectedErrors;
};

}  // namespace engine
