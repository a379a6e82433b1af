#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "engine/render/Texture.h"
#include "game/gameflow/GameScene.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/player/customization/SkinPresetPartHM2.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/GardenStationInteractionHandler.h"
#include "game/zombies/ZombieCustomizationConfig.h"
#include "game/zombies/ZombieSkinHelper.h"
#include "support/game/ShippedContent.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {
namespace {

// Rows and columns of a head sprite, counted from its top left: the skull's outline starts at row 25, and a hat
// stands above it.
constexpr int SKULL_TOP = 25;
constexpr int FACE_TOP = 30;
constexpr int FACE_BOTTOM = 38;
constexpr int FACE_LEFT = 26;
constexpr int FACE_RIGHT = 37;

Picture HeadSprite(int headId, std::string_view facing) {
    const std::string name = Format("{0}_hed_static_{1}.png", headId, facing);
    const std::filesystem::path path = ShippedContent::Folder("sprites/characters/zombie") / name;
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    return Picture::DecodePng(bytes);
}

uint32_t Packed(Color32 colour) { return colour.r << 16 | colour.g << 8 | colour.b; }

// A picture's rows are counted from the bottom; a sprite's are drawn from the top.
Color32 FromTheTop(const Picture& picture, int x, int row) { return picture.At(x, picture.height - 1 - row); }

// The colour most of the face is painted in, below a hat's brim and above the chin, packed as 0xRRGGBB.
uint32_t SkinColour(const Picture& head) {
    std::map<uint32_t, int> counts;
    for (int y = FACE_TOP; y <= FACE_BOTTOM; ++y) {
        for (int x = FACE_LEFT; x <= FACE_RIGHT; ++x) {
            if (FromTheTop(head, x, y).a > 0) ++counts[Packed(FromTheTop(head, x, y))];
        }
    }
    uint32_t commonest = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count <= most) continue;
        commonest = colour;
        most = count;
    }
    return commonest;
}

int PixelsAboveTheSkull(const Picture& head) {
    int painted = 0;
    for (int y = 0; y < SKULL_TOP; ++y) {
        for (int x = 0; x < head.width; ++x) painted += FromTheTop(head, x, y).a > 0;
    }
    return painted;
}

// The head a station shows wears the skin of the head the zombie was raised with, and a hat or none.
void ExpectDressedLikeItsPortrait(int shown, int portrait, bool wearsAHat) {
    ASSERT_NE(shown, portrait) << "the station dresses its zombie in a head of its own";
    EXPECT_EQ(SkinColour(HeadSprite(shown, "down")), SkinColour(HeadSprite(portrait, "down")));
    for (const std::string_view facing : {"down", "left", "right", "up"}) {
        const int hat = PixelsAboveTheSkull(HeadSprite(shown, facing));
        if (wearsAHat)
            EXPECT_GE(hat, 30) << facing;
        else
            EXPECT_EQ(hat, 0) << facing;
    }
}

// Zombies put on the stations that dress them for the work: the gardener's post and the mine.
class StationHeadsPlayTest : public ZombieYardPlayTest {
protected:
    static List<int> RolledHeads() {
        return ZombieCustomizationConfig::GetRolledData(ZombieSkinHelper::ZOMBIE_WORKER_DATA_ID)->headIds.Snapshot();
    }

    // Puts a zombie raised with that head on the station by the keys.
    Ref<ZombieWgoData> PutZombieWithHead(std::string_view stationId, std::string tool, int rolledHead) {
        const Ref<ZombieWgoData> zombie = CarryNewZombie(std::move(tool));
        zombie->SetGameRes("zombie_head_id", static_cast<float>(rolledHead));
        EXPECT_TRUE(StandAt(stationId));
        PressInteraction();
        EXPECT_EQ(Record(stationId)->Worker(), zombie) << "the station took the zombie";
        return zombie;
    }

    // The head the zombie's figure shows in the world.
    static int FigureHead(const Ref<ZombieWgoData>& zombie) {
        const Ref<Wgo> view = GameScene::GetWgoViewGlobal(zombie->UniqueId());
        const Ref<SkinPresetHM2> figure = view ? view->BoundAnimationComponent()->SkinPreset() : nullptr;
        return figure && figure->head ? figure->head->id : 0;
    }

    // The head its portrait shows, in its window and tooltips.
    static int PortraitHead(const Ref<ZombieWgoData>& zombie) {
        return ZombieSkinHelper::GetPresetForWgoData(zombie, ZombieSkinHelper::ZOMBIE_WORKER_DATA_ID)->head->id;
    }
};

// The post keeps its gardener, so the one put there by the keys is dressed again as if raised with each head.
TEST_F(StationHeadsPlayTest, AGardenerAtItsPostWearsTheSkinOfItsPortraitUnderAStrawHat) {
    const Ref<ZombieWgoData> gardener = PutZombieWithHead("zombie_garden_station", "shovel", 1050);
    ASSERT_EQ(Record("zombie_garden_station")->Worker(), gardener);
    RunFor(1);
    Screenshot("gardener-at-its-post");
    for (const int rolledHead : RolledHeads()) {
        SCOPED_TRACE(Format("raised with head {0}", rolledHead));
        gardener->SetGameRes("zombie_head_id", static_cast<float>(rolledHead));
        GardenStationInteractionHandler::SetupZombieVisual(gardener);
        ASSERT_EQ(PortraitHead(gardener), rolledHead);
        ExpectDressedLikeItsPortrait(FigureHead(gardener), rolledHead, true);
    }
}

TEST_F(StationHeadsPlayTest, AMinerWearsTheSkinOfItsPortrait) {
    for (const int rolledHead : RolledHeads()) {
        SCOPED_TRACE(Format("raised with head {0}", rolledHead));
        const Ref<ZombieWgoData> miner = PutZombieWithHead("mine_ore_coal_crafter", "pickaxe", rolledHead);
        ASSERT_EQ(PortraitHead(miner), rolledHead);
        ExpectDressedLikeItsPortrait(FigureHead(miner), rolledHead, false);
        ASSERT_TRUE(StandAt("mine_ore_coal_crafter"));
        PressInteraction();
        ASSERT_FALSE(Record("mine_ore_coal_crafter")->Worker()) << "the keeper took the miner back";
        MainGame::GetPlayerData()->RemoveOverheadItem();
    }
}

}  // namespace
}  // namespace hollowmere
