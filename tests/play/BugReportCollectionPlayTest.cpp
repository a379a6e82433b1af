/*
 * Drives bug report collection inside a running game, from the main menu, and checks what each
 * stage leaves behind. The first test runs the whole collector: it fills a shared report in place
 * and hands the zipped log over through a callback, so the test steps frames until that arrives.
 * The second calls the save stages one by one, where finding the slot and resolving its paths must
 * come before building the zip. The third follows the screenshot, which is held statically and
 * read through static calls, from capture to its removal.
 */
#include "engine/archive/ZipArchive.h"
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "game/diagnostics/bugreport/BugReportCollector.h"
#include "game/diagnostics/bugreport/BugReportScreenshot.h"
#include "game/diagnostics/bugreport/BugReporter.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

using BugReportCollectionPlayTest = GamePlayTest;

// A report gathered in the menu carries the first error of this run's log, the log itself and the machine's facts.
TEST_F(BugReportCollectionPlayTest, AReportCarriesTheFirstErrorAndTheLog) {
    log.ExpectError("InvalidOperationException");
    BootToMenu();
    ASSERT_FALSE(Log::FilePath().empty()) << "the game writes a log file";
    try {
        throw InvalidOperationException("The lantern went out.");
    } catch (const Exception& exception) {
        Log::Exception(exception);
    }

    // The test keeps its own share of the report, because the callback delivers just the
    // attachments; the text fields are read from this object afterwards.
    auto report = std::make_shared<BugReport>();
    std::optional<BugReportAttachments> attachments;
    BugReportCollector::Collect(report, "bug", {},
                                {Unowned, [&](BugReportAttachments result) { attachments = std::move(result); }});
    RunUntil([&] { return attachments.has_value(); });

    // The same line is expected twice: alone as errorLine, and as the start of errorBlock, where a
    // newline and an indented "at" open the stack trace.
    const std::string written = "[Exception] InvalidOperationException: The lantern went out.";
    EXPECT_EQ(report->errorLine, written);
    ASSERT_TRUE(report->errorBlock);
    EXPECT_TRUE(report->errorBlock->starts_with(written + "\n  at ")) << *report->errorBlock;
    EXPECT_EQ(report->platform, "steam");
    EXPECT_FALSE(report->gameVersion.empty());
    EXPECT_GT(report->hardware["processorCount"].AsInt(), 0);
    EXPECT_EQ(report->gameStatus["gameState"].AsText(), "MainMenu");
    EXPECT_EQ(report->gameStatus["modLoader"]["detected"].AsBool(), false);
    const std::vector<ZipEntry> logs = ReadZip(attachments->logZip);
    ASSERT_FALSE(logs.empty());
    // The log is checked by position, so an entry packed ahead of Player.log would fail here.
    EXPECT_EQ(logs[0].name, "Player.log");
    const std::string logText(logs[0].bytes.begin(), logs[0].bytes.end());
    EXPECT_TRUE(Strings::Contains(logText, "The lantern went out.")) << "the log is packed after the line was written";
}

// A demo slot is looked for in the demo folder first; there, only its summary exists.
TEST_F(BugReportCollectionPlayTest, TheSaveFilesAreFoundInTheSlotsOwnFolderFirst) {
    BootToMenu();
    Folder::Create(SaveSystem::DemoSaveFolder());
    Folder::Create(SaveSystem::SaveFolder());
    File::WriteText(Path::Combine(SaveSystem::DemoSaveFolder(), "slot_9.info"), "{}");
    BugReportCollector::Work demo;
    BugReportCollector::ResolveSaveFiles(BugReportCollector::FindSlot("slot_9", true), demo);
    EXPECT_TRUE(demo.saveDatPath.empty());
    EXPECT_EQ(demo.saveInfoPath, Path::Combine(SaveSystem::DemoSaveFolder(), "slot_9.info"));

    // The regular pair is written only after the demo lookup, so the empty saveDatPath expected
    // above does not depend on a slot_9.dat made here. The demo summary stays in place, so the
    // regular lookup must choose between two files named slot_9.info.
    File::WriteText(Path::Combine(SaveSystem::SaveFolder(), "slot_9.dat"), "world");
    File::WriteText(Path::Combine(SaveSystem::SaveFolder(), "slot_9.info"), "{}");
    BugReportCollector::Work regular;
    BugReportCollector::ResolveSaveFiles(BugReportCollector::FindSlot("slot_9", false), regular);
    EXPECT_EQ(regular.saveDatPath, Path::Combine(SaveSystem::SaveFolder(), "slot_9.dat"));
    // BuildFiles works from the paths that ResolveSaveFiles put into the same Work; the two zip
    // entries are the .dat and the .info.
    BugReportCollector::BuildFiles(regular);
    EXPECT_EQ(ReadZip(regular.saveZip).size(), 2u);
    EXPECT_EQ(regular.saveInfoFileName, "slot_9.info");

    // With a second slot listed, a lookup that returned whichever slot came first could no longer
    // pass by luck.
    File::WriteText(Path::Combine(SaveSystem::SaveFolder(), "slot_1.dat"), "world");
    File::WriteText(Path::Combine(SaveSystem::SaveFolder(), "slot_1.info"), "{}");
    ASSERT_GE(SaveSystem::SaveSlotDataList().Count(), 2) << "both slots are listed";
    EXPECT_EQ(BugReportCollector::FindSlot("slot_9", false)->slotName, "slot_9") << "not the other slot";
}

// The picture is taken at the end of the frame, of the whole screen, before the caller goes on, and is gone with the
// reporter of its run, so that a later run's report never sends it.
TEST_F(BugReportCollectionPlayTest, TheScreenshotIsTakenAtTheEndOfTheFrame) {
    BootToMenu();
    bool called = false;
    BugReportScreenshot::Capture({Unowned, [&] { called = true; }});
    EXPECT_TRUE(called) << "without a reporter the caller goes on at once";
    EXPECT_FALSE(BugReportScreenshot::HasScreenshot());

    const Ref<SceneObject> reporter = New<SceneObject>("Reporter");
    reporter->AddComponent<BugReporter>();
    SetDrawing(Drawing::On);
    // The earlier capture left this true; without the reset RunUntil would stop before the new
    // picture was taken.
    called = false;
    BugReportScreenshot::Capture({Unowned, [&] { called = true; }});
    RunUntil([&] { return called; });
    SetDrawing(Drawing::Skipped);
    ASSERT_TRUE(BugReportScreenshot::HasScreenshot());
    const Picture picture = Picture::DecodePng(BugReportScreenshot::Take());
    EXPECT_EQ(picture.width, Screen::Width());
    EXPECT_EQ(picture.height, Screen::Height());
    // The capture time is still there after Take has handed out the picture.
    EXPECT_TRUE(BugReportScreenshot::CapturedAtUtc());
    BugReportScreenshot::Clear();
    EXPECT_FALSE(BugReportScreenshot::HasScreenshot());

    // The store was just emptied, so the picture asserted below can come only from this second
    // capture, and its later absence only from the reporter's end.
    SetDrawing(Drawing::On);
    called = false;
    BugReportScreenshot::Capture({Unowned, [&] { called = true; }});
    RunUntil([&] { return called; });
    SetDrawing(Drawing::Skipped);
    ASSERT_TRUE(BugReportScreenshot::HasScreenshot());
    Destroy(reporter);
    RunFor(0.1f);
    EXPECT_FALSE(BugReportScreenshot::HasScreenshot()) << "the picture goes with the run that took it";
    EXPECT_FALSE(BugReportScreenshot::CapturedAtUtc());
}

}  // namespace
}  // namespace hollowmere
