/*
 * Checks the whole life of a code mod: how it is found, approved, loaded, toggled and reported.
 * Most tests put mod folders into a temporary home, run the host's scans in the order early,
 * startup and workshop, and then read the mod's record, the approvals file and the log. Native
 * mods run a real demo module inside the test process, while loader mods are only copied into a
 * temporary game folder. The host's records and the switches are reset around each test, but
 * loaded modules can outlast a test, and one test allows for that.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Time.h"
#include "engine/core/text/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/NativeModule.h"
#include "engine/reflect/Json.h"
#include "game/mods/ModsFeatures.h"
#include "game/mods/ModsPaths.h"
#include "game/mods/code/BepInExBridge.h"
#include "game/mods/code/CodeModApprovals.h"
#include "game/mods/code/CodeModHost.h"
#include "game/mods/code/CodeModRecord.h"
#include "game/mods/code/ModInfo.h"
#include "game/mods/workshop/FolderWorkshopStore.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace MirelightTechnology {
namespace {

// AddNativeMod copies from the subfolders demo_mod, demo_shared_1 and demo_shared_2, so the built
// modules must be there before the tests run.
const std::string ModulesFolder = DEMO_CODE_MODS_FOLDER;

class CodeModHostTest : public testing::Test {
protected:
    void SetUp() override {
        // As a player switches code mods on from the command line.
        ModsFeatures::SetSwitches(ModsFeatures::SwitchesFrom({"hollowmere2", "--mod-switch=ModsWindowEnabled=True",
                                                              "--mod-switch=LocalDataOnly=False",
                                                              "--mod-switch=RuntimeCodeModsEnabled=True"}));
        // Sends the copies of loader mods to a temporary folder instead of the folder of the
        // running program.
        BepInExBridge::SetGameDirectory(game.Root());
        // The host's state is static, so records from an earlier test would otherwise show up in
        // this one.
        CodeModHost::ResetForTests();
    }
    void TearDown() override {
        CodeModHost::ResetForTests();
        BepInExBridge::SetGameDirectory({});
        ModsFeatures::SetSwitches(ModsFeatures::SwitchesFrom({}));
    }

    // A local mod whose entry is the demo module's, which needs the shared module of `sharedVersion`.
    std::string AddNativeMod(const std::string& name, const std::string& manifestExtra = {},
                             const std::string& sharedVersion = "1") {
        // The folder's name is also the mod's title and, after the prefix local:, its id. The path
        // is returned so that a test can change or delete the mod afterwards.
        const std::string folder = Path::Combine(ModsPaths::CodeRoot(), name);
        Folder::Create(Path::Combine(folder, "Assemblies"));
        File::Copy(ModulesFolder + "/demo_mod/DemoMod.dll", folder + "/Assemblies/DemoMod.dll");
        File::Copy(ModulesFolder + "/demo_shared_" + sharedVersion + "/DemoShared.dll",
                   folder + "/Assemblies/DemoShared.dll");
        // The extra text goes in just before the closing brace, so it must be empty or begin with
        // a comma, as in , "entryMethod": "Missing".
        File::WriteText(folder + "/modinfo.json", R"({"schemaVersion": 1, "name": ")" + name +
                                                      R"(", "entryType": "DemoMod.Mod")" + manifestExtra + "}");
        return folder;
    }

    // Finds a record by its id in any case and gives an empty reference when there is none. A test
    // that is not sure of the record has to check it before reading from it.
    Ref<CodeModRecord> RecordOf(const std::string& id) {
        for (const Ref<CodeModRecord>& record : CodeModHost::Records()) {
            if (Strings::EqualsIgnoreCase(record->id, id)) return record;
        }
        return {};
    }

    std::string ApprovalsText() { return File::ReadText(ModsPaths::CodeApprovalsPath()); }

    TemporaryHome home;
    TemporaryFolder game;
    LogCapture log;
};

TEST_F(CodeModHostTest, AnEnabledLocalModsEntryRunsAndItsDecisionIsStored) {
    const std::string folder = AddNativeMod("Lantern");

    CodeModHost::RunStartup();

    const Ref<CodeModRecord> record = RecordOf("local:Lantern");
    ASSERT_TRUE(record) << log.ToString();
    // The entry has run by the time RunStartup returns: a local mod met for the first time is
    // approved and loaded in the same call.
    EXPECT_EQ(record->status, CodeModStatus::Running) << record->error << log.ToString();
    EXPECT_EQ(record->kind, CodeModKind::Native);
    EXPECT_TRUE(log.Contains("[DemoMod] entry ran in " + Path::Full(folder))) << log.ToString();
    EXPECT_TRUE(log.Contains("[Mods] Enabled new code mod 'Lantern' (local:Lantern).")) << log.ToString();
    EXPECT_TRUE(log.Contains("[Mods] Loaded Native mod 'Lantern'")) << log.ToString();
    const Document approvals = ParseJson(ApprovalsText());
    EXPECT_EQ(approvals["items"].At(0)["id"].AsText(), "local:Lantern");
    EXPECT_TRUE(approvals["items"].At(0)["approved"].AsBool());

    // The first scan logged the approval, so the log is emptied to show that the second scan knows
    // the stored decision and does not announce the mod again.
    log.Clear();
    CodeModHost::RunWorkshop();
    EXPECT_FALSE(log.Contains("Enabled new code mod")) << log.ToString();
    EXPECT_EQ(record->status, CodeModStatus::Running);
}

// The scans before the first scene and at the menu read each manifest, but parse it only once while it stays the
// same file: a copy of the same size and time that says otherwise is not read again, and a changed one is.
TEST_F(CodeModHostTest, EachManifestIsParsedOnceWhileItStaysUnchanged) {
    const std::string folder = AddNativeMod("Lantern");
    const std::string manifest = folder + "/modinfo.json";
    const std::string text = File::ReadText(manifest);
    // This first scan parses the manifest and remembers it along with the file's size and time.
    CodeModHost::RunEarly();
    const auto firstWrite = std::filesystem::last_write_time(manifest);
    // Lanterm is as long as Lantern, so the size stays the same, and the next line puts the old
    // write time back. The title can then only tell whether the file was parsed again.
    File::WriteText(manifest, Strings::Replace(text, "Lantern", "Lanterm"));
    std::filesystem::last_write_time(manifest, firstWrite);

    CodeModHost::RunStartup();
    ASSERT_TRUE(RecordOf("local:Lantern"));
    EXPECT_EQ(RecordOf("local:Lantern")->title, "Lantern") << "the manifest was parsed again";

    // This title is two characters longer, so the file differs in size even if the clock gives
    // both writes the same time.
    File::WriteText(manifest, Strings::Replace(text, "Lantern", "Lantern 2"));
    CodeModHost::RunWorkshop();
    EXPECT_EQ(RecordOf("local:Lantern")->title, "Lantern 2");
}

TEST_F(CodeModHostTest, AMissingDependencyLightsTheBadgeUntilTheWindowClosesAndDisablingIsStored) {
    AddNativeMod("Needy", R"(, "dependencies": ["local:Absent"])");

    CodeModHost::RunStartup();

    const Ref<CodeModRecord> record = RecordOf("local:Needy");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->status, CodeModStatus::MissingDependency);
    // The error holds just the id that is missing, while the log has the full sentence.
    EXPECT_EQ(record->error, "local:Absent");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Mods] 'Needy' missing dependency: local:Absent"));
    EXPECT_TRUE(CodeModHost::NeedsAttention());
    CodeModHost::MarkProblemsSeen();
    EXPECT_FALSE(CodeModHost::NeedsAttention());

    // The id is written in another case on purpose. The approvals file must still hold one item
    // below, so the decision changes the existing entry and does not add a second one.
    CodeModHost::SetEnabled("LOCAL:needy", false);

    EXPECT_EQ(record->status, CodeModStatus::RestartRequired);
    EXPECT_FALSE(CodeModHost::NeedsAttention()) << "an unapproved mod is no problem";
    const Document approvals = ParseJson(ApprovalsText());
    EXPECT_EQ(approvals["items"].Count(), 1);
    EXPECT_FALSE(approvals["items"].At(0)["approved"].AsBool());
}

TEST_F(CodeModHostTest, TogglingARunningModNeedsARestartOnlyUntilItMatchesAgain) {
    AddNativeMod("Toggle");
    CodeModHost::RunStartup();
    const Ref<CodeModRecord> record = RecordOf("local:Toggle");
    ASSERT_EQ(record->status, CodeModStatus::Running);

    // The module has already run in this process, so turning the mod off can only take effect at
    // the next start. Turning it on again makes the decision agree with what is running, and the
    // restart is no longer needed.
    CodeModHost::SetEnabled("local:Toggle", false);
    EXPECT_EQ(record->status, CodeModStatus::RestartRequired);
    CodeModHost::SetEnabled("local:Toggle", true);
    EXPECT_EQ(record->status, CodeModStatus::Running);
    EXPECT_FALSE(CodeModHost::NeedsAttention());
}

TEST_F(CodeModHostTest, TheNewestCopyOfASharedModuleLoadsOnceForEveryMod) {
    AddNativeMod("Older", "", "1");
    AddNativeMod("Newer", "", "2");
    // Looks through the modules loaded in this process and gives a null pointer when DemoShared is
    // not among them.
    const auto findShared = [] {
        for (const std::shared_ptr<NativeModule>& module : NativeModule::Loaded()) {
            if (module->Name() == "DemoShared") return module;
        }
        return std::shared_ptr<NativeModule>();
    };
    // Must be asked before the startup run. If an earlier test in the same process has loaded
    // version 1, that copy stays in use, and the check for version 2.0 below would fail for a
    // reason that has nothing to do with this test.
    const bool firstLoadInThisProcess = findShared() == nullptr;

    CodeModHost::RunStartup();

    if (firstLoadInThisProcess) EXPECT_EQ(findShared()->Version().ToString(), "2.0");

    EXPECT_EQ(RecordOf("local:Older")->status, CodeModStatus::Running) << log.ToString();
    EXPECT_EQ(RecordOf("local:Newer")->status, CodeModStatus::Running) << log.ToString();
    // Both mods bring their own copies of DemoMod and DemoShared. A module is shared by its name,
    // so Older runs with what is already loaded and its own files are passed over.
    EXPECT_TRUE(log.Contains("'Older' uses already loaded DemoMod.")) << log.ToString();
    EXPECT_TRUE(log.Contains("'Older' uses already loaded DemoShared.")) << log.ToString();
}

TEST_F(CodeModHostTest, AMissingEntryIsALoadErrorWithTheInnermostMessage) {
    // The entry type exists in the demo module and the method does not, so loading gets as far as
    // looking up the method.
    AddNativeMod("NoEntry", R"(, "entryMethod": "Missing")");

    CodeModHost::RunStartup();

    const Ref<CodeModRecord> record = RecordOf("local:NoEntry");
    EXPECT_EQ(record->status, CodeModStatus::LoadError);
    EXPECT_EQ(record->error, "Entry method 'Missing' was not found on DemoMod.Mod.");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Mods] Failed to load 'NoEntry': "));
}

TEST_F(CodeModHostTest, AnUnreadableApprovalsFileIsKeptAsideAndItsRunsModsStayDisabled) {
    AddNativeMod("Silenced");
    Folder::Create(ModsPaths::Root());
    // The text breaks off inside the word false, so it cannot be parsed, but a person could still
    // read the decision from it.
    File::WriteText(ModsPaths::CodeApprovalsPath(), R"({"items": [{"id": "local:Silenced", "approved": fal)");

    CodeModHost::RunStartup();

    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Mods] Failed to read code_mods.json: ")) << log.ToString();
    const std::string aside = Path::Combine(ModsPaths::Root(), "code_mods.unreadable.json");
    EXPECT_TRUE(Strings::Contains(File::ReadText(aside), "fal")) << "the player's decisions are kept";
    // A new local mod is normally approved at once, as with Lantern in the first test. When the
    // decisions cannot be read, the host cannot know whether the player had turned this mod off,
    // so it stays off for this run.
    EXPECT_EQ(RecordOf("local:Silenced")->status, CodeModStatus::Disabled);
    EXPECT_FALSE(log.Contains("[DemoMod] entry ran")) << log.ToString();
    // A new approvals file has taken the old one's place, and it records the mod as not approved.
    EXPECT_FALSE(ParseJson(ApprovalsText())["items"].At(0)["approved"].AsBool());
}

TEST_F(CodeModHostTest, ALoaderModIsCopiedBesideTheGameAndRemovedWhenDisabled) {
    // Stands for an installed loader in the game folder.
    game.Write("BepInEx/core/BepInEx.dll", "core");
    const std::string mod = Path::Combine(ModsPaths::CodeRoot(), "Respec");
    Folder::Create(mod + "/BepInEx/plugins/Respec");
    // A BepInEx folder inside the mod is what makes it a loader mod; it needs no modinfo.json. The
    // path below that folder is kept in the copy, so the file lands in plugins/Respec of the
    // game's loader.
    File::WriteText(mod + "/BepInEx/plugins/Respec/Respec.dll", "x");
    const std::string copied = game.PathOf("BepInEx/plugins/Respec/Respec.dll");

    CodeModHost::RunStartup();

    const Ref<CodeModRecord> record = RecordOf("local:Respec");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->kind, CodeModKind::BepInEx);
    EXPECT_EQ(record->status, CodeModStatus::RestartRequired) << "the loader is not running in this process";
    EXPECT_TRUE(File::Exists(copied));

    CodeModHost::SetEnabled("local:Respec", false);

    EXPECT_FALSE(File::Exists(copied));
    EXPECT_TRUE(log.Contains("[HM2.WorkshopSync] Removed plugins/Respec/Respec.dll (item local:Respec)"));
    const std::string sources = File::ReadText(game.PathOf("BepInEx/HM2.WorkshopSync/sources.json"));
    // The mod stays among the known ones after its files are removed.
    EXPECT_TRUE(Strings::Contains(sources, "\"known\": [\"local:Respec\"]")) << sources;
}

// The modules of a mod of the game's own kind are loaded in the process, but none of them is the loader: a loader mod
// still waits for a restart, and the window does not report the loader as running.
TEST_F(CodeModHostTest, AGameModsModulesAreNotTakenForTheLoader) {
    game.Write("BepInEx/core/BepInEx.dll", "core");
    Folder::Create(Path::Combine(ModsPaths::CodeRoot(), "Respec/BepInEx/plugins/Respec"));
    File::WriteText(Path::Combine(ModsPaths::CodeRoot(), "Respec/BepInEx/plugins/Respec/Respec.dll"), "x");
    // A mod of the native kind that does load, so that modules from mods are present when the host
    // looks for the loader.
    AddNativeMod("Counter");

    CodeModHost::RunStartup();

    ASSERT_TRUE(RecordOf("local:Counter"));
    ASSERT_EQ(RecordOf("local:Counter")->status, CodeModStatus::Running) << "its modules are loaded";
    EXPECT_FALSE(BepInExBridge::IsLoadedInProcess());
    ASSERT_TRUE(RecordOf("local:Respec"));
    EXPECT_EQ(RecordOf("local:Respec")->status, CodeModStatus::RestartRequired);
}

TEST_F(CodeModHostTest, ADownloadedModMetForTheFirstTimeWaitsForThePlayer) {
    const Ref<FolderWorkshopStore> store = New<FolderWorkshopStore>(home.PathOf("store"));
    WorkshopStoreClient::Set(store);
    // The mod is made locally only to be published. Its folder is deleted after that, so the scan
    // can meet it only as a downloaded item.
    const std::string made = AddNativeMod("FromAfar");
    const uint64_t id = store->PublishForTests("From Afar", made);
    Folder::Delete(made);
    store->Subscribe(id);
    store->DownloadItem(id, true);
    store->RunCallbacks();
    Time::BeginFrame(1.0f / 60);

    CodeModHost::RunWorkshop();

    // A workshop item's id is its bare number, without the local: prefix.
    const Ref<CodeModRecord> record = RecordOf(Format("{}", id));
    ASSERT_TRUE(record) << log.ToString();
    // Unlike a local mod, which is approved when first met, a downloaded one must be enabled by
    // the player before its code runs.
    EXPECT_EQ(record->status, CodeModStatus::Disabled);
    EXPECT_FALSE(record->approved);
    EXPECT_FALSE(log.Contains("[DemoMod] entry ran")) << log.ToString();
    EXPECT_TRUE(log.Contains("it stays disabled until you enable it in the mods window")) << log.ToString();

    CodeModHost::SetEnabled(record->id, true);
    // Approving does not load the mod on the spot. It waits for a restart, and the badge tells the
    // player so.
    EXPECT_EQ(record->status, CodeModStatus::RestartRequired);
    EXPECT_TRUE(CodeModHost::NeedsAttention());
    // The store client and the clock are static and not covered by the fixture, so the test puts
    // them back itself.
    WorkshopStoreClient::Reset();
    Time::Reset();
}

// A mod whose manifest is refused is not loaded, but the player sees it in the list, with the reason, and the log
// names it; the mods beside it load as ever.
TEST_F(CodeModHostTest, AModWithARefusedManifestIsListedAsBrokenWithItsReason) {
    struct Case {
        std::string folder;
        std::string manifest;
        std::string reason;
    };
    std::string manyModules = R"({"assemblies": [)";
    // The loop runs from 0 to MAX_LISTED inclusive, which gives 257 names against a limit of 256.
    // Each name ends with a comma, and the last comma is then turned into the closing bracket.
    for (int module = 0; module <= ModInfo::MAX_LISTED; ++module) manyModules += Format("\"M{}.dll\",", module);
    manyModules.back() = ']';
    manyModules += "}";
    // Each manifest fails for one reason. Cracked breaks off after a comma, and Padded is valid
    // JSON followed by 1048576 spaces, so its size alone is over the limit. Wanderer lists a
    // module that two dots place beside its folder.
    const Case cases[] = {
        {"Cracked", R"({"name": "Cracked", )", "modinfo.json"},
        {"Crowded", manyModules, "a mod may list at most 256"},
        {"Padded", R"({"entryType": "A.B"})" + std::string(ModInfo::MAX_FILE_BYTES, ' '), "at most 1048576 bytes"},
        {"Wanderer", R"({"assemblies": ["../Elsewhere/E.dll"]})", "leads outside the mod folder"},
    };
    for (const Case& test : cases) {
        const std::string folder = Path::Combine(ModsPaths::CodeRoot(), test.folder);
        Folder::Create(folder);
        File::WriteText(folder + "/modinfo.json", test.manifest);
    }
    // A sound mod among the refused ones shows that they do not stop the scan.
    AddNativeMod("Lantern");

    CodeModHost::RunStartup();

    EXPECT_EQ(RecordOf("local:Lantern")->status, CodeModStatus::Running);
    for (const Case& test : cases) {
        const Ref<CodeModRecord> record = RecordOf("local:" + test.folder);
        ASSERT_TRUE(record) << test.folder;
        EXPECT_EQ(record->status, CodeModStatus::BrokenManifest) << test.folder;
        EXPECT_TRUE(Strings::Contains(record->error, test.reason)) << test.folder << ": " << record->error;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Mods] Refused the code mod in '" +
                                                        Path::Combine(ModsPaths::CodeRoot(), test.folder) + "': "))
            << test.folder;
    }
    EXPECT_TRUE(CodeModHost::NeedsAttention());
    CodeModHost::SetEnabled("local:Cracked", false);
    // Turning the mod off does not hide the reason: the status stays broken and does not become
    // disabled or waiting for a restart.
    EXPECT_EQ(RecordOf("local:Cracked")->status, CodeModStatus::BrokenManifest);
}

// A game asked to close while its mods are inspected stops inspecting them.
TEST_F(CodeModHostTest, AScanStopsWhenTheGameIsClosing) {
    AddNativeMod("Lantern");
    Application::Quit();
    // The request to quit is a flag for the whole process. The guard takes it back even when the
    // test ends early, or the scans of later tests would stop as well.
    const ScopeGuard forgetQuit([] { Application::ForgetQuit(); });

    CodeModHost::RunStartup();

    EXPECT_TRUE(CodeModHost::Records().IsEmpty());
    EXPECT_TRUE(log.Contains("[Mods] The game is closing: the code-mod scan stops here."));
}

TEST_F(CodeModHostTest, WithoutTheSwitchNothingIsScannedAndTheTogglesDoNothing) {
    // The switch for code mods is not named here, so it keeps its default, which is off.
    ModsFeatures::SetSwitches({.modsWindowEnabled = true, .localDataOnly = false});
    AddNativeMod("Quiet");

    CodeModHost::RunEarly();
    CodeModHost::RunStartup();
    CodeModHost::RunWorkshop();
    CodeModHost::SetEnabled("local:Quiet", false);

    EXPECT_TRUE(CodeModHost::Records().IsEmpty());
    EXPECT_FALSE(CodeModHost::NeedsAttention());
    // Even the call to SetEnabled wrote nothing, so no decision is stored while code mods are
    // switched off.
    EXPECT_FALSE(File::Exists(ModsPaths::CodeApprovalsPath()));
}

}  // namespace
}  // namespace MirelightTechnology
