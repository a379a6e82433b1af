/*
 * Plays drops in a running game: a test lays an item on the ground, waits for its DropView and
 * then drives the view through physics, chunk visibility, merging, pickup and release. DropView,
 * the visible object, and DropData, the drop it shows, have separate lives: a released view
 * forgets its data and goes back to a pool, while the data can be shown again by another spawn.
 * Tests therefore take hold of the data before they despawn the view. Two plain tests at the end
 * need no game and check the separation direction and the disabled handler.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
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

// Reaches the steps of a view's physics that no public call isolates.
class DropViewTestAccess {
public:
    static Ref<CapsuleCollider> SmallCollider(const Ref<DropView>& view) { return view->smallItemCollider.Get(); }
    // Runs one growth step directly, so a test can count steps without depending on how many
    // physics steps the game takes.
    static void GrowColliderOneStep(const Ref<DropView>& view) { view->UpdateCollidersSizes(); }
    static bool IsColliderFullyGrown(const Ref<DropView>& view) { return view->isColliderFullyGrown; }
    // Bypasses whatever normally triggers a kick, so that direction and force are the test's own.
    static void Kick(const Ref<DropView>& view, Vector3 direction, float forceFactor) {
        view->DoKick(direction, forceFactor);
    }
    // Replaces the settings on this one view, which gives the kick test round numbers to calculate
    // with.
    static void SetSmallKickSettings(const Ref<DropView>& view, KickSettings settings) {
        view->smallDropKickSettings = settings;
    }
    static Vector3 SeparationDirection(Vector3 rawSep, Vector3 normal) {
        return DropView::GetSurfaceSeparationDirection(rawSep, normal);
    }
};

namespace {

using Access = DropViewTestAccess;

// Starts no game by itself: each test calls StartNewGame first, since both helpers read the
// current player and scene.
class DropViews : public GamePlayTest {
protected:
    // Lays a drop of the item a step in front of the player and waits for its view.
    Ref<DropView> DropNearPlayer(const std::string& itemId, int count, Vector3 offset = {1, 0, -1}) {
        const Ref<PlayerData> player = MainGame::GetPlayerData();
        const Ref<Item> item = New<Item>(itemId, count);
        const Vector3 place = player->Position() + offset;
        // The item goes through the real drop system, so the view appears later and not as a
        // result of this call. The item reference is kept to find that view again.
        MainGame::Instance()->dropSystem->DropItemAsDropView(item, player->currentGameSceneId, place);
        Ref<DropView> view;
        // The wait has a limit, so the result may be null, and callers assert it before use.
        RunUntil([&] { return (view = ViewOf(item)) != nullptr; }, 2);
        return view;
    }

    // Searches the loaded scenes for the one the player is in and asks it for the item's view. It
    // gives null both before the view exists and after the item has left the ground, and the tests
    // rely on both.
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

    // Hiding the view clears the flag that keeps a visible drop from being destroyed
    // automatically. The next lines show it again, so that the rest of the test works with a
    // visible drop.
    view->UpdateChunkVisibility(false);
    EXPECT_FALSE(drop->CanNotBeAutoDestroyed().GetFlag(CanNotBeAutoDestroyedReason::WhenVisibleOnScreen))
        << "a hidden drop may rot again";
    view->UpdateChunkVisibility(true);

    const Ref<IInteractionHandler> handler = view->InteractionHandler();
    ASSERT_TRUE(Is<BigDropInteractionHandler>(handler));
    EXPECT_TRUE(handler->HasInteraction());
    EXPECT_TRUE(handler->Interact());
    // One step passes between the interaction and the checks, which gives the scene time to drop
    // the view.
    Step();
    EXPECT_EQ(MainGame::GetPlayerData()->OverheadItem(), drop->GetItem());
    EXPECT_FALSE(ViewOf(drop->GetItem())) << "the lifted log no longer lies on the ground";
    EXPECT_TRUE(view->IsDespawning());
    EXPECT_FALSE(view->InteractionHandler());
    // Releasing has to be repeatable: despawning has already prepared this view, and the second
    // call finds nothing left to undo.
    view->PrepareForRelease();  // the pool's own release call comes second and changes nothing
    EXPECT_FALSE(view->Data());
}

TEST_F(DropViews, AReleasedViewIsHandedOutAgainAndShowsItsNewDrop) {
    StartNewGame();
    const Ref<DropView> first = DropNearPlayer("wood", 1);
    ASSERT_TRUE(first);
    // Taken now because the view lets go of its data when it despawns.
    const Ref<DropData> log = first->Data();
    first->DespawnView();
    first->DespawnView();  // a second despawn must not put it into the pool twice
    EXPECT_FALSE(first->Data());
    const Ref<DropView> second = DropView::SpawnDrop(log, first->GetTransform()->Parent(), true);
    ASSERT_TRUE(second);
    EXPECT_EQ(second, first) << "the released view is handed out again";
    EXPECT_EQ(second->Data(), log);
    EXPECT_FALSE(second->IsDespawning());
    // A different drop spawned while the only released view is in use. Had the double despawn
    // pooled that view twice, this spawn would receive it as well and two drops would share one
    // view.
    const Ref<DropData> other = New<DropData>(New<Item>("wood"), log->Position(), log->WorldId());
    const Ref<DropView> third = DropView::SpawnDrop(other, first->GetTransform()->Parent(), true);
    EXPECT_NE(third, second) << "and only once";
}

// A view writes its drop's on-screen flag only when its answer changes, and starts afresh with every drop it is given.
TEST_F(DropViews, ADropIsFlaggedOnScreenByEachViewThatShowsIt) {
    StartNewGame();
    const Ref<DropView> view = DropNearPlayer("wood", 1);
    ASSERT_TRUE(view);
    const Ref<DropData> log = view->Data();
    const auto isFlaggedOnScreen = [&log] {
        return log->CanNotBeAutoDestroyed().GetFlag(CanNotBeAutoDestroyedReason::WhenVisibleOnScreen);
    };
    // The sequence repeats each answer once and then flips it, so both the skipped writes and the
    // real ones are covered.
    for (const bool isVisible : {true, true, false, false, true}) {
        view->UpdateChunkVisibility(isVisible);
        EXPECT_EQ(isFlaggedOnScreen(), isVisible);
    }

    view->DespawnView();
    // Clears the flag behind the view's back. If the view still remembered that it had last
    // written true, the next true would look unchanged to it, nothing would be written and the
    // flag would stay false.
    log->CanNotBeAutoDestroyed().UpdateFlag(CanNotBeAutoDestroyedReason::WhenVisibleOnScreen, false);
    const Ref<DropView> again = DropView::SpawnDrop(log, view->GetTransform()->Parent(), true);
    ASSERT_EQ(again, view);
    again->UpdateChunkVisibility(true);
    EXPECT_TRUE(isFlaggedOnScreen()) << "the view forgot what it wrote while it was in the pool";
}

TEST_F(DropViews, ASmallStackNearThePlayerWaitsItsDelayThenFliesInAndStacksInTheInventory) {
    StartNewGame();
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // The player may already own stones at the start, so the test compares against this count and
    // not against 3.
    const int before = player->inventory->Data()->GetTotalCountInInventory("stone");
    const Ref<DropView> view = DropNearPlayer("stone", 3);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->IsCollectDelayed());
    RunFor(0.3F);
    EXPECT_TRUE(view->IsCollectDelayed()) << "the drop cannot be picked up straight away";
    // Waits for the inventory and not for the view, as the pieces arriving is what ends the
    // flight.
    RunUntil([&] { return player->inventory->Data()->GetTotalCountInInventory("stone") == before + 3; }, 3);
    EXPECT_TRUE(view->IsDespawning());
}

TEST_F(DropViews, TwoNearbyStacksOfOneItemMergeIntoTheBiggerAndOthersStayApart) {
    StartNewGame();
    // Laid much farther out than the stack that flies to the player in the collecting test, since
    // these stacks have to stay on the ground.
    const Ref<DropView> small = DropNearPlayer("stone", 2, {5, 0, -5});
    ASSERT_TRUE(small);
    RunUntil([&] { return small->IsSettled(); }, 2);
    // The next stacks go beside where the first one came to rest: too far for a new drop to be absorbed into it at
    // once, near enough for the views to find each other.
    const Vector3 beside = small->Data()->Position() - MainGame::GetPlayerData()->Position();
    const Ref<DropView> big = DropNearPlayer("stone", 3, beside + Vector3{0.8F, 0, 0});
    const Ref<DropView> other = DropNearPlayer("plank", 4, beside + Vector3{0, 0, -0.8F});
    ASSERT_TRUE(big && other);
    // Kept so that the count can be read from the drop itself after the merge: 3 + 2 = 5.
    const Ref<DropData> bigDrop = big->Data();
    RunFor(0.5F);
    EXPECT_EQ(bigDrop->Count(), 5);
    EXPECT_TRUE(small->IsDespawning()) << "the emptied stack leaves the ground";
    EXPECT_FALSE(big->IsDespawning());
    EXPECT_EQ(other->Data()->Count(), 4) << "another item never joins";
}

TEST_F(DropViews, ASmallDropGrowsItsColliderBackInStepsBeforeItMaySettle) {
    StartNewGame();
    const Ref<DropView> view = DropNearPlayer("stone", 2, {4, 0, -4});
    ASSERT_TRUE(view);
    const Ref<CapsuleCollider> collider = Access::SmallCollider(view);
    ASSERT_TRUE(collider);
    // The view may have taken physics steps since its spawn; start the growth over from the smallest radius.
    collider->SetRadius(DropView::START_COL_RADIUS);
    // Runs 39 steps, one short of the full growth. No game step happens in between, so nothing
    // else changes the radius.
    for (int step = 1; step < 40; ++step) Access::GrowColliderOneStep(view);
    // After 39 steps the radius is still 0.004 short of 0.2, and the drop may not settle yet.
    EXPECT_NEAR(collider->Radius(), 0.196F, 1e-5F);
    EXPECT_FALSE(Access::IsColliderFullyGrown(view) || view->IsSettled());
    Access::GrowColliderOneStep(view);
    EXPECT_FLOAT_EQ(collider->Radius(), 0.2F) << "the last step lands on the template's radius";
    EXPECT_TRUE(Access::IsColliderFullyGrown(view));
}

TEST_F(DropViews, AKickPushesAlongTheOffsetAxisByAxisAndOnlyOnceWithinItsDelay) {
    StartNewGame();
    const Ref<DropView> view = DropNearPlayer("stone", 2, {4, 0, -4});
    ASSERT_TRUE(view);
    RunFor(0.6F);  // past the spawn's own kick
    // The x and z forces differ, so a kick that used one force for both axes would be noticed.
    Access::SetSmallKickSettings(view, {.kickForce = {5, 0, 12}, .distanceToKick = 1, .kickDelay = 0.5F});
    const Ref<Rigidbody> body = view->RigidBody();
    view->WakeUp();
    // Any speed left over from the spawn would add to the kick and spoil the numbers below.
    body->SetVelocity({});
    // The offset has a length of 0.5 and is first brought to length 1, giving 0.6 and 0.8. Each
    // part is then multiplied by its own axis force and by the factor: 0.6 x 5 x 0.33 = 0.99 along
    // x and 0.8 x 12 x 0.33 = 3.168 along z.
    Access::Kick(view, {0.3F, 0, 0.4F}, 0.33F);
    const Vector3 kicked = body->Velocity();
    EXPECT_NEAR(kicked.x, 0.6F * 5 * 0.33F, 1e-4F);
    EXPECT_NEAR(kicked.z, 0.8F * 12 * 0.33F, 1e-4F);
    body->SetVelocity({});
    // No time has passed since the first kick, so its delay of 0.5 is still running.
    Access::Kick(view, {1, 0, 0}, 1);
    EXPECT_EQ(body->Velocity(), Vector3::ZERO) << "a second kick within the delay does nothing";
    RunFor(0.6F);
    EXPECT_FALSE(view->IsKicked());
}

TEST_F(DropViews, ABodyLyingOnAnotherFallsWhenTheLowerOneIsLifted) {
    StartNewGame();
    const Ref<DropView> lower = DropNearPlayer("wood", 1, {3, 0, -3});
    // Dropped on the other side of the player, so that the two logs come to rest apart before one
    // is put on top of the other.
    const Ref<DropView> upper = DropNearPlayer("wood", 1, {-3, 0, -3});
    ASSERT_TRUE(lower && upper);
    RunFor(1.5F);
    upper->SetWorldPosition(lower->GetTransform()->Position() + Vector3{0, 0.3F, 0});
    // The step lets physics see the new position before the support is taken away.
    Step();
    lower->DespawnView();
    EXPECT_FALSE(upper->IsSettled());
    // No step runs between the despawn and this check, so the speed was given by the despawn
    // itself and has not built up through gravity.
    EXPECT_NEAR(upper->RigidBody()->Velocity().y, -0.5F, 1e-5F) << "it loses its support and falls";
}

TEST_F(DropViews, AHiddenDropFreezesInTheAirAndFallsOnWhenItIsSeenAgain) {
    StartNewGame();
    const Ref<DropView> view = DropNearPlayer("wood", 1, {3, 0, -3});
    ASSERT_TRUE(view);
    // Lifted off the ground and woken, because a settled drop would be kinematic already and the
    // freeze would prove nothing.
    view->SetWorldPosition(view->GetTransform()->Position() + Vector3{0, 2, 0});
    view->WakeUp();
    const Ref<Rigidbody> body = view->RigidBody();
    ASSERT_FALSE(body->IsKinematic());
    view->UpdateChunkVisibility(false);
    EXPECT_TRUE(body->IsKinematic() && !body->useGravity) << "a hidden drop does not fall through unloaded ground";
    view->UpdateChunkVisibility(true);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(body->useGravity);
}

TEST_F(DropViews, ABodyWithoutAZombieOffersOnlyToBeTakenAndIsLifted) {
    StartNewGame();
    const Ref<DropView> view = DropNearPlayer("body_corpse", 1, {2, 0, -2});
    ASSERT_TRUE(view);
    const Ref<ZombieDropInteractionHandler> handler = As<ZombieDropInteractionHandler>(view->InteractionHandler());
    ASSERT_TRUE(handler);
    // With no second interaction, the hint list below holds a single entry, the one for taking the
    // body.
    EXPECT_FALSE(handler->HasInteraction2()) << "no zombie to inspect";
    const InteractionInfos infos = handler->GetInteractionInfos();
    ASSERT_EQ(infos.list.Count(), 1);
    EXPECT_THAT(infos.list[0].text, testing::HasSubstr(Localized("hint_take")));
    const Ref<Item> body = view->Data()->GetItem();
    EXPECT_TRUE(handler->Interact());
    EXPECT_EQ(MainGame::GetPlayerData()->OverheadItem(), body);
}

TEST(DropViewSeparation, PushesAlongTheGroundAndNeverComesOutZero) {
    // Each row gives a raw offset, the ground normal and the unit direction expected. In the first
    // row (3, 0, 4) has length 5 and lies flat already, so it becomes (0.6, 0, 0.8). Rows with
    // nothing left along the surface fall back to (1, 0, 0).
    struct Case {
        Vector3 rawSep;
        Vector3 normal;
        Vector3 expected;
    };
    const Case cases[] = {
        {{3, 0, 4}, Vector3::UP, {0.6F, 0, 0.8F}},
        {{0, 2, 0}, Vector3::UP, {1, 0, 0}},     // straight up has no way along the ground
        {{0, 0, 0}, Vector3::UP, {1, 0, 0}},     // nor has nothing
        {{0, 1, 0}, Vector3::RIGHT, {0, 1, 0}},  // on a wall the push runs up it
        {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}},       // no ground normal at all
    };
    for (const Case& test : cases) {
        const Vector3 direction = Access::SeparationDirection(test.rawSep, test.normal);
        EXPECT_NEAR(direction.x, test.expected.x, 1e-5F);
        EXPECT_NEAR(direction.y, test.expected.y, 1e-5F);
        EXPECT_NEAR(direction.z, test.expected.z, 1e-5F);
        // The length has to be 1 in the fallback rows too, as a zero direction would leave two
        // overlapping drops where they are.
        EXPECT_NEAR(direction.Magnitude(), 1, 1e-5F);
    }
}

TEST(DisabledDropHandler, OffersNothing) {
    // The handler is built with no view or drop behind it, so its answers cannot depend on either.
    DisabledDropInteractionHandler handler;
    EXPECT_TRUE(handler.GetInteractionInfos().IsEmpty());
    EXPECT_FALSE(handler.HasInteraction() || handler.Interact() || handler.HasInteraction2() || handler.Interact2());
}

}  // namespace
}  // namespace hollowmere
