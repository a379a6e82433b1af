#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/ChestInteractionHandler.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/windows/inventory/UIChestWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class ChestPlayTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        player = MainGame::GetPlayerController();
        RunFor(0.5f);
    }

    static Ref<Wgo> YardChest() {
        for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
            if (view->Data() && view->Data()->id == "chest") return view;
        }
        return nullptr;
    }

    // Tries the four sides until the chest is the object in reach.
    bool StandAt(const Ref<Wgo>& chest) {
        const Vector3 sides[] = {{0, 0, -0.7f}, {0.7f, 0, 0}, {-0.7f, 0, 0}, {0, 0, 0.7f}};
        for (const Vector3& side : sides) {
            player->SetPosition(chest->Data()->Position() + side, true, true);
            RunFor(0.4f);
            if (player->GetPlayerInteractionComponent()->WgoUnderInteraction() == chest) return true;
        }
        return false;
    }

    Ref<PlayerController> player;
};

TEST_F(ChestPlayTest, TheInteractionKeyOpensTheYardsChestBesideThePockets) {
    const Ref<Wgo> chest = YardChest();
    ASSERT_TRUE(chest);
    ASSERT_TRUE(Is<ChestInteractionHandler>(chest->InteractionHandler()));
    const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
    pockets->AddItemToInventory(New<Item>("stick", 6));
    ASSERT_TRUE(StandAt(chest));

    const Ref<UIChestWindow> window = MireUI::GetWindow<UIChestWindow>();
    HoldKey(KeyCode::E);
    for (int i = 0; i < 30 && !window->GetSceneObject()->IsActiveInHierarchy(); ++i) Step();
    ReleaseKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(window->GetSceneObject()->IsActiveInHierarchy());
    Screenshot("chest-in-game");

    const int inChest = chest->Data()->GetInventory()->Data()->GetTotalCountInInventory("stick");
    EXPECT_TRUE(window->OnAllToChestPressed());
    RunFor(0.2f);
    if (inChest == 0) {
        EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("stick"), 6) << "the chest held no sticks";
    } else {
        EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("stick"), 0);
    }
    window->Close();
}

}  // namespace
}  // namespace hollowmere
