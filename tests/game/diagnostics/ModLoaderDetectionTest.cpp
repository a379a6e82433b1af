/*
 * Tests how traces of a mod loader are found and reported, and how the log line about workshop
 * mods is written. Detection looks for files and folders in the game directory and for environment
 * variables, then hands one list of evidence to both the log line and the report's metadata. That
 * look happens once in a run, so a test must lay out its files and variables before the first
 * call. The workshop line comes from a component that waits for a store.
 */
#include <cstdlib>

#include "engine/core/Environment.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Document.h"
#include "engine/reflect/Json.h"
#include "engine/scene/Scene.h"
#include "game/diagnostics/ModLoaderDetection.h"
#include "game/mods/code/BepInExBridge.h"
#include "game/mods/workshop/FolderWorkshopStore.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

class ModLoaderDetectionTest : public SceneTest {
protected:
    // Members are built before this body runs, so the temporary folder already exists here. In the
    // same way it still exists while the destructor body takes the directory back.
    ModLoaderDetectionTest() { BepInExBridge::SetGameDirectory(gameFolder.Root()); }
    // The folder and the environment are looked at once in a run, so each test ends its run as the game does.
    ~ModLoaderDetectionTest() override {
        Application::OnStopped();
        BepInExBridge::SetGameDirectory({});
        Environment::ForgetOverride("DOORSTOP_ENABLED");
        Environment::ForgetOverride("DOORSTOP_TARGET_ASSEMBLY");
    }

    static std::string ModLoaderJson() {
        // AddMetadata adds its entry to an existing map, as the status of a report is one, so it
        // is given an empty map to fill.
        Document status = Document::EmptyMap();
        ModLoaderDetection::AddMetadata(status);
        return WriteJson(status["modLoader"]);
    }

    TemporaryFolder gameFolder;
};

TEST_F(ModLoaderDetectionTest, ACleanGameSaysSoInTheLogAndTheReport) {
    LogCapture captured;
    ModLoaderDetection::LogAfterVersion();
    EXPECT_TRUE(captured.Contains(LogLevel::Message, "loader: Clean")) << captured.ToString();
    // With nothing found the entry is still written, with false and an empty list, so a reader of
    // the report can tell a negative result from a missing check.
    EXPECT_EQ(ModLoaderJson(), R"({"detected":false,"evidence":[]})");
}

// The evidence comes in a fixed order, whatever order the files were made in, and is not looked for again.
TEST_F(ModLoaderDetectionTest, TheLoadersTracesAreListedInTheirOrderOnce) {
    gameFolder.Write("winhttp.dll", "");
    // The folder is the evidence, not the file: any content makes BepInEx appear in the list.
    gameFolder.Write("BepInEx/core/readme.txt", "");
    gameFolder.Write("version.dll", "");
    gameFolder.Write("doorstop_config.ini", "");
    // Upper case counts as switched on, while the empty variable below counts as not set and is
    // missing from the list.
    Environment::Override("DOORSTOP_ENABLED", "TRUE");
    Environment::Override("DOORSTOP_TARGET_ASSEMBLY", "");

    LogCapture captured;
    ModLoaderDetection::LogAfterVersion();
    EXPECT_TRUE(
        captured.Contains("loader: doorstop_config.ini, version.dll, BepInEx, winhttp.dll, env:DOORSTOP_ENABLED"))
        << captured.ToString();
    EXPECT_TRUE(ModLoaderDetection::Detected());

    // One more trace, made after the first look. The report must still hold the same five entries
    // as the log.
    gameFolder.Write(std::string(ModLoaderDetection::OTHER_LOADER_FOLDER) + "/loader.txt", "");
    EXPECT_EQ(ModLoaderJson(),
              R"({"detected":true,"evidence":["doorstop_config.ini","version.dll","BepInEx","winhttp.dll",)"
              R"("env:DOORSTOP_ENABLED"]})");
}

TEST_F(ModLoaderDetectionTest, TheWorkshopLineWaitsAMinuteForTheStore) {
    LogCapture captured;
    ModLoaderDetection::StartWorkshopLog();
    // No store is set, so the component keeps waiting: nothing after 59 s, then the line by 61 s,
    // saying that the store was not ready.
    StepSeconds(59);
    EXPECT_FALSE(captured.Contains("Workshop mods:"));
    StepSeconds(2);
    EXPECT_TRUE(captured.Contains(LogLevel::Message, "Workshop mods: steam not ready")) << captured.ToString();
    // Inactive objects are searched too, so a component that was merely switched off would fail
    // here.
    EXPECT_TRUE(Scenes::FindComponents<WorkshopModsStartupLog>(Inactive::Include).IsEmpty()) << "it goes once it wrote";
}

TEST_F(ModLoaderDetectionTest, TheWorkshopLineNamesEachSubscribedItem) {
    const Ref<FolderWorkshopStore> store = New<FolderWorkshopStore>(gameFolder.PathOf("store"));
    WorkshopStoreClient::Set(store);
    gameFolder.Write("lanterns/readme.txt", "");
    const uint64_t id = store->PublishForTests("Crypt Lanterns", gameFolder.PathOf("lanterns"));
    store->Subscribe(id);

    LogCapture captured;
    ModLoaderDetection::StartWorkshopLog();
    // With a store at hand a few frames are enough; the minute is only the longest wait.
    StepFrames(3);
    // An item that is subscribed but not yet installed is listed as well, with its id and a
    // question mark.
    EXPECT_TRUE(captured.Contains(Format("Workshop mods: {} ? (not installed)", id))) << captured.ToString();
    // The client is shared by the whole process, so the store is taken out again for later tests.
    WorkshopStoreClient::Reset();
}

}  // namespace
}  // namespace hollowmere
