#include "engine/archive/ZipArchive.h"
#include "engine/reflect/Json.h"
#include "engine/scene/Scene.h"
#include "game/diagnostics/bugreport/BugReport.h"
#include "game/diagnostics/bugreport/BugReportCollector.h"
#include "game/diagnostics/bugreport/BugReportGameStatus.h"
#include "game/diagnostics/bugreport/BugReportUploader.h"
#include "game/mods/code/BepInExBridge.h"
#include "game/mods/workshop/FolderWorkshopStore.h"
#include "game/saves/SaveSlotData.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

using BugReportCollectorTest = SceneTest;

List<std::string> EntryNames(const std::vector<uint8_t>& archive) {
    List<std::string> names;
    for (const ZipEntry& entry : ReadZip(archive)) names.Add(entry.name);
    return names;
}

// Only files that exist and hold something go in; the current log is named "Player.log" whatever its file is called.
TEST_F(BugReportCollectorTest, TheLogArchiveHoldsWhatCouldBeRead) {
    TemporaryFolder folder;
    const std::string log = folder.Write("Game.log", "Starting game\nloader: Clean\n");
    const std::string empty = folder.Write("Player-hang.dmp", "");
    const List<BugReportCollector::LogPart> parts = {
        {"Player.log", log},
        {"Player-hang.dmp", empty},
        {"Player-prev.log", folder.PathOf("Player-prev.log")},
        {"Player-tail.log", log, 14, -1},
    };
    const std::vector<uint8_t> archive = BugReportCollector::ZipLog(parts);
    EXPECT_EQ(EntryNames(archive), (List<std::string>{"Player.log", "Player-tail.log"}));
    EXPECT_EQ(ReadZip(archive)[1].bytes.size(), 14u) << "a part starts where it says";

    EXPECT_TRUE(BugReportCollector::ZipParts({{"Player-hang.dmp", empty}}).empty()) << "no entry of size 0";
    EXPECT_TRUE(BugReportCollector::ZipParts({}).empty());
}

TEST_F(BugReportCollectorTest, TheSaveArchiveHoldsTheFilesThatExist) {
    TemporaryFolder folder;
    const std::string info = folder.Write("slot_3.info", "{\"slotName\": \"slot_3\"}");
    EXPECT_EQ(EntryNames(BugReportCollector::ZipSave("", info)), List<std::string>{"slot_3.info"});
    const std::string dat = folder.Write("slot_3.dat", "saved world");
    EXPECT_EQ(EntryNames(BugReportCollector::ZipSave(dat, info)), (List<std::string>{"slot_3.dat", "slot_3.info"}));
}

TEST_F(BugReportCollectorTest, AnOmittedPartIsNamedOnce) {
    BugReport report;
    BugReportUploader::NoteOmitted(report, "saveInfo");
    BugReportUploader::NoteOmitted(report, "saveInfo");
    BugReportUploader::NoteOmitted(report, "");
    BugReportUploader::NoteOmitted(report, "screenshot");
    EXPECT_EQ(WriteJson(report.extra), R"({"omittedFiles":["saveInfo","screenshot"]})");
}

// Without a running game the status says so and names no player or world time; the seconds since a save are capped.
TEST_F(BugReportCollectorTest, TheGameStatusOfNoGameNamesTheSlotAndTheMods) {
    DateTime::SetNow(DateTime(2031, 12, 24, 18, 0, 0));
    const Ref<SaveSlotData> slot = New<SaveSlotData>();
    slot->slotName = "slot_2";
    struct Case {
        const char* saved;
        int64_t seconds;
    };
    for (const Case& test :
         {Case{"1961-12-24 18:00", 2147483647}, Case{"2032-01-01 00:00", 0}, Case{"2031-12-24 17:59", 60}}) {
        SCOPED_TRACE(test.saved);
        slot->saveDateTime = test.saved;
        const Document status = BugReportGameStatus::Build(slot);
        EXPECT_EQ(status["gameState"].AsText(), "Unknown");
        EXPECT_FALSE(status["inGame"].AsBool());
        EXPECT_FALSE(status.Contains("playerPosition") || status.Contains("day"));
        EXPECT_EQ(status["slotName"].AsText(), "slot_2");
        EXPECT_EQ(status["secondsSinceLastSave"].AsInt64(), test.seconds);
        EXPECT_FALSE(status["modLoader"]["detected"].AsBool());
        EXPECT_TRUE(status["codeMods"].IsList());
        EXPECT_FALSE(status.Contains("collectError"));
    }
    DateTime::SetNow({});
    for (const bool installed : {true, false}) {
        BepInExBridge::SetStubInstalled(installed);
        EXPECT_EQ(BugReportGameStatus::Build(slot)["workshopSyncStub"].AsBool(), installed);
    }
}

// The status names every loaded scene in the order it was loaded, and the active one apart.
TEST_F(BugReportCollectorTest, TheGameStatusNamesTheLoadedScenesAndTheActiveOne) {
    Scenes::CreateEmpty("graveyard");
    Scenes::SetActive(Scenes::CreateEmpty("church"));

    const Document status = BugReportGameStatus::Build(New<SaveSlotData>());

    EXPECT_EQ(WriteJson(status["loadedEngineScenes"]), R"(["graveyard","church"])");
    EXPECT_EQ(status["activeEngineScene"].AsText(), "church");
}

// Without the store the status leaves the workshop out, rather than say that nothing is subscribed.
TEST_F(BugReportCollectorTest, TheGameStatusListsTheWorkshopModsOnlyWhenTheStoreAnswers) {
    StepFrames(1);
    EXPECT_FALSE(BugReportGameStatus::Build(New<SaveSlotData>()).Contains("workshopMods"));

    TemporaryFolder folder;
    const Ref<FolderWorkshopStore> store = New<FolderWorkshopStore>(folder.PathOf("store"));
    WorkshopStoreClient::Set(store);
    folder.Write("lanterns/readme.txt", "");
    const uint64_t id = store->PublishForTests("Crypt Lanterns", folder.PathOf("lanterns"));
    store->Subscribe(id);
    const Document status = BugReportGameStatus::Build(New<SaveSlotData>());
    WorkshopStoreClient::Reset();

    ASSERT_TRUE(status.Contains("workshopMods"));
    EXPECT_EQ(WriteJson(status["workshopMods"]), Format(R"([{{"id":"{0}","installed":false}}])", id));
}

}  // namespace
}  // namespace hollowmere
