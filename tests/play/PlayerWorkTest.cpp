/*
 * Puts the keeper beside an oak in a new game and checks which tool the tree needs, when it
 * becomes the target, what chopping costs and when records make their parts. The fixture's SetUp
 * starts the game, places and turns the player and lets time pass, so a test body begins with the
 * target already settled. Tests then change records or send keys, advance the game with Step,
 * RunFor or RunUntil, and read the result from the player, the records and the views. The tree
 * lookup can come back empty, so tests that use the tree assert it first.
 */
#include "engine/input/DeviceEvent.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "game/audio/MireAudio.h"
#include "game/audio/SoundController.h"
#include "game/crafting/CraftComponent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/foundation/HM2GameResSystem.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/PlayerView.h"
#include "game/player/SSM.h"
#include "game/player/states/WorkPlayerState.h"
#include "game/player/work/PlayerWorkComponent.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Object3D.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// The player stands right of the oak at (-5, 0, -2) in the temple yard, facing it.
class PlayerWorkTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        player = MainGame::GetPlayerController();
        tree = FindTree({-5, 0, -2});
        player->SetPosition({-4.2f, 0, -2.1f}, false, true);
        player->PhysicalBody()->SetFacingDirection({-1, 0});
        // The wait is needed: FacingATreeMakesItTheTarget reads the target with no running of its
        // own, so it must be found here.
        RunFor(0.3f);
    }

    // Searches the scene's records and hands back the view of the first match, or an empty Ref
    // when none matches. The tolerance absorbs small shifts: a tree at (-5.05, 0, -2) is 0.05 away
    // and matches, one at (-5.2, 0, -2) is 0.2 away and does not.
    static Ref<Wgo> FindTree(Vector3 position) {
        for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple")->wgoDataList) {
            if (record->id == "tree" && Vector3::Distance(record->Position(), position) < 0.1f)
                return GameScene::GetWgoViewGlobal(record->UniqueId());
        }
        return {};
    }

    Ref<PlayerData> Record() const { return player->GetPlayerData(); }
    AnimationState ShownState() const { return player->View()->GetPlayerAnimation()->GetState(); }

    Ref<PlayerController> player;
    Ref<Wgo> tree;
};

TEST_F(PlayerWorkTest, ATreeAsksForTheAxeAndOnlyAnAxeOnTheBeltWillDo) {
    ASSERT_TRUE(tree);
    // Starts as None so that finding Axe below proves the call filled it in.
    ItemType tool = ItemType::None;
    EXPECT_TRUE(player->HasToolForWork(tree->Data(), tool)) << "a new game has its axe on the belt";
    EXPECT_EQ(tool, ItemType::Axe);

    const Ref<Item> axe = Record()->EquippedItemOfType(ItemType::Axe);
    ASSERT_TRUE(axe);
    Record()->toolBeltInventory->RemoveItemFromInventoryByUID(axe);
    EXPECT_FALSE(Record()->EquippedItemOfType(ItemType::Axe));
    // Only the returned value counts now, since tool already held Axe before this call.
    EXPECT_FALSE(player->HasToolForWork(tree->Data(), tool));
}

TEST_F(PlayerWorkTest, AStonesViewListensToTheCraftPartThatItsRecordMakesOnlyWhenAsked) {
    const Ref<GameSceneData> temple = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
    // Far out of the keeper's sight, where nothing but the record asks for the part.
    const Ref<WgoData> record = temple->AddWgoData("stone", {60, 0, -40}, {}, true);
    RunFor(0.1f);
    ASSERT_TRUE(GameScene::GetWgoViewGlobal(record->UniqueId()));
    // The IfMade getter looks without creating. Asking through GetCraftComponent here would make
    // the very part whose absence is being checked.
    ASSERT_FALSE(record->CraftComponentIfMade());

    const Ref<CraftComponent> craft = record->GetCraftComponent();
    // Exactly one listener shows that the view, which existed before the part, subscribed when the
    // part was made.
    EXPECT_EQ(craft->OnStatusChanged.ListenerCount(), 1);
    EXPECT_EQ(craft->OnPreFinishHoldReleased.ListenerCount(), 1);
    // A second request must return the same part and leave the view subscribed once; a second
    // subscription would run its handler twice for one change.
    EXPECT_EQ(record->GetCraftComponent(), craft);
    EXPECT_EQ(craft->OnStatusChanged.ListenerCount(), 1);
}

// A view keeps its object on the walkable ground only while the object walks, which a record without its movement part
// never does.
TEST_F(PlayerWorkTest, AStonesViewFollowsItsRecordsMovesOnlyOnceTheRecordCanMove) {
    const Ref<GameSceneData> temple = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
    const Ref<WgoData> record = temple->AddWgoData("stone", {60, 0, -40}, {}, true);
    RunFor(0.1f);
    ASSERT_TRUE(GameScene::GetWgoViewGlobal(record->UniqueId()));
    ASSERT_FALSE(record->MovementComponentIfMade());
    // Others may already listen to the position, so the test measures the rise from this count
    // instead of expecting a fixed number.
    const int listening = record->OnPositionChanged.ListenerCount();

    record->GetMovementComponent();
    EXPECT_EQ(record->OnPositionChanged.ListenerCount(), listening + 1);
    record->GetMovementComponent();
    EXPECT_EQ(record->OnPositionChanged.ListenerCount(), listening + 1);
}

TEST_F(PlayerWorkTest, ATreeInSightAndUnderTheKeepersHandMakesNoCraftPartUntilWorked) {
    const Ref<GameSceneData> temple = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
    const Ref<WgoData> nearby = temple->AddWgoData("tree", {-7, 0, -4}, {}, true);
    RunFor(0.5f);
    ASSERT_TRUE(tree);
    ASSERT_TRUE(GameScene::GetWgoViewGlobal(nearby->UniqueId()));
    // Checked first so that the missing craft part below means something: the tree really is the
    // target, and being the target has not made the part.
    EXPECT_EQ(player->GetPlayerInteractionComponent()->WgoUnderInteraction(), tree);
    EXPECT_FALSE(nearby->CraftComponentIfMade());
    EXPECT_FALSE(tree->Data()->CraftComponentIfMade());
}

TEST_F(PlayerWorkTest, FacingATreeMakesItTheTarget) {
    ASSERT_TRUE(tree);
    EXPECT_EQ(player->GetPlayerInteractionComponent()->WgoUnderInteraction(), tree);
}

TEST_F(PlayerWorkTest, TheTargetFollowsTheFacingTheControlsAndTheTutorial) {
    ASSERT_TRUE(tree);
    const Ref<PlayerInteractionComponent> interaction = player->GetPlayerInteractionComponent();
    player->PhysicalBody()->SetFacingDirection({1, 0});
    RunFor(0.1f);
    EXPECT_FALSE(interaction->WgoUnderInteraction()) << "turning away mirrors the box to the other side";

    player->PhysicalBody()->SetFacingDirection({-1, 0});
    // The flag says whether the player has control: false takes it away for the UI, true gives it
    // back.
    player->SetControlTakenType(TakenControlType::ByUI, false);
    RunFor(0.1f);
    EXPECT_FALSE(interaction->WgoUnderInteraction()) << "nothing is a target while the controls are taken";
    player->SetControlTakenType(TakenControlType::ByUI, true);
    RunFor(0.1f);
    EXPECT_EQ(interaction->WgoUnderInteraction(), tree);

    Record()->SetTutorialModeState(true);
    // Works the target out again at once, so the expectation can follow without running a frame.
    interaction->ResetInteractionState();
    EXPECT_FALSE(interaction->WgoUnderInteraction()) << "in the tutorial only listed objects are targets";
    Record()->AddToTutorialModeExcludedList({tree->Data()->UniqueId().Id()});
    interaction->ResetInteractionState();
    EXPECT_EQ(interaction->WgoUnderInteraction(), tree);
}

// The interaction key and a hot bar key typed between two frames: each acts in a frame of its own, in turn, and neither
// is lost.
TEST_F(PlayerWorkTest, TheInteractionKeyAndAHotBarKeyTypedInOneFrameActInTurn) {
    // Two carrots, so that after one is eaten there is still a stack to find and count.
    Record()->inventory->AddItemToInventory(New<Item>("carrot:2", 2));
    Record()->SetHotBarItemAtIndex("carrot:2", 0);
    Record()->SetRes("energy", HM2GameResSystem::GetSystem("energy")->Max() - 30);  // room for a carrot
    // Both presses are posted with no step between them, so the same frame receives them.
    PostDeviceEvent(KeyChanged{KeyCode::E, true});
    PostDeviceEvent(KeyChanged{KeyCode::Alpha1, true});
    Step();
    EXPECT_EQ(Record()->inventory->GetItemById("carrot:2")->Count(), 2) << "the interaction key acts first, alone";
    Step();
    ReleaseKey(KeyCode::E);
    ReleaseKey(KeyCode::Alpha1);
    EXPECT_EQ(Record()->inventory->GetItemById("carrot:2")->Count(), 1) << "then the hot bar key eats";
}

TEST_F(PlayerWorkTest, HoldingTheWorkKeyWalksToTheDockPointAndEachSwingCostsEnergyAndHitPoints) {
    ASSERT_TRUE(tree);
    const int hitPoints = tree->Data()->HpComponent()->Hp();
    const float energy = Record()->GetRes("energy");

    HoldKey(KeyCode::F);
    RunUntil([&] { return ShownState() == AnimationState::ToolAxe; }, 3);
    EXPECT_TRUE(Is<WorkPlayerState>(player->Ssm()->CurState()));
    EXPECT_TRUE(player->IsWorkingOn(tree));
    // He started at x = -4.2, 0.25 from the dock point, so a keeper who swung without walking
    // would miss the 0.05 tolerance.
    EXPECT_LT(Vector3::Distance(Record()->Position(), {-4.45f, 0, -2.1f}), 0.05f) << "on the right dock point";
    // Gathers over many frames, because the sound may already have ended when the hit points fall.
    bool heardTheAxe = false;
    RunUntil(
        [&] {
            heardTheAxe |= MireAudio::Instance()->ActiveSources().Any(
                [](const Ref<SoundController>& sound) { return sound->id == "tool_axe"; });
            return tree->Data()->HpComponent()->Hp() < hitPoints;
        },
        3);
    // The sound may also begin just after the hit, so a little more time and one last look are
    // allowed.
    RunFor(0.1f);
    heardTheAxe |= MireAudio::Instance()->ActiveSources().Any(
        [](const Ref<SoundController>& sound) { return sound->id == "tool_axe"; });
    EXPECT_TRUE(heardTheAxe) << "each swing sounds";
    Screenshot("player_chops_tree");
    ReleaseKey(KeyCode::F);

    EXPECT_LT(Record()->GetRes("energy"), energy);
    // Letting go of the key does not end the work at once: the state is left first and the idle
    // animation follows, each within its own limit.
    RunUntil([&] { return !Is<WorkPlayerState>(player->Ssm()->CurState()); }, 3);
    RunUntil([&] { return ShownState() == AnimationState::Idle; }, 2);
}

TEST_F(PlayerWorkTest, TheTreeFadesWhileThePlayerStandsBehindIt) {
    ASSERT_TRUE(tree);
    const Ref<Object3D> model = tree->GetComponentInChildren<Object3D>();
    ASSERT_TRUE(model);
    // Three units to the right of the tree, clear of it, for a solid model to compare with.
    player->SetPosition({-2, 0, -1.2f}, false, true);
    RunFor(0.5f);
    EXPECT_LT(model->TransparencyValue(), 0.1f);
    // Level with the tree in x and 0.8 further along z, which is behind it. The value nears 1 as
    // the model fades.
    player->SetPosition({-5, 0, -1.2f}, false, true);
    RunFor(0.5f);
    EXPECT_GT(model->TransparencyValue(), 0.9f);
    Screenshot("player_behind_tree");
    // Going back shows that the fade is undone as well.
    player->SetPosition({-2, 0, -1.2f}, false, true);
    RunFor(0.5f);
    EXPECT_LT(model->TransparencyValue(), 0.1f);
}

}  // namespace
}  // namespace hollowmere
