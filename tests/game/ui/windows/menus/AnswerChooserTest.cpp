/*
 * Puts a speaker's question on the screen through the answer chooser and checks its layout,
 * prices, input and closing. The tests hand ShowAnswers a list of answers, some with terms that
 * hold a price, a lock or a reward, and then press, hover or measure the options of the chooser
 * shown last. A choice comes back through a callback that writes the answer's id into the fixture.
 * Timing matters: a press before the fade-in has ended is ignored, so most tests run past it
 * first, and they run past the fade-out before they expect the chooser to be gone.
 */
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/QuestDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemCount.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/AnswerData.h"
#include "game/progression/QuestCheck.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/UIGamePauseWindow.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerOption.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/MenuPlayTest.h"

namespace hollowmere {
namespace {

// The item list stays empty here, as the resource amount stays untouched in Items, so a bundle
// asks for or gives one kind of thing.
Ref<SmartRes> Resources(std::string type, float value) {
    const Ref<SmartRes> terms = New<SmartRes>();
    terms->gameRes = GameRes(type, value);
    return terms;
}

Ref<SmartRes> Items(std::string itemId, int count) {
    const Ref<SmartRes> terms = New<SmartRes>();
    const Ref<ItemCount> item = New<ItemCount>();
    item->itemId = std::move(itemId);
    item->count = count;
    terms->items.Add(item);
    return terms;
}

// Without terms the answer's data is null, which makes it a free answer that can be taken at once.
Ref<AnswerVisualData> Answer(std::string id, Ref<AnswerData> terms = {}) {
    const Ref<AnswerVisualData> answer = New<AnswerVisualData>();
    answer->id = std::move(id);
    answer->answerData = std::move(terms);
    return answer;
}

// The pointer to member picks which bundle of the terms is filled: &AnswerData::costRes makes a
// price, lockRes a condition and rewardRes a gift. The other bundles stay as the constructor left
// them.
Ref<AnswerData> Terms(Ref<SmartRes> AnswerData::* bundle, Ref<SmartRes> value) {
    const Ref<AnswerData> terms = New<AnswerData>();
    (*terms).*bundle = std::move(value);
    return terms;
}

class AnswerChooserTest : public MenuPlayTest {
protected:
    void SetUp() override {
        StartVisibleGame();
        // Inactive::Include lets the search find the chooser even while its object is switched
        // off.
        Scenes::FindComponent<UIMultiAnswer>(Inactive::Include)->Init();
        // A bare object is enough for a speaker, because the chooser is given just a transform to
        // stand by. The layout tests move it about.
        target = New<SceneObject>("Speaker")->GetTransform();
    }

    // The pedlar's question: a free, a priced, a locked and a rewarded answer.
    void AskThePedlar() {
        // The tests address these answers by index, so the order matters: 0 is free, 1 costs five
        // planks, 2 is locked behind 1000 money and 3 gives 10 faith.
        const List<Ref<AnswerVisualData>> answers{
            Answer("pedlar_offer_chat"),
            Answer("pedlar_offer_buy", Terms(&AnswerData::costRes, Items("plank", 5))),
            Answer("pedlar_offer_secret", Terms(&AnswerData::lockRes, Resources("money", 1000))),
            Answer("pedlar_offer_gift", Terms(&AnswerData::rewardRes, Resources("faith", 10))),
        };
        UIMultiAnswer::ShowAnswers(answers, target, {}, {Unowned, [this](std::string id) { chosen = id; }}, {});
        // The extra tenth of a second carries the clock safely past the end of the fade-in, from
        // where on presses count.
        RunFor(UIMultiAnswer::APPEAR_ANIM_TIME + 0.1f);
    }

    // Moves the speaker sideways until it stands at that many pixels from the screen's left.
    void PlaceOnTheScreenAt(float screenX) {
        // Measures how many pixels one world unit covers and divides the missing distance by it.
        // With the speaker at x 400, 50 pixels to the unit and 100 wanted, it moves by (100 - 400)
        // / 50 = -6 units. Both values are read afresh on each call, so it also holds after the
        // screen size has changed.
        const float now = CameraSystem::WorldToScreenPoint(target->Position()).x;
        const float perUnit = CameraSystem::WorldToScreenPoint(target->Position() + Vector3(1, 0, 0)).x - now;
        target->SetPosition(target->Position() + Vector3((screenX - now) / perUnit, 0, 0));
    }

    // What an answer draws: its own box and every part of it that is shown, icons and arrows included.
    static Rect DrawnExtent(const Ref<Transform>& root) {
        Rect extent = RectTransform::Of(root->GetSceneObject())->WorldRect();
        for (const Ref<RectTransform>& part : root->GetSceneObject()->GetComponentsInChildren<RectTransform>())
            extent = extent.Union(part->WorldRect());
        return extent;
    }

    // Looks the option up in the chooser shown last, so one has to be showing and the index must
    // lie within its answers.
    static Ref<UIMultiAnswerOption> Option(int index) { return UIMultiAnswer::Shown().Last()->AnswerOptions()[index]; }
    static Ref<PlayerData> Player() { return MainGame::GetPlayerData(); }

    Ref<Transform> target;
    // Empty means that no choice has been reported. Nothing clears it between two questions, so a
    // test that asks repeatedly has to do so itself.
    std::string chosen;
};

TEST_F(AnswerChooserTest, ShowsTheAnswersAndGreysWhatThePlayerCannotAfford) {
    // Three planks fall short of the price of five, so the second answer is greyed although the
    // player owns some. The third is greyed by its lock, while a reward asks for nothing and
    // leaves the fourth available.
    Player()->GetInventory()->AddItemToInventory(New<Item>("plank", 3));
    AskThePedlar();
    ASSERT_TRUE(UIMultiAnswer::IsShowing());
    const List<bool> available{true, false, false, true};
    for (int index = 0; index < available.Count(); ++index)
        EXPECT_EQ(Option(index)->Available(), available[index]) << index;
    EXPECT_EQ(Option(3)->IconsCount(), 1);
    Screenshot("answer_chooser");

    Option(1)->OnItemPress();
    EXPECT_TRUE(chosen.empty()) << "an unaffordable answer cannot be chosen";
}

// Near the right edge of the screen the list still opens to the right of its speaker as long as it fits there, and
// to his left once it does not.
TEST_F(AnswerChooserTest, TheAnswersOpenToTheRightOfTheirSpeakerWheneverTheyFitThere) {
    const auto ask = [&] {
        UIMultiAnswer::ShowAnswers({Answer("pedlar_offer_chat"), Answer("pedlar_here_are_planks")}, target, {}, {}, {});
        RunFor(UIMultiAnswer::APPEAR_ANIM_TIME + 0.1f);
        return Option(0)->GetBoundsRectTransform()->WorldRect();
    };
    // The first call serves to measure the list, whose width decides where the speaker has to
    // stand in the cases below.
    const float width = ask().width;
    const float screenX = CameraSystem::WorldToScreenPoint(target->Position()).x;
    const float pixelsPerUnit = CameraSystem::WorldToScreenPoint(target->Position() + Vector3(1, 0, 0)).x - screenX;
    ASSERT_GT(pixelsPerUnit, 0);
    // The room is what would remain between the list and the right edge if it opened to the right
    // of the speaker. Negative room means that it would stick out.
    const struct {
        float roomLeftOnTheRight;
        bool opensToTheRight;
    } cases[] = {{30, true}, {-30, false}};
    for (const auto& [room, opensToTheRight] : cases) {
        // On a screen 1920 wide with a list of 300, room 30 puts the speaker at 1590 and the list
        // would end at 1890. Room -30 puts him at 1650, where it would end at 1950, past the edge,
        // so it has to open to the left.
        const float wanted = static_cast<float>(Screen::Width()) - width - room;
        target->SetPosition(target->Position() + Vector3((wanted - screenX) / pixelsPerUnit, 0, 0));
        const Rect list = ask();
        const float speakerX = CameraSystem::WorldToScreenPoint(target->Position()).x;
        // One pixel of slack keeps rounding from making a list that starts at the speaker look as
        // if it started left of him.
        EXPECT_EQ(list.x >= speakerX - 1, opensToTheRight) << room << " pixels to spare: the list spans " << list.x
                                                           << " to " << list.XMax() << ", the speaker at " << speakerX;
        EXPECT_LE(list.XMax(), Screen::Width()) << "and stays on the screen";
        // The shift was worked out from the starting position, so it is taken back before the next
        // case. Otherwise the second shift would add to the first.
        target->SetPosition(target->Position() - Vector3((wanted - screenX) / pixelsPerUnit, 0, 0));
    }
}

// The pedlar's own answers while the cart waits for its planks: the last one carries the price's icon on its left. With
// the keeper anywhere from the screen's left edge to its right, at every screen size, each answer with its icons and
// arrows stays on the screen, lit or not.
TEST_F(AnswerChooserTest, ThePedlarsAnswersWithTheirIconsStayOnTheScreenNearItsRightEdge) {
    // The price comes from the quest's own finish check, so the test measures the answer as the
    // game's definitions make it and needs that quest to exist.
    const Ref<QuestDef> cart = GameBalance::Me()->questDefByReqPhrase.GetOrDefault("pedlar_here_are_planks");
    ASSERT_TRUE(cart && cart->finishCheck);
    const List<Ref<AnswerVisualData>> answers{
        Answer("pedlar_offer_chat"), Answer("pedlar_offer_trade"),
        Answer("pedlar_here_are_planks", cart->finishCheck->GetAnswerDataByReqs())};
    for (const auto& [width, height] :
         {std::pair{800, 600}, std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{2560, 1440}}) {
        ApplyScreenSize(width, height);
        // The positions are densest at the edges, where a rounding error of one pixel would show.
        // From the right edge the distance grows by 1 up to 4 and then by 8, giving 0, 1, 2, 3, 4,
        // 12, 20 and so on up to 516.
        std::vector<float> speakerXs{0, 1, 2, 3, 7, static_cast<float>(width) / 2};
        for (float fromTheRight = 0; fromTheRight <= 520; fromTheRight += fromTheRight < 4 ? 1 : 8)
            speakerXs.push_back(static_cast<float>(width) - fromTheRight);
        for (const float speakerX : speakerXs) {
            SCOPED_TRACE(Format("{0}x{1}, the speaker at x {2}", width, height, speakerX));
            PlaceOnTheScreenAt(speakerX);
            UIMultiAnswer::ShowAnswers(answers, target, {}, {}, {});
            RunFor(UIMultiAnswer::APPEAR_ANIM_TIME + 0.1f);
            // The count is asserted, not just expected, because the lines below index three
            // options.
            ASSERT_EQ(UIMultiAnswer::Shown().Last()->AnswerOptions().Count(), 3);
            EXPECT_EQ(Option(2)->IconsCount(), 1) << "the planks' price";
            // Lighting an answer can change what it draws, so the whole list is measured again
            // with each of the three lit in turn. The frame between lighting and measuring lets
            // the change reach the layout.
            for (int lit = 0; lit < 3; ++lit) {
                Option(lit)->OnItemOver();
                Step();
                // The lit answer's frame is drawn whole, a few pixels in from the edge, not flush against it.
                const float margin = 4 * Canvas::ScaleFactorAt(*Option(lit));
                // The margin is counted in canvas units: at a scale factor of 2 the 4 units become
                // 8 pixels.
                for (int index = 0; index < 3; ++index) {
                    const Rect drawn = DrawnExtent(Option(index)->GetTransform());
                    EXPECT_GE(drawn.x, margin) << "answer " << index << " with " << lit << " lit";
                    EXPECT_LE(drawn.XMax(), static_cast<float>(width) - margin)
                        << "answer " << index << " with " << lit << " lit";
                }
                // The light is put out before the next answer is lit, so that a measurement never
                // sees two lit at once.
                Option(lit)->OnItemOut();
            }
            // Clears the chooser away before the speaker moves, so the next position is measured
            // on a newly opened list.
            UIMultiAnswer::ForceDisableAll();
            RunFor(0.1f);
        }
    }
}

TEST_F(AnswerChooserTest, APaidAnswerTakesItsPriceAndARewardedOneGivesItsReward) {
    // Seven planks pay the price of five once and leave two. The second question can still be
    // answered after that, because the gift has no price.
    Player()->GetInventory()->AddItemToInventory(New<Item>("plank", 7));
    AskThePedlar();
    Option(1)->OnItemPress();
    EXPECT_EQ(chosen, "pedlar_offer_buy");
    EXPECT_EQ(Player()->GetInventory()->Data()->GetTotalCountInInventory("plank"), 2);
    RunFor(UIMultiAnswer::DISAPPEAR_ANIM_TIME + 0.1f);
    EXPECT_FALSE(UIMultiAnswer::IsShowing());

    // The amount is read before the gift, so the check holds whatever faith the player starts
    // with.
    const float faith = Player()->GetRes("faith");
    AskThePedlar();
    Option(3)->OnItemPress();
    EXPECT_EQ(Player()->GetRes("faith"), faith + 10);
}

TEST_F(AnswerChooserTest, AChoiceBeforeTheFadeInEndsIsIgnored) {
    UIMultiAnswer::ShowAnswers({Answer("pedlar_offer_chat")}, target, {},
                               {Unowned, [this](std::string id) { chosen = id; }}, {});
    // No frame has run since the question was asked, so the fade-in cannot have ended. The same
    // press counts once that time is over, which shows that the early one was dropped and not kept
    // for later.
    Option(0)->OnItemPress();
    EXPECT_TRUE(chosen.empty());
    RunFor(UIMultiAnswer::APPEAR_ANIM_TIME + 0.05f);
    Option(0)->OnItemPress();
    EXPECT_EQ(chosen, "pedlar_offer_chat");
}

TEST_F(AnswerChooserTest, WithoutAVisibleAnswerItReportsAnErrorAndIsNotListed) {
    // An answer with an empty id is not shown, which leaves this question without any. The caller
    // is not left waiting: the callback gets "Error" within the same call. The expected log
    // message has to be announced before it occurs.
    log.ExpectError("Multianswer doesn't have available answers");
    UIMultiAnswer::ShowAnswers({Answer("")}, target, {}, {Unowned, [this](std::string id) { chosen = id; }}, {});
    EXPECT_EQ(chosen, "Error");
    EXPECT_FALSE(UIMultiAnswer::IsShowing());
}

TEST_F(AnswerChooserTest, AChooserWhoseObjectGoesIsNoLongerShown) {
    AskThePedlar();
    DestroyNow(UIMultiAnswer::Shown().Last()->GetSceneObject());
    EXPECT_FALSE(UIMultiAnswer::IsShowing());
    // Closing everything must also cope with a chooser whose object has already been destroyed.
    UIMultiAnswer::ForceDisableAll();
}

TEST_F(AnswerChooserTest, ReturningToTheMenuClosesEveryChooser) {
    int disappeared = 0;
    for (int round = 0; round < 2; ++round) {
        UIMultiAnswer::ShowAnswers({Answer("pedlar_offer_chat")}, target, {}, {}, {Unowned, [&] { ++disappeared; }});
    }
    // Both disappear callbacks have run by the time this returns, as no frame passes before the
    // count is checked.
    UIMultiAnswer::ForceDisableAll();
    EXPECT_EQ(disappeared, 2);
    EXPECT_FALSE(UIMultiAnswer::IsShowing());
}

// What the keyboard does with the pedlar's four answers; the pad's South button confirms as Return does.
TEST_F(AnswerChooserTest, TheKeysWalkTheAnswersAndTakeOneAsThePadDoes) {
    Player()->GetInventory()->AddItemToInventory(New<Item>("plank", 30));  // each bought answer costs 5
    struct Case {
        std::string name;
        std::vector<KeyCode> keys;
        std::string expected;
    };
    const List<Case> cases{
        {"Return takes the first, focused at once", {KeyCode::Return}, "pedlar_offer_chat"},
        {"Down and Return", {KeyCode::DownArrow, KeyCode::Return}, "pedlar_offer_buy"},
        {"S walks down as the arrow does, and E takes it", {KeyCode::S, KeyCode::E}, "pedlar_offer_buy"},
        {"Up from the top wraps round to the last, and Return takes it",
         {KeyCode::UpArrow, KeyCode::Return},
         "pedlar_offer_gift"},
        {"Space, which skips a line of speech, takes no answer", {KeyCode::Space}, ""},
        {"a number takes that answer", {KeyCode::Alpha2}, "pedlar_offer_buy"},
        {"a number beyond the answers does nothing", {KeyCode::Alpha7}, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The cases that take no answer expect an empty string and would otherwise see the choice
        // of the case before. Three cases buy, which uses 15 of the 30 planks, so the price stays
        // affordable throughout.
        chosen.clear();
        AskThePedlar();
        for (const KeyCode key : each.keys) PressKey(key);
        EXPECT_EQ(chosen, each.expected);
        // A key that takes no answer leaves the chooser open, so it is closed here and the next
        // case starts with the first answer focused.
        UIMultiAnswer::ForceDisableAll();
        RunFor(0.1f);
    }
}

// The pointer resting on one answer and the keys lighting another never leave two lit: the one lit last is the only
// one, and Return takes it.
TEST_F(AnswerChooserTest, ThePointerAndTheKeysLightOneAnswerAtATimeAndReturnTakesIt) {
    Player()->GetInventory()->AddItemToInventory(New<Item>("plank", 30));
    AskThePedlar();
    // Collects every highlighted index instead of stopping at the first, so two answers lit
    // together would make the comparison fail.
    const auto lit = [] {
        List<int> shown;
        const auto& options = UIMultiAnswer::Shown().Last()->AnswerOptions();
        for (int index = 0; index < options.Count(); ++index) {
            if (options[index]->IsHighlighted()) shown.Add(index);
        }
        return shown;
    };
    MoveMouse(RectTransform::Of(Option(3)->GetSceneObject())->WorldRect().Center());
    RunFor(0.2f);
    EXPECT_EQ(lit(), List<int>{3}) << "the answer under the pointer took the light from the first";
    // The keys go on from the answer under the pointer: one step down from index 3 of four answers
    // leads to 0. Had they gone on from the answer focused at the start, index 1 would be lit.
    PressKey(KeyCode::DownArrow);
    EXPECT_EQ(lit(), List<int>{0}) << "down from the pointed answer wraps to the top, and the pointed one goes out";
    PressKey(KeyCode::Return);
    EXPECT_EQ(chosen, "pedlar_offer_chat");
}

TEST_F(AnswerChooserTest, EscapeLeavesTheQuestionUnansweredWithoutOpeningThePause) {
    AskThePedlar();
    PressKey(KeyCode::Escape);
    RunFor(UIMultiAnswer::DISAPPEAR_ANIM_TIME + 0.1f);
    EXPECT_FALSE(UIMultiAnswer::IsShowing());
    EXPECT_TRUE(chosen.empty());
    // The chooser uses the key press up, so the same Escape does not reach the pause window as
    // well.
    EXPECT_FALSE(MireUI::GetWindow<UIGamePauseWindow>()->IsShown());
}

TEST_F(AnswerChooserTest, TheKeeperStandsWhileAnsweringAndASpeakerAskingAgainReplacesHisAnswers) {
    // Here the speaker's world data is passed along with the transform. It tells the chooser who
    // is asking, so the second round replaces the first box.
    const Ref<WgoData> pedlar = MainGame::GetWorldData()->GetWgoDataByCustomTag("temple_pedlar");
    for (int round = 0; round < 2; ++round) {
        UIMultiAnswer::ShowAnswers({Answer("pedlar_offer_chat")}, target, pedlar,
                                   {Unowned, [this](std::string id) { chosen = id; }}, {});
    }
    EXPECT_EQ(UIMultiAnswer::Shown().Count(), 1) << "no second box for one speaker";
    // Control is already taken away before the fade-in has ended, and it is back after the choice
    // has been made and the fade-out has run.
    EXPECT_FALSE(MainGame::GetPlayerController()->IsControlsEnabled());
    RunFor(UIMultiAnswer::APPEAR_ANIM_TIME + 0.1f);

    PressKey(KeyCode::Return);
    EXPECT_EQ(chosen, "pedlar_offer_chat");
    RunFor(UIMultiAnswer::DISAPPEAR_ANIM_TIME + 0.1f);
    EXPECT_FALSE(UIMultiAnswer::IsShowing());
    EXPECT_TRUE(MainGame::GetPlayerController()->IsControlsEnabled());
}

}  // namespace
}  // namespace hollowmere
