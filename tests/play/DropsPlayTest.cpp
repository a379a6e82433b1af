#include "engine/input/KeyCode.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/DropView.h"
#include "game/items/drops/DropViewAtomSprite.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/rendering/sprites/SpriteUtilities.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class DropsPlayTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        player = MainGame::GetPlayerController();
        RunFor(0.3f);
    }

    // Drops the items into the player's scene the way a felled tree or an emptied chest does.
    List<Ref<Item>> Drop(const std::string& itemId, int count, Vector3 offset) {
        List<Ref<Item>> dropped;
        const Ref<PlayerData> data = MainGame::GetPlayerData();
        MainGame::Instance()->dropSystem->DropItem(New<Item>(itemId, count), data->currentGameSceneId,
                                                   data->Position() + offset, dropped);
        return dropped;
    }

    static Ref<DropView> ViewOf(const Ref<Item>& item) {
        Ref<DropView> view;
        for (const Ref<GameScene>& scene : GameSceneManager::Instance()->LoadedGameScenes())
            if (scene->TryGetDropView(item, view)) return view;
        return {};
    }

    Ref<PlayerController> player;
};

TEST_F(DropsPlayTest, DropsInTheYardFallSettleAndShowTheirCounts) {
    SetDrawing(Drawing::On);
    const List<Ref<Item>> logs = Drop("wood", 2, {2, 0, 1.5f});
    const List<Ref<Item>> stones = Drop("stone", 7, {-1.5f, 0, 1.2f});
    Drop("plank", 1, {-0.5f, 0, 1.8f});
    RunFor(2.5f);
    ASSERT_EQ(logs.Count(), 2);
    for (const Ref<Item>& log : logs) {
        const Ref<DropView> view = ViewOf(log);
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->IsSettled()) << "a log comes to rest";
    }
    Screenshot("drops_in_the_yard");
}

}  // namespace
}  // namespace hollowmere
