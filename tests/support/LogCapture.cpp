/*
 * Collects log entries through a listener that is registered from construction to destruction. The
 * queries read through Entries, which first delivers what is still queued, so they also see
 * entries that other threads logged just before.
 */
#include "support/LogCapture.h"

#include "engine/core/text/Strings.h"

namespace engine {

LogCapture::LogCapture() : listener(Unowned, [this](const LogEntry& entry) { entries.Add(entry); }) {
    Log::DeliverQueued();  // what other threads logged earlier is not ours
    Log::OnEntry().Add(listener);
}

// The listener holds a pointer to this object, so it must be gone from the event before the
// members are.
LogCapture::~LogCapture() { Log::OnEntry().Remove(listener); }

const List<LogEntry>& LogCapture::Entries() const {
    Log::DeliverQueued();
    return entries;
}

int LogCapture::Count(LogLevel level) const {
    return Entries().CountIf([&](const LogEntry& entry) { return entry.level == level; });
}

bool LogCapture::Contains(std::string_view text) const {
    return Entries().Any([&](const LogEntry& entry) { return Strings::Contains(entry.text, text); });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return Entries().Any(
        [&](const LogEntry& entry) { return entry.level == level && Strings::Contains(entry.text, text); });
}

std::string LogCapture::ToString() const {
    std::string lines;
    for (const LogEntry& entry : Entries()) lines += Format("[{}] {}\n", entry.level, entry.text);
    return lines;
}

void LogCapture::Clear() {
    // Entries still queued would otherwise arrive after the clearing and look new.
    Log::DeliverQueued();
    entries.Clear();
}

}  // namespace engine
