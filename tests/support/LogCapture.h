#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/core/Log.h"

namespace engine {

// Records what is logged while it lives, by any thread. Use it on the main thread.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const List<LogEntry>& Entries() const;
    int Count() const { return Entries().Count(); }
    int Count(LogLevel level) const;

    // Errors and exceptions together.
    int ProblemCount() const { return Count(LogLevel::Error) + Count(LogLevel::Exception); }

    // Whether the text is part of some entry.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;

    // One line for each entry, to explain a failed expectation.
    std::string ToString() const;
    void Clear();

private:
    List<LogEntry> entries;
    Event<const LogEntry&>::Listener listener;
};

}  // namespace engine
