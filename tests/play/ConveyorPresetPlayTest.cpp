#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/presets/ConveyorPreset.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/saves/ConveyorSaveSystem.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/TemporaryFolder.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

constexpr const char* PRESET = "belts_with_stones";
constexpr const char* PRESETS_FOLDER = "conveyor_presets";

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

    // The shipped content seen through links, with the preset where the content's "ConveyorPresets" label looks. The
    // presets' folder is a copy, so that the test's preset stays out of the shipped one.
    void ShipWithTheContent(const std::string& preset) {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::absolute(Assets::ContentFolder()))) {
            const fs::path target = fs::path(shipped.Root()) / entry.path().filename();
            if (entry.path().filename() == PRESETS_FOLDER) {
                fs::copy(entry.path(), target, fs::copy_options::recursive);
                continue;
            }
            fs::create_symlink(entry.path(), target);
        }
        shipped.Write(std::string(PRESETS_FOLDER) + "/" + PRESET + ConveyorSaveSystem::DATA_FILE_EXTENSION, preset);
        Assets::SetContentFolder(shipped.Root());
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
    RunFor(0.5f);
    EXPECT_TRUE(MainGame::Instance()->conveyorSystem->IsPaused()) << "nothing but a script sets the belts going";

    RunUntil([] { return !MainGame::Instance()->conveyorSystem->IsPaused(); }, 5);
    EXPECT_FALSE(MainGame::Instance()->conveyorSystem->IsPaused()) << "the opening's script, once the keeper wakes";
}

}  // namespace
}  // namespace hollowmere
