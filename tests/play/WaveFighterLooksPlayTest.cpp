/*
 * Puts wild fighters down in the yard or sends them into a fight, then reads the names and pixels
 * of the sprites their body parts show. The tests share one path: a record is added to the world
 * or an enemy is spawned, the game runs until its view exists, and the view's child renderers are
 * filtered down to the body's parts. Sprite names are then matched against the prefix of each
 * kind's skin, and for the door carrier the arms' pixels are laid over the body's. Time has to run
 * between putting a fighter down and reading it.
 */
#include "engine/core/OrderedSet.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

using TeamType = MireConsts::Fighting::TeamType;

// The wild fighters as the keeper sees them, put down in the yard beside him as the shipped templates build them.
class WaveFighterLooksPlayTest : public YardPlayTest {
protected:
    // The offset is added to the keeper's position at the moment of the call, so fighters put down
    // one after another stand apart only if their offsets differ. The caller checks the result for
    // null.
    Ref<Wgo> PutDown(std::string id, Vector3 besideTheKeeper) {
        const Ref<GameSceneData> yard = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
        const Ref<WgoData> record = yard->AddWgoData(std::move(id), player->MovablePosition() + besideTheKeeper);
        // The record alone is not yet something to look at. The game runs for half a second before
        // the view is looked up by the record's unique id.
        RunFor(0.5f);
        return GameScene::GetWgoViewGlobal(record->UniqueId());
    }

    // The renderers of the body's parts, by the part's name (bdy, hed, arm).
    static OrderedMap<std::string, Ref<SpriteRenderer>> BodyPartsOf(const Ref<Wgo>& view) {
        OrderedMap<std::string, Ref<SpriteRenderer>> parts;
        for (const Ref<SpriteRenderer>& part : view->GetComponentsInChildren<SpriteRenderer>()) {
            // Renderers without a sprite are left out here, so callers may read part->sprite
            // without a check. The path test keeps out whatever the view draws outside its body.
            if (part->sprite && part->GetSceneObject()->Path().find("/Default/Body/") != std::string::npos)
                parts.Set(part->GetSceneObject()->Name(), part);
        }
        return parts;
    }

    // The list follows the order of the parts map and holds one name for each part, so its count
    // is the number of differently named parts that show a sprite.
    static List<std::string> SpritesOf(const Ref<Wgo>& view) {
        List<std::string> shown;
        for (const Ref<SpriteRenderer>& part : BodyPartsOf(view).Values()) shown.Add(part->sprite->Name());
        return shown;
    }
};

struct WaveFighter {
    std::string id;
    std::string skin;  // the prefix of every sprite of its body
};

// GoogleTest finds this overload by the argument's type and prints the id in its messages in place
// of the struct's raw bytes.
void PrintTo(const WaveFighter& fighter, std::ostream* out) { *out << fighter.id; }

class EachWaveFighterLooksPlayTest : public WaveFighterLooksPlayTest,
                                     public testing::WithParamInterface<WaveFighter> {};

TEST_P(EachWaveFighterLooksPlayTest, StandsOutAmongTheBitersByALookOfItsOwn) {
    const Ref<Wgo> biter = PutDown("zmb_biter", {-0.8f, 0, 0.6f});
    const Ref<Wgo> fighter = PutDown(GetParam().id, {0.8f, 0, 0.6f});
    ASSERT_TRUE(biter && fighter);
    // One more second for both, so that the fighter put down last has also had time to settle
    // before the sprites are read.
    RunFor(1);

    const List<std::string> biterSprites = SpritesOf(biter);
    const List<std::string> fighterSprites = SpritesOf(fighter);
    // The counts are asserted before the loop because a loop over an empty list would check
    // nothing and pass.
    ASSERT_EQ(biterSprites.Count(), 3) << "body, head and arms";
    ASSERT_EQ(fighterSprites.Count(), 3) << "body, head and arms";
    for (const std::string& sprite : fighterSprites) {
        EXPECT_FALSE(biterSprites.Contains(sprite)) << GetParam().id << " shows the biter's " << sprite;
        EXPECT_TRUE(sprite.starts_with(GetParam().skin)) << sprite << " is not of " << GetParam().id << "'s skin";
    }
    Screenshot(GetParam().id + "_beside_a_biter");
}

// The biter is not among the values, since each fighter is compared with it. The ids become the
// tests' names, so they may hold only letters, digits and underscores, and no two may be alike.
INSTANTIATE_TEST_SUITE_P(, EachWaveFighterLooksPlayTest,
                         testing::Values(WaveFighter{"zmb_wild", "1010_"}, WaveFighter{"zmb_door_carrier", "1011_"},
                                         WaveFighter{"zmb_legless", "1012_"}, WaveFighter{"zmb_spitter", "1013_"}),
                         [](const auto& info) { return info.param.id; });

// The same frame of the animation it plays now, turned towards the keeper standing south of it.
Ref<Sprite> FacingTheKeeper(std::string frame) {
    // The name is changed in the function's own copy. One that holds none of the three facings,
    // such as a frame already turned down, is looked up as it stands.
    for (const std::string_view facing : {"_left", "_right", "_up"}) {
        const size_t at = frame.find(facing);
        if (at != std::string::npos) frame.replace(at, facing.size(), "_down");
    }
    const Ref<Sprite> sprite = Sprite::Find(frame);
    // An EXPECT is used because an ASSERT cannot return from a function that yields a value. The
    // null goes on to the caller.
    EXPECT_TRUE(sprite) << "no sprite " << frame;
    return sprite;
}

// The share of the body's painted pixels that the arms' sprite paints over.
float ShareOfTheBodyCoveredByTheArms(const Ref<Sprite>& body, const Ref<Sprite>& arms) {
    // A missing sprite was already reported where it was looked up, so zero is enough here.
    if (!body || !arms) return 0;
    const Picture bodyPicture = body->GetPicture();
    const Picture armsPicture = arms->GetPicture();
    EXPECT_EQ(bodyPicture.width, armsPicture.width);
    EXPECT_EQ(bodyPicture.height, armsPicture.height);
    int painted = 0;
    int covered = 0;
    // Pixels are compared at the same x and y, so both pictures must share one layout. The smaller
    // size bounds the loops and keeps every read inside both pictures, even after a size check
    // above has failed.
    for (int y = 0; y < std::min(bodyPicture.height, armsPicture.height); y++) {
        for (int x = 0; x < std::min(bodyPicture.width, armsPicture.width); x++) {
            // Only the body's painted pixels count, so arms painted beside the body change
            // nothing. With 200 painted pixels and 170 of them under the arms, the share is 170 /
            // 200 = 0.85.
            if (bodyPicture.At(x, y).a == 0) continue;
            painted++;
            if (armsPicture.At(x, y).a != 0) covered++;
        }
    }
    // A wholly transparent body gives 0 and no division by zero.
    return painted ? static_cast<float>(covered) / static_cast<float>(painted) : 0;
}

// Seen from the front, a door carrier is the door it holds up before itself, with its head above it; a biter's arms
// hang beside its coat.
TEST_F(WaveFighterLooksPlayTest, TheDoorCarrierHoldsItsDoorBeforeItsBody) {
    const Ref<Wgo> biter = PutDown("zmb_biter", {-0.8f, 0, 0.6f});
    const Ref<Wgo> carrier = PutDown("zmb_door_carrier", {0.8f, 0, 0.6f});
    ASSERT_TRUE(biter && carrier);
    RunFor(1);

    const auto covered = [&](const Ref<Wgo>& fighter) {
        const OrderedMap<std::string, Ref<SpriteRenderer>> parts = BodyPartsOf(fighter);
        EXPECT_TRUE(parts.Contains("bdy") && parts.Contains("arm"));
        // The literal must be a float, as both returns of the lambda have to deduce the same type.
        if (!parts.Contains("bdy") || !parts.Contains("arm")) return 0.0f;
        return ShareOfTheBodyCoveredByTheArms(FacingTheKeeper(parts["bdy"]->sprite->Name()),
                                              FacingTheKeeper(parts["arm"]->sprite->Name()));
    };
    EXPECT_GE(covered(carrier), 0.8f) << "no door before the door carrier's body";
    // The biter is the control: were its hanging arms to cover half of its body too, a high share
    // for the carrier would prove nothing.
    EXPECT_LT(covered(biter), 0.5f) << "the measure does not tell a door from arms";
    Screenshot("door_carrier_beside_a_biter");
}

// One of each kind sent onto the meadow as a wave sends them: every frame each plays on its way to the keeper's base is
// of its own skin.
TEST_F(WaveFighterLooksPlayTest, InAFightEachKindPlaysOnlyFramesOfItsOwnSkin) {
    constexpr const char* MEADOW = "fight_A1_1";
    const Ref<FightingGameController> fights = FightingGameController::Instance();
    const Ref<FightingLevel> meadow = MainGame::GetFightingLevel(MEADOW);
    ASSERT_TRUE(meadow);
    const Ref<Inventory> belt = MainGame::GetPlayerData()->toolBeltInventory;
    belt->AddItemToInventory(New<Item>("militia_armor_0"));
    belt->AddItemToInventory(New<Item>("iron_sword"));
    fights->TeleportToLevel(meadow, meadow->levelGdPointId, false);
    fights->StartPreFight(MEADOW);
    // The fight is played only once the keeper's x has passed 150, so the teleport has taken
    // effect before the enemies are sent.
    RunUntil([&] { return MainGame::GetPlayerData()->Position().x > 150; });
    fights->Play();
    RunFor(1);

    const List<WaveFighter> kinds = {{"zmb_biter", "1001_"},
                                     {"zmb_legless", "1012_"},
                                     {"zmb_spitter", "1013_"},
                                     {"zmb_door_carrier", "1011_"},
                                     {"zmb_wild", "1010_"}};
    for (const WaveFighter& kind : kinds)
        fights->HandleEnemiesSpawn(kind.id, 1, meadow->GetFightingLevelPreset()->lines[0]);
    // Sprites are gathered by the fighter's id, and a set keeps each name once, so its count is
    // the number of different sprites and not of samples.
    OrderedMap<std::string, OrderedSet<std::string>> played;
    OrderedSet<Ref<Wgo>> seen;
    // 300 steps of 0.1 make 30 seconds of play, sampled ten times a second.
    for (int frame = 0; frame < 300; ++frame) {
        RunFor(0.1f);
        for (const Ref<ICombatEntity>& enemy : fights->TargetsDatabase()->GetTargetsByTeam(TeamType::WildZombie)) {
            const Ref<Wgo> view = As<Wgo>(enemy);
            // A fighter once seen stays in this set, so it is sampled further even if it drops out
            // of the team's targets.
            if (view && view->Data() && !seen.Contains(view)) seen.Add(view);
        }
        for (const Ref<Wgo>& view : seen.Snapshot()) {
            // A view may have lost its data since it was first seen, and the id below is read from
            // that data.
            if (!view || !view->Data()) continue;
            for (const std::string& sprite : SpritesOf(view)) played.GetOrAdd(view->Data()->id).Add(sprite);
        }
    }
    SetDrawing(Drawing::On);
    Screenshot("wave_fighters_at_the_meadows_base");
    for (const WaveFighter& kind : kinds) {
        ASSERT_TRUE(played.Contains(kind.id)) << kind.id << " never came";
        // Three parts in two frames make at most six sprites, so a seventh shows that the fighter
        // went through more than two poses.
        EXPECT_GT(played[kind.id].Count(), 6) << kind.id << " only stood";
        for (const std::string& sprite : played[kind.id].Snapshot())
            EXPECT_TRUE(sprite.starts_with(kind.skin)) << kind.id << " played " << sprite;
    }
}

}  // namespace
}  // namespace hollowmere
