/*
 * Saves a short game, rewrites the saved file with one impossible number in it, and checks how
 * loading responds. Small helper functions change a GameSave in memory, and the fixture applies
 * one of them to the slot's file on disk between returning to the menu and loading again. The
 * parameterised test expects the load to be refused, the bad field to be logged and the backup to
 * load, while two plain tests cover the Continue dialog and an undamaged save.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "engine/platform/Files.h"
#include "engine/reflect/TypeInfo.h"
#include "game/environment/EnvironmentData.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/EnergySystem.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/saves/SavedNumbers.h"
#include "game/saves/files/FileSerializers.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/SaveSafetyPlay.h"

namespace hollowmere {
namespace {

// NaN compares unequal even to itself, so the tests recognise it by the text in the log or with
// std::isfinite, not with an equality check.
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float INFINITE = std::numeric_limits<float>::infinity();

// A number written into a save that no game writes, with the field the damaged save names for it.
struct CraftedNumber {
    // Also becomes the suffix of the generated test's name, so it must be unique and hold only
    // letters, digits or underscores.
    std::string name;
    // Matched as a substring of the log, so it may leave out the start of the path or an index.
    std::string namedField;
    // A plain function pointer: the lambdas given here can't capture anything and must reach
    // everything through the save.
    void (*craft)(GameSave& save);

    // googletest finds this through the argument's type and prints the name where it would
    // otherwise dump the struct's bytes.
    friend void PrintTo(const CraftedNumber& crafted, std::ostream* out) { *out << crafted.name; }
};

// Changes x alone and keeps y and z, so the damage lies in a single component.
void PlaceKeeperAt(GameSave& save, float x) {
    Vector3 place = save.playerData->position.Value();
    place.x = x;
    save.playerData->position.SetValue(place);
}

// Adds a stone if the inventory is empty, so that index 0 exists for the cases which expect
// inventory[0] in the log.
Ref<Item> KeepersFirstItem(GameSave& save) {
    List<Ref<Item>>& items = save.playerData->inventory->Data()->GetInventory();
    if (items.IsEmpty()) items.Add(New<Item>("stone", 1));
    return items.First();
}

// The count runs on across scenes. With 50, the first 50 objects are moved and the check on the
// 51st sees 0 and returns; with fewer objects, all of them are moved.
void PlaceWorldObjectsAt(GameSave& save, float where, int count) {
    for (const Ref<GameSceneData>& scene : save.worldData->gameSceneDataList) {
        for (const Ref<WgoData>& wgo : scene->wgoDataList) {
            if (count-- <= 0) return;
            wgo->SetPosition({where, where, where});
        }
    }
}

class CraftedNumbersTest : public SaveSafetyPlayTest, public testing::WithParamInterface<CraftedNumber> {
protected:
    // The slot's own body, read, crafted and written back with its checksum made again.
    void CraftSlotBody(const std::string& slotName, void (*craft)(GameSave&)) {
        // Only the slot's main file is overwritten, which leaves the backup to be loaded
        // afterwards.
        const std::string body = PathOf(slotName + SaveSystem::DATA_FILE_EXTENSION);
        const Ref<GraphBinaryFileSerializer> serializer =
            New<GraphBinaryFileSerializer>(SaveSystem::DATA_FILE_EXTENSION);
        const Ref<GameSave> save = As<GameSave>(serializer->Deserialize(TypeOf<GameSave>(), File::ReadBytes(body)));
        craft(*save);
        File::WriteBytes(body, serializer->Serialize(save));
    }
};

TEST_P(CraftedNumbersTest, MakeTheSaveDamagedAndItsBackupLoadable) {
    const std::string name = SaveDays(2)->slotName;
    ReturnToMenu();
    CraftSlotBody(name, GetParam().craft);
    // Announced before the load that logs it.
    log.ExpectError("holds numbers that a game can't hold");

    // LoadedDay gives -1 here because the load is refused; the backup below gives the day of the
    // first save.
    EXPECT_EQ(LoadedDay(Listed(name)), -1);
    EXPECT_TRUE(log.Contains(GetParam().namedField));
    EXPECT_TRUE(Listed(name)->isDamaged);
    EXPECT_EQ(LoadedDay(SaveSystem::GetNewestLoadableBackup(Listed(name))), firstDay);
}

// The item counts show that a value can fit its type and still be refused: 2147483647 is a valid
// int. The energy case starts its field at the closing bracket, so it doesn't depend on that
// resource's index, while the money case expects index 0.
INSTANTIATE_TEST_SUITE_P(
    Saves, CraftedNumbersTest,
    testing::Values(CraftedNumber{"KeeperNowhere", "playerData.position.value.x = NaN",
                                  [](GameSave& save) { PlaceKeeperAt(save, NOT_A_NUMBER); }},
                    CraftedNumber{"KeeperAtInfinity", "playerData.position.value.x = -Infinity",
                                  [](GameSave& save) { PlaceKeeperAt(save, -INFINITE); }},
                    CraftedNumber{"MoneyNotANumber", "playerData.res.resValues[0].value = NaN",
                                  [](GameSave& save) { save.playerData->AddRes("money", NOT_A_NUMBER); }},
                    CraftedNumber{"EnergyInfinite", "].value = Infinity",
                                  [](GameSave& save) { save.playerData->AddRes("energy", INFINITE); }},
                    CraftedNumber{"SleepDebtInfinite", "playerData.energySystem.timeWithoutSleep = Infinity",
                                  [](GameSave& save) { save.playerData->energySystem->timeWithoutSleep = INFINITE; }},
                    CraftedNumber{
                        "MostPiecesAnIntHolds", "inventory[0].count = 2147483647",
                        [](GameSave& save) { KeepersFirstItem(save)->SetCount(std::numeric_limits<int>::max()); }},
                    CraftedNumber{"PiecesBelowNone", "inventory[0].count = -1000",
                                  [](GameSave& save) { KeepersFirstItem(save)->SetCount(-1000); }},
                    CraftedNumber{"FiftyWorldObjectsNowhere", "wgoDataList[0].position.x = NaN",
                                  [](GameSave& save) { PlaceWorldObjectsAt(save, NOT_A_NUMBER, 50); }}),
    [](const auto& info) { return info.param.name; });

// Continue of a keeper put nowhere offers the backup, which starts the game where the keeper stood then.
TEST_F(CraftedNumbersTest, ContinueOfAKeeperPutNowhereOffersTheBackup) {
    const std::string name = SaveDays(2)->slotName;
    ReturnToMenu();
    // Passes its own lambda, as GetParam has no value in a TEST_F.
    CraftSlotBody(name, [](GameSave& save) { PlaceKeeperAt(save, NOT_A_NUMBER); });
    log.ExpectError("holds numbers that a game can't hold");

    ClickContinue();
    // Waits for the loading overlay to go as well as for the dialog to open, so the click below
    // doesn't come while the overlay is still shown.
    RunUntil([] { return OpenDialog() != nullptr && !MireUI::Get<UILoadingOverlay>()->IsShown(); }, 5);
    ASSERT_TRUE(OpenDialog());
    EXPECT_EQ(DialogText(), Strings::Replace(MireLocBase::L("ui_save_damaged_backup"), "%1", std::to_string(firstDay)));
    Screenshot("save_with_the_keeper_nowhere_offers_its_backup");
    // Relies on the dialog's first active button being the one that loads the backup.
    OpenDialog()->ActiveButtons().First()->GetMireButton()->ForceOnClick();
    RunUntil([] { return !IsMainMenuShown() && !MireUI::Get<UILoadingOverlay>()->IsShown(); }, 15);
    EXPECT_EQ(MainGame::Instance()->gameSave->environmentData->Day(), firstDay);
    // The day shows that the backup was loaded; this and the log check show that the NaN place
    // didn't reach the running game.
    EXPECT_TRUE(std::isfinite(MainGame::Instance()->gameSave->playerData->position.Value().x));
    EXPECT_FALSE(log.Contains("was given no finite pose"));
}

// A game played and saved on the shipped world holds no number that the load turns away.
TEST_F(CraftedNumbersTest, NoneInASaveOfTheShippedWorld) {
    const std::string name = SaveDays(2)->slotName;
    Ref<GameSave> loaded;
    // The callback fills a local by reference and the next line reads it at once, so the test
    // needs the callback to have run by the time Load returns.
    SaveSystem::Load(Listed(name), {Unowned, [&](Ref<GameSave> save) { loaded = save; }});
    ASSERT_TRUE(loaded);
    EXPECT_EQ(SavedNumbers::Impossible(*loaded), List<std::string>{});
}

}  // namespace
}  // namespace hollowmere
