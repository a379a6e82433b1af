/*
 * Drives the keeper by key presses against a crematorium in a running game: he is placed beside it
 * carrying a body, walks in, and E puts the body into the fire. From there the tests check the
 * answer and hint at each approach in a shared table, count the log lines of the ashes' rolls, and
 * compare the burning object's bubble with the wheel on the HUD. The fire only starts if the body
 * is overhead before the press, so each test adds one before walking in.
 */
#include <gmock/gmock.h>

#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/ui/hud/wheel/UIHUDWheel.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The keeper walks up to the crematorium, and on to the cargo lift's lever, with the arrow keys, as a player does.
class CrematoriumPlayTest : public YardPlayTest {
public:
    // The start offset and the keys must oppose each other along the line of travel. The keys' y
    // moves him along world z, so a start at z -1.6 goes with keys {0, 1}.
    struct Approach {
        const char* side;
        Vector3 start;  // from the object's middle
        Vector2 keys;
    };

protected:
    static Ref<WgoData> Record(std::string_view id) { return MainGame::GetWorldData()->GetWgoData(id); }

    // Puts the keeper a couple of steps off the object and holds the keys toward it until he stops against it.
    Ref<Wgo> WalkIn(std::string_view id, const Approach& approach) {
        PlacePlayer("RuinedTemple", Record(id)->Position() + approach.start, "outdoor");
        RunFor(0.5f);
        Steer(approach.keys);
        RunFor(1.5f);
        // The walk is timed, not ended on contact, so the object itself has to stop him. The keys
        // are released before returning, or he would go on walking through the caller's next
        // steps.
        Steer({0, 0});
        RunFor(0.3f);
        return ViewOf(id);
    }

    // Comparing this with the view that WalkIn returns tells whether the walk ended where E acts
    // on that object and not on a neighbour.
    Ref<Wgo> Answering() const { return player->GetPlayerInteractionComponent()->WgoUnderInteraction(); }

    void Press(KeyCode key = KeyCode::E) {
        PressKey(key);
        RunFor(0.4f);
    }

    // False for empty hands, for an empty item and for an item outside the "body" group; the null
    // test has to come first.
    static bool CarriesABody() {
        const Ref<Item> carried = MainGame::GetPlayerData()->OverheadItem();
        return carried && !carried->IsEmpty() && carried->Definition()->IsInGroup("body");
    }

    // Counts entries, not occurrences: an entry that holds the text twice adds one.
    static int LinesWith(const LogCapture& captured, std::string_view text) {
        int count = 0;
        for (const LogEntry& entry : captured.Entries()) {
            if (entry.text.find(text) != std::string::npos) ++count;
        }
        return count;
    }
};

// The corner rows start half a unit to the side but still push straight along z, so he meets the
// object off its middle. The first row must stay the plain south approach, because the other tests
// take it by index.
const CrematoriumPlayTest::Approach SIDES[] = {
    {"south", {0, 0, -1.6f}, {0, 1}},
    {"north", {0, 0, 1.6f}, {0, -1}},
    {"west", {-1.6f, 0, 0}, {1, 0}},
    {"east", {1.6f, 0, 0}, {-1, 0}},
    {"south-west corner", {-0.5f, 0, -1.6f}, {0, 1}},
    {"south-east corner", {0.5f, 0, -1.6f}, {0, 1}},
};

TEST_F(CrematoriumPlayTest, TheCrematoriumTakesACarriedBodyFromEverySide) {
    const Ref<WgoData> crematorium = Record("crematorium_1");
    for (const Approach& approach : SIDES) {
        SCOPED_TRACE(approach.side);
        MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
        const Ref<Wgo> view = WalkIn("crematorium_1", approach);
        ASSERT_TRUE(view);
        EXPECT_EQ(Answering(), view) << "the crematorium answers at "
                                     << MainGame::GetPlayerData()->Position().ToString();
        EXPECT_THAT(HintOver(view), testing::HasSubstr(Localized("hint_cremate_body")));
        Press();
        EXPECT_FALSE(CarriesABody()) << "the body goes into the fire";
        const Ref<CraftComponent> fire = crematorium->GetCraftComponent();
        EXPECT_TRUE(fire->IsStarted());
        // The next side needs an idle, empty crematorium and free hands. Removing the overhead
        // item also covers a side where the body was not taken, since a failed EXPECT lets the
        // loop go on.
        fire->Cancel();
        crematorium->GetInventory()->Clear();
        MainGame::GetPlayerData()->RemoveOverheadItem();
        RunFor(0.3f);
    }
}

// The fire's ashes are rolled when the body goes in and fixed once more when the burn ends, each roll with its line in
// the log; taking them out and pulling the lift's lever roll nothing again, and the keeper gets the ashes once.
TEST_F(CrematoriumPlayTest, TheAshesAreRolledAtTheStartAndTheEndOfTheBurnAndNotAtTheLiftsPull) {
    constexpr std::string_view ASHES_ROLLED = "Made craft output as common item [ashes]";
    // The capture must begin before the press, as the first roll is logged when the body goes in.
    // Its counts are running totals: 1 after the press, 2 after the burn, and still 2 at the end.
    LogCapture captured;
    MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
    ASSERT_TRUE(WalkIn("crematorium_1", SIDES[0]));
    Press();
    const Ref<CraftComponent> fire = Record("crematorium_1")->GetCraftComponent();
    ASSERT_TRUE(fire->IsStarted());
    EXPECT_EQ(LinesWith(captured, ASHES_ROLLED), 1) << "the body goes in";
    RunUntil([&] { return fire->Status() == CraftComponentStatus::ReadyToFinishAutoCraft; }, 120);
    EXPECT_EQ(LinesWith(captured, ASHES_ROLLED), 2) << "the burn ends";
    SetDrawing(Drawing::On);
    Screenshot("crematorium_ashes_ready");
    Press(KeyCode::F);
    RunFor(1);
    Screenshot("crematorium_ashes_taken");
    SetDrawing(Drawing::Skipped);
    const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
    EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("ashes"), 1);

    // The same south offset serves the lever, as it is relative to whichever object is named. The
    // lever is pulled twice, so a roll on either pull would show as a third line.
    WalkIn("lift_lever", SIDES[0]);
    Press();
    RunFor(2);
    Press();
    RunFor(2);
    EXPECT_EQ(LinesWith(captured, ASHES_ROLLED), 2) << captured.ToString();
    EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("ashes"), 1);
}

// The keeper stands so that the burning crematorium is near the top right corner of the view, where the day wheel
// is: its bubble, bar and all, keeps clear of the wheel.
TEST_F(CrematoriumPlayTest, TheBurningCrematoriumsBubbleKeepsClearOfTheDayWheel) {
    MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
    ASSERT_TRUE(WalkIn("crematorium_1", SIDES[0]));
    Press();
    ASSERT_TRUE(Record("crematorium_1")->GetCraftComponent()->IsStarted());
    const Ref<UIHUDWheel> wheel = MireUI::Get<HUD>()->Wheel();
    // Measured once and used for all three places, which relies on the wheel keeping its place on
    // the screen while the keeper moves.
    const Rect clock = RectTransform::Of(wheel->GetSceneObject())->WorldRect();
    const Vector3 crematorium = Record("crematorium_1")->Position();
    SetDrawing(Drawing::On);
    int shot = 0;
    for (Vector3 keeper : {Vector3(-5.6f, 0, -2.2f), Vector3(-6.0f, 0, -1.6f), Vector3(-5.0f, 0, -2.6f)}) {
        SCOPED_TRACE(keeper.ToString());
        PlacePlayer("RuinedTemple", crematorium + keeper, "outdoor");
        RunFor(0.5f);
        Screenshot("crematorium_burning_by_the_day_wheel_" + std::to_string(shot++));
        Ref<UIObjectBubble> bubble;
        ASSERT_TRUE(
            UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(Record("crematorium_1")->UniqueId(), bubble));
        int shown = 0;
        for (const Weak<MireWidgetBase>& weak : bubble->displayedWidgets) {
            // The bubble's widgets are held weakly, so an entry may be gone by now; hidden ones
            // cannot cover the wheel and are not counted.
            const Ref<MireWidgetBase> widget = weak;
            if (!widget || !widget->GetSceneObject()->IsActiveInHierarchy()) continue;
            ++shown;
            // Each nested rectangle is tested, because a child may reach beyond the rectangle of
            // its parent.
            for (const Ref<RectTransform>& part : widget->GetComponentsInChildren<RectTransform>()) {
                const Rect drawn = part->WorldRect();
                EXPECT_FALSE(drawn.Overlaps(clock))
                    << part->GetSceneObject()->Name() << " of " << TypeOf(*widget).Name() << " at " << drawn.ToString()
                    << " and the wheel at " << clock.ToString();
            }
        }
        // With no visible widget the loop above would check nothing and pass, so at least one is
        // required.
        EXPECT_GT(shown, 0) << "the crematorium shows its burn";
    }
    SetDrawing(Drawing::Skipped);
}

}  // namespace
}  // namespace hollowmere
