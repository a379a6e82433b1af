#include <map>

#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorSystemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/presets/ConveyorPreset.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/ConveyorSaveSystem.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// The belt layouts that ship with the game, and the one a new game lays out the yard's belts from.
class ConveyorPresetContentTest : public GamePlayTest {
protected:
    using Pieces = std::map<std::string, std::pair<std::string, Vector3>>;  // by unique id: the id and the place

    static Ref<ConveyorPreset> ShippedPreset(const std::string& name) {
        const List<Ref<ConveyorPreset>> presets =
            ConveyorSaveSystem::ReadConveyorPresets(ConveyorPreset::CONVEYOR_PRESETS_ADDRESSABLES_FOLDER);
        return presets.Find([&](const Ref<ConveyorPreset>& preset) { return preset->presetName == name; });
    }

    static Pieces PiecesOf(const List<Ref<ConveyorWgoData>>& records) {
        Pieces pieces;
        for (const Ref<ConveyorWgoData>& record : records)
            pieces[record->UniqueId().ToString()] = {record->id, record->Position()};
        return pieces;
    }

    // The pieces of the running game's belts.
    static Pieces PiecesOfTheWorld() {
        List<Ref<ConveyorWgoData>> records;
        for (const Ref<ConveyorComponent>& component : ConveyorSystem::Data()->conveyorComponents)
            records.Add(component->WgoData());
        return PiecesOf(records);
    }
};

TEST_F(ConveyorPresetContentTest, TheNewGamesPresetShipsAndItsPiecesAreTheBeltZonesAlone) {
    BootToMenu();
    const std::string name = MainGame::ConveyorPresetLoadOnNewGame();
    ASSERT_FALSE(name.empty()) << "the main game names the preset of a new game";
    const Ref<ConveyorPreset> preset = ShippedPreset(name);
    ASSERT_TRUE(preset) << name << " ships in the content";
    EXPECT_FALSE(log.Contains("No conveyor presets found"));
    EXPECT_TRUE(preset->workers.IsEmpty() && preset->carouselWorkers.IsEmpty()) << "no zombie works a new game's belts";

    // Without the preset, a new game has no belts: a piece that a scene placed too would be there twice, once the
    // preset laid it out again where the scene's own is not taken down first, as on a guest's machine.
    MainGame::Instance()->conveyorPresetLoadOnNewGame.clear();
    StartNewGame();
    EXPECT_TRUE(PiecesOfTheWorld().empty());
    ASSERT_GE(preset->wgoData.Count(), 3);
    for (const Ref<ConveyorWgoData>& piece : preset->wgoData) {
        EXPECT_FALSE(MainGame::GetWorldData()->GetWgoData(piece->UniqueId())) << piece->id << " is placed by a scene";
        const Ref<WorldZoneData> belts = MainGame::GetWorldData()->GetWorldZoneDataById("conveyor");
        const Vector3 at = piece->Position();
        EXPECT_TRUE(belts->wholeZoneRect.Contains({at.x, at.z})) << piece->id << " lies outside the belt zone";
    }
}

TEST_F(ConveyorPresetContentTest, ANewGameStartsWithThePresetsBeltsWhichTheOpeningSetsGoing) {
    StartNewGame();
    const Ref<ConveyorPreset> preset = ShippedPreset(MainGame::ConveyorPresetLoadOnNewGame());
    ASSERT_TRUE(preset);
    EXPECT_TRUE(MainGame::GetConveyorSystemData()->isInitialized);
    EXPECT_EQ(PiecesOfTheWorld(), PiecesOf(preset->wgoData));
    for (const Ref<ConveyorWgoData>& piece : preset->wgoData)
        EXPECT_TRUE(MainGame::GetWorldData()->GetWgoData(piece->UniqueId())) << piece->id << " is in the world";
    RunUntil([] { return !MainGame::Instance()->conveyorSystem->IsPaused(); }, 5);
    EXPECT_FALSE(MainGame::Instance()->conveyorSystem->IsPaused()) << "the belts run once the keeper wakes";
}

}  // namespace
}  // namespace hollowmere
