/*
 * Turns each entry into text and prints it to the console and the log file on the calling thread,
 * under one mutex. Only then do listeners hear of it: the main thread raises its entries at once,
 * while other threads queue theirs until DeliverQueued runs. OpenFile must have succeeded before
 * anything reaches a file; until then the console is the only output. Listeners run with the mutex
 * free, since they may log and so lock it again.
 */
#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <mutex>

#include "engine/core/Event.h"
#include "engine/core/Exception.h"
#include "engine/core/Pending.h"

namespace engine {

REFLECT_ENUM(LogLevel);

namespace {

struct LogState {
    std::mutex mutex;  // guards all but the last two fields, which only the main thread touches
    bool consoleEnabled = true;
    std::FILE* file = nullptr;
    std::string filePath;
    int64_t fileBytesLeft = 0;
    std::vector<LogEntry> queued;

    Event<const LogEntry&> onEntry;
    // True while listeners run, which makes a nested Raise return at once.
    bool raising = false;
};

// Never destroyed, since destructors of statics may still log.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

// On Linux the main thread's id equals the process id.
bool IsMainThread() { return gettid() == getpid(); }

std::string AsLines(const LogEntry& entry) {
    std::string lines = entry.level == LogLevel::Message ? "" : Format("[{}] ", entry.level);
    lines += entry.text + '\n' + entry.stackTrace;
    // Without a stack trace the text's own newline already ends the entry, so this only completes
    // a trace that lacks one.
    if (!lines.ends_with('\n')) lines += '\n';
    return lines;
}

// Flushes each time, so that a crash loses nothing.
void Print(std::FILE* stream, std::string_view lines) {
    std::fwrite(lines.data(), 1, lines.size(), stream);
    std::fflush(stream);
}

// A run that logs the same fault over and over must not fill the player's disk: past its limit the file ends with a
// last line that says so, and the console alone goes on.
void PrintToFile(LogState& state, std::string_view lines) {
    if (!state.file) return;
    // Entries are never split: with 100 bytes left, one of 100 bytes is written and leaves 0,
    // while one of 101 closes the file, and shorter ones after it are dropped too.
    if (std::ssize(lines) <= state.fileBytesLeft) {
        Print(state.file, lines);
        state.fileBytesLeft -= std::ssize(lines);
        return;
    }
    Print(state.file, "[Log] The log is full for this run; what follows is written to the console only.\n");
    std::fclose(state.file);
    state.file = nullptr;
}

void PrintEverywhere(const LogEntry& entry) {
    const std::string lines = AsLines(entry);
    LogState& state = State();
    // Held over both outputs, so that entries of different threads don't mix and come in the same
    // order in each.
    const std::lock_guard lock(state.mutex);
    if (state.consoleEnabled) Print(entry.level == LogLevel::Message ? stdout : stderr, lines);
    PrintToFile(state, lines);
}

// Not through a link that someone placed under the log's name.
std::FILE* CreateFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return nullptr;
    std::FILE* file = fdopen(descriptor, "w");
    if (!file) close(descriptor);
    return file;
}

void Raise(const LogEntry& entry) {
    LogState& state = State();
    if (state.raising) return;
    state.raising = true;
    // A listener that throws is logged by Guarded while `raising` is still set, so the failure is
    // printed but not raised to the same listener again, which could recurse without end.
    Guarded([&] { state.onEntry(entry); });
    state.raising = false;
}

void Queue(LogEntry entry) {
    const std::lock_guard lock(State().mutex);
    State().queued.push_back(std::move(entry));
}

std::vector<LogEntry> TakeQueued() {
    const std::lock_guard lock(State().mutex);
    return std::exchange(State().queued, {});
}

std::string PreviousPathOf(std::filesystem::path path) {
    return path.replace_filename(path.stem().string() + "-prev" + path.extension().string());
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text, std::string_view stackTrace) {
    LogEntry entry{level, std::string(text), std::string(stackTrace)};
    PrintEverywhere(entry);
    if (IsMainThread()) {
        Raise(entry);
    } else {
        Queue(std::move(entry));
    }
}

void Log::Message(std::string_view text) { Write(LogLevel::Message, text); }

void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }

void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Exception(const std::exception& exception) {
    // Qualified because plain `Exception` would name the function Log::Exception here. The pointer
    // cast gives null for foreign exceptions, which are then logged under their demangled type and
    // without a stack.
    const auto* own = dynamic_cast<const engine::Exception*>(&exception);
    const std::string name = own ? own->Name() : Demangle(typeid(exception).name());
    Write(LogLevel::Exception, Format("{}: {}", name, exception.what()), own ? own->StackTrace() : "");
}

void Log::CurrentException() {
    try {
        throw;
    } catch (const std::exception& exception) {
        Exception(exception);
    } catch (...) {
        Write(LogLevel::Exception, "Exception: Something that is not an exception was thrown.");
    }
}

Event<const LogEntry&>& Log::OnEntry() { return State().onEntry; }

void Log::DeliverQueued() {
    // Called from within a listener, this leaves the queue as it is; taking the entries now would
    // lose them, as Raise would turn each away.
    if (State().raising) return;
    for (const LogEntry& entry : TakeQueued()) Raise(entry);
}

bool Log::OpenFile(const std::string& path, int64_t maxBytes) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.file) std::fclose(state.file);

    std::error_code ignored;  // a first run has nothing to keep, and any real trouble shows in fopen
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // The rename replaces an older "-prev" file, so one earlier log is kept.
    if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::rename(path, PreviousPathOf(path), ignored);

    state.file = CreateFile(path);
    state.filePath = state.file ? path : "";
    state.fileBytesLeft = maxBytes;
    return state.file != nullptr;
}

std::string Log::FilePath() {
    const std::lock_guard lock(State().mutex);
    return State().filePath;
}

std::string Log::PreviousFilePath() {
    const std::string path = FilePath();
    return path.empty() ? path : PreviousPathOf(path);
}

void Log::SetConsoleEnabled(bool enabled) {
    const std::lock_guard lock(State().mutex);
    State().consoleEnabled = enabled;
}

bool detail::ReportPending(const char* signature) {
    Log::Warning("Not built yet: {}", signature);
    return true;
}

}  // namespace engine
