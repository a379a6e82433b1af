#include <functional>

#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/controls/Slider.h"
#include "game/audio/MireAudio.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/DropView.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/PlayerView.h"
#include "game/player/SSM.h"
#include "game/player/WispController.h"
#include "game/player/states/FreePlayerState.h"
#include "game/player/states/PlantingPlayerState.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/WorldZoneWidget.h"
#include "game/ui/hud/bars/HpBarSimpleWidget.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

Task<> MarkAfterPhysicsStep(std::shared_ptr<bool> done) {
    co_await NextPhysicsStep();
    *done = true;
}

// A new game in the first scene, with the opening fade lifted, as the opening script would.
class PlayerWalkTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        player = MainGame::GetPlayerController();
        RunFor(0.5f);
    }

    Ref<PlayerData> Record() const { return player->GetPlayerData(); }

    // Frames until the simulation has taken one step more.
    void StepPhysics() {
        const auto done = std::make_shared<bool>(false);
        MarkAfterPhysicsStep(done);
        while (!*done) Step();
    }
    Vector3 Position() const { return Record()->Position(); }
    // Where the walk before ended would otherwise decide whether a collider lies in the way of the next.
    // In the open of the cobbled yard, a stride and more from the kitchen range, the furnace and the workbench.
    void StandInTheMiddle() {
        player->SetPosition({0.2f, 0, 0.6f}, true, true);
        StepPhysics();
    }
    AnimationState ShownState() const { return player->View()->GetPlayerAnimation()->GetState(); }

    Ref<PlayerController> player;
};

struct WalkCase {
    const char* name;
    KeyCode key;
    Vector2 stick;
    Vector2 expected;  // the direction of the walk on the ground
};

const WalkCase WALK_CASES[] = {
    {"right", KeyCode::D, {1, 0}, {1, 0}},
    {"left", KeyCode::A, {-1, 0}, {-1, 0}},
    {"up", KeyCode::W, {0, 1}, {0, 1}},
    {"down", KeyCode::S, {0, -1}, {0, -1}},
};

Vector2 Ground(Vector3 offset) { return {offset.x, offset.z}; }

TEST_F(PlayerWalkTest, KeysWalkThePlayerInTheirDirectionAndTurnTheView) {
    for (const WalkCase& walk : WALK_CASES) {
        SCOPED_TRACE(walk.name);
        const Vector3 start = Position();
        HoldKey(walk.key);
        EXPECT_EQ(ShownState(), AnimationState::Walk) << "the walk shows in the frame of the key press";
        RunFor(0.5f);
        ReleaseKey(walk.key);
        const Vector2 moved = Ground(Position() - start);
        EXPECT_GT(moved.Magnitude(), 0.3f);
        EXPECT_GT(Vector2::Dot(moved.Normalized(), walk.expected), 0.99f);
        EXPECT_GT(Vector2::Dot(Record()->GetDirection(), walk.expected), 0.99f);
        RunFor(0.3f);
        EXPECT_EQ(ShownState(), AnimationState::Idle);
    }
}

TEST_F(PlayerWalkTest, ThePadStickWalksThePlayerToo) {
    ConnectPad();
    for (const WalkCase& walk : WALK_CASES) {
        SCOPED_TRACE(walk.name);
        StandInTheMiddle();
        const Vector3 start = Position();
        MoveLeftStick(walk.stick);
        RunFor(0.5f);
        MoveLeftStick({0, 0});
        const Vector2 moved = Ground(Position() - start);
        EXPECT_GT(moved.Magnitude(), 0.3f);
        EXPECT_GT(Vector2::Dot(moved.Normalized(), walk.expected), 0.99f);
    }
}

TEST_F(PlayerWalkTest, OpeningAWindowStopsTheWalkAndClosingItGivesControlBack) {
    HoldKey(KeyCode::D);
    RunFor(0.2f);
    const Ref<UIMainMenuWindow> window = MireUI::GetWindow<UIMainMenuWindow>();
    window->Open(nullptr);
    EXPECT_FALSE(player->IsControlsEnabled());
    EXPECT_EQ(ShownState(), AnimationState::Idle);
    const Vector3 stopped = Position();
    RunFor(0.3f);
    EXPECT_LT(Vector3::Distance(Position(), stopped), 0.05f) << "a held key moves nobody while a window is open";

    window->Close();
    EXPECT_TRUE(player->IsControlsEnabled());
    RunFor(0.3f);
    EXPECT_GT(Vector3::Distance(Position(), stopped), 0.3f);
    ReleaseKey(KeyCode::D);
}

TEST_F(PlayerWalkTest, TheGroundsEdgeHoldsThePlayerBack) {
    player->SetPosition({-30, 0, 0}, false, true);
    HoldKey(KeyCode::A);
    RunFor(3);
    ReleaseKey(KeyCode::A);
    EXPECT_LT(Position().x, -31.5f) << "the player walks up to the edge";
    EXPECT_GT(Position().x, -32.2f) << "the ground ends at -32.16";
    EXPECT_GT(Position().y, -0.1f) << "and the player does not fall";
}

// Walking up into a room's back wall, the keeper stops with his front against the wall he sees, not at an edge of
// the floor a step short of it.
TEST_F(PlayerWalkTest, WalkingUpIntoARoomsBackWallHeStopsAgainstIt) {
    constexpr float BODY_FRONT = 0.2f;  // his collider reaches this far before his feet
    constexpr float TOUCHING = 0.03f;
    const struct {
        const char* name;
        const char* scene;
        Vector3 start;
        float wallFace;  // the south face of the back wall's collider
    } rooms[] = {
        {"the cellar's hall", "Prison", {95, 0, 3}, 5.95f},
        {"the hut's room", "RuinedTemple", {-95, 0, -78}, -75.55f},
        {"the chapel's nave", "RuinedTemple", {-79, 0, -78}, -75.05f},
    };
    for (const auto& room : rooms) {
        SCOPED_TRACE(room.name);
        PlacePlayer(room.scene, room.start, "indoor");
        RunFor(0.5f);
        HoldKey(KeyCode::W);
        RunFor(3);
        ReleaseKey(KeyCode::W);
        EXPECT_NEAR(Position().z + BODY_FRONT, room.wallFace, TOUCHING) << "he stops at z " << Position().z;
    }
}

TEST_F(PlayerWalkTest, ARampCarriesThePlayerUpWithoutStickingOrJitterByKeysAndByPad) {
    const Ref<SceneObject> ramp = New<SceneObject>("Ramp");
    ramp->SetLayer(11);
    ramp->GetTransform()->SetPosition({2.5f, 0, 0});
    ramp->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 20));
    ramp->AddComponent<BoxCollider>()->SetSize({3, 0.2f, 2});
    ConnectPad();

    for (const bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "pad" : "keys");
        usesPad = pad;
        PlacePlayerInTheYard();
        RunFor(0.3f);
        Steer({1, 0});
        RunFor(1.5f);
        List<float> heights;
        for (int step = 0; step < 10; step++) {
            RunFor(0.05f);
            heights.Add(Position().y);
        }
        Steer({0, 0});
        EXPECT_GT(heights.Last(), 0.3f) << "the player climbed the ramp";
        for (int step = 1; step < heights.Count(); step++) EXPECT_GE(heights[step], heights[step - 1] - 0.001f);
    }
}

TEST_F(PlayerWalkTest, WalkingSlantwiseIntoAWallSlidesAlongItWithoutStickingOrJitter) {
    const Vector3 start = Position();
    const Ref<SceneObject> wall = New<SceneObject>("Wall");
    wall->SetLayer(8);
    wall->GetTransform()->SetPosition({start.x + 0.6f, 0.5f, start.z});
    wall->AddComponent<BoxCollider>()->SetSize({0.2f, 1, 6});

    HoldKey(KeyCode::D);
    HoldKey(KeyCode::W);
    RunFor(0.6f);
    List<Vector3> path;
    for (int frame = 0; frame < 30; frame++) {
        Step();
        path.Add(player->PhysicalBody()->GetTransform()->Position());  // as drawn, between physics steps
    }
    ReleaseKey(KeyCode::D);
    ReleaseKey(KeyCode::W);

    for (const Vector3& point : path) EXPECT_LT(point.x, start.x + 0.5f) << "the wall holds";
    EXPECT_GT(path.Last().z - path.First().z, 0.3f) << "the walk goes on along the wall";
    for (int frame = 1; frame < path.Count(); frame++) {
        EXPECT_GT(path[frame].z, path[frame - 1].z) << "every frame moves on, frame " << frame;
        EXPECT_NEAR(path[frame].x, path[frame - 1].x, 0.01f) << "pressed against the wall, frame " << frame;
    }
}

// Where the keeper ends up after walking one way in the yard at home or in the hut's room.
struct BrushCase {
    const char* name;
    Vector3 start;
    KeyCode key;
    std::function<bool(Vector3)> isWhereHeShouldBe;
};

TEST_F(PlayerWalkTest, WalkingSquareIntoSomethingSmallSlipsRoundItWhileWallsAndLongFencesHold) {
    const BrushCase cases[] = {
        {"the signpost, dead centre",
         {12.8f, 0, -8},
         KeyCode::W,
         [](Vector3 p) { return p.z > -6.3f && Math::Abs(p.x - 12.8f) < 0.5f; }},
        {"the west lamp post, a little off centre",
         {-3.5f, 0, -2.5f},
         KeyCode::W,
         [](Vector3 p) { return p.z > -0.8f; }},
        {"the barrel, from the side", {-4.6f, 0, 3.05f}, KeyCode::D, [](Vector3 p) { return p.x > -2.8f; }},
        {"the cemetery fence's last piece beside the gate",
         {16.3f, 0, 2.4f},
         KeyCode::W,
         [](Vector3 p) { return p.z > 3.4f; }},
        {"the middle of the cemetery fence", {20.2f, 0, 2.4f}, KeyCode::W, [](Vector3 p) { return p.z < 2.8f; }},
        {"along the cemetery fence, touching it",
         {19, 0, 2.75f},
         KeyCode::D,
         [](Vector3 p) { return p.x > 21.5f && p.z > 2.6f && p.z < 2.8f; }},
        {"the hut room's east wall", {-93, 0, -80.5f}, KeyCode::D, [](Vector3 p) { return p.x < -92.1f; }},
        {"the hut room's west wall", {-97, 0, -80.5f}, KeyCode::A, [](Vector3 p) { return p.x > -99.2f; }},
    };
    for (const BrushCase& brush : cases) {
        SCOPED_TRACE(brush.name);
        player->SetPosition(brush.start, false, true);
        RunFor(0.3f);
        HoldKey(brush.key);
        RunFor(1.5f);
        ReleaseKey(brush.key);
        const Vector3 end = Position();
        EXPECT_TRUE(brush.isWhereHeShouldBe(end)) << "the keeper stands at " << end.x << ", " << end.z;
    }
}

// A walk on a slant with the thing in reach: where the keeper starts, for how long the keys are held, and how far on
// they take him.
struct SlantCase {
    const char* name;
    Vector3 start;
    Vector2 keys;
    float seconds;
    float walksOnToX;  // held on, the keys take him this far
    // Aimed at the corner of a thing that answers him, he stops there until the keys turn away from it.
    bool heldAtItsCorner = false;
};

// The north gate is 2.1 wide at x 0, its face at z 17.2; the morgue's pallet stands 0.8 wide at (22.8, -2.2), the
// keeper's side touching its west face near its south end; the furnace stands 1 wide at (-2, 1), the keeper against
// its east face.
const SlantCase SLANT_CASES[] = {
    {"the north gate, from the south-east", {1.95f, 0, 16.3f}, {-1, 1}, 4, -1.4f, true},
    {"the north gate, from the south-west", {-1.95f, 0, 16.3f}, {1, 1}, 4, 1.4f, true},
    {"the morgue's pallet, at its corner", {22.25f, 0, -2.4f}, {1, -1}, 1, 22.6f},
    {"the furnace's east face", {-1.35f, 0, 0.9f}, {-1, -1}, 1.5f, -2.3f},
};

// Where the keeper first stopped on a walk on a slant, if he did.
class SlantWalkTest : public PlayerWalkTest {
protected:
    // Holds the keys of the case for its time, keeping them held through any stop.
    std::optional<Vector3> WalkSlantwise(const SlantCase& slant) {
        // He has stopped where a sixth of a second takes him less than a tenth of a step.
        constexpr int STOP_FRAMES = FRAMES_PER_SECOND / 6;
        constexpr float STOPPED_WITHIN = 0.03f;
        player->SetPosition(slant.start, false, true);
        RunFor(0.3f);
        Steer(slant.keys);
        List<Vector3> path;
        std::optional<Vector3> stop;
        for (int frame = 0; frame < slant.seconds * FRAMES_PER_SECOND; ++frame) {
            Step();
            path.Add(Position());
            if (stop || path.Count() <= STOP_FRAMES) continue;
            if (Vector3::Distance(path.Last(), path[path.Count() - 1 - STOP_FRAMES]) < STOPPED_WITHIN)
                stop = Position();
        }
        Steer({0, 0});
        return stop;
    }
};

// The diagonal keys push as much along the thing in reach as into it: he slides along it and round its end as he
// does along a wall, without stopping at its corner, unless it is that corner of a thing answering him he walks at.
TEST_F(SlantWalkTest, WalkingDiagonallyIntoTheThingInReachSlidesAlongItAndRoundItsEndAsAlongAWall) {
    for (const SlantCase& slant : SLANT_CASES) {
        SCOPED_TRACE(slant.name);
        const std::optional<Vector3> stop = WalkSlantwise(slant);
        if (slant.heldAtItsCorner) {
            EXPECT_TRUE(stop) << "walked at its corner, the keeper passes it";
            continue;
        }
        EXPECT_FALSE(stop) << "the keeper stops at " << stop->x << ", " << stop->z;
        const float past = (Position().x - slant.walksOnToX) * slant.keys.x;
        EXPECT_GT(past, 0) << "held on, the keys take him on to " << Position().x << ", " << Position().z;
    }
}

// Every slot of the bar answers its number key and its arrow of the pad, the last slot as much as the first.
TEST_F(PlayerWalkTest, AFoodPinnedToAnySlotOfTheHotBarIsEatenByThatSlotsKeyAndPadArrow) {
    struct SlotKeys {
        KeyCode key;
        PadButton arrow;
    };
    const SlotKeys slots[] = {{KeyCode::Alpha1, PadButton::Up},
                              {KeyCode::Alpha2, PadButton::Right},
                              {KeyCode::Alpha3, PadButton::Down},
                              {KeyCode::Alpha4, PadButton::Left}};
    Record()->inventory->AddItemToInventory(New<Item>("carrot:2", 2 * PlayerData::HOT_BAR_SIZE));
    for (int slot = 0; slot < PlayerData::HOT_BAR_SIZE; slot++) {
        SCOPED_TRACE("slot " + std::to_string(slot + 1));
        Record()->SetHotBarItemAtIndex("carrot:2", slot);  // and off the slot it was pinned to before
        const int carrots = Record()->inventory->GetItemById("carrot:2")->Count();

        Record()->SetRes("energy", 10);
        PressKey(slots[slot].key);
        EXPECT_EQ(Record()->GetRes("energy"), 15) << "its key";
        Record()->SetRes("energy", 10);
        PressButton(slots[slot].arrow);
        EXPECT_EQ(Record()->GetRes("energy"), 15) << "its arrow of the pad";
        EXPECT_EQ(Record()->inventory->GetItemById("carrot:2")->Count(), carrots - 2);
    }
}

// Sounds in the world are heard from where the keeper stands.
TEST_F(PlayerWalkTest, TheListenerFollowsThePlayer) {
    HoldKey(KeyCode::D);
    RunFor(1);
    ReleaseKey(KeyCode::D);
    RunFor(0.1f);
    const Vector3 listener = MireAudio::GetMicrophone()->Position();
    EXPECT_GT(Position().x, 1);
    EXPECT_LT(Vector2::Distance(Ground(listener), Ground(Position())), 0.1f);
}

TEST_F(PlayerWalkTest, TheWispFollowsThePlayer) {
    const Ref<WispController> wisp = player->GetWispController();
    wisp->ChangeActiveState(true);
    HoldKey(KeyCode::D);
    RunFor(2);
    ReleaseKey(KeyCode::D);
    RunFor(1);
    const Vector3 offset = wisp->GetTransform()->Position() - Position();
    EXPECT_GT(Position().x, 2);
    EXPECT_LT(Vector2(offset.x, offset.z).Magnitude(), 1.2f);
    Screenshot("player_wisp");
}

// Zone scripts overlook a muted body; a second mute starts the two steps afresh and calls back only once.
TEST_F(PlayerWalkTest, AMuteLastsTwoPhysicsStepsAndASecondOneReplacesTheFirst) {
    const Ref<PlayerPhysicalBody> body = player->PhysicalBody();
    int firstCalls = 0, secondCalls = 0;
    body->Mute({Unowned, [&firstCalls] { ++firstCalls; }});
    StepPhysics();
    body->Mute({Unowned, [&secondCalls] { ++secondCalls; }});
    StepPhysics();
    EXPECT_TRUE(body->IsMuted()) << "the second mute began one step ago";
    StepPhysics();
    EXPECT_FALSE(body->IsMuted());
    EXPECT_EQ(secondCalls, 1);
    RunFor(0.2f);
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(secondCalls, 1);

    body->Mute();
    body->CancelMute();
    EXPECT_FALSE(body->IsMuted());
}

TEST_F(PlayerWalkTest, AHurtPlayerShowsTheHitPointBarAndAHealedOneHidesIt) {
    Ref<UIObjectBubble> bubble;
    const auto barShows = [&] {
        const bool found = UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(Record()->GetGuid(), bubble);
        return found && bubble->GetSceneObject()->IsActiveInHierarchy();
    };
    EXPECT_FALSE(barShows());
    const int maxHp = Record()->hpComponent->MaxHpValue();
    Record()->hpComponent->ApplyDamage(30);
    RunFor(0.2f);
    ASSERT_TRUE(barShows());
    const Ref<HpBarPlayerWidget> bar = bubble->GetComponentInChildren<HpBarPlayerWidget>();
    ASSERT_TRUE(bar);
    const Ref<Slider> filled = bar->GetComponent<Slider>();
    EXPECT_NEAR(filled->NormalizedValue(), static_cast<float>(maxHp - 30) / static_cast<float>(maxHp), 0.01f)
        << "the bar shows what he has left";
    Screenshot("player_hurt");
    Record()->hpComponent->RestoreFullHp();
    RunFor(0.2f);
    EXPECT_FALSE(barShows());
}

TEST_F(PlayerWalkTest, WalkingIntoAZoneShowsItsNameAndLeavingItHidesIt) {
    // Between the morgue and the graveyard, east of the yard, no zone lies.
    player->SetPosition({20, 0, 1}, false, true);
    RunFor(0.2f);
    EXPECT_FALSE(Record()->CurrentWorldZoneData());
    HoldKey(KeyCode::W);
    RunUntil([&] { return Record()->CurrentWorldZoneData() != nullptr; }, 3);
    ReleaseKey(KeyCode::W);
    ASSERT_TRUE(Record()->CurrentWorldZoneData());
    EXPECT_EQ(Record()->CurrentWorldZoneData()->id, "zezovivez");
    EXPECT_TRUE(log.Contains("Player entered world zone: zezovivez"));
    const Ref<WorldZoneWidget> banner = GUIElements::Instance()->GetWorldZoneWidget();
    EXPECT_TRUE(banner->GetSceneObject()->IsActiveInHierarchy());
    Screenshot("player_enters_zone");

    HoldKey(KeyCode::S);
    RunUntil([&] { return Record()->CurrentWorldZoneData() == nullptr; }, 3);
    ReleaseKey(KeyCode::S);
    EXPECT_FALSE(banner->GetSceneObject()->IsActiveInHierarchy());
}

TEST_F(PlayerWalkTest, ASeedInHandShowsOverThePlayerUntilTheActionKeyPutsItAway) {
    Record()->inventory->AddItemToInventory(New<Item>("carrot_seed", 3));
    Record()->SetInteractingItem(Record()->inventory->GetItemById("carrot_seed"));
    RunFor(0.1f);
    const auto shownIcon = [&] { return player->View()->GetTransform()->Find("ItemPoint/InteractingItem"); };
    EXPECT_TRUE(Is<PlantingPlayerState>(player->Ssm()->CurState()));
    ASSERT_TRUE(shownIcon());
    const Ref<Transform> digits = shownIcon()->Find("Count");
    ASSERT_TRUE(digits && digits->ChildCount() > 0);
    const Ref<SpriteRenderer> firstDigit = digits->GetChild(digits->ChildCount() - 1)->GetComponent<SpriteRenderer>();
    EXPECT_EQ(firstDigit->sprite->Name(), "sprfont_3") << "three seeds in the bag";
    PlacePlayer("RuinedTemple", {0, 0, -2.5f}, "outdoor");
    RunFor(0.1f);
    Screenshot("player_seed_in_hand");

    PressKey(KeyCode::F);
    RunFor(0.1f);
    EXPECT_FALSE(Record()->HasInteractingItem());
    EXPECT_FALSE(shownIcon());
}

TEST_F(PlayerWalkTest, ALogIsLiftedCarriedOverTheHeadAndPutDownInFront) {
    PlacePlayer("RuinedTemple", {0, 0, -2.5f}, "outdoor");  // on the grass before the kitchen range
    List<Ref<Item>> dropped;
    MainGame::Instance()->dropSystem->DropItem(New<Item>("wood", 1), Record()->currentGameSceneId,
                                               Position() + Vector3{0, 0, -0.6f}, dropped);
    ASSERT_EQ(dropped.Count(), 1);
    const Ref<Item> log = dropped[0];
    RunFor(1.5f);
    player->PhysicalBody()->SetFacingDirection({0, -1});
    RunUntil([this] { return static_cast<bool>(player->GetPlayerInteractionComponent()->BigDropUnderInteraction()); },
             2);
    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_EQ(Record()->OverheadItem(), log);
    EXPECT_TRUE(player->IsOverheadActive());

    HoldKey(KeyCode::D);
    RunFor(0.4f);
    Screenshot("player_carries_log");
    ReleaseKey(KeyCode::D);
    EXPECT_GT(player->View()->GetPlayerAnimation()->GetLayerWeight(3), 0.99f) << "the arms hold it up";
    EXPECT_TRUE(player->View()->GetTransform()->Find("Carried")->GetSceneObject()->IsActiveInHierarchy());

    RunFor(0.3f);
    const Vector3 standing = Position();
    PressKey(KeyCode::E);
    RunFor(1.0f);
    EXPECT_FALSE(Record()->HasOverheadItem());
    Ref<DropView> putDown;
    for (const Ref<GameScene>& scene : GameSceneManager::Instance()->LoadedGameScenes()) {
        if (!putDown) scene->TryGetDropView(log, putDown);
    }
    ASSERT_TRUE(putDown);
    const Vector3 offset = putDown->Data()->Position() - standing;
    EXPECT_GT(offset.x, 0.2f) << "in front of a player who walked right";
    EXPECT_LT(Math::Abs(offset.z), 0.5f);
    EXPECT_LT(offset.Magnitude(), 1.5f);
}

// With a full stack over his head the keeper who lifts one more log puts the top one down, so that he never carries
// more than his limit.
TEST_F(PlayerWalkTest, LiftingALogWithAFullStackPutsTheTopOneDown) {
    PlacePlayer("RuinedTemple", {0, 0, -2.5f}, "outdoor");
    Record()->SetOverheadStackLimit(2);
    List<Ref<Item>> dropped;
    for (int lifted = 1; lifted <= 3; ++lifted) {
        MainGame::Instance()->dropSystem->DropItem(New<Item>("wood", 1), Record()->currentGameSceneId,
                                                   Position() + Vector3{0, 0, -0.6f}, dropped);
        RunFor(1.5f);
        player->PhysicalBody()->SetFacingDirection({0, -1});
        RunUntil(
            [this] { return static_cast<bool>(player->GetPlayerInteractionComponent()->BigDropUnderInteraction()); },
            2);
        PressKey(KeyCode::E);
        RunFor(0.5f);
        EXPECT_EQ(Record()->OverheadCount(), std::min(lifted, 2)) << "after lifting log " << lifted;
    }
    ASSERT_EQ(dropped.Count(), 3);
    EXPECT_EQ(Record()->OverheadItem(), dropped[2]) << "the last one lifted is on top";
    EXPECT_FALSE(Record()->OverheadItems().Contains(dropped[1])) << "the one that was on top is put down";
}

TEST_F(PlayerWalkTest, DeathEndsInADialogWhoseButtonGivesTheControlBack) {
    Record()->hpComponent->ApplyDamage(1000);
    EXPECT_FALSE(player->IsControlsEnabled());
    EXPECT_EQ(ShownState(), AnimationState::Death);
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    RunUntil([&] { return MireWindowsStackController::IsWindowOpened(dialog); }, 3);
    Screenshot("player_death");

    dialog->ActiveButtons().First()->GetMireButton()->ForceOnClick();
    RunUntil([&] { return !MireWindowsStackController::IsWindowOpened(dialog); }, 2);
    EXPECT_TRUE(player->IsControlEnabledByType(TakenControlType::ByDeath));
    RunFor(0.2f);
    EXPECT_EQ(ShownState(), AnimationState::Idle);
}

TEST_F(PlayerWalkTest, AWispLeftFarBehindJumpsToThePlayer) {
    const Ref<WispController> wisp = player->GetWispController();
    wisp->ChangeActiveState(true);
    RunFor(0.5f);
    player->PhysicalBody()->SetPosition({20, 0, 0});
    RunFor(0.5f);
    EXPECT_GT(Vector3::Distance(wisp->GetTransform()->Position(), Position()), 5) << "it first tries to catch up";
    RunFor(2);
    EXPECT_LT(Vector3::Distance(wisp->GetTransform()->Position(), Position()), 2);
}

TEST_F(PlayerWalkTest, LooksRightWalkingInEachDirection) {
    for (const WalkCase& walk : WALK_CASES) {
        HoldKey(walk.key);
        RunFor(0.35f);
        Screenshot(std::string("player_walk_") + walk.name);
        ReleaseKey(walk.key);
    }
}

}  // namespace
}  // namespace hollowmere
