#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

std::string FirstLine(const std::string& path) {
    std::string line;
    std::getline(std::ifstream(path), line);
    return line;
}

TEST(Log, GuardedLogsWhatWasThrown) {
    LogCapture log;
    EXPECT_FALSE(Guarded([] { throw IOException("disk {full}"); }));
    EXPECT_FALSE(Guarded([] { throw 3; }));
    ASSERT_EQ(log.Count(LogLevel::Exception), 2);
    EXPECT_EQ(log.Entries()[0].text, "IOException: disk {full}");
}

TEST(Log, ListenersRunOnTheMainThreadAndMayLog) {
    int calls = 0;
    const Event<const LogEntry&>::Listener listener(Unowned, [&](const LogEntry&) {
        ++calls;
        Log::Message("an echo");
    });
    Log::OnEntry().Add(listener);
    std::thread([] { Log::Error("from a worker"); }).join();
    EXPECT_EQ(calls, 0);
    Log::DeliverQueued();
    EXPECT_EQ(calls, 1);
    Log::OnEntry().Remove(listener);
}

TEST(Log, KeepsTheFileOfThePreviousRun) {
    const std::string folder = testing::TempDir() + Guid::NewGuid().ToString();
    for (const char* text : {"first {run}", "second"}) {
        ASSERT_TRUE(Log::OpenFile(folder + "/Game.log"));
        Log::Message(text);
    }
    EXPECT_EQ(FirstLine(folder + "/Game-prev.log"), "first {run}");
    EXPECT_EQ(FirstLine(Log::FilePath()), "second");
    std::filesystem::remove_all(folder);
}

TEST(Log, PendingWarnsOnce) {
    LogCapture log;
    for (int i = 0; i < 2; ++i) {
        PENDING();
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace engine
