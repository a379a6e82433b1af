/*
 * Exercises the log through its static interface: what guarded calls record, when listeners run,
 * how files are kept, capped and guarded against links, and how a repeated warning is held to one.
 * The log is shared state, so the listener is removed again after its test, and the file tests
 * work in a folder named by a fresh GUID that they delete at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

// A file that cannot be opened gives an empty string, so a missing log fails the comparison
// instead of throwing.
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
    // Joining first means the worker has finished logging before the count is checked; the
    // listener must still wait for DeliverQueued.
    std::thread([] { Log::Error("from a worker"); }).join();
    EXPECT_EQ(calls, 0);
    Log::DeliverQueued();
    // The listener logs an echo while it runs, yet one delivery must call it just once, or it
    // would feed itself.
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

// A fault repeated every frame fills the file up to its limit and no further; the previous run's file stays whole.
TEST(Log, AFileTakesNoMoreThanItsLimitAndNeverGoesThroughALink) {
    const std::string folder = testing::TempDir() + Guid::NewGuid().ToString();
    constexpr int64_t LIMIT = 2000;
    ASSERT_TRUE(Log::OpenFile(folder + "/Game.log", LIMIT));
    Log::Message("the previous run");
    ASSERT_TRUE(Log::OpenFile(folder + "/Game.log", LIMIT));
    for (int frame = 0; frame < 500; ++frame) Log::Error("NullReferenceException: every frame again");

    const std::string path = Log::FilePath();
    // 500 errors of 41 characters would need over 20,000 bytes without the limit; 100 bytes of
    // slack are allowed past it.
    EXPECT_LE(std::filesystem::file_size(path), LIMIT + 100);
    std::ifstream file(path);
    std::string line, last;
    while (std::getline(file, line)) last = line;
    EXPECT_NE(last.find("The log is full for this run"), std::string::npos) << last;
    EXPECT_EQ(FirstLine(folder + "/Game-prev.log"), "the previous run");

    const std::string elsewhere = folder + "/elsewhere.txt";
    std::ofstream(elsewhere) << "precious";
    std::filesystem::remove(folder + "/Game.log");
    std::filesystem::create_symlink(elsewhere, folder + "/Game.log");
    std::filesystem::remove(folder + "/Game-prev.log");
    // The link's target does not exist, so opening it for writing in the ordinary way would create
    // missing.txt.
    std::filesystem::create_symlink(folder + "/missing.txt", folder + "/Game.log.dangling");
    Log::OpenFile(folder + "/Game.log");
    Log::Message("third");
    EXPECT_EQ(FirstLine(elsewhere), "precious");
    Log::OpenFile(folder + "/Game.log.dangling");
    Log::Message("fourth");
    EXPECT_FALSE(std::filesystem::exists(folder + "/missing.txt"));
    Log::OpenFile(folder + "/Game.log");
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
