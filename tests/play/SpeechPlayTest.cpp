#include <cmath>

#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/audio/speech/MireSpeechEngine.h"
#include "game/audio/speech/VoiceOverPlayer.h"
#include "game/audio/speech/VoiceOverSettings.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerView.h"
#include "game/progression/PhraseData.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/hud/UISpeechBubble.h"
#include "game/ui/hud/bubbles/UIInteractionHintWidget.h"
#include "game/ui/hud/speech/UIDialogBubble.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerOption.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GamePlayTest.h"
#include "support/game/Localized.h"

namespace hollowmere {
namespace {

class SpeechPlayTest : public GamePlayTest {
protected:
    void SetUp() override {
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
    }

    static Ref<UISpeechBubble> OnlyBubble() {
        const auto& bubbles = UISpeechBubble::ActiveBubbles();
        return bubbles.Count() == 1 ? Ref<UISpeechBubble>(bubbles.Values().First()) : nullptr;
    }

    static Ref<UIInteractionHintWidget> ShownPrompt() {
        return Scenes::FindComponents<UIInteractionHintWidget>().Find(
            [](const Ref<UIInteractionHintWidget>& hint) { return hint->GetSceneObject()->IsActiveInHierarchy(); });
    }

    // Walks up to the pedlar and asks; his question is the bubble on screen, a few frames into its typing.
    // He comes from the south, walking north, unless told to come from the north.
    Ref<UISpeechBubble> AskThePedlar(bool fromTheNorth = false) {
        PlacePlayerInTheYard();
        RunUntil([] { return !GlobalScriptsManager::HasFlowScript("opening"); }, 5);
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        const Ref<WgoData> pedlar = MainGame::GetWorldData()->GetWgoDataByCustomTag("temple_pedlar");
        if (!pedlar) return nullptr;
        player->SetPosition(pedlar->Position() + Vector3(0, 0, fromTheNorth ? 1.2f : -1.2f), true, true);
        const KeyCode towards = fromTheNorth ? KeyCode::S : KeyCode::W;
        HoldKey(towards);
        RunUntil([&] { return player->GetPlayerInteractionComponent()->HasWgoUnderInteraction(); }, 2);
        ReleaseKey(towards);
        PressKey(KeyCode::E);
        RunUntil([] { return OnlyBubble() != nullptr; }, 3);
        Step(5);
        return OnlyBubble();
    }
};

TEST_F(SpeechPlayTest, APhraseTypesOutAndTheFirstClickCompletesItAndTheSecondEndsIt) {
    bool finished = false;
    Bubble::Talk({.isPlayer = true,
                  .text = "fallen_stones_thought",
                  .onFinished = {Unowned, [&] { finished = true; }},
                  .speechType = SpeechBubbleType::Talk});
    const Ref<UISpeechBubble> bubble = OnlyBubble();
    ASSERT_TRUE(bubble);
    Step(5);
    EXPECT_TRUE(bubble->GetTextAnimator().IsAnimating());
    Screenshot("speech-typing");

    ClickAt({20, 20});
    EXPECT_FALSE(bubble->GetTextAnimator().IsAnimating()) << "the first click completes the typing";
    EXPECT_FALSE(finished);
    Screenshot("speech-bubble");
    ClickAt({20, 20});
    Step(2);
    EXPECT_TRUE(finished) << "the second click ends the phrase";
    RunFor(1);
    EXPECT_TRUE(UISpeechBubble::ActiveBubbles().IsEmpty());
}

TEST_F(SpeechPlayTest, ThePedlarSpeaksHisLineAsItTypesOutAndAfterTwoClicksHisScriptOffersTheAnswers) {
    const Ref<UISpeechBubble> bubble = AskThePedlar();
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(bubble->GetTextAnimator().IsAnimating());
    RunFor(0.25f);
    const Ref<VoiceOverPlayer> voiceOver = MireAudio::GetVoiceOverPlayer();
    EXPECT_TRUE(voiceOver->IsPlayingByLoud(bubble->GetVoiceId(), "pedlar_offer_question")) << "his voiced line";
    EXPECT_FALSE(MireSpeechEngine::Instance()->IsSpeechPlaying(bubble->GetVoiceId())) << "and no mumble over it";
    Screenshot("speech-pedlar");
    ClickAt({20, 20});
    EXPECT_FALSE(bubble->GetTextAnimator().IsAnimating()) << "the first click completes the line";
    EXPECT_FALSE(UIMultiAnswer::IsShowing());
    RunFor(0.3f);
    Screenshot("speech-pedlar-whole");
    ClickAt({20, 20});
    RunUntil([] { return UIMultiAnswer::IsShowing(); }, 3);  // the second click ended the line, and the script goes on
}

TEST_F(SpeechPlayTest, WithMumblingChosenThePedlarMumblesAsHisLineTypesOut) {
    VoiceOverSettings::SetIsEnabled(false);
    const Ref<UISpeechBubble> bubble = AskThePedlar();
    const bool mumbles = bubble && MireSpeechEngine::Instance()->IsSpeechPlaying(bubble->GetVoiceId());
    const bool voiced = MireAudio::GetVoiceOverPlayer()->IsPlaying();
    VoiceOverSettings::SetIsEnabled(true);
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(mumbles) << "a mumble while it types";
    EXPECT_FALSE(voiced);
}

// The pedlar's "[E] Talk" stands over him until he speaks; while his question is on screen it gives way to it.
TEST_F(SpeechPlayTest, APromptGivesWayWhileItsObjectSpeaks) {
    PlacePlayerInTheYard();
    RunUntil([] { return !GlobalScriptsManager::HasFlowScript("opening"); }, 5);
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<WgoData> pedlar = MainGame::GetWorldData()->GetWgoDataByCustomTag("temple_pedlar");
    ASSERT_TRUE(pedlar);
    player->SetPosition(pedlar->Position() + Vector3(0, 0, -1.2f), true, true);
    HoldKey(KeyCode::W);
    RunUntil([&] { return player->GetPlayerInteractionComponent()->HasWgoUnderInteraction(); }, 2);
    ReleaseKey(KeyCode::W);
    RunFor(0.2f);
    const auto showsPrompt = [] {
        return Scenes::FindComponents<UIInteractionHintWidget>().Any(
            [](const Ref<UIInteractionHintWidget>& hint) { return hint->GetSceneObject()->IsActiveInHierarchy(); });
    };
    EXPECT_TRUE(showsPrompt()) << "before he speaks";

    PressKey(KeyCode::E);
    RunUntil([] { return OnlyBubble() != nullptr; }, 3);
    RunFor(0.3f);
    EXPECT_FALSE(showsPrompt()) << "while his line is on screen";
    SetDrawing(Drawing::On);
    Screenshot("speech-pedlar-without-prompt");
    SetDrawing(Drawing::Skipped);

    ClickAt({20, 20});
    ClickAt({20, 20});
    RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 3);
    PressKey(KeyCode::Escape);
    RunUntil([&] { return player->IsControlsEnabled() && !UIDialogBubble::IsSpeakerOnScreen(pedlar); }, 3);
    RunFor(0.3f);
    EXPECT_TRUE(showsPrompt()) << "back when he has done";
}

// Asked to pass the time of day, the pedlar has a last word for the keeper, who is free to go: "[E] Talk: Pedlar"
// stands over the pedlar as before the talk, and his line hangs clear of it and of the keeper's head for as long as it
// is read, whichever side the keeper came from.
TEST_F(SpeechPlayTest, ThePedlarsPartingWordAndHisPromptAreReadSideBySide) {
    const Ref<WgoData> pedlar = MainGame::GetWorldData()->GetWgoDataByCustomTag("temple_pedlar");
    ASSERT_TRUE(pedlar);
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const struct {
        int width;
        int height;
        bool fromTheNorth;
    } talks[] = {{1280, 720, false}, {1280, 720, true}, {800, 600, false}, {800, 600, true}, {1920, 1080, true}};
    for (const auto& [width, height, fromTheNorth] : talks) {
        SCOPED_TRACE(Format("{0}x{1}, from the {2}", width, height, fromTheNorth ? "north" : "south"));
        ApplyScreenSize(width, height);
        ASSERT_TRUE(AskThePedlar(fromTheNorth));
        ClickAt({20, 20});
        ClickAt({20, 20});
        RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 3);
        PressKey(KeyCode::Return);  // the first answer: passing the time of day
        RunUntil([&] { return UIDialogBubble::IsSpeakerOnScreen(pedlar); }, 3);
        const Ref<UISpeechBubble> line = OnlyBubble();
        ASSERT_TRUE(line);
        int framesRead = 0;
        std::string promptText;
        while (UIDialogBubble::IsSpeakerOnScreen(pedlar) && framesRead < 600) {
            Step();
            const Ref<UIInteractionHintWidget> prompt = ShownPrompt();
            if (framesRead > 10) {
                ASSERT_TRUE(prompt) << "frame " << framesRead << " of his last word: the prompt is gone";
                promptText = prompt->GetTransform()->Find("Row1/Label")->GetComponent<TextLabel>()->Text();
                const Rect promptRect = RectTransform::Of(prompt->GetSceneObject())->WorldRect();
                const Rect lineRect = line->RootTransform()->WorldRect();
                ASSERT_FALSE(promptRect.Overlaps(lineRect))
                    << "frame " << framesRead << ": the line at " << lineRect.ToString() << " covers the prompt at "
                    << promptRect.ToString();
                // Moved off the prompt, the line rises over it while the screen has room above: pushed down, it would
                // stand right under the prompt, between it and the pedlar it names.
                const bool roomAbove = promptRect.YMax() + lineRect.height <= static_cast<float>(Screen::Height());
                const bool inItsColumn = lineRect.XMin() < promptRect.XMax() && promptRect.XMin() < lineRect.XMax();
                const bool rightUnder = std::abs(lineRect.YMax() - promptRect.YMin()) <= 1;
                ASSERT_FALSE(roomAbove && inItsColumn && rightUnder)
                    << "frame " << framesRead << ": the line at " << lineRect.ToString() << " sank under the prompt";
                const Vector3 head = CameraSystem::WorldToScreenPoint(player->View()->BubbleDrawablePosition());
                ASSERT_FALSE(lineRect.Contains(head.XY())) << "frame " << framesRead << ": it covers the keeper";
                const Ref<Wgo> speaker = GameScene::GetWgoViewGlobal(pedlar->UniqueId());
                const Vector3 face = CameraSystem::WorldToScreenPoint(speaker->BubbleDrawablePosition());
                ASSERT_GE(lineRect.YMin(), face.y - 1) << "frame " << framesRead << ": it sank over the pedlar";
            }
            if (framesRead == 60) {
                Screenshot(Format("speech-pedlar-parting-word-{0}x{1}-from-the-{2}", width, height,
                                  fromTheNorth ? "north" : "south"));
            }
            ++framesRead;
        }
        EXPECT_GT(framesRead, 60) << "his word is read for a while";
        EXPECT_NE(promptText.find(Localized(pedlar->id)), std::string::npos) << promptText;
    }
}

// E moves the pedlar's question on as a click does, rather than asking it again: his answers come once, and once his
// last word is read the keeper is free, with no second list of answers waiting for him.
TEST_F(SpeechPlayTest, TheInteractionKeyMovesThePedlarsQuestionOnWithoutAskingItAgain) {
    const Ref<UISpeechBubble> question = AskThePedlar();
    ASSERT_TRUE(question);
    ASSERT_TRUE(question->GetTextAnimator().IsAnimating());
    PressKey(KeyCode::E);
    EXPECT_FALSE(question->GetTextAnimator().IsAnimating()) << "the first E completes the line";
    EXPECT_FALSE(UIMultiAnswer::IsShowing());
    PressKey(KeyCode::E);
    RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 3);
    ASSERT_TRUE(UIMultiAnswer::IsShowing()) << "the second E ends it, and the answers follow";
    PressKey(KeyCode::Return);
    const Ref<WgoData> pedlar = MainGame::GetWorldData()->GetWgoDataByCustomTag("temple_pedlar");
    RunUntil([&] { return UIDialogBubble::IsLastWordOnScreen(pedlar); }, 3);
    RunUntil([&] { return !UIDialogBubble::IsSpeakerOnScreen(pedlar); }, 10);
    RunFor(2);
    EXPECT_FALSE(UIMultiAnswer::IsShowing()) << "a second talk started by an E waited behind the first";
    EXPECT_TRUE(MainGame::GetPlayerController()->IsControlsEnabled());
}

// A player who reads the question and presses Down as its answers fade in finds the light on the answer below.
TEST_F(SpeechPlayTest, AnArrowPressedWhileThePedlarsAnswersFadeInMovesTheirLightOnceTheyAreShown) {
    ASSERT_TRUE(AskThePedlar());
    PressKey(KeyCode::E);
    PressKey(KeyCode::E);
    RunUntil([] { return UIMultiAnswer::IsShowing(); }, 3);
    const Ref<UIMultiAnswer> answers = UIMultiAnswer::Shown().Last();
    ASSERT_FALSE(answers->IsInteractable()) << "the answers are still fading in";
    const List<Ref<UIMultiAnswerOption>>& options = answers->AnswerOptions();
    const int firstGivable = std::max(0, options.FindIndex([](const auto& option) { return option->Available(); }));
    ASSERT_LT(firstGivable + 1, options.Count()) << "the pedlar's question has an answer below the first";

    PressKey(KeyCode::DownArrow);
    RunUntil([&] { return answers->IsInteractable(); }, 1);
    EXPECT_TRUE(options[firstGivable + 1]->Item()->IsFocused()) << "the Down pressed while they appeared moved on";
}

// A player who knows the pedlar presses Down while his question still stands, before any answer shows: once the
// answers are shown the light stands on the second, and no later press is needed. A Down pressed during a talk
// that asks nothing moves no light of a later question.
TEST_F(SpeechPlayTest, AnArrowPressedWhileThePedlarsQuestionStandsMovesTheLightOfItsAnswers) {
    const Ref<UISpeechBubble> question = AskThePedlar();
    ASSERT_TRUE(question);
    PressKey(KeyCode::DownArrow);
    ASSERT_FALSE(UIMultiAnswer::IsShowing()) << "the Down fell while the question stood alone";
    RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().Last()->IsInteractable(); }, 15);
    ASSERT_TRUE(UIMultiAnswer::IsShowing());
    const List<Ref<UIMultiAnswerOption>>& options = UIMultiAnswer::Shown().Last()->AnswerOptions();
    ASSERT_GE(options.Count(), 2);
    EXPECT_EQ(options[1]->AnswerId(), "pedlar_offer_trade");
    EXPECT_TRUE(options[1]->Item()->IsFocused()) << "the Down pressed during the line lit the second answer";
    RunFor(0.5f);
    EXPECT_TRUE(options[1]->Item()->IsFocused()) << "one Down moved the light once";

    // "Just passing by." ends the talk with a last word; a Down then is lost with it, not kept for the next question.
    PressKey(KeyCode::UpArrow);
    PressKey(KeyCode::Return);
    const Ref<WgoData> pedlar = MainGame::GetWorldData()->GetWgoDataByCustomTag("temple_pedlar");
    RunUntil([&] { return UIDialogBubble::IsLastWordOnScreen(pedlar); }, 3);
    PressKey(KeyCode::DownArrow);
    RunUntil([&] { return !UIDialogBubble::IsSpeakerOnScreen(pedlar); }, 10);
    RunFor(0.5f);
    ASSERT_TRUE(AskThePedlar()) << "the pedlar asks again";
    RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().Last()->IsInteractable(); }, 15);
    ASSERT_TRUE(UIMultiAnswer::IsShowing());
    EXPECT_TRUE(UIMultiAnswer::Shown().Last()->AnswerOptions().First()->Item()->IsFocused())
        << "the Down pressed over his last word lit an answer of the next question";
}

// Whenever the Down falls while the pedlar's line stands, from its first letters to its last frame, held over frames or
// tapped within one, as a quick key is, it lights his second answer once they show, talk after talk.
TEST_F(SpeechPlayTest, ADownAtAnyMomentOfThePedlarsLineLightsHisSecondAnswer) {
    const Ref<WgoData> pedlar = MainGame::GetWorldData()->GetWgoDataByCustomTag("temple_pedlar");
    ASSERT_TRUE(pedlar);
    const auto answersShow = [] {
        return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().Last()->IsInteractable();
    };
    const auto passBy = [&] {
        PressKey(KeyCode::Alpha1);
        RunUntil([&] { return !UIDialogBubble::IsSpeakerOnScreen(pedlar); }, 10);
        RunFor(0.5f);
    };
    ASSERT_TRUE(AskThePedlar());
    int lineFrames = 0;
    for (; !UIMultiAnswer::IsShowing() && lineFrames < 1000; ++lineFrames) Step();
    ASSERT_GT(lineFrames, 10) << "the line stands before the answers";
    RunUntil(answersShow, 5);
    passBy();

    const int moments[] = {0, 1, 20, 45, 78, lineFrames - 2, lineFrames - 1};
    for (const int frames : moments) {
        for (const bool tapped : {false, true}) {
            SCOPED_TRACE(
                Format("{} of {} frames into the line, {}", frames, lineFrames, tapped ? "tapped" : "pressed"));
            ASSERT_TRUE(AskThePedlar());
            Step(frames);
            ASSERT_FALSE(UIMultiAnswer::IsShowing()) << "the line still stands";
            if (tapped) {
                TapKey(KeyCode::DownArrow);
            } else {
                PressKey(KeyCode::DownArrow);
            }
            RunUntil(answersShow, 15);
            const List<Ref<UIMultiAnswerOption>>& options = UIMultiAnswer::Shown().Last()->AnswerOptions();
            ASSERT_GE(options.Count(), 2);
            EXPECT_TRUE(options[1]->Item()->IsFocused()) << "the Down lit the second answer";
            passBy();
        }
    }
}

TEST_F(SpeechPlayTest, APhraseReadsForItsTimeAndASecondPhraseOfTheSpeakerTakesTheBubbleOver) {
    int finishedPhrases = 0;
    const Callback<> onFinished{Unowned, [&] { ++finishedPhrases; }};
    // A muted line: a bubble without a voice reads for as long as its text needs.
    Bubble::Talk({.isPlayer = true, .text = "pedlar_here_are_planks", .onFinished = onFinished});
    const Ref<UISpeechBubble> bubble = OnlyBubble();
    ASSERT_TRUE(bubble);
    Bubble::Talk({.isPlayer = true, .text = "pedlar_here_are_planks", .onFinished = onFinished});
    EXPECT_EQ(OnlyBubble(), bubble) << "one bubble a speaker";
    EXPECT_EQ(finishedPhrases, 1) << "the first phrase was ended by the second";

    const float typing = bubble->GetTextAnimator().TotalShowTime();
    const float reading =
        2.5f + static_cast<float>(Unicode::Utf16Length(Localized("pedlar_here_are_planks"))) * 0.0845f;
    RunFor(typing + reading - 0.3f);
    EXPECT_EQ(finishedPhrases, 1);
    RunFor(0.5f);
    EXPECT_EQ(finishedPhrases, 2);
}

// Bubbles may be made fresh for every phrase instead of taken over: the old one goes at once, with its phrase ended,
// and a bubble that has read its time leaves the speaker's place that same frame.
TEST_F(SpeechPlayTest, WithoutReuseASecondPhraseOfTheSpeakerPutsTheOldBubbleAwayForANewOne) {
    struct ReuseOff {
        ReuseOff() { UISpeechBubble::canReuseBubbles = false; }
        ~ReuseOff() { UISpeechBubble::canReuseBubbles = true; }
    } reuseOff;
    int finishedPhrases = 0;
    const Callback<> onFinished{Unowned, [&] { ++finishedPhrases; }};
    Bubble::Talk({.isPlayer = true, .text = "pedlar_here_are_planks", .onFinished = onFinished});
    const Ref<UISpeechBubble> first = OnlyBubble();
    ASSERT_TRUE(first);
    Bubble::Talk({.isPlayer = true, .text = "pedlar_here_are_planks", .onFinished = onFinished});
    const Ref<UISpeechBubble> second = OnlyBubble();
    ASSERT_TRUE(second) << "one bubble a speaker";
    EXPECT_NE(second, first);
    EXPECT_EQ(finishedPhrases, 1) << "the first phrase was ended by the second";
    Step(1);
    EXPECT_FALSE(first) << "the old bubble is gone";

    RunUntil([&] { return finishedPhrases == 2; }, second->GetTextAnimator().TotalShowTime() + 10);
    EXPECT_EQ(finishedPhrases, 2);
    EXPECT_TRUE(UISpeechBubble::ActiveBubbles().Count() == 0) << "the speaker has no bubble left";
    Step(1);
    EXPECT_FALSE(second);
}

// The recorded line that the keeper was still speaking plays on under a muted line of his, but the muted line reads
// for its own text, not for the length of the recording.
TEST_F(SpeechPlayTest, AMutedLineSaidRightAfterAVoicedOneReadsForItsOwnTime) {
    Bubble::Talk({.isPlayer = true, .text = "fallen_stones_thought"});
    Step(5);
    const Ref<VoiceOverPlayer> voiceOver = MireAudio::GetVoiceOverPlayer();
    ASSERT_TRUE(voiceOver->HasVoiceOver()) << "the first line is recorded";
    const float recording = voiceOver->ClipLength();

    bool finished = false;
    Bubble::Talk(
        {.isPlayer = true, .text = "pedlar_here_are_planks", .onFinished = {Unowned, [&] { finished = true; }}});
    const Ref<UISpeechBubble> bubble = OnlyBubble();
    ASSERT_TRUE(bubble);
    const float typing = bubble->GetTextAnimator().TotalShowTime();
    const float reading =
        2.5f + static_cast<float>(Unicode::Utf16Length(Localized("pedlar_here_are_planks"))) * 0.0845f;
    ASSERT_GT(std::abs(recording + 1 - reading), 0.6f) << "the two times must differ for the test to tell them apart";
    RunFor(typing + reading - 0.3f);
    EXPECT_FALSE(finished);
    RunFor(0.5f);
    EXPECT_TRUE(finished) << "after " << typing + reading << " s; the recording was " << recording << " s";
}

// With the recordings switched off the keeper mumbles as his lines type out, but never a line that is kept silent.
TEST_F(SpeechPlayTest, WithMumblingChosenAMutedLineTypesOutInSilence) {
    VoiceOverSettings::SetIsEnabled(false);
    List<std::string> mumbled;
    for (const char* line : {"fallen_stones_thought", "pedlar_here_are_planks"}) {
        Bubble::Talk({.isPlayer = true, .text = line});
        Step(5);
        const Ref<UISpeechBubble> bubble = OnlyBubble();
        if (bubble && MireSpeechEngine::Instance()->IsSpeechPlaying(bubble->GetVoiceId())) mumbled.Add(line);
        RunFor(8);
    }
    VoiceOverSettings::SetIsEnabled(true);
    EXPECT_EQ(mumbled, List<std::string>{"fallen_stones_thought"}) << "the planks line is muted";
}

TEST_F(SpeechPlayTest, TheTailCutsTheBodyAwayUnderItselfWhicheverCornerItHangsFrom) {
    Bubble::Talk({.isPlayer = true, .text = "fallen_stones_thought", .speechType = SpeechBubbleType::Talk});
    const Ref<UIDialogBubble> bubble = As<UIDialogBubble>(OnlyBubble());
    ASSERT_TRUE(bubble && bubble->CornerFadeMask());
    const Ref<SoftMask> mask = bubble->CornerFadeMask()->CornerPunchMask();
    ASSERT_TRUE(mask);
    EXPECT_TRUE(bubble->GetTransform()->Find("CornerOverlapMask/Background")) << "the body lies under the mask";
    const auto tailOf = [&](const char* corner) {
        return bubble->GetTransform()->Find(std::string(corner) + "/Tail")->GetComponent<Image>();
    };

    RunFor(0.5f);
    const Vector3 point(400, 300, 0);
    const std::pair<BubbleCornerDirection, const char*> corners[] = {{BubbleCornerDirection::RightUp, "RightUp"},
                                                                     {BubbleCornerDirection::LeftDown, "LeftDown"}};
    for (const auto& [corner, name] : corners) {
        bubble->ApplyCornerIndex(point, {}, corner);
        const Ref<Image> tail = tailOf(name);
        EXPECT_TRUE(mask->IsEnabled()) << name;
        EXPECT_EQ(mask->GetMaskRect(), tail->GetRectTransform()) << name;
        EXPECT_EQ(mask->GetSprite(), tail->GetSprite()) << name;
    }
    Screenshot("speech-tail-cut");

    tailOf("LeftUp")->SetEnabled(false);
    bubble->ApplyCornerIndex(point, {}, BubbleCornerDirection::LeftUp);
    EXPECT_FALSE(mask->IsEnabled()) << "a corner without a tail cuts nothing";
}

TEST_F(SpeechPlayTest, ACharacterPhraseWithoutItsCharacterFinishesAtOnce) {
    bool finished = false;
    log.ExpectError("Talk error: NPC WGO is null");
    Bubble::Talk({.isPlayer = false, .text = "ui_saving", .onFinished = {Unowned, [&] { finished = true; }}});
    EXPECT_TRUE(finished);
    EXPECT_TRUE(UISpeechBubble::ActiveBubbles().IsEmpty());
}

}  // namespace
}  // namespace hollowmere
