/*
 * Puts a common zombie and a wild one on either side of the keeper and compares the sprites their
 * bodies show. A record goes into the world data first, the scene then gives it a view, and the
 * sprite names are read from that view's renderers, so time has to run between these steps.
 */
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The wild fighters as the keeper sees them, put down in the yard beside him as the shipped templates build them.
class RagingDeadLooksPlayTest : public YardPlayTest {
protected:
    Ref<Wgo> PutDown(std::string id, Vector3 besideTheKeeper) {
        const Ref<GameSceneData> yard = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
        const Ref<WgoData> record = yard->AddWgoData(std::move(id), player->MovablePosition() + besideTheKeeper);
        // The view is looked up only after this half second, by the record's unique id. A missing
        // view comes back empty and stops the test at its first assertion.
        RunFor(0.5f);
        return GameScene::GetWgoViewGlobal(record->UniqueId());
    }

    // The sprites that the body's parts show now.
    static List<std::string> SpritesOf(const Ref<Wgo>& view) {
        List<std::string> shown;
        for (const Ref<SpriteRenderer>& part : view->GetComponentsInChildren<SpriteRenderer>()) {
            // A renderer with no sprite is passed over before its name is read, and the path keeps
            // out whatever is drawn outside the body.
            if (part->sprite && part->GetSceneObject()->Path().find("/Default/Body/") != std::string::npos)
                shown.Add(part->sprite->Name());
        }
        return shown;
    }
};

TEST_F(RagingDeadLooksPlayTest, TheRagingDeadStandOutAmongTheBitersByALookOfTheirOwn) {
    const Ref<Wgo> biter = PutDown("zmb_biter", {-0.8f, 0, 0.6f});
    const Ref<Wgo> raging = PutDown("zmb_wild", {0.8f, 0, 0.6f});
    ASSERT_TRUE(biter && raging);
    RunFor(1);

    const List<std::string> biterSprites = SpritesOf(biter);
    const List<std::string> ragingSprites = SpritesOf(raging);
    ASSERT_EQ(biterSprites.Count(), 3) << "body, head and arms";
    ASSERT_EQ(ragingSprites.Count(), 3) << "body, head and arms";
    for (const std::string& sprite : ragingSprites) {
        EXPECT_FALSE(biterSprites.Contains(sprite)) << "the raging dead show the biter's " << sprite;
        EXPECT_TRUE(sprite.starts_with("1010_")) << sprite << " is not of the raging dead's skin";
    }
    Screenshot("raging_dead_beside_a_biter");
}

}  // namespace
}  // namespace hollowmere
