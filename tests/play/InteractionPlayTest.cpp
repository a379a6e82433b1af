/*
 * Plays through the first scene of a new game with simulated keys and checks that the object the
 * player stands at answers. A typical test finds a view, places or walks the player beside it,
 * lets frames run, and compares Target() with the view before pressing a key. The result is then
 * read from game data such as hit points, inventories and player resources, or from the screen
 * through windows, speech bubbles and projected picture bounds. Target, tool, window and bubble
 * follow the running game, so a check is only meaningful after enough time has been run since the
 * last move or key.
 */
#include <cmath>
#include <limits>

#include "engine/input/KeyCode.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropSystem.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/PlayerView.h"
#include "game/player/work/PlayerWorkComponent.h"
#include "game/player/work/ToolComponent.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UISpeechBubble.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/interactions/CustomInteractionHandler.h"
#include "game/world/interactions/WGOInteractionHandlerBase.h"
#include "game/world/interactions/WorkInteractionHandler.h"
#include "game/world/objects/Object3D.h"
#include "game/world/objects/Object3DMesh.h"
#include "game/world/objects/Object3DTransparencyOccluder.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The first scene of a new game, where the player walks up to its objects.
class InteractionPlayTest : public YardPlayTest {
protected:
    // Places the player at an offset from the object's data position, not from its picture. The
    // 0.4 s afterwards lets the interaction component choose its object, so Target() can be read
    // as soon as this returns.
    void StandBeside(const Ref<Wgo>& view, Vector3 offset) {
        player->SetPosition(view->Data()->Position() + offset, true, true);
        RunFor(0.4f);
    }

    Ref<Wgo> Target() const { return player->GetPlayerInteractionComponent()->WgoUnderInteraction(); }
    // Counts drop entries, not pieces: one drop holding three logs adds one to the result. Callers
    // therefore compare two counts taken at different moments.
    static int LyingLogs() {
        const Ref<GameSceneData> yard = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
        return yard->droppedItems.FindAll([](const Ref<DropData>& drop) { return drop->GetItem()->id == "wood"; })
            .Count();
    }

    static Vector3 KeeperAt() { return MainGame::GetPlayerData()->Position(); }
    Ref<ToolComponent> Tool() const { return player->GetPlayerWorkComponent()->GetToolComponent(); }

    // Where the top of what an object's standing pictures show lies on the screen, its shadow left out.
    static float PictureTopOnScreen(const Ref<Wgo>& view) {
        // Starts at the lowest float because screen heights may be negative. If no standing
        // picture is found this value is returned, and a test of "feet at or below the top" then
        // fails for any ordinary height.
        float top = std::numeric_limits<float>::lowest();
        for (const Ref<SpriteRenderer>& picture : view->GetSceneObject()->GetComponentsInChildren<SpriteRenderer>()) {
            if (!picture->sprite || picture->pose == SpritePose::Ground) continue;
            const Bounds bounds = picture->GetBounds();
            // VisibleShare() is a fraction of the sprite's full height, so empty space above the
            // drawing doesn't count. With bounds from y 0 to 2 and a YMax() of 0.75, the shown top
            // is at 0 + 0.75 * 2 = 1.5.
            const float shownTop = bounds.Min().y + picture->sprite->VisibleShare().YMax() * bounds.Size().y;
            const Vector3 topMiddle{bounds.center.x, shownTop, bounds.center.z};
            // A greater y is higher on the screen, so the maximum over the pictures is the
            // object's top edge.
            top = std::max(top, CameraSystem::WorldToScreenPoint(topMiddle).y);
        }
        return top;
    }

    // Checks the target, opens the craft window with E and shuts it again, so that the caller's
    // next round starts with no window over the game. The checks are non-fatal: one failing
    // position is reported and the caller's loop goes on to the rest.
    void ExpectTheRangeAnswers(const Ref<Wgo>& range) {
        RunFor(0.4f);
        EXPECT_EQ(Target(), range) << "at " << KeeperAt().ToString();
        PressKey(KeyCode::E);
        RunFor(0.5f);
        const Ref<UICraftWindow> window = MireUI::GetWindow<UICraftWindow>();
        EXPECT_TRUE(window && window->IsShown()) << "E at " << KeeperAt().ToString();
        // Escape is pressed only when the craft window is really up; otherwise the key would go to
        // whatever else listens for it.
        if (!window || !window->IsShown()) return;
        PressKey(KeyCode::Escape);
        RunFor(0.5f);
    }

    // The active list holds weak references, so an entry is tested for being alive before it is
    // asked whether it is enabled. With several bubbles up the last match wins; with none the
    // result is empty, which callers assert on.
    static Ref<UISpeechBubble> ShownBubble() {
        return UISpeechBubble::ActiveBubbles().Values().FindLast(
            [](const Weak<UISpeechBubble>& bubble) { return bubble && bubble->IsActiveAndEnabled(); });
    }

    // A reader takes in about fifteen letters a second; the bubble has been up for the given seconds already.
    void ExpectReadToTheEnd(const Ref<UISpeechBubble>& bubble, const std::string& textId, float shownFor) {
        constexpr float LETTERS_A_SECOND = 15;
        const float reading = static_cast<float>(Localized(textId).size()) / LETTERS_A_SECOND;
        // Waits only for the rest of the reading time. A text of 60 letters needs 60 / 15 = 4 s;
        // if the bubble has been up for 1.5 s, another 2.5 s are run. The floor of 0.1 s keeps the
        // wait positive for short texts already read.
        RunFor(std::max(reading - shownFor, 0.1f));
        EXPECT_TRUE(bubble->IsActiveAndEnabled()) << textId << " was gone before " << reading << " s";
        float left = 0;
        // Polls in quarter seconds until the bubble goes. The limit of 30 s ends the loop for a
        // bubble that stays, so the check below fails instead of the test hanging.
        while (bubble->IsActiveAndEnabled() && left < 30) {
            RunFor(0.25f);
            left += 0.25f;
        }
        EXPECT_FALSE(bubble->IsActiveAndEnabled()) << textId << " stays on and on";
    }
};

// Of two chests side by side the keeper's key opens the one he stands nearer to, whichever that is.
TEST_F(InteractionPlayTest, OfTwoChestsSideBySideTheNearerOneAnswers) {
    const Ref<GameSceneData> yard = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
    const Vector3 left{-7.2f, 0, -7.2f};
    const Vector3 right = left + Vector3{1.0f, 0, 0};
    const Ref<WgoData> leftChest = yard->AddWgoData("chest", left);
    const Ref<WgoData> rightChest = yard->AddWgoData("chest", right);
    // The chests were added as data, while Target() returns a view, so some time must pass before
    // the player can be sent to them.
    RunFor(0.3f);
    // Both positions are in reach of both chests and differ only in x. At -7.0 the keeper is 0.2
    // from the left chest and 0.8 from the right one; at -6.4 it is the other way round.
    const struct {
        float x;
        Ref<WgoData> answers;
    } cases[] = {{left.x + 0.2f, leftChest}, {right.x - 0.2f, rightChest}};
    for (const auto& [x, answers] : cases) {
        player->SetPosition({x, 0, left.z - 0.8f}, true, true);
        // The facing is the same in both cases, straight towards the row of chests, so it favours
        // neither.
        player->PhysicalBody()->SetFacingDirection({0, 1});
        RunFor(0.4f);
        // Fatal, because the next line reads through the target.
        ASSERT_TRUE(Target()) << "at " << x;
        EXPECT_EQ(Target()->Data(), answers) << "at " << x;
    }
}

TEST_F(InteractionPlayTest, WalkingUpToAnObjectShowsItsHintAndItsKeyRunsTheInteraction) {
    const Ref<Wgo> tree = ViewOf("tree");
    ASSERT_TRUE(tree);
    StandBeside(tree, {-0.6f, 0, -0.2f});
    ASSERT_EQ(Target(), tree);
    const Ref<WGOInteractionHandlerBase> handler = As<WGOInteractionHandlerBase>(tree->InteractionHandler());
    ASSERT_TRUE(Is<WorkInteractionHandler>(handler));
    EXPECT_EQ(handler->Interactor(), player);
    EXPECT_FALSE(handler->GetInteractionInfos().IsEmpty());

    // Read before the key goes down, so that the drop in hit points can be put down to the axe.
    const int hitPoints = tree->Data()->HpComponent()->Hp();
    HoldKey(KeyCode::F);
    bool shook = false;
    // The shake is a passing state, so it is looked for after every step and the loop stops at the
    // first mesh with a phase above zero. Checking once at the end could miss it; 60 steps bound
    // the search.
    for (int i = 0; i < 60 && !shook; ++i) {
        Step();
        for (const Ref<Object3DMesh>& mesh : tree->GetComponentsInChildren<Object3DMesh>()) {
            shook |= mesh->treeChoppingPhase > 0;
        }
    }
    // The key is still held here, which leaves time for a blow to land before the hit points are
    // compared.
    RunFor(1);
    ReleaseKey(KeyCode::F);
    EXPECT_TRUE(shook) << "each blow shakes the crown";
    EXPECT_LT(tree->Data()->HpComponent()->Hp(), hitPoints) << "the axe worked the tree through its handler";
}

// A tap of the work key strikes one blow, whether it lasts two frames or is let go within the frame that saw it.
TEST_F(InteractionPlayTest, ATapOfTheWorkKeyAtATreeStrikesOneBlow) {
    const Ref<Wgo> tree = ViewOf("tree");
    ASSERT_TRUE(tree);
    StandBeside(tree, {-0.6f, 0, -0.2f});
    ASSERT_EQ(Target(), tree);
    const Ref<HPComponent> hitPoints = tree->Data()->HpComponent();
    // Both rounds strike the same tree, so the hit points and the tool's action count are read
    // afresh at the start of each.
    for (const bool withinOneFrame : {false, true}) {
        SCOPED_TRACE(withinOneFrame ? "let go within the frame" : "let go the frame after");
        const int before = hitPoints->Hp();
        const int blows = Tool()->AppliedActions();
        withinOneFrame ? TapKey(KeyCode::F) : PressKey(KeyCode::F);
        // Two seconds are longer than one swing, so a key that wrongly kept working would show up
        // as more than one applied action.
        RunFor(2);
        EXPECT_LT(hitPoints->Hp(), before);
        EXPECT_EQ(Tool()->AppliedActions(), blows + 1);
        EXPECT_EQ(Target(), tree) << "the tree is in reach again once the blow is done";
    }
    SetDrawing(Drawing::On);
    Screenshot("tree_after_two_taps");

    // Let go in the middle of a swing, the axe finishes it before the keeper stops.
    HoldKey(KeyCode::F);
    // The release has to fall inside a swing, hence the short hold. The two seconds after it show
    // that the swing ends and that no new one follows.
    RunFor(0.3f);
    ReleaseKey(KeyCode::F);
    EXPECT_TRUE(Tool()->IsActionActive()) << "the swing goes on to its end";
    RunFor(2);
    EXPECT_FALSE(Tool()->IsActionActive());
}

// A log carried to the woodpile goes onto it, though another lies at the pile's foot in reach.
TEST_F(InteractionPlayTest, TheKeyAtTheWoodpileStacksTheCarriedLogAndLeavesTheOneLyingBesideIt) {
    const Ref<Wgo> pile = ViewOf("woodpile");
    ASSERT_TRUE(pile);
    // Slightly to the east and 0.55 to the south of the pile's middle, close enough that the lying
    // log competes with the pile for the key.
    const Vector3 foot = pile->Data()->Position() + Vector3(0.2f, 0, -0.55f);
    List<Ref<Item>> lying;
    MainGame::Instance()->dropSystem->DropItem(New<Item>("wood", 1), "RuinedTemple", foot, lying);
    const Ref<Item> carried = New<Item>("wood", 1);
    player->GetPlayerData()->AddOverheadItem(carried);
    RunFor(0.5f);
    const int stacked = pile->Data()->GetInventory()->Data()->GetTotalCountInInventory("wood");
    // Counted after the log was dropped, so that log is included. The later check asks for the
    // same number again, not for one, and so holds whatever other logs lie in the scene.
    const int logsLying = LyingLogs();
    ASSERT_GT(logsLying, 0);
    WalkUpTo(pile);
    EXPECT_EQ(Target(), pile) << "the pile answers, not the log at its foot";
    SetDrawing(Drawing::On);
    Screenshot("woodpile_with_a_log_at_its_foot");
    SetDrawing(Drawing::Skipped);
    PressKey(KeyCode::E);
    RunFor(0.3f);
    // Three checks belong together: the pile gains one, the keeper's hands are empty, and the
    // ground count is unchanged. The first alone would also pass if the log on the ground had been
    // taken.
    EXPECT_EQ(pile->Data()->GetInventory()->Data()->GetTotalCountInInventory("wood"), stacked + 1);
    EXPECT_FALSE(player->GetPlayerData()->HasOverheadItem());
    EXPECT_EQ(LyingLogs(), logsLying) << "the other log still lies there";
}

// The prayer's words stand by the keeper who prayed, in his bubble with its tail, long enough to be read to the
// end; the altar gives its peace once, and a second prayer is told so.
TEST_F(InteractionPlayTest, TheAltarsKeyRunsItsCustomInteractionOnceAndSaysWhyNotAgain) {
    const Ref<Wgo> altar = ViewOf("temple_altar");
    ASSERT_TRUE(altar);
    WalkUpTo(altar);
    ASSERT_EQ(Target(), altar) << "the player walked up to it";
    const Ref<WGOInteractionHandlerBase> handler = As<WGOInteractionHandlerBase>(altar->InteractionHandler());
    ASSERT_TRUE(Is<CustomInteractionHandler>(handler));
    EXPECT_TRUE(handler->HasInteraction(player));
    // Only the end of the hint is compared, so whatever precedes the localized text doesn't
    // matter.
    EXPECT_TRUE(handler->GetInteractionInfos().list.First().text.ends_with(Localized("hint_pray")));

    // Gives the prayer something to ease; the value left afterwards is kept as the baseline for
    // the second prayer.
    player->GetPlayerData()->SetRes("insanity", 30);
    PressKey(KeyCode::E);
    RunFor(0.5f);
    EXPECT_EQ(player->GetPlayerData()->GetResInt("prayed_at_altar"), 1);
    const float eased = player->GetPlayerData()->GetRes("insanity");
    EXPECT_LT(eased, 30) << "the prayer eases the mind";
    const Ref<UISpeechBubble> said = ShownBubble();
    ASSERT_TRUE(said) << "and the keeper says so";
    EXPECT_NE(said->TextToDisplay().find(Localized("altar_prayed")), std::string::npos) << said->TextToDisplay();
    SetDrawing(Drawing::On);
    RunFor(1.0f);
    const Rect box = said->RootTransform()->WorldRect();
    const Vector3 head = CameraSystem::WorldToScreenPoint(player->View()->BubbleDrawablePosition());
    constexpr float BESIDE = 40;
    // The head may stand up to 40 outside the box on either side, and its height must be within 80
    // of the box's lower edge. For a box from x 500 to 700, a head at 460 to 740 passes.
    EXPECT_TRUE(head.x >= box.XMin() - BESIDE && head.x <= box.XMax() + BESIDE && std::abs(box.YMin() - head.y) < 80)
        << "the words at " << box.ToString() << ", the keeper's head at " << head.x << ", " << head.y;
    Screenshot("altar_prayed");
    SetDrawing(Drawing::Skipped);
    // The bubble has been up for the 0.5 s after the key and the 1.0 s run for the picture. This
    // call returns once the bubble is gone, so the next ShownBubble() can't find the first
    // prayer's words again.
    ExpectReadToTheEnd(said, "altar_prayed", 1.5f);

    ASSERT_TRUE(handler->HasInteraction(player)) << "a second prayer is answered, not met with silence";
    EXPECT_TRUE(handler->GetInteractionInfos().list.First().text.ends_with(Localized("hint_pray")));
    PressKey(KeyCode::E);
    RunFor(0.5f);
    EXPECT_EQ(player->GetPlayerData()->GetResInt("prayed_at_altar"), 1);
    EXPECT_FLOAT_EQ(player->GetPlayerData()->GetRes("insanity"), eased) << "the altar eases the mind once";
    const Ref<UISpeechBubble> refused = ShownBubble();
    ASSERT_TRUE(refused) << "the keeper is told why the altar gives no more";
    EXPECT_NE(refused->TextToDisplay().find(Localized("altar_prayed_already")), std::string::npos)
        << refused->TextToDisplay();
    ExpectReadToTheEnd(refused, "altar_prayed_already", 0.5f);
}

// Walked at from the north, the keeper's feet reach the top of the kitchen range's picture about 0.7 m before its
// body stops him: to a player he stands against it there, whichever way he faces. Where he first looks so, where he
// is stopped, and along its back from either side to where he looks so, the range offers its craft and E opens it.
TEST_F(InteractionPlayTest, TheKitchenRangeAnswersTheKeeperBehindItAsSoonAsHeLooksAgainstIt) {
    const Ref<Wgo> range = ViewOf("kitchen_oven");
    ASSERT_TRUE(range);
    const Vector3 middle = range->Data()->Position();
    // Walking south lowers the feet on the screen, so this turns true at the moment they come down
    // to the picture's top edge. It is evaluated anew on each call, since the keeper and the
    // camera may have moved.
    const auto feetOnItsTop = [&] {
        return CameraSystem::WorldToScreenPoint(KeeperAt()).y <= PictureTopOnScreen(range);
    };
    for (const float across : {-0.4f, 0.17f, 0.4f}) {
        for (const bool toTheBody : {false, true}) {
            SCOPED_TRACE(Format("from the north {} m east of its middle, {}", across,
                                toTheBody ? "until it stops him" : "until he looks against it"));
            StandBeside(range, {across, 0, 2.5f});
            HoldKey(KeyCode::S);
            RunUntil(feetOnItsTop, 5);
            // The key is still down, so the keeper walks on until the range's body holds him.
            // Without this the keeper stays where he first looked against it.
            if (toTheBody) RunFor(1.5f);
            ReleaseKey(KeyCode::S);
            ExpectTheRangeAnswers(range);
        }
    }
    // Where a player stood, at (-0.03, 0.58), come along its back from the west.
    constexpr float LOOKS_AGAINST = 1.38f;
    for (const bool fromTheWest : {true, false}) {
        SCOPED_TRACE(fromTheWest ? "along its back from the west" : "along its back from the east");
        StandBeside(range, {fromTheWest ? -1.6f : 1.6f, 0, LOOKS_AGAINST});
        const KeyCode key = fromTheWest ? KeyCode::D : KeyCode::A;
        HoldKey(key);
        // Stops him when he is 0.07 to 0.27 east of the middle. The two walks start 1.6 to the
        // west and to the east, so they reach this band from opposite sides.
        RunUntil([&] { return std::abs(KeeperAt().x - middle.x - 0.17f) < 0.1f; }, 5);
        ReleaseKey(key);
        ASSERT_TRUE(feetOnItsTop()) << "he looks against it at " << KeeperAt().ToString();
        ExpectTheRangeAnswers(range);
    }
}

TEST_F(InteractionPlayTest, AFurnaceShowsItsWoodWhileItHoldsSome) {
    const Ref<Wgo> furnace = ViewOf("furnace");
    ASSERT_TRUE(furnace);
    const Ref<SceneObject> pile = furnace->MainWgoPart()->GetTransform()->Find("Pile")->GetSceneObject();
    // No frame is run between changing the inventory and reading the pile, so the pile has to
    // follow the inventory at once, without waiting for an update.
    EXPECT_FALSE(pile->IsActiveSelf());
    ASSERT_TRUE(furnace->Data()->GetInventory()->AddItemToInventory(New<Item>("wood", 3)));
    EXPECT_TRUE(pile->IsActiveSelf());
    EXPECT_FALSE(furnace->Data()->GetInventory()->RemoveItemById("wood").IsEmpty());
    EXPECT_FALSE(pile->IsActiveSelf());
}

TEST_F(InteractionPlayTest, ATreeInFrontOfThePlayerFadesAndComesBack) {
    const Ref<Wgo> tree = ViewOf("tree");
    ASSERT_TRUE(tree);
    const Ref<Object3D> model = tree->MainWgoPart()->GetObject3D();
    Object3DTransparencyOccluder& occluder = Object3DTransparencyOccluder::Shared();
    // Feeds the occluder by hand with a capsule from the feet to 1.4 above them, one begin, add
    // and end for each step. The 20 rounds give the model's transparency time to move all the way
    // to its goal.
    const auto lookFrom = [&](Vector3 offset) {
        StandBeside(tree, offset);
        for (int i = 0; i < 20; ++i) {
            const Vector3 feet = player->GetPlayerData()->Position();
            occluder.BeginFrame();
            occluder.AddOccludersFromCapsule(feet, feet + Vector3{0, 1.4f, 0}, 0.24f, 10);
            occluder.EndFrame();
            Step();
        }
    };
    lookFrom({0, 0, 0.8f});
    EXPECT_GT(model->TransparencyValue(), 0.9f) << "the player stands behind the tree";
    // From 2.5 to the side the tree no longer covers the player. The value must come back to
    // exactly zero, not merely close to it.
    lookFrom({2.5f, 0, 0});
    EXPECT_EQ(model->TransparencyValue(), 0);
    // The occluder is shared by the whole process, so what this test gathered is dropped before
    // another test uses it.
    occluder.Clear();
}

}  // namespace
}  // namespace hollowmere
