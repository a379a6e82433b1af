/*
 * Creates a zombie, turns it into a fighter, gives it armour and checks the skin preset its view
 * ends up with. It then loads the preset asset by name to confirm that the colours went to this
 * fighter's own preset and not to the shared one.
 */
#include "engine/render/Texture.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/player/customization/SkinPresetPartHM2.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

using ZombieLooksPlayTest = YardPlayTest;

// A zombie in the fighters' armour wears the armoured body, its own head and the palettes of its flag and armour.
TEST_F(ZombieLooksPlayTest, AnArmouredFighterWearsTheArmourInItsFlagsAndTiersColours) {
    const Vector3 place = player->MovablePosition() + Vector3(1.5f, 0, 0);
    const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
    const Ref<ZombieWgoData> stored = zombies->CreateZombieDrop("zombie", place.x, 0, place.z, "RuinedTemple",
                                                                New<Item>("body_zombie", 1), "collar_copper", true);
    // The zombie is created in the store first and then placed in the scene by its id; the short
    // run afterwards gives its view time to appear.
    const Ref<ZombieWgoData> zombie = zombies->PutZombieFromStoreToGameScene(stored->UniqueId(), "RuinedTemple",
                                                                             place.x, 0, place.z, Direction::Down);
    RunFor(0.5f);
    const Ref<Wgo> view = ViewOf("zombie");
    ASSERT_TRUE(view);
    // The view is made a fighter before the armour goes in, and FighterOnEquipmentChange then has
    // the look rebuilt from what the zombie wears.
    view->InitZombieFighter();
    zombie->ZombieItem()->InsertItemToInventory(New<Item>("militia_armor_0", 1));
    zombie->FighterOnEquipmentChange();
    RunFor(0.5f);

    const Ref<SkinPresetHM2> preset = view->BoundAnimationComponent()->SkinPreset();
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->body->id, 9019);
    EXPECT_EQ(preset->head->id, zombie->GetGameResInt("zombie_head_id")) << "its own head";
    ASSERT_TRUE(preset->body->palette) << "the flag's palette";
    ASSERT_TRUE(preset->arms->palette) << "the armour tier's palette";
    EXPECT_EQ(preset->arms->colorReplaceType, ColorReplaceType::USE_PALETTE_COLOR_REPLACE);
    const Ref<SkinPresetHM2> shared = SkinPresetHM2::Load("9019_zombie_ally");
    EXPECT_FALSE(shared->body->palette) << "another fighter of another flag would wear this one's colours";
    EXPECT_FALSE(shared->arms->palette);
    // Pairs with the Load above. The checks in between are EXPECTs, so the asset is released even
    // when they fail.
    SkinPresetHM2::ReleaseAsset(shared);
    Screenshot("zombie-fighter-armoured");
}

}  // namespace
}  // namespace hollowmere
