#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Format.h"

namespace engine {

template <typename... Args>
class Event;

enum class LogLevel { Message, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Message;
    std::string text;
    std::string stackTrace;  // only exceptions have one
};

// Writes to the console and the log file, from any thread. With arguments the text is a Format pattern; a lone text
// is written as it stands, braces and all.
namespace Log {

void Write(LogLevel level, std::string_view text, std::string_view stackTrace = {});

void Message(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

template <typename First, typename... Rest>
void Message(std::string_view pattern, const First& first, const Rest&... rest) {
    Message(Format(pattern, first, rest...));
}

template <typename First, typename... Rest>
void Warning(std::string_view pattern, const First& first, const Rest&... rest) {
    Warning(Format(pattern, first, rest...));
}

template <typename First, typename... Rest>
void Error(std::string_view pattern, const First& first, const Rest&... rest) {
    Error(Format(pattern, first, rest...));
}

// Logs "Name: text" and the stack from which the exception was thrown.
void Exception(const std::exception& exception);

// The same for whatever is being handled. Call it only inside a catch block.
void CurrentException();

// Raised on the main thread: at once for its own entries, and in DeliverQueued for those of other threads. What a
// listener logs itself is written but not raised.
Event<const LogEntry&>& OnEntry();

// The main loop calls this once a frame.
void DeliverQueued();

// Far more than a sound run writes.
constexpr int64_t MAX_FILE_BYTES = int64_t{16} << 20;

// Starts a log file, which takes at most `maxBytes` of this run's entries. The one of the previous run is kept beside
// it as it was: "Game.log" becomes "Game-prev.log".
bool OpenFile(const std::string& path, int64_t maxBytes = MAX_FILE_BYTES);

// Empty while there is no log file.
std::string FilePath();
std::string PreviousFilePath();

void SetConsoleEnabled(bool enabled);

}  // namespace Log

// Calls the function and logs whatever it throws, so that play goes on. False when it threw.
template <typename Function>
bool Guarded(Function&& function) {
    try {
        function();
        return true;
    } catch (...) {
        Log::CurrentException();
        return false;
    }
}

}  // namespace engine
