#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/graphs/FlowGraph.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/presets/ConveyorPreset.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/saves/ConveyorSaveSystem.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/TemporaryFolder.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

constexpr const char* PRESET = "yard_belts";

// A layout written as a preset, shipped with the game's content and named by the main game, is what a new game
// begins with: its belts stand still until a script sets them going.
class ConveyorPresetPlayTest : public GamePlayTest {
protected:
    static Ref<WgoData> BeltChest() { return MainGame::GetWorldData()->GetWgoData(std::string_view("conveyor_chest")); }

    static int StonesInTheBeltChest() { return BeltChest()->GetInventory()->Data()->GetTotalCountInInventory("stone"); }

    // The starter world's belt pieces, with stones in the belt chest that no new game puts there, as a preset.
    static std::string WriteThePreset() {
        BeltChest()->GetInventory()->AddItemToInventory(New<Item>("stone", 3));
        EXPECT_TRUE(ConveyorPreset::SaveLayoutToPreset(PRESET));
        const std::vector<uint8_t> bytes =
            File::ReadBytes(Application::DataFolder() + ConveyorPreset::CONVEYOR_PRESETS_LOCAL_DIRECTORY + PRESET +
                            ConveyorSaveSystem::DATA_FILE_EXTENSION);
        return {bytes.begin(), bytes.end()};
    }

    // The shipped content seen through links, with the preset where the content's "ConveyorPresets" label looks.
    void ShipWithTheContent(const std::string& preset) {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::absolute(Assets::ContentFolder())))
            fs::create_symlink(entry.path(), fs::path(shipped.Root()) / entry.path().filename());
        shipped.Write(std::string("conveyor_presets/") + PRESET + ConveyorSaveSystem::DATA_FILE_EXTENSION, preset);
        Assets::SetContentFolder(shipped.Root());
    }

    static void RunScript(const std::string& yaml) {
        GlobalScriptsManager::RunFlowScript(Read<Ref<FlowGraph>>(ParseYaml(yaml, "belts_on.yaml")));
    }

    TemporaryFolder shipped;
};

TEST_F(ConveyorPresetPlayTest, ANewGameNamingAPresetStartsWithItsLayoutPausedUntilAScriptUnpausesIt) {
    StartNewGame();
    ASSERT_TRUE(BeltChest());
    ASSERT_EQ(StonesInTheBeltChest(), 0);
    const std::string preset = WriteThePreset();
    ASSERT_FALSE(preset.empty());
    ReturnToMenu();
    Shutdown();
    ShipWithTheContent(preset);

    BootToMenu();
    MainGame::Instance()->conveyorPresetLoadOnNewGame = PRESET;
    StartNewGame();

    ASSERT_TRUE(BeltChest());
    EXPECT_EQ(StonesInTheBeltChest(), 3) << "the preset's layout replaced the world's own";
    EXPECT_TRUE(MainGame::Instance()->conveyorSystem->IsPaused());
    RunFor(2);
    EXPECT_TRUE(MainGame::Instance()->conveyorSystem->IsPaused()) << "nothing but a script sets the belts going";

    RunScript("name: belts_on\nflows: [[OnStart, {Flow_SetConveyorSystemPauseState: {IsPaused: false}}]]");
    RunFor(0.5f);
    EXPECT_FALSE(MainGame::Instance()->conveyorSystem->IsPaused());
}

}  // namespace
}  // namespace hollowmere
