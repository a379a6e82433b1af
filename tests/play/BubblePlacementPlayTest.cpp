#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math/Bounds.h"
#include "engine/input/KeyCode.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerView.h"
#include "game/progression/PhraseData.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/KeeperOnScreen.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/UISpeechBubble.h"
#include "game/ui/hud/UITutorialArrow.h"
#include "game/ui/hud/WorldZoneWidget.h"
#include "game/ui/hud/bars/UIEnergySanityBar.h"
#include "game/ui/hud/bubbles/UIInteractionHintWidget.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/ui/hud/bubbles/UIQualityTooltipWidget.h"
#include "game/ui/hud/notifications/UIBaseNotification.h"
#include "game/ui/hud/wheel/UIHUDWheel.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/Localized.h"
#include "support/game/PlayLanguage.h"
#include "support/game/StationSigns.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// Where the bubbles over the world's things hang: clear of the HUD and of the keeper himself.
class BubblePlacementPlayTest : public YardPlayTest {
protected:
    static constexpr int SIZES[][2] = {{800, 600}, {1280, 720}, {1920, 1080}};

    static Vector3 OnScreen(Vector3 worldPoint) { return CameraSystem::WorldToScreenPoint(worldPoint); }

    // A side to walk at a thing from: where the keeper starts, from the thing, and the key that takes him to it.
    struct WayIn {
        const char* side;
        Vector3 start;
        KeyCode towards;
    };
    static constexpr WayIn WAYS_IN[] = {{"north", {0, 0, 2.5f}, KeyCode::S},
                                        {"south", {0, 0, -2.5f}, KeyCode::W},
                                        {"east", {2.5f, 0, 0}, KeyCode::A},
                                        {"west", {-2.5f, 0, 0}, KeyCode::D}};

    // From the side of the thing given, the keeper walks towards it with the keys until it is in his reach.
    Ref<Wgo> WalkIntoReach(std::string_view id, float fromNorthOrSouth) {
        return WalkIntoReach(id, Vector3(0, 0, fromNorthOrSouth), fromNorthOrSouth > 0 ? KeyCode::S : KeyCode::W);
    }

    Ref<Wgo> WalkIntoReach(std::string_view id, Vector3 start, KeyCode towards) {
        const Ref<WgoData> record = MainGame::GetWorldData()->GetWgoData(id);
        if (!record) return nullptr;
        player->SetPosition(record->Position() + start, true, true);
        RunFor(1);
        const Ref<Wgo> thing = ViewOf(id);
        if (!thing) return nullptr;
        HoldKey(towards);
        RunUntil([&] { return player->GetPlayerInteractionComponent()->WgoUnderInteraction() == thing; }, 2);
        ReleaseKey(towards);
        RunFor(0.5f);
        return thing;
    }

    static Ref<UIObjectBubble> BubbleOf(const Ref<Wgo>& thing) {
        Ref<UIObjectBubble> bubble;
        UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(thing->Data()->UniqueId(), bubble);
        return bubble;
    }

    // Steps the keeper aside so far that the thing's label would hang in the middle of that part of the screen.
    void StandSoThatTheLabelWouldHangIn(const Ref<Wgo>& thing, const Rect& area) {
        const Vector3 label = OnScreen(thing->BubbleDrawablePosition());
        const Vector3 keeper = OnScreen(player->GetTransform()->Position());
        const Vector3 stepAside = OnScreen(player->GetTransform()->Position() + Vector3(1, 0, 1)) - keeper;
        const Vector2 toTheArea = area.Center() - label.XY();
        player->SetPosition(
            player->GetTransform()->Position() - Vector3(toTheArea.x / stepAside.x, 0, toTheArea.y / stepAside.y), true,
            true);
        RunFor(0.5f);
    }

    // Every part the thing's bubble shows lies clear of each of those parts of the HUD; answers how many it shows.
    static int ExpectTheBubbleClearOf(const Ref<Wgo>& thing, const std::vector<Rect>& hudParts) {
        const Ref<UIObjectBubble> bubble = BubbleOf(thing);
        if (!bubble) {
            ADD_FAILURE() << "no bubble over " << thing->Data()->id;
            return 0;
        }
        int shown = 0;
        for (const Ref<RectTransform>& part : bubble->GetComponentsInChildren<RectTransform>()) {
            if (part == RectTransform::Of(bubble->GetSceneObject())) continue;
            ++shown;
            for (const Rect& hudPart : hudParts) {
                EXPECT_FALSE(part->WorldRect().Overlaps(hudPart))
                    << part->GetSceneObject()->Path() << " at " << part->WorldRect().ToString() << " over the HUD at "
                    << hudPart.ToString();
            }
        }
        return shown;
    }
};

// Standing behind the bed or the resurrection table, the keeper would be hidden by the hint over it up to his
// boots; the hint goes over his head instead. From the front it stays where it hangs over the thing.
TEST_F(BubblePlacementPlayTest, TheHintOfWhatTheKeeperStandsBehindHangsOverHisHead) {
    for (const auto& size : SIZES) {
        ApplyScreenSize(size[0], size[1]);
        for (const char* id : {"bed", "resurrection_table_1"}) {
            for (const float side : {1.5f, -1.5f}) {
                const bool behind = side > 0;
                SCOPED_TRACE(Format("{0} {1} at {2}x{3}", behind ? "behind" : "before", id, size[0], size[1]));
                const Ref<Wgo> thing = WalkIntoReach(id, side);
                ASSERT_TRUE(thing);
                Screenshot(Format("hint-{0}-{1}-{2}x{3}", behind ? "behind" : "before", id, size[0], size[1]));
                const Ref<UIObjectBubble> bubble = BubbleOf(thing);
                ASSERT_TRUE(bubble);
                const Ref<UIInteractionHintWidget> hint = bubble->GetComponentInChildren<UIInteractionHintWidget>();
                ASSERT_TRUE(hint && hint->GetSceneObject()->IsActiveInHierarchy());
                const Rect shown = RectTransform::Of(hint->GetSceneObject())->WorldRect();
                if (behind) {
                    const Vector3 head = OnScreen(player->View()->BubbleDrawablePosition());
                    EXPECT_GE(shown.YMin(), head.y - 1) << "the hint at " << shown.ToString();
                    EXPECT_LT(std::abs(shown.Center().x - head.x), shown.width / 2) << "and right over him";
                } else {
                    EXPECT_NEAR(bubble->GetTransform()->Position().y, OnScreen(thing->BubbleDrawablePosition()).y, 1);
                }
            }
        }
    }
}

// The small counters over the yard's furnace and treadwheel, walked up to by the keys: under the pointer each says
// whose it is and what it counts.
TEST_F(BubblePlacementPlayTest, UnderThePointerAStationsCounterSaysWhatItCounts) {
    struct Counter {
        const char* station;
        const char* meaning;
    };
    for (const Counter& counter :
         {Counter{"furnace", "counter_fuel"}, Counter{"conveyor_power_source", "counter_power"}}) {
        SCOPED_TRACE(counter.station);
        const Ref<Wgo> station = WalkIntoReach(counter.station, -1.5f);
        ASSERT_TRUE(station);
        const Ref<UIObjectBubble> bubble = BubbleOf(station);
        ASSERT_TRUE(bubble);
        const Ref<UIQualityTooltipWidget> shown = bubble->GetComponentInChildren<UIQualityTooltipWidget>();
        ASSERT_TRUE(shown && shown->GetSceneObject()->IsActiveInHierarchy()) << "the station shows its counter";
        const Ref<TextLabel> value = shown->GetTransform()->Find("Label")->GetComponent<TextLabel>();
        const std::string words = MireLocBase::L(counter.meaning, std::stoi(value->Text()));
        MoveMouse(CenterOnScreen(shown));
        RunFor(1);
        Screenshot(Format("counter-under-the-pointer-{0}", counter.station));
        EXPECT_TRUE(ShowsIn(UITooltip::Instance(), words)) << "in the tooltip: " << words;
        EXPECT_TRUE(ShowsIn(UITooltip::Instance(), Localized(counter.station))) << "with the station's name";
        MoveMouse({0, 0});
        RunFor(0.3f);
    }
}

// What the HUD draws at the top left: the energy and sanity bars and the happiness counter under them.
Rect BarsOnScreen() {
    const Ref<HUD> hud = MireUI::Get<HUD>();
    const Rect bars = RectTransform::Of(hud->EnergySanityBar()->GetSceneObject())->WorldRect();
    return bars.Union(RectTransform::Of(hud->HappinessLabel()->GetSceneObject())->WorldRect());
}

// The keeper stands so that the furnace is in the top left corner of the view, its label where the bars are: the
// label slides out from under them, as a bubble by the day wheel does.
TEST_F(BubblePlacementPlayTest, AThingsLabelInTheTopLeftCornerKeepsClearOfTheBars) {
    for (const auto& size : SIZES) {
        ApplyScreenSize(size[0], size[1]);
        SCOPED_TRACE(Format("{0}x{1}", size[0], size[1]));
        const Ref<Wgo> furnace = WalkIntoReach("furnace", -1.5f);
        ASSERT_TRUE(furnace);
        const Rect bars = BarsOnScreen();
        StandSoThatTheLabelWouldHangIn(furnace, bars);
        Screenshot(Format("furnace-label-by-the-bars-{0}x{1}", size[0], size[1]));
        const Vector3 hangsAt = OnScreen(furnace->BubbleDrawablePosition());
        ASSERT_TRUE(bars.Contains(hangsAt.XY())) << "the label would hang at " << hangsAt.ToString();
        EXPECT_GT(ExpectTheBubbleClearOf(furnace, {bars}), 0) << "the furnace shows its fuel";
    }
}

// Whether any picture the thing draws lies on the screen.
bool IsDrawnOnScreen(const Ref<Wgo>& thing, const Rect& screen) {
    for (const Ref<SpriteRenderer>& look : thing->GetComponentsInChildren<SpriteRenderer>()) {
        if (!look->IsActiveAndEnabled() || !look->sprite) continue;
        const Bounds bounds = look->GetBounds();
        const Vector3 low = CameraSystem::WorldToScreenPoint(bounds.Min());
        const Vector3 high = CameraSystem::WorldToScreenPoint(bounds.Max());
        const Rect drawn = Rect::FromMinMax(Vector2(std::min(low.x, high.x), std::min(low.y, high.y)),
                                            Vector2(std::max(low.x, high.x), std::max(low.y, high.y)));
        if (drawn.Overlaps(screen)) return true;
    }
    return false;
}

// The keeper walks north from the furnace until it has left the view at the bottom: its fuel label shows only while
// some of the furnace is in sight, and never stays at the screen's foot over nothing.
TEST_F(BubblePlacementPlayTest, AThingsLabelLeavesTheBottomOfTheScreenWithTheThing) {
    ApplyScreenSize(1280, 720);
    const Ref<Wgo> furnace = WalkIntoReach("furnace", -1.5f);
    ASSERT_TRUE(furnace);
    const Bounds bounds = MireUI::GetScreenBounds();
    const Rect screen = Rect::FromMinMax(bounds.Min().XY(), bounds.Max().XY());
    const Vector3 start = player->GetTransform()->Position();
    int stepsWithTheLabelInSight = 0;
    for (float north = 0; north < 12; north += 0.1f) {
        player->SetPosition(start + Vector3(0, 0, north), true, true);
        Step(2);
        const Ref<UIObjectBubble> bubble = BubbleOf(furnace);
        if (!bubble || !bubble->GetSceneObject()->IsActiveInHierarchy()) continue;
        const bool labelInSight = bubble->GetComponentsInChildren<TextLabel>().Any([&](const Ref<TextLabel>& label) {
            return RectTransform::Of(label->GetSceneObject())->WorldRect().Overlaps(screen);
        });
        if (!labelInSight) continue;
        ++stepsWithTheLabelInSight;
        if (IsDrawnOnScreen(furnace, screen)) continue;
        Screenshot("furnace-label-over-nothing");
        FAIL() << "the furnace's label is in sight at "
               << RectTransform::Of(bubble->GetSceneObject())->WorldRect().ToString()
               << " with the furnace out of sight, " << north << " north of it";
    }
    EXPECT_GT(stepsWithTheLabelInSight, 0) << "the furnace shows its fuel";
}

// The keeper walks at the furnace by the keys from each side, at each size of window: its fuel label hangs over the
// chimney, which from the north is where his legs are, so there it goes up over his head. In no frame does it cover
// him.
TEST_F(BubblePlacementPlayTest, AThingsLabelNeverCoversTheKeeperWalkingAtItFromAnySide) {
    const Ref<WgoData> record = MainGame::GetWorldData()->GetWgoData("furnace");
    ASSERT_TRUE(record);
    for (const auto& size : SIZES) {
        ApplyScreenSize(size[0], size[1]);
        for (const WayIn& way : WAYS_IN) {
            SCOPED_TRACE(Format("from the {0} at {1}x{2}", way.side, size[0], size[1]));
            player->SetPosition(record->Position() + way.start, true, true);
            RunFor(1);
            const Ref<Wgo> furnace = ViewOf("furnace");
            ASSERT_TRUE(furnace);
            int framesWithTheLabel = 0;
            HoldKey(way.towards);
            for (int frame = 0; frame < 90; frame += 2) {
                Step(2);
                const Ref<UIObjectBubble> bubble = BubbleOf(furnace);
                const std::optional<Rect> keeper = KeeperOnScreen::Figure();
                if (!bubble || !bubble->GetSceneObject()->IsActiveInHierarchy() || !keeper) continue;
                ++framesWithTheLabel;
                for (const Ref<TextLabel>& label : bubble->GetComponentsInChildren<TextLabel>()) {
                    const Rect shown = RectTransform::Of(label->GetSceneObject())->WorldRect();
                    if (!shown.Overlaps(*keeper)) continue;
                    ReleaseKey(way.towards);
                    Screenshot(Format("furnace-label-over-the-keeper-{0}-{1}x{2}", way.side, size[0], size[1]));
                    FAIL() << "the label at " << shown.ToString() << " covers the keeper at " << keeper->ToString();
                }
            }
            ReleaseKey(way.towards);
            EXPECT_GT(framesWithTheLabel, 0) << "the furnace shows its fuel";
        }
    }
}

// The first body's arrow leads to the morgue's table, held at the edge of a region around the keeper; he walks up to
// the yard's stations by the keys from either side, at each size of window, and the arrow never lies over the hint
// of the station, whose end it used to cover.
TEST_F(BubblePlacementPlayTest, TheTutorialArrowKeepsOffTheHintsOfTheStationsTheKeeperStandsAt) {
    const Ref<UITutorialArrow> arrow = UITutorialArrow::Instance();
    arrow->Attach(MainGame::GetWorldData()->GetWgoData("autopsy_table_1"));
    for (const auto& size : SIZES) {
        ApplyScreenSize(size[0], size[1]);
        for (const char* id : {"conveyor_storage_chest", "pr_machine_1", "furnace"}) {
            for (const WayIn& way : WAYS_IN) {
                SCOPED_TRACE(Format("{0} from the {1} at {2}x{3}", id, way.side, size[0], size[1]));
                const Ref<Wgo> station = WalkIntoReach(id, way.start, way.towards);
                ASSERT_TRUE(station);
                Step(2);
                const Rect shownArrow = RectTransform::Of(arrow->GetSceneObject())->WorldRect();
                for (const Rect& bubble : UIObjectBubbleManager::Instance()->ShownAreas()) {
                    EXPECT_FALSE(shownArrow.Overlaps(bubble))
                        << "the arrow at " << shownArrow.ToString() << " lies over a label at " << bubble.ToString();
                }
            }
        }
    }
    Screenshot("tutorial-arrow-beside-a-hint");
}

// The notices shown under the day wheel, one by one.
std::vector<Rect> NoticesOnScreen() {
    std::vector<Rect> notices;
    for (const Ref<UIBaseNotification>& notice : UINotificator::Instance()->DisplayingItems()) {
        if (notice->GetSceneObject()->IsActiveInHierarchy()) notices.push_back(notice->GetRectTransform()->WorldRect());
    }
    return notices;
}

// Logs picked up and the way out told, the keeper stands so that the furnace's label would hang over those notices
// under the day wheel: it slides out from under them as it does from under the wheel, and every notice stays readable.
TEST_F(BubblePlacementPlayTest, AThingsLabelUnderTheDayWheelKeepsClearOfTheNotices) {
    for (const auto& size : SIZES) {
        ApplyScreenSize(size[0], size[1]);
        SCOPED_TRACE(Format("{0}x{1}", size[0], size[1]));
        const Ref<Wgo> furnace = WalkIntoReach("furnace", -1.5f);
        ASSERT_TRUE(furnace);
        UINotificator::Instance()->HandleAddItems({New<Item>("wood", 3)});
        UINotificator::Instance()->ShowSimpleTextNotification("opening_way_out");
        RunFor(0.5f);
        const std::vector<Rect> notices = NoticesOnScreen();
        ASSERT_GE(notices.size(), 2u);
        Rect column = notices.front();
        for (const Rect& notice : notices) column = column.Union(notice);
        StandSoThatTheLabelWouldHangIn(furnace, column);
        Screenshot(Format("furnace-label-by-the-notices-{0}x{1}", size[0], size[1]));
        const Vector3 hangsAt = OnScreen(furnace->BubbleDrawablePosition());
        ASSERT_TRUE(column.Contains(hangsAt.XY())) << "the label would hang at " << hangsAt.ToString();
        EXPECT_GT(ExpectTheBubbleClearOf(furnace, NoticesOnScreen()), 0) << "the furnace shows its fuel";
        RunUntil([] { return NoticesOnScreen().empty(); }, 20);
    }
}

// The one line a speaker says on screen, or none.
Ref<UISpeechBubble> LineOnScreen() {
    const auto& lines = UISpeechBubble::ActiveBubbles();
    return lines.Count() == 1 ? Ref<UISpeechBubble>(lines.Values().First()) : nullptr;
}

// Come from the north, the keeper stands over the pedlar, where the question hung from the pedlar's head was drawn
// across him; from either side, in German, the keeper stays in sight for as long as the question is read. From the
// south the keeper stands clear of where the question hangs; from the north it steps aside by the shortest way,
// less than half its width, rather than past his far side.
TEST_F(BubblePlacementPlayTest, ThePedlarsQuestionLeavesTheKeeperInSightFromEitherSide) {
    PlayIn(PlayLanguage::German);
    for (const auto& size : SIZES) {
        ApplyScreenSize(size[0], size[1]);
        std::map<std::string, float> lineFromHead;
        float lineWidth = 0;
        for (const float side : {1.2f, -1.2f}) {
            const char* from = side > 0 ? "north" : "south";
            SCOPED_TRACE(Format("from the {0} at {1}x{2}", from, size[0], size[1]));
            const Ref<Wgo> pedlar = WalkIntoReach("pedlar", side);
            ASSERT_TRUE(pedlar);
            PressKey(KeyCode::E);
            RunUntil([] { return LineOnScreen() != nullptr; }, 3);
            const Ref<UISpeechBubble> question = LineOnScreen();
            ASSERT_TRUE(question);
            for (int frame = 0; frame < 90; ++frame) {
                Step();
                const Vector3 feet = OnScreen(player->GetTransform()->Position());
                const Vector3 head = OnScreen(player->View()->BubbleDrawablePosition());
                const float height = head.y - feet.y;
                const Rect keeper(feet.x - height / 4, feet.y, height / 2, height);
                const Rect line = question->RootTransform()->WorldRect();
                ASSERT_FALSE(line.Overlaps(keeper)) << "frame " << frame << ": the line at " << line.ToString()
                                                    << " over the keeper at " << keeper.ToString();
            }
            lineWidth = question->RootTransform()->WorldRect().width;
            lineFromHead[from] =
                question->RootTransform()->WorldRect().x - OnScreen(pedlar->BubbleDrawablePosition()).x;
            Screenshot(Format("pedlar-question-from-the-{0}-{1}x{2}", from, size[0], size[1]));
            ClickAt({20, 20});
            ClickAt({20, 20});
            RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 3);
            PressKey(KeyCode::Escape);
            RunUntil([] { return !UIMultiAnswer::IsShowing() && LineOnScreen() == nullptr; }, 10);
        }
        EXPECT_LT(std::abs(lineFromHead["north"] - lineFromHead["south"]), lineWidth / 2)
            << Format("at {0}x{1} the question stepped past the keeper's far side", size[0], size[1]);
    }
}

// Walked at by the keys from each side, in either language, at the smallest screen as at the usual one, the pedlar
// asks his question and offers the keeper his answers: the list stands clear of the keeper who reads it and of the
// pedlar whose face and name he reads while he chooses.
TEST_F(BubblePlacementPlayTest, ThePedlarsAnswersLeaveTheKeeperInSightFromEverySide) {
    for (const PlayLanguage language : {PlayLanguage::English, PlayLanguage::German}) {
        PlayIn(language);
        for (const auto& size : {SIZES[0], SIZES[1]}) {
            ApplyScreenSize(size[0], size[1]);
            for (const WayIn& way : WAYS_IN) {
                SCOPED_TRACE(
                    Format("{0}, from the {1} at {2}x{3}", LanguageIdOf(language), way.side, size[0], size[1]));
                const Ref<Wgo> pedlar = WalkIntoReach("pedlar", way.start, way.towards);
                ASSERT_TRUE(pedlar);
                PressKey(KeyCode::E);
                RunUntil([] { return LineOnScreen() != nullptr; }, 3);
                ClickAt({20, 20});
                ClickAt({20, 20});
                RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); },
                         3);
                ASSERT_TRUE(UIMultiAnswer::IsShowing());
                RunFor(0.5f);
                const Rect answers = UIMultiAnswer::Shown().First()->GetRectTransform()->WorldRect();
                const std::pair<const char*, std::optional<Rect>> figures[] = {
                    {"the keeper", KeeperOnScreen::Figure()},
                    {"the pedlar", SpeakerOnScreen::Figure(pedlar->Data())},
                };
                for (const auto& [who, figure] : figures) {
                    ASSERT_TRUE(figure) << who << " is not on the screen";
                    EXPECT_FALSE(answers.Overlaps(*figure))
                        << "the answers at " << answers.ToString() << " over " << who << " at " << figure->ToString();
                }
                Screenshot(Format("pedlar-answers-{0}-from-the-{1}-{2}x{3}", LanguageIdOf(language), way.side, size[0],
                                  size[1]));
                PressKey(KeyCode::Escape);
                RunUntil([] { return !UIMultiAnswer::IsShowing() && LineOnScreen() == nullptr; }, 10);
            }
        }
    }
}

// The name of the place under the day wheel, "Tempelhof" in the temple yard.
Rect PlaceNameOnScreen() {
    const Ref<WorldZoneWidget> place = GUIElements::Instance()->GetWorldZoneWidget();
    return RectTransform::Of(place->GetTransform()->Find("Banner")->GetSceneObject())->WorldRect();
}

// A line said by someone in the top right corner of the view, or just past the right edge of the screen, hangs clear
// of the day wheel and of the name of the place under it, and is read whole rather than cut by the edge.
TEST_F(BubblePlacementPlayTest, ALineSaidUnderTheDayWheelKeepsClearOfThePlaceName) {
    for (const auto& size : SIZES) {
        ApplyScreenSize(size[0], size[1]);
        const Ref<Wgo> pedlar = WalkIntoReach("pedlar", -1.5f);
        ASSERT_TRUE(pedlar);
        const Rect placeName = PlaceNameOnScreen();
        const Rect wheel = RectTransform::Of(MireUI::Get<HUD>()->Wheel()->GetSceneObject())->WorldRect();
        Rect pastTheEdge = placeName;
        pastTheEdge.x = static_cast<float>(size[0]) + placeName.width;
        for (const Rect& saidAt : {placeName, pastTheEdge}) {
            SCOPED_TRACE(Format("said at {0}, {1}x{2}", saidAt.ToString(), size[0], size[1]));
            StandSoThatTheLabelWouldHangIn(pedlar, saidAt);
            const Vector3 face = OnScreen(pedlar->BubbleDrawablePosition());
            ASSERT_TRUE(saidAt.Contains(face.XY())) << "his head at " << face.ToString();
            Bubble::Talk({.npcWgoData = pedlar->Data(), .text = "pedlar_offer_question"});
            Step(10);
            const Ref<UISpeechBubble> line = LineOnScreen();
            ASSERT_TRUE(line);
            const Rect shown = line->RootTransform()->WorldRect();
            EXPECT_FALSE(shown.Overlaps(PlaceNameOnScreen())) << shown.ToString() << " over " << placeName.ToString();
            EXPECT_FALSE(shown.Overlaps(wheel)) << shown.ToString() << " over " << wheel.ToString();
            EXPECT_LE(shown.XMax(), static_cast<float>(size[0])) << shown.ToString() << " cut by the right edge";
            Screenshot(Format("pedlar-line-{0}-the-place-name-{1}x{2}", saidAt.x > placeName.x ? "past" : "on", size[0],
                              size[1]));
            UISpeechBubble::ForceRemoveAll();
        }
    }
}

}  // namespace
}  // namespace hollowmere
