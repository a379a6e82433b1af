/*
 * Plays what becomes of a game when its saves are harmed or the clock is set back: bodies cut
 * short or lacking parts, unreadable summaries, refused writes and links in the way. SaveDays
 * makes a game saved on so many days in a row, the first of them firstDay, and a further save
 * moves the state before it into _backup_1. The day that loads therefore tells which file was
 * taken. The tests then go on through the menu, the load window or SaveSystem itself, and name to
 * `log` the errors they bring about.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

#include "engine/platform/Files.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/environment/EnvironmentData.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/player/EnergySystem.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/saves/files/FileSerializers.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"
#include "game/ui/windows/menus/saves/UISaveSlot.h"
#include "game/ui/windows/menus/saves/UISaveSlotsWindow.h"
#include "game/world/data/WorldData.h"
#include "support/game/SaveAsOnWaking.h"
#include "support/game/SaveSafetyPlay.h"

namespace hollowmere {
namespace {

// Saves at 02:40 and 02:50, then the clock is set back and the game saved at 02:10: that last save is the newest, and
// Continue brings it back in its own slot. Summaries from before saves were numbered keep a slot before its backups.
class ClockSetBackTest : public SaveSafetyPlayTest, public testing::WithParamInterface<bool> {};

// The slot ends on firstDay + 3, saved at 02:10, and its _backup_1 on firstDay + 2, saved at
// 02:50. By date alone the backup would come first, which is the mistake this test would catch.
TEST_P(ClockSetBackTest, ContinueTakesTheSlotsLatestSaveAndTheLoadWindowShowsItFirst) {
    const bool areSavesNumbered = GetParam();
    ApplyScreenSize(1280, 720);
    const std::string name = SaveDays(1)->slotName;
    SaveNextDayAt(DateTime(2031, 10, 26, 2, 40));
    SaveNextDayAt(DateTime(2031, 10, 26, 2, 50));
    SaveNextDayAt(DateTime(2031, 10, 26, 2, 10));
    ReturnToMenu();
    // The numbers are taken out once the last save is written and before the list is first asked
    // for, so both the order and Continue have to do without them.
    if (!areSavesNumbered) ForgetSaveNumbers();

    EXPECT_EQ(SaveSystem::GetLastSaveSlot()->slotName, name);
    OpenLoadWindow();
    EXPECT_EQ(LoadWindowOrder(), (List<std::string>{name, name + "_backup_1", name + "_backup_2", name + "_backup_3"}));
    Screenshot(areSavesNumbered ? "save_load_window_after_the_clock_went_back" : "save_load_window_unnumbered");
    PressKey(KeyCode::Escape);

    ContinueFromTheMenu();
    EXPECT_EQ(MainGame::Instance()->saveSlotData->slotName, name);
    EXPECT_EQ(MainGame::Instance()->gameSave->environmentData->Day(), firstDay + 3);
    // A start from a backup would also show a running game, so the log is checked for it as well.
    EXPECT_FALSE(log.Contains("taken from the backup"));
}

// A body whose bytes are whole but that lacks a part a game reads is as damaged as one cut short.
struct MissingPart {
    // The path of the part as the error in the log names it, with a dot before a part of a part.
    std::string name;
    // A plain function pointer, so the lambdas in the table below can capture nothing and work
    // only on the save they are given.
    void (*remove)(GameSave& save);

    // GoogleTest finds this by the type of its argument and prints the name in a failure instead
    // of the bytes of the struct.
    friend void PrintTo(const MissingPart& part, std::ostream* out) { *out << part.name; }
};

class MissingPartTest : public SaveSafetyPlayTest, public testing::WithParamInterface<MissingPart> {};

TEST_P(MissingPartTest, IsADamagedSaveWhoseBackupContinueOffers) {
    // Two days give the slot firstDay + 1 and its backup firstDay, the day that the dialog names
    // and the game then starts on.
    const std::string name = SaveDays(2)->slotName;
    ReturnToMenu();
    const std::string body = PathOf(name + SaveSystem::DATA_FILE_EXTENSION);
    const Ref<GraphBinaryFileSerializer> serializer = New<GraphBinaryFileSerializer>(SaveSystem::DATA_FILE_EXTENSION);
    const Ref<GameSave> save = As<GameSave>(serializer->Deserialize(TypeOf<GameSave>(), File::ReadBytes(body)));
    GetParam().remove(*save);
    // The changed save goes through the game's own serializer, so the file can be read without
    // fault and only the missing part gives it away.
    File::WriteBytes(body, serializer->Serialize(save));
    log.ExpectError("reads without parts that a game needs: " + GetParam().name);

    ClickContinue();
    RunUntil([] { return OpenDialog() != nullptr && !MireUI::Get<UILoadingOverlay>()->IsShown(); }, 5);
    ASSERT_TRUE(OpenDialog());
    EXPECT_TRUE(Listed(name)->isDamaged);
    EXPECT_EQ(DialogText(), Strings::Replace(MireLocBase::L("ui_save_damaged_backup"), "%1", std::to_string(firstDay)));
    // The first button takes the backup.
    OpenDialog()->ActiveButtons().First()->GetMireButton()->ForceOnClick();
    RunUntil([] { return !IsMainMenuShown() && !MireUI::Get<UILoadingOverlay>()->IsShown(); }, 15);
    EXPECT_EQ(MainGame::Instance()->gameSave->environmentData->Day(), firstDay);
}

// The names of parameterized tests cannot hold a dot, so "playerData.inventory" becomes
// playerData_inventory.
INSTANTIATE_TEST_SUITE_P(
    Saves, MissingPartTest,
    testing::Values(
        MissingPart{"environmentData", [](GameSave& save) { save.environmentData = nullptr; }},
        MissingPart{"playerData", [](GameSave& save) { save.playerData = nullptr; }},
        MissingPart{"playerData.customization", [](GameSave& save) { save.playerData->customization = nullptr; }},
        MissingPart{"playerData.inventory", [](GameSave& save) { save.playerData->inventory = nullptr; }},
        MissingPart{"playerData.hpComponent", [](GameSave& save) { save.playerData->hpComponent = nullptr; }},
        MissingPart{"worldData", [](GameSave& save) { save.worldData = nullptr; }},
        MissingPart{"worldData.gdPointsData", [](GameSave& save) { save.worldData->gdPointsData = nullptr; }},
        MissingPart{"questSystemData", [](GameSave& save) { save.questSystemData = nullptr; }}),
    [](const auto& info) { return Strings::Replace(info.param.name, ".", "_"); });

// Each saved reference of the save and of its parts, named as a damaged save names them, with where it is held.
struct SavedReference {
    std::string name;
    // A view of the field inside the save, not a copy of it: setting its target changes the save,
    // and it may be used only while that save lives.
    ValueView field;
};

// Gathers the references that the save itself holds and those held by the objects they lead to,
// such as "playerData" followed by "playerData.inventory". It goes no deeper, since only an empty
// prefix leads further in, so objects that refer to each other cannot make it run on. A reference
// that is null is listed but not entered.
List<SavedReference> ReferencesOf(GameSave& save) {
    List<SavedReference> references;
    // A lambda cannot name itself, so it is handed to itself as the last argument.
    const auto walk = [&](Object& owner, const std::string& prefix, auto& walkInner) -> void {
        const ValueView view(owner);
        for (const FieldInfo& field : view.Type().Class().Fields()) {
            if (!field.isSaved || field.type->kind != ValueKind::Ref) continue;
            const ValueView held = field.In(view.Address());
            references.Add({prefix + std::string(field.name), held});
            if (prefix.empty() && held.Target()) walkInner(*held.Target(), std::string(field.name) + ".", walkInner);
        }
    };
    walk(save, "", walk);
    return references;
}

// A crafted save lacking any one reference of its parts, with its checksum made again, is either read by a start
// that does without it, or offers its backup: no start throws on it.
TEST_F(SaveSafetyPlayTest, ASaveWithoutAnyOfItsReferencesStartsOrOffersItsBackup) {
    const std::string name = SaveDays(2)->slotName;
    ReturnToMenu();
    const std::string body = PathOf(name + SaveSystem::DATA_FILE_EXTENSION);
    // The whole body is kept in memory, because each pass overwrites the file and has to start
    // again from an undamaged save.
    const std::vector<uint8_t> whole = File::ReadBytes(body);
    const Ref<GraphBinaryFileSerializer> serializer = New<GraphBinaryFileSerializer>(SaveSystem::DATA_FILE_EXTENSION);
    const auto read = [&] { return As<GameSave>(serializer->Deserialize(TypeOf<GameSave>(), whole)); };
    // The save read here is not held beyond this line, so only the names are used from this list.
    // Each pass gathers the fields anew from its own copy.
    const List<SavedReference> references = ReferencesOf(*read());
    // With no references found, the loop below would check nothing and still pass.
    EXPECT_GE(references.Count(), 30);
    int offeredBackups = 0;
    for (int index = 0; index < references.Count(); ++index) {
        const std::string part = references[index].name;
        SCOPED_TRACE(part);
        const Ref<GameSave> crafted = read();
        // Each copy is read from the same bytes, so its references come in the same order and the
        // index leads to the same part as in the first list.
        ReferencesOf(*crafted)[index].field.SetTarget(nullptr);
        File::WriteBytes(body, serializer->Serialize(crafted));

        ClickContinue();
        // Continue may end in either of two ways, a dialog or a running game, and the wait ends
        // with whichever comes.
        RunUntil([] { return OpenDialog() != nullptr || (!IsMainMenuShown() && MainGame::Instance()->gameSave); }, 15);
        RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->IsShown(); }, 15);
        if (OpenDialog()) {
            ++offeredBackups;
            // What the player meets has to agree with MissingParts in both directions: a part it
            // names brings the dialog, and a part it does not name lets the game start.
            EXPECT_TRUE(crafted->MissingParts().Contains(part));
            EXPECT_EQ(DialogText(),
                      Strings::Replace(MireLocBase::L("ui_save_damaged_backup"), "%1", std::to_string(firstDay)));
            // The backup is declined here, as the next pass clicks Continue in the main menu
            // again; the other branch returns there for the same reason.
            PressKey(KeyCode::Escape);
            RunFor(0.5f);
            EXPECT_FALSE(OpenDialog());
        } else {
            ASSERT_FALSE(IsMainMenuShown()) << "neither started nor offered the backup";
            EXPECT_FALSE(crafted->MissingParts().Contains(part));
            ReturnToMenu();
        }
    }
    if (offeredBackups > 0) log.ExpectError("reads without parts that a game needs");
}

INSTANTIATE_TEST_SUITE_P(Saves, ClockSetBackTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Numbered" : "FromBeforeTheNumbers"; });

// Another game saved after the clock went back is still the newest game.
TEST_F(SaveSafetyPlayTest, AGameSavedAfterTheClockWentBackIsContinued) {
    const std::string first = SaveDays(1)->slotName;
    // The first game's last save is dated 02:50 and the second's 02:10, though the second was made
    // later. Going by dates alone would continue the first.
    SaveNextDayAt(DateTime(2031, 10, 26, 2, 50));
    ReturnToMenu();
    const std::string second = SaveDays(1)->slotName;
    SaveNextDayAt(DateTime(2031, 10, 26, 2, 10));
    ReturnToMenu();
    ASSERT_NE(first, second);

    EXPECT_EQ(SaveSystem::GetLastSaveSlot()->slotName, second);
    ContinueFromTheMenu();
    EXPECT_EQ(MainGame::Instance()->saveSlotData->slotName, second);
}

TEST_F(SaveSafetyPlayTest, ADeletedGameTakesItsBackupsAndLeftoversAlong) {
    const std::string name = SaveDays(4)->slotName;
    File::WriteText(PathOf(name + ".dat.new"), "left by an older version");
    // The slot and its three backups have a body and a summary each, which makes eight files, and
    // the leftover is the ninth.
    ASSERT_EQ(FilesOf(name).Count(), 9);

    EXPECT_TRUE(SaveSystem::Remove(Listed(name)));

    EXPECT_EQ(FilesOf(name), List<std::string>{});
    EXPECT_FALSE(SaveSystem::SaveSlotDataList().Any(
        [&](const Ref<SaveSlotData>& slot) { return slot->slotName.starts_with(name); }));
    // No other game was saved in this test, so nothing is left to continue.
    EXPECT_FALSE(SaveSystem::GetLastSaveSlot());
}

TEST_F(SaveSafetyPlayTest, ASlotWithADamagedSummaryIsListedLoadedAndRepaired) {
    const Ref<SaveSlotData> slot = SaveDays(2);
    const std::string name = slot->slotName;
    // The text breaks off inside the object and cannot be parsed, so the day checked below has to
    // come from the body.
    File::WriteText(PathOf(name + ".info"), "{\"day\": 4, ");
    log.ExpectError("Error while reading save slot");

    const Ref<SaveSlotData> newest = SaveSystem::GetLastSaveSlot();
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->slotName, name) << "Continue takes the newest save, not its backup";
    EXPECT_EQ(newest->day, firstDay + 1);
    // The mark is for a body that cannot be loaded; a lost summary that was rebuilt does not set
    // it.
    EXPECT_FALSE(newest->isDamaged);
    EXPECT_EQ(LoadedDay(newest), firstDay + 1);
    EXPECT_TRUE(log.Contains("rebuilt it from the save"));

    // The first listing has already logged its error and rebuilt the summary. Listing again must
    // add none, which shows that the rebuilt summary was put on the disk.
    const int errorsAfterRepair = log.Count(LogLevel::Error);
    EXPECT_TRUE(Listed(name));
    EXPECT_EQ(log.Count(LogLevel::Error), errorsAfterRepair) << "the rebuilt summary is read without an error";
    SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
    // A backup mistaken for a slot would get backups of its own, with names such as
    // _backup_1_backup_1.
    EXPECT_FALSE(
        FilesOf(name).Any([](const std::string& file) { return Strings::Contains(file, "_backup_1_backup"); }));
}

// A name is free only when no file of it is left, whatever the list shows: a summary that cannot be read keeps it,
// and so do its backups alone, which a new game of that name would otherwise take for its own.
TEST_F(SaveSafetyPlayTest, ANewSlotNeverTakesTheNameOfFilesOnDisk) {
    const std::string name = SaveDays(3)->slotName;
    // Three days leave the slot and two backups. Without its body and with an unreadable summary,
    // the slot has nothing left to load, yet its name stays taken.
    File::Delete(PathOf(name + ".dat"));
    File::WriteText(PathOf(name + ".info"), "not a summary");
    log.ExpectError("Error while reading save slot");
    const auto expectTheNameKept = [&](const std::string& left) {
        SCOPED_TRACE(left);
        const std::string fresh = SaveSystem::GetNameForNewSlot(SaveSystem::SaveSlotDataList());
        EXPECT_NE(fresh, name);
        EXPECT_FALSE(fresh.empty());
        // An empty list shows no slot at all, so only a look at the files can tell that the name
        // is taken.
        EXPECT_NE(SaveSystem::GetNameForNewSlot({}), name);
    };
    expectTheNameKept("a summary that cannot be read");

    File::Delete(PathOf(name + ".info"));
    // Makes sure that no file of the slot itself is left and that some of its backups are, or the
    // second case would repeat the first or test nothing.
    ASSERT_FALSE(FilesOf(name).Any([&](const std::string& file) { return !Strings::Contains(file, "_backup_"); }));
    ASSERT_TRUE(FilesOf(name).Any([&](const std::string& file) { return Strings::Contains(file, "_backup_"); }));
    expectTheNameKept("only its backups");
}

// The slot's body is cut short: the list marks it, and Continue tells the player and offers the newest backup.
TEST_F(SaveSafetyPlayTest, ADamagedSaveIsMarkedAndContinueOffersItsNewestBackup) {
    const std::string name = SaveDays(3)->slotName;
    ReturnToMenu();
    Damage(name);

    ASSERT_TRUE(Listed(name));
    EXPECT_TRUE(Listed(name)->isDamaged);
    EXPECT_FALSE(Listed(name + "_backup_1")->isDamaged);
    EXPECT_EQ(SaveSystem::GetNewestLoadableBackup(Listed(name))->slotName, name + "_backup_1");

    MireUI::GetWindow<UIMainMenuWindow>()->Close();
    const Ref<UISaveSlotsWindow> slots = MireUI::GetWindow<UISaveSlotsWindow>();
    slots->Open(nullptr);
    RunUntil([&] { return MireWindowsStackController::IsWindowOpened(slots); }, 2);
    RunFor(1);
    const Ref<UISaveSlot> damagedWidget = slots->ShowingSlotsElements().Find(
        [&](const Ref<UISaveSlot>& widget) { return widget->LinkedSaveSlot()->slotName == name; });
    ASSERT_TRUE(damagedWidget);
    EXPECT_TRUE(damagedWidget->GetTransform()->Find("Damaged")->GetSceneObject()->IsActiveInHierarchy());
    Screenshot("save_damaged_slot");

    damagedWidget->OnClicked();
    RunUntil([] { return OpenDialog() != nullptr && !MireUI::Get<UILoadingOverlay>()->IsShown(); }, 5);
    RunFor(1);
    const Ref<UIDialogWindow> dialog = OpenDialog();
    ASSERT_EQ(dialog->ActiveButtons().Count(), 2);
    // The three saves hold firstDay, firstDay + 1 and firstDay + 2. The last is the damaged one,
    // so the backup offered is of firstDay + 1.
    EXPECT_THAT(DialogText(), testing::HasSubstr(std::to_string(firstDay + 1)));
    Screenshot("save_damaged_dialog");

    dialog->ActiveButtons().First()->GetMireButton()->ForceOnClick();
    RunUntil([] { return !IsMainMenuShown() && !MireUI::Get<UILoadingOverlay>()->IsShown(); }, 10);
    EXPECT_EQ(MainGame::Instance()->gameSave->environmentData->Day(), firstDay + 1);
}

// The player takes the backup of a damaged save, plays on and deletes the damaged save: the game he played is his
// own, and Continue brings it back.
TEST_F(SaveSafetyPlayTest, AGameTakenFromABackupOutlivesTheDamagedSlot) {
    ApplyScreenSize(1280, 720);
    const std::string name = SaveDays(3)->slotName;
    ReturnToMenu();
    Damage(name);

    OpenLoadWindow();
    ClickAt(CenterOnScreen(ShownSlot(name)));
    RunUntil([] { return OpenDialog() != nullptr && !MireUI::Get<UILoadingOverlay>()->IsShown(); }, 5);
    RunFor(0.5f);
    EXPECT_EQ(DialogText(),
              Strings::Replace(MireLocBase::L("ui_save_damaged_backup"), "%1", std::to_string(firstDay + 1)));
    Screenshot("save_damaged_backup_choice");
    ClickAt(CenterOnScreen(OpenDialog()->ActiveButtons().First()));
    RunUntil([] { return !IsMainMenuShown() && !MireUI::Get<UILoadingOverlay>()->IsShown(); }, 15);

    const std::string branch = MainGame::Instance()->saveSlotData->slotName;
    // The new name must not begin with the damaged slot's, since the files and list entries of the
    // deleted game are looked for below by that beginning.
    EXPECT_FALSE(branch.starts_with(name)) << branch;
    EXPECT_EQ(MainGame::Instance()->gameSave->environmentData->Day(), firstDay + 1);
    // Each morning adds a day and then ends the sleep, which saves the game. From the backup's
    // firstDay + 1, two mornings lead to firstDay + 3, the day that Continue has to bring back at
    // the end.
    for (int mornings = 0; mornings < 2; ++mornings) {
        Steer({1, 0});
        RunFor(0.5f);
        Steer({});
        MainGame::Instance()->gameSave->environmentData->AddToDay();
        ReadTheFreeDiskSpace();
        MainGame::GetPlayerData()->energySystem->StopSleeping();
        RunFor(0.5f);
    }
    ReturnToMenu();

    OpenLoadWindow();
    ClickAt(CenterOnScreen(ShownSlot(name)->GetTransform()->Find("Delete")));
    RunUntil([] { return OpenDialog() != nullptr; }, 2);
    RunFor(0.5f);
    ClickAt(CenterOnScreen(OpenDialog()->ActiveButtons().First()));
    RunFor(0.5f);
    EXPECT_EQ(FilesOf(name), List<std::string>{});
    EXPECT_NO_THROW(ShownSlot(branch));
    EXPECT_FALSE(MireUI::GetWindow<UISaveSlotsWindow>()->ShowingSlotsElements().Any([&](const Ref<UISaveSlot>& widget) {
        return widget->LinkedSaveSlot()->slotName.starts_with(name);
    })) << "the deleted game's backups leave the list with it";
    Screenshot("save_branch_after_the_damaged_slot_is_deleted");
    PressKey(KeyCode::Escape);
    RunUntil(IsMainMenuShown, 3);

    Click("Column/Continue");
    RunUntil([] { return !IsMainMenuShown() && !MireUI::Get<UILoadingOverlay>()->IsShown(); }, 15);
    EXPECT_EQ(MainGame::Instance()->saveSlotData->slotName, branch);
    EXPECT_EQ(MainGame::Instance()->gameSave->environmentData->Day(), firstDay + 3);
}

// A backup continued straight from the list no longer stands in its slot's rotation, which would push it out.
TEST_F(SaveSafetyPlayTest, AGameTakenFromABackupIsNeverRotatedAway) {
    const Ref<SaveSlotData> slot = SaveDays(2);
    // The slot's own game is held past the return to the menu, so that it can be saved into its
    // slot again while the other game goes on elsewhere.
    const Ref<GameSave> slotSave = MainGame::Instance()->gameSave;
    ReturnToMenu();

    const Ref<SaveSlotData> backup = Listed(slot->slotName + "_backup_1");
    Ref<GameSave> taken;
    SaveSystem::Load(backup, {Unowned, [&](Ref<GameSave> save) { taken = save; }});
    ContinueGame(backup, taken);
    const Ref<SaveSlotData> branch = MainGame::Instance()->saveSlotData;
    EXPECT_FALSE(branch->slotName.starts_with(slot->slotName)) << branch->slotName;
    // Five days take this game to firstDay + 5, a day that no save of the old slot holds, so the
    // check below cannot be met by one of those.
    for (int days = 0; days < 5; ++days) taken->environmentData->AddToDay();
    SaveAsOnWaking(branch, taken);

    // A slot keeps three backups, so four more saves push out every state it held before, the
    // backup that was taken among them.
    for (int saves = 0; saves < 4; ++saves) SaveAsOnWaking(slot, slotSave);

    EXPECT_EQ(LoadedDay(Listed(branch->slotName)), firstDay + 5);
    // One save makes a body and a summary and no backup yet.
    EXPECT_EQ(FilesOf(branch->slotName).Count(), 2);
}

// On fixed slots the game taken from a backup stays in its slot, and the damaged save becomes that slot's backup.
TEST_F(SaveSafetyPlayTest, OnFixedSlotsAGameTakenFromABackupGoesOnInItsSlot) {
    SaveSystem::SetIsLimitedSaveSlotsEnabled(true);
    // The setting is shared by the whole process, so the guard turns it off however the test ends,
    // also when an assertion leaves it early.
    const ScopeGuard fixedSlotsOff([] { SaveSystem::SetIsLimitedSaveSlotsEnabled(false); });
    BootToMenu();
    const std::string name = SaveSystem::GetNameForLimitedSaveSlot(1);
    RunUntilGameStartedIn(name);
    const Ref<GameSave> save = MainGame::Instance()->gameSave;
    firstDay = save->environmentData->Day();
    SaveAsOnWaking(MainGame::Instance()->saveSlotData, save);
    save->environmentData->AddToDay();
    SaveAsOnWaking(MainGame::Instance()->saveSlotData, save);
    RunFor(2);  // the save's notice stays on screen a while
    ReturnToMenu();
    Damage(name);
    // LoadedDay gives -1 for a slot that cannot be loaded.
    ASSERT_EQ(LoadedDay(Listed(name)), -1);

    const Ref<SaveSlotData> backup = Listed(name + "_backup_1");
    EXPECT_TRUE(SaveSystem::ContinuesInBackedUpSlot(backup));
    ApplyScreenSize(1280, 720);
    // The dialog is opened only for its text and its screenshot; the callback does nothing, and
    // the backup is continued by hand below.
    SaveSystem::ShowDamagedSaveDialog(Listed(name), {Unowned, [](Ref<SaveSlotData>) {}});
    RunFor(0.5f);
    EXPECT_EQ(DialogText(),
              Strings::Replace(MireLocBase::L("ui_save_damaged_backup_in_slot"), "%1", std::to_string(backup->day)));
    Screenshot("save_damaged_backup_choice_on_fixed_slots");
    OpenDialog()->Close();
    Ref<GameSave> taken;
    SaveSystem::Load(backup, {Unowned, [&](Ref<GameSave> loaded) { taken = loaded; }});
    ContinueGame(backup, taken);
    const Ref<SaveSlotData> own = MainGame::Instance()->saveSlotData;
    EXPECT_EQ(own->slotName, name);
    // ContinueGame has to give the running game a slot object of its own and not rename the one
    // from the list.
    EXPECT_EQ(backup->slotName, name + "_backup_1") << "the listed backup is left as it was";

    SaveAsOnWaking(own, taken);
    EXPECT_EQ(LoadedDay(Listed(name)), firstDay);
    // The save moved the damaged body into _backup_1, while the slot itself now holds the firstDay
    // taken from there.
    EXPECT_TRUE(Listed(name + "_backup_1")->isDamaged);
}

TEST_F(SaveSafetyPlayTest, AMorningSaveThatFailsTellsThePlayer) {
    StartVisibleGame();
    ReadTheFreeDiskSpace();
    // The refusal covers only the call that ends the sleep and is lifted right after it, so the
    // save has to be tried within that call.
    File::SetChangeObserver([](std::string_view, const std::string&) { throw IOException("The device refused"); });
    MainGame::GetPlayerData()->energySystem->StopSleeping();
    File::SetChangeObserver({});
    log.ExpectError("Error saving file");
    log.ExpectError("was not written");

    RunUntil([] { return OpenDialog() != nullptr; }, 3);
    EXPECT_EQ(DialogText(), MireLocBase::L("ui_save_failed"));
}

// Links planted under the names that saving writes lead nowhere.
TEST_F(SaveSafetyPlayTest, ASaveNeverWritesThroughAPlantedLink) {
    const Ref<SaveSlotData> slot = SaveDays(1);
    const std::string elsewhere = home.Root() + "/elsewhere.txt";
    File::WriteText(elsewhere, "precious");
    // These are the names of the new files for the slot and its first backup, both of which the
    // next save writes. Writing through one of the links would replace the text in the file
    // elsewhere.
    for (const std::string suffix : {".dat.new", ".info.new", "_backup_1.dat.new", "_backup_1.info.new"}) {
        std::filesystem::create_symlink(elsewhere, PathOf(slot->slotName + suffix));
    }

    bool isSaved = false;
    SaveAsOnWaking(slot, MainGame::Instance()->gameSave, {Unowned, [&] { isSaved = true; }});

    EXPECT_TRUE(isSaved);
    EXPECT_EQ(File::ReadText(elsewhere), "precious");
    // The file elsewhere would stay as it was if nothing had been written at all, so the save also
    // has to succeed and leave a backup that loads.
    EXPECT_EQ(LoadedDay(Listed(slot->slotName + "_backup_1")), firstDay);
}

}  // namespace
}  // namespace hollowmere
