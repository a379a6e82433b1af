/*
 * Plays fishing at the yard's pond in the running game and checks the bait window, the fishing
 * attempt, the pond's stock and the keeper's belongings along the way. The fixture stands the
 * keeper in the yard and holds the pond's view; its helpers hand him a rod and bait, walk him to
 * the bank, open the window and strike on the bite. A played attempt goes from the window's chosen
 * bait through the cast and the bite to the pull, then back to the choice of bait. Steps are keys
 * and pad buttons, or a direct call to submit the bait. The helpers' waits have time limits, so
 * the tests check the state they reached before relying on it.
 */
#include "engine/animation/Animator.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerView.h"
#include "game/player/fishing/FishUnderwaterGfx.h"
#include "game/player/fishing/FishingContainer.h"
#include "game/player/fishing/PlayerFishingComponent.h"
#include "game/rendering/WorldFX.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/GameBindings.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/UISpeechBubble.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/stations/UIFishingWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/CarriedZombie.h"
#include "support/game/Localized.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The pond in the yard: the keeper walks to its bank, chooses a bait, strikes on the bite and reels the fish in.
class FishingPlayTest : public YardPlayTest {
protected:
    // Runs before each test body. The assertion on the pond is fatal, so a yard without one ends
    // the test here and the bodies can use the pond without checking it again.
    void SetUp() override {
        YardPlayTest::SetUp();
        player->SetPosition({-3.5f, 0, 6}, true, true);
        RunFor(0.5f);
        pond = ViewOf("pond");
        ASSERT_TRUE(pond);
        // The tutorial is shown on a first fishing only when the game offers it; these tests go straight on.
        player->GetPlayerData()->interactedWithFishingReservoirOnce = true;
    }

    // The rod goes on the tool belt and the worms into the ordinary inventory. With 0 worms no
    // item is added at all, which leaves the bare hook as the bait to fish with.
    void GiveRodAndWorms(int worms) {
        player->GetPlayerData()->toolBeltInventory->AddItemToInventory(New<Item>("fishing_rod"));
        if (worms > 0) player->GetPlayerData()->inventory->AddItemToInventory(New<Item>("worm", worms));
    }

    // Stands on the bank facing the water and uses the pond.
    void UsePond() {
        // The keeper must have the pond as his interaction target before E is pressed, since the
        // key acts on what he faces.
        FaceThePond();
        PressKey(KeyCode::E);
    }

    // Puts the keeper 2.6 units to the pond's +x side and walks him back towards it with A until
    // the pond is what he would interact with. A is let go afterwards, so that he doesn't walk on
    // during the steps that follow. Calling it again starts the approach afresh from the same
    // spot.
    void FaceThePond() {
        player->SetPosition(pond->Data()->Position() + Vector3(2.6f, 0, 0), true, true);
        RunFor(0.3f);
        HoldKey(KeyCode::A);
        RunUntil([&] { return player->GetPlayerInteractionComponent()->WgoUnderInteraction() == pond; }, 2);
        ReleaseKey(KeyCode::A);
    }

    // Needs a rod on the keeper's belt and free hands, or the pond answers with a thought and the
    // window stays shut. The window object can be fetched while it is hidden, so a returned
    // reference doesn't prove that it opened; callers check IsShown or the bait they submit. The
    // last half second lets the window settle before input reaches it.
    Ref<UIFishingWindow> OpenFishingWindow() {
        UsePond();
        const Ref<UIFishingWindow> window = MireUI::GetWindow<UIFishingWindow>();
        RunUntil([&] { return window->IsShown(); }, 8);
        RunFor(0.5f);
        return window;
    }

    // A caught fish may still lie on the ground or may already have been picked up, so both places
    // are added together. Counts are of fish, not of stacks: a drop of 2 and 1 in the inventory
    // give 3.
    int Caught(std::string_view fishId) const {
        int count = 0;
        for (const Ref<DropData>& drop :
             MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple")->droppedItems.Items()) {
            if (drop->Id() == fishId) count += drop->GetItem()->Count();
        }
        return count + player->GetPlayerData()->inventory->Data()->GetTotalCountInInventory(fishId);
    }

    Ref<PlayerFishingComponent> Fishing() const { return player->FishingComponent(); }

    // Waits through the cast for the bite, then strikes.
    void StrikeOnTheBite() {
        // Call it after a bait has been submitted. The attempt may not exist yet while the cast
        // begins, so it is tested for null before its stage is read.
        RunUntil(
            [&] {
                return Fishing()->MiniGame() && Fishing()->MiniGame()->CurrentStage() == FishingMiniGame::Stage::Biting;
            },
            12);
        // E is still held when this helper returns. The caller either goes on reeling with it or
        // lets the line come under strain, and has to release it at the end.
        HoldKey(KeyCode::E);
        RunUntil([&] { return Fishing()->MiniGame()->CurrentStage() == FishingMiniGame::Stage::PlayingWithFish; }, 2);
    }

    // Set once in SetUp; the helpers take its position, its stock and its hint from here.
    Ref<Wgo> pond;
};

// From the first frame the bubble is drawn it reads the thought's first letter, and it types on from there.
TEST_F(FishingPlayTest, WithoutARodTheKeeperOnlyThinksThatHeNeedsOne) {
    // No rod is given in this test, so E brings a thought where it would otherwise open the
    // window.
    FaceThePond();
    // Held, so that the frame on which the thought appears is the first one looked at.
    HoldKey(KeyCode::E);
    RunUntil([] { return !SpokenThought().empty(); }, 2);
    EXPECT_EQ(SpokenThought(), Localized("fishing_no_rod"));
    EXPECT_FALSE(MireUI::GetWindow<UIFishingWindow>()->IsShown());
    // Kept outside the loop over the bubbles, so that the check after the loop also fails when
    // there was no active bubble to look at.
    size_t typed = 0;
    for (const Weak<UISpeechBubble>& bubble : UISpeechBubble::ActiveBubbles().Values()) {
        ASSERT_TRUE(bubble && bubble->GetTextAnimator().IsAnimating());
        const Ref<TextLabel> label = bubble->GetComponentInChildren<TextLabel>();
        ASSERT_TRUE(label);
        // Each frame is checked before the next Step, which puts the bubble's first frame under
        // the same rule as the later ones.
        while (bubble->GetTextAnimator().IsAnimating()) {
            const size_t shown = label->Text().find("<color=#00000000>");
            const size_t now = shown == std::string::npos ? label->Text().size() : shown;
            EXPECT_GT(now, 0u) << "a bubble without a letter: " << label->Text();
            EXPECT_GE(now, typed) << "letters once shown stay";
            typed = now;
            Step();
        }
        // With the typing done, the transparent tag must be gone too, or the label would differ
        // from the plain thought.
        EXPECT_EQ(label->Text(), SpokenThought());
        // The pond's hint gives way to the keeper's word on it, so that neither covers the other.
        Ref<UIObjectBubble> hint;
        // The hint may be hidden in two ways, by having no displayed bubble or by having one
        // without widgets, and either will do.
        const bool hintShown =
            UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(pond->BubbleDrawableUniqueId(), hint);
        EXPECT_TRUE(!hintShown || hint->displayedWidgets.IsEmpty()) << "the hint stands aside while he thinks";
    }
    EXPECT_GT(typed, 0u);
    ReleaseKey(KeyCode::E);
    Screenshot("fishing-no-rod");

    // The thought has to run out by itself first, as the hint stays away for as long as it is
    // there.
    RunUntil([] { return SpokenThought().empty(); }, 10);
    RunFor(0.2f);
    Ref<UIObjectBubble> hint;
    ASSERT_TRUE(UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(pond->BubbleDrawableUniqueId(), hint))
        << "the hint is back once the thought is gone";
    EXPECT_FALSE(hint->displayedWidgets.IsEmpty());
}

// The pond's hint offers a cast only to a keeper with a rod; without one it shows the rod he lacks, locked, as a tree
// shows the axe.
TEST_F(FishingPlayTest, WithoutARodThePondsHintShowsTheRodLockedAndOffersNoCast) {
    // Joins the hint's labels, each ended by a line break, so a phrase searched for must stand
    // within a single label. Without a bubble the result is empty.
    const auto hintTexts = [&] {
        std::string texts;
        Ref<UIObjectBubble> hint;
        if (!UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(pond->BubbleDrawableUniqueId(), hint))
            return texts;
        for (const Ref<TextLabel>& label : hint->GetSceneObject()->GetComponentsInChildren<TextLabel>())
            texts += label->Text() + "\n";
        return texts;
    };
    const auto showsTheRodLocked = [&] {
        Ref<UIObjectBubble> hint;
        if (!UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(pond->BubbleDrawableUniqueId(), hint))
            return false;
        // Looks the picture up by its sprite's name; an image may have no sprite, so that is
        // tested first.
        return hint->GetSceneObject()->GetComponentsInChildren<Image>().Any([](const Ref<Image>& image) {
            return image->GetSprite() && image->GetSprite()->Name() == "icon_fishingrod_not_equipped";
        });
    };
    const std::string cast = Localized("ui_submit_bait");
    FaceThePond();
    RunFor(0.3f);
    // Empty text would pass this check as well. The locked rod expected next proves that a hint
    // was really on show.
    EXPECT_EQ(hintTexts().find(cast), std::string::npos) << hintTexts();
    EXPECT_TRUE(showsTheRodLocked());
    Screenshot("fishing-hint-without-a-rod");

    // He comes back from the pedlar with a rod.
    player->SetPosition(pond->Data()->Position() + Vector3(8, 0, 0), true, true);
    // Half a second away from the bank, so that the second look at the hint follows a new approach
    // with the rod on the belt.
    RunFor(0.5f);
    GiveRodAndWorms(0);
    FaceThePond();
    RunFor(0.3f);
    // Key and words are searched for as one string, so the hint must name E directly before the
    // offer to cast.
    EXPECT_NE(hintTexts().find("[E] " + cast), std::string::npos) << hintTexts();
    EXPECT_FALSE(showsTheRodLocked());
}

// A zombie on his shoulders stays there: the keeper says why he won't fish instead of leaving it on the bank.
TEST_F(FishingPlayTest, WithAZombieOnHisShouldersTheKeeperKeepsItAndSaysWhyHeWontFish) {
    // Rod and worms are both at hand, which leaves the zombie as the thing that keeps him from
    // fishing.
    GiveRodAndWorms(3);
    const Ref<ZombieWgoData> zombie = CarryNewZombie();
    UsePond();
    RunUntil([] { return !SpokenThought().empty(); }, 2);
    EXPECT_EQ(SpokenThought(), Localized("fishing_hands_full"));
    // Two more seconds after the thought appears, so that a window opening late, or a zombie put
    // down late, is still noticed.
    RunFor(2);
    EXPECT_FALSE(MireUI::GetWindow<UIFishingWindow>()->IsShown());
    const Ref<PlayerData> keeper = player->GetPlayerData();
    ASSERT_TRUE(keeper->HasOverheadItem()) << "the zombie was put down by the pond";
    EXPECT_EQ(keeper->OverheadItem(), zombie->zombieItem);
    EXPECT_EQ(keeper->inventory->Data()->GetTotalCountInInventory("worm"), 3) << "no bait went on the hook";
    Screenshot("fishing-hands-full");
}

// One whole catch from bait to fish. The stock and the clock are noted before the cast, because
// the checks at the end compare against them.
TEST_F(FishingPlayTest, TheKeeperCastsWithAWormStrikesOnTheBiteAndReelsInAFishWhileTimeRunsOn) {
    GiveRodAndWorms(3);
    const Ref<UIFishingWindow> window = OpenFishingWindow();
    ASSERT_TRUE(window->IsShown());
    EXPECT_FALSE(player->IsControlsEnabled()) << "fishing takes the keeper's control";
    EXPECT_EQ(window->SelectionPointer(), 0) << "the bare hook comes first";
    ASSERT_EQ(window->PossibleFishes().Count(), 2);
    Screenshot("fishing-window-bare-hook");

    PressKey(KeyCode::X);
    ASSERT_EQ(window->SelectedBait()->id, "worm");
    const Ref<UIPossibleFishCell> perch = window->PossibleFishes()[0];
    // The two marks on a cell are separate: locked means the fish hasn't been caught here yet,
    // inactive means it can't be had with the present bait and stock.
    EXPECT_TRUE(perch->IsLockedShown()) << "a perch was never caught here";
    EXPECT_FALSE(perch->IsInactiveShown()) << "but it bites on a worm";
    Screenshot("fishing-window-worm");

    const Ref<WgoData> data = pond->Data();
    // Either fish may take the worm, so the two stocks are summed; the sum falls by one whichever
    // bites.
    const float stockBefore = data->GetGameRes("perch") + data->GetGameRes("carp");
    const float clockBefore = EnvironmentEngine::Instance()->Data()->TimeOfDay();
    ASSERT_TRUE(window->OnSubmitBait());
    // The worm is spent at the cast, not at the catch: 3 become 2 before anything has bitten.
    EXPECT_EQ(player->GetPlayerData()->inventory->Data()->GetTotalCountInInventory("worm"), 2);
    const Ref<WorldFX> splash =
        player->View()->GetTransform()->Find("FishingCatchFx/fishing_catch")->GetComponent<WorldFX>();
    RunUntil([&] { return splash->IsPlaying(); }, 5);
    EXPECT_TRUE(splash->IsPlaying()) << "the water splashes where the bob falls in";
    RunFor(0.15f);
    Screenshot("fishing-bob-splash");
    StrikeOnTheBite();
    Screenshot("fishing-playing-the-fish");
    EXPECT_TRUE(Fishing()->GetFishingContainer()->GetSceneObject()->IsActiveInHierarchy()) << "the line is out";

    // Reel while the fish rests and give line while it fights. Its shape darts off as it pulls and drifts back,
    // played backwards, as it gives way.
    const Ref<FishingMiniGame> game = Fishing()->MiniGame();
    const Ref<FishUnderwaterGfx> fishShape = Fishing()->GetFishingContainer()->GetFishUnderwaterGfx();
    bool dartedOff = false;
    bool driftedBack = false;
    // The condition also plays the game: each time it is asked it holds or releases E, then
    // reports whether the attempt is over. Letting go above a tension of 70 keeps a margin below
    // 100, the tension at which the line breaks.
    RunUntil(
        [&] {
            if (game->IsFishResisting() || game->tension > 70) {
                ReleaseKey(KeyCode::E);
            } else {
                HoldKey(KeyCode::E);
            }
            // There may be no animator for a fish at the moment, so the shape is judged when there
            // is one. The results are gathered with |=, so one sighting in either direction is
            // enough; a negative speed is the fight played backwards.
            if (const Ref<Animator> animator = fishShape->CurrentFishAnimator()) {
                const bool fighting = animator->GetCurrentStateInfo(0).name == "Fight";
                dartedOff |= fighting && animator->Speed() > 0;
                driftedBack |= fighting && animator->Speed() < 0;
            }
            return !game->IsActive();
        },
        60);
    // The attempt can end with E still down, and the key must not carry over into the choice of
    // bait.
    ReleaseKey(KeyCode::E);
    EXPECT_TRUE(dartedOff);
    EXPECT_TRUE(driftedBack);
    EXPECT_GE(game->progress, 100);
    EXPECT_EQ(data->GetGameRes("perch") + data->GetGameRes("carp"), stockBefore - 1);
    EXPECT_GT(EnvironmentEngine::Instance()->Data()->TimeOfDay(), clockBefore)
        << "the game runs on while the keeper fishes";
    // The catch is counted once the window offers baits again, when the attempt has been wound up.
    RunUntil([&] { return window->IsBaitSelectionVisible(); }, 5);
    EXPECT_EQ(Caught("perch") + Caught("carp"), 1);
    // Two worms remain, so the earlier choice can stand. When the last one is spent, the choice
    // falls back to the bare hook.
    EXPECT_EQ(window->SelectedBait()->id, "worm") << "the worm is chosen again";
    Screenshot("fishing-after-the-catch");

    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    EXPECT_FALSE(window->IsShown());
    EXPECT_TRUE(player->IsControlsEnabled()) << "the keeper has his control back";
}

// E stays down from the strike on and is never let go while the fish fights, so the tension climbs
// to 100 and ends the attempt.
TEST_F(FishingPlayTest, HoldingOnTooLongBreaksTheLineAndNothingIsCaught) {
    GiveRodAndWorms(0);
    const Ref<UIFishingWindow> window = OpenFishingWindow();
    ASSERT_TRUE(window->OnSubmitBait()) << "a perch takes the bare hook";
    StrikeOnTheBite();
    const Ref<FishingMiniGame> game = Fishing()->MiniGame();
    RunUntil([&] { return !game->IsActive(); }, 30);
    ReleaseKey(KeyCode::E);
    EXPECT_GE(game->tension, 100);
    // The pond starts with 5 perch, and a fish that breaks the line must not be taken from that
    // stock.
    EXPECT_EQ(pond->Data()->GetGameRes("perch"), 5);
    RunUntil([&] { return window->IsBaitSelectionVisible(); }, 5);
    EXPECT_EQ(Caught("perch"), 0);
}

// The bite lasts long enough for a player who sees the bob dip and hears the splash to strike: two seconds or more.
TEST_F(FishingPlayTest, ABiteLeftUnstruckLastsTwoSecondsBeforeTheFishIsGone) {
    GiveRodAndWorms(0);
    const Ref<UIFishingWindow> window = OpenFishingWindow();
    ASSERT_TRUE(window->OnSubmitBait());
    RunUntil(
        [&] {
            return Fishing()->MiniGame() && Fishing()->MiniGame()->CurrentStage() == FishingMiniGame::Stage::Biting;
        },
        12);
    // Holding the attempt by reference lets the loop go on asking it after the bite has ended.
    const Ref<FishingMiniGame> game = Fishing()->MiniGame();
    int frames = 0;
    // The 600 frames, ten seconds at 60 a second, are a stop for a bite that never ends. Reaching
    // it leaves frames at 600 and fails the last check, while a bite of exactly 120 frames passes
    // both.
    while (game->IsActive() && game->CurrentStage() == FishingMiniGame::Stage::Biting && frames < 600) {
        Step();
        ++frames;
    }
    EXPECT_GE(frames, 2 * 60) << "frames of 1/60 s the bite lasted";
    EXPECT_LT(frames, 600) << "an unstruck bite still ends";
}

TEST_F(FishingPlayTest, AFishedOutPondShowsEveryFishVeiledAndNoCast) {
    GiveRodAndWorms(2);
    const Ref<UIFishingWindow> window = OpenFishingWindow();
    // The stock is emptied while the window is open, so the panel has to be displayed again before
    // its cells and its button can show it.
    pond->Data()->SetGameRes("perch", 0);
    pond->Data()->SetGameRes("carp", 0);
    window->DisplayChoicePanel();
    EXPECT_EQ(window->SelectedBait()->id, "no_bait");
    for (const Weak<UIPossibleFishCell>& cell : window->PossibleFishes()) {
        EXPECT_TRUE(cell->IsInactiveShown());
        EXPECT_TRUE(cell->IsLockedShown()) << "never caught here";
    }
    // The button is still on show, but it can't be pressed.
    const Ref<SceneObject> cast = FindShown("Bait/Cast/MouseFace");
    ASSERT_TRUE(cast);
    EXPECT_FALSE(cast->GetComponent<MireButton>()->Interactable()) << "nothing to catch, not even with the bare hook";
    Screenshot("fishing-window-fished-out");
}

// Without a pad the foot names the keys that step the bait, the arrow keys that the arrows beside it picture, and those
// that pull the rod and leave, as the pad's foot names its buttons. The pictures in the window while a fish is played
// are of the keys their words go with.
TEST_F(FishingPlayTest, AtTheKeyboardTheFootNamesTheKeysThatChooseTheBaitPullAndLeave) {
    GiveRodAndWorms(1);
    const Ref<UIFishingWindow> window = OpenFishingWindow();
    ASSERT_TRUE(window->IsShown());
    const Ref<MireButtonTipsStr> foot = window->ButtonTips();
    // Looks for the key in brackets followed by its localized words, and wants the foot itself
    // visible. A hidden foot would also give false, so each tip expected to be missing is checked
    // beside one expected to be there.
    const auto names = [&](const std::string& key, std::string_view textId) {
        const std::string shown = foot->GetComponent<TextLabel>()->Text();
        const std::string tip = Format("[{0}] {1}", key, Localized(textId));
        return foot->GetSceneObject()->IsActiveInHierarchy() && shown.find(tip) != std::string::npos;
    };
    const std::string leftArrow = "←";  // the arrows the keys bear
    const std::string rightArrow = "→";
    EXPECT_TRUE(names(rightArrow, "tip_next"));
    EXPECT_TRUE(names("Esc", "tip_back"));
    // With one worm there are two choices, the bare hook and the worm. The list doesn't wrap
    // round, so each end lacks the tip that would lead past it.
    EXPECT_FALSE(names(leftArrow, "tip_prev")) << "the bare hook is the first bait";
    PressKey(KeyCode::X);
    RunFor(0.3f);
    EXPECT_TRUE(names(leftArrow, "tip_prev")) << "back to the bare hook";
    EXPECT_FALSE(names(rightArrow, "tip_next")) << "the worm is the last bait";

    // G casts with the chosen bait. The foot and the hints change for the pull, so they are read
    // after the attempt has become active.
    PressKey(KeyCode::G);
    RunUntil([&] { return Fishing()->IsMiniGameActive(); }, 5);
    RunFor(0.3f);
    EXPECT_TRUE(names("E", "btn_pull_rod")) << "the rod is pulled with E as with the mouse";
    EXPECT_TRUE(names("Esc", "ui_menu_exit"));
    const struct {
        const char* hint;
        const char* picture;
        const char* textId;
    } hints[] = {{"Pull", "key_e", "btn_pull_rod"}, {"Leave", "key_escape", "ui_menu_exit"}};
    for (const auto& hint : hints) {
        SCOPED_TRACE(hint.hint);
        const Ref<SceneObject> key = FindShown(std::string("Content/Hints/") + hint.hint + "/Key");
        const Ref<SceneObject> label = FindShown(std::string("Content/Hints/") + hint.hint + "/Label");
        ASSERT_TRUE(key && label);
        EXPECT_EQ(key->GetComponent<Image>()->GetSprite()->Name(), hint.picture) << "the picture is of the key";
        EXPECT_EQ(label->GetComponent<TextLabel>()->Text(), Localized(hint.textId)) << "beside it, what the key does";
    }
    Screenshot("fishing-keys-foot-pulling");
}

// A key bound anew is the one pictured; a key without a picture is named in the words instead.
TEST_F(FishingPlayTest, ThePullHintPicturesTheKeyThePlayerBound) {
    GiveRodAndWorms(0);
    const auto isInteraction = [](const Ref<KeyBinding>& binding) { return binding->gameKey == GameKey::Interaction; };
    // This is the game's own binding, not a copy: the key set on it below is the one the icons and
    // the window then show.
    const Ref<KeyBinding> interaction = MireInput::GetGameBindings()->keyBindings.Find(isInteraction);
    ASSERT_TRUE(interaction);
    const Ref<UIFishingWindow> window = OpenFishingWindow();
    ASSERT_TRUE(window->OnSubmitBait());
    RunUntil([&] { return Fishing()->IsMiniGameActive(); }, 8);
    const struct {
        KeyCode key;
        const char* picture;  // empty: none shown
        std::string label;
    } bindings[] = {
        {KeyCode::T, "key_t", Localized("btn_pull_rod")},
        {KeyCode::Insert, "", "[Insert] " + Localized("btn_pull_rod")},
    };
    for (const auto& binding : bindings) {
        SCOPED_TRACE(Format("{0}", binding.key));
        // The order matters: the key is bound first, the icons are rebuilt from the bindings, and
        // then the window redraws its hints from those icons.
        interaction->keyCode = binding.key;
        ControllerIconLibrary::UpdateStandaloneIcons();
        window->UpdateGamepadDependentStuff();
        // Reached by its path under the window because the picture is expected to be inactive for
        // Insert, and a search among shown objects is no use for that.
        const Ref<SceneObject> key = window->GetTransform()->Find("Frame/Content/Hints/Pull/Key")->GetSceneObject();
        // An empty picture name starts with the terminating zero, so Insert expects no picture and
        // T expects one.
        EXPECT_EQ(key->IsActiveSelf(), *binding.picture != 0);
        if (*binding.picture) EXPECT_EQ(key->GetComponent<Image>()->GetSprite()->Name(), binding.picture);
        EXPECT_EQ(FindShown("Content/Hints/Pull/Label")->GetComponent<TextLabel>()->Text(), binding.label);
    }
    // The bindings belong to the game's input and not to this test, so E is put back and the icons
    // are rebuilt to match.
    interaction->keyCode = KeyCode::E;
    ControllerIconLibrary::UpdateStandaloneIcons();
}

// The arrows either side of the bait are what a new keeper reaches for first.
TEST_F(FishingPlayTest, TheArrowKeysChooseTheBaitAsTheArrowsBesideItDo) {
    GiveRodAndWorms(1);
    const Ref<UIFishingWindow> window = OpenFishingWindow();
    ASSERT_TRUE(window->IsShown());
    // The same label is read again after each key, so a change in its text is a change of bait.
    const Ref<TextLabel> name = FindShown("Content/Bait/Name")->GetComponent<TextLabel>();
    const std::string first = name->Text();
    PressKey(KeyCode::RightArrow);
    RunFor(0.3f);
    EXPECT_NE(name->Text(), first) << "Right takes the next bait";
    EXPECT_EQ(name->Text(), Localized("worm"));
    PressKey(KeyCode::LeftArrow);
    RunFor(0.3f);
    EXPECT_EQ(name->Text(), first) << "Left goes back";
    EXPECT_TRUE(window->IsShown());
}

// The bait stands right under the title; its tooltip hangs below it rather than over the title and the bait's name.
TEST_F(FishingPlayTest, ByPadTheBaitsTooltipHangsBelowItClearOfTheTitle) {
    // The pad is connected before the window opens, so the window comes up already in its pad
    // form.
    ConnectPad();
    GiveRodAndWorms(1);
    OpenFishingWindow();
    PressButton(PadButton::RightBumper);
    RunFor(0.3f);
    const Ref<UITooltip> tooltip = UITooltip::Instance();
    ASSERT_TRUE(tooltip && tooltip->GetSceneObject()->IsActiveInHierarchy() && tooltip->Target())
        << "the focused bait explains itself";
    const Rect bait = tooltip->Target()->WorldRect();
    // Y grows upwards, so this compares the top edges: with the bait's top at 300 the tooltip's
    // may be at 300.5 at most. The half unit allows for rounding.
    EXPECT_LE(tooltip->RootTransform()->WorldRect().YMax(), bait.YMax() + 0.5f);
}

// The keeper has a single worm, which puts both the end of the bait list and the loss of the last
// bait within one test.
TEST_F(FishingPlayTest, ByPadTheBumpersChooseTheBaitXCastsAndBackFirstEndsTheAttemptThenTheFishing) {
    ConnectPad();
    GiveRodAndWorms(1);
    const Ref<UIFishingWindow> window = OpenFishingWindow();
    PressButton(PadButton::RightBumper);
    ASSERT_EQ(window->SelectedBait()->id, "worm");
    PressButton(PadButton::RightBumper);
    EXPECT_EQ(window->SelectedBait()->id, "worm") << "the last bait stays chosen";
    Screenshot("fishing-window-pad");

    PressButton(PadButton::West);
    RunUntil([&] { return Fishing()->IsMiniGameActive(); }, 5);
    // The worm is gone as soon as the cast is made, and ending the attempt with Back doesn't
    // return it.
    EXPECT_EQ(player->GetPlayerData()->inventory->Data()->GetTotalCountInInventory("worm"), 0);
    EXPECT_FALSE(window->IsBaitSelectionVisible());
    PressButton(PadButton::East);
    RunUntil([&] { return window->IsBaitSelectionVisible(); }, 5);
    EXPECT_TRUE(window->IsShown()) << "Back during an attempt only ends the attempt";
    EXPECT_EQ(window->SelectedBait()->id, "no_bait") << "no worm is left, so the bare hook is chosen";
    PressButton(PadButton::East);
    RunFor(0.3f);
    EXPECT_FALSE(window->IsShown());
    EXPECT_TRUE(player->IsControlsEnabled());
}

// Escape while a fish is played ends the attempt as the pad's Back does, and the next Escape leaves the pond.
TEST_F(FishingPlayTest, EscapeFirstEndsTheAttemptThenTheFishing) {
    GiveRodAndWorms(0);
    const Ref<UIFishingWindow> window = OpenFishingWindow();
    PressKey(KeyCode::G);
    RunUntil([&] { return Fishing()->IsMiniGameActive(); }, 5);
    RunFor(0.5f);
    PressKey(KeyCode::Escape);
    // First the attempt has to end, then two more seconds pass, so that a single Escape that also
    // closed the window a little later would be caught.
    RunUntil([&] { return !Fishing()->IsMiniGameActive(); }, 5);
    RunFor(2);
    EXPECT_TRUE(window->IsShown()) << "Escape during an attempt only ends the attempt";
    EXPECT_TRUE(window->IsBaitSelectionVisible());
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    EXPECT_FALSE(window->IsShown());
    EXPECT_TRUE(player->IsControlsEnabled());
}

}  // namespace
}  // namespace hollowmere
