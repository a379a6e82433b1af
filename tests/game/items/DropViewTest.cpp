#include "engine/scene/Transform.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropInteractionHandlers.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/DropView.h"
#include "game/items/drops/DropViewAtomMesh.h"
#include "game/player/PlayerData.h"
#include "game/world/interactions/InteractionInfo.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class DropViews : public GamePlayTest {
protected:
    // Lays a drop of the item a step in front of the player and waits for its view.
    Ref<DropView> DropNearPlayer(const std::string& itemId, int count, Vector3 offset = {1, 0, -1}) {
        const Ref<PlayerData> player = MainGame::GetPlayerData();
        const Ref<Item> item = New<Item>(itemId, count);
        const Vector3 place = player->Position() + offset;
        MainGame::Instance()->dropSystem->DropItemAsDropView(item, player->currentGameSceneId, place);
        Ref<DropView> view;
        RunUntil([&] { return (view = ViewOf(item)) != nullptr; }, 2);
        return view;
    }

    static Ref<DropView> ViewOf(const Ref<Item>& item) {
        const std::string& sceneId = MainGame::GetPlayerData()->currentGameSceneId;
        Ref<DropView> view;
        for (const Ref<GameScene>& scene : GameSceneManager::Instance()->LoadedGameScenes())
            if (scene->Id() == sceneId && scene->TryGetDropView(item, view)) return view;
        return {};
    }
};

TEST_F(DropViews, ALogLiesWhereItWasDroppedStreamsWithItsChunkAndIsLiftedOntoTheHead) {
    StartNewGame();
    const Ref<DropView> view = DropNearPlayer("wood", 1);
    ASSERT_TRUE(view);
    const Ref<DropData> drop = view->Data();
    EXPECT_TRUE(view->ActiveAtom() && view->ActiveAtom()->IconId() == drop->IconId());
    EXPECT_LT(Vector3::Distance(view->GetTransform()->Position(), drop->Position()), 1e-3F);
    EXPECT_TRUE(view->IsChunkVisible());
    EXPECT_NEAR(view->GetChunkableData().size.y, 1.8F, 1e-5F) << "a big drop has the big bounds";

    view->UpdateChunkVisibility(false);
    EXPECT_FALSE(drop->CanNotBeAutoDestroyed().GetFlag(CanNotBeAutoDestroyedReason::WhenVisibleOnScreen))
        << "a hidden drop may rot again";
    view->UpdateChunkVisibility(true);

    const Ref<IInteractionHandler> handler = view->InteractionHandler();
    ASSERT_TRUE(Is<BigDropInteractionHandler>(handler));
    EXPECT_TRUE(handler->HasInteraction());
    EXPECT_TRUE(handler->Interact());
    Step();
    EXPECT_EQ(MainGame::GetPlayerData()->OverheadItem(), drop->GetItem());
    EXPECT_FALSE(ViewOf(drop->GetItem())) << "the lifted log no longer lies on the ground";
    EXPECT_TRUE(view->IsDespawning());
    EXPECT_FALSE(view->InteractionHandler());
    view->PrepareForRelease();  // the pool's own release call comes second and changes nothing
    EXPECT_FALSE(view->Data());
}

TEST_F(DropViews, AReleasedViewIsHandedOutAgainAndShowsItsNewDrop) {
    StartNewGame();
    const Ref<DropView> first = DropNearPlayer("wood", 1);
    ASSERT_TRUE(first);
    const Ref<DropData> log = first->Data();
    first->DespawnView();
    EXPECT_FALSE(first->Data());
    const Ref<DropView> second = DropView::SpawnDrop(log, first->GetTransform()->Parent(), true);
    ASSERT_TRUE(second);
    EXPECT_EQ(second, first) << "the released view is handed out again";
    EXPECT_EQ(second->Data(), log);
    EXPECT_FALSE(second->IsDespawning());
}

TEST_F(DropViews, ASmallStackNearThePlayerWaitsItsDelayThenFliesInAndStacksInTheInventory) {
    StartNewGame();
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const int before = player->inventory->Data()->GetTotalCountInInventory("stone");
    const Ref<DropView> view = DropNearPlayer("stone", 3);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->IsCollectDelayed());
    RunFor(0.3F);
    EXPECT_TRUE(view->IsCollectDelayed()) << "the drop cannot be picked up straight away";
    RunUntil([&] { return player->inventory->Data()->GetTotalCountInInventory("stone") == before + 3; }, 3);
    EXPECT_TRUE(view->IsDespawning());
}

TEST_F(DropViews, TwoNearbyStacksOfOneItemMergeIntoTheBiggerAndOthersStayApart) {
    StartNewGame();
    const Ref<DropView> small = DropNearPlayer("stone", 2, {5, 0, -5});
    const Ref<DropView> big = DropNearPlayer("stone", 3, {5.9F, 0, -5});
    const Ref<DropView> other = DropNearPlayer("plank", 4, {5, 0, -5.9F});
    ASSERT_TRUE(small && big && other);
    const Ref<DropData> bigDrop = big->Data();
    RunFor(0.5F);
    EXPECT_EQ(bigDrop->Count(), 5);
    EXPECT_TRUE(small->IsDespawning()) << "the emptied stack leaves the ground";
    EXPECT_FALSE(big->IsDespawning());
    EXPECT_EQ(other->Data()->Count(), 4) << "another item never joins";
}

TEST(DisabledDropHandler, OffersNothing) {
    DisabledDropInteractionHandler handler;
    EXPECT_TRUE(handler.GetInteractionInfos().IsEmpty());
    EXPECT_FALSE(handler.HasInteraction() || handler.Interact() || handler.HasInteraction2() || handler.Interact2());
}

}  // namespace
}  // namespace hollowmere
