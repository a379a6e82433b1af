#include <gmock/gmock.h>

#include <functional>

#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/notifications/UITextNotifications.h"
#include "game/ui/windows/inventory/UIChestWindow.h"
#include "support/game/Localized.h"
#include "support/game/PlayLanguage.h"
#include "support/game/WalkUpPlayTest.h"

namespace hollowmere {
namespace {

// The keys that walk the keeper into a side of a thing, and the side's name.
struct Side {
    const char* name;
    Vector2 keys;
};
constexpr Side SIDES[] = {
    {"from the north", {0, -1}},
    {"from the south", {0, 1}},
    {"from the west", {1, 0}},
    {"from the east", {-1, 0}},
};

// A log carried to the yard's stores that take logs, walked in by the keys: the store takes it, says so in its hint
// and in a notice, and shows it lying there.
class StoredLogsPlayTest : public WalkUpPlayTest {
protected:
    Ref<Wgo> Store(std::string_view wgoId) {
        for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple")->wgoDataList)
            if (record->id == wgoId) return StreamIn("RuinedTemple", record);
        return nullptr;
    }

    // Where he starts: a good step out from that side, or nearer where a neighbour stands close to it, as the ruined
    // shed's wall does to the woodpile's north side.
    Vector3 StartFor(const Ref<Wgo>& view, const Side& side) const {
        constexpr float FARTHEST_OUT = 1.2f;
        constexpr float NEAREST_OUT = 0.4f;
        const Footprint outline = OutlineOf(view);
        const Vector2 half{(outline.east - outline.west) / 2, (outline.north - outline.south) / 2};
        const float height = view->Data()->Position().y;
        Vector3 start;
        for (float out = FARTHEST_OUT; out >= NEAREST_OUT; out -= 0.1f) {
            const Vector2 at = outline.Middle() - Vector2{side.keys.x * (half.x + out), side.keys.y * (half.y + out)};
            start = {at.x, height, at.y};
            if (HasRoomAt(start)) break;
        }
        return start;
    }

    // Puts him out from that side, holds the keys until he stands still against it, and lets go; `onTheWay` looks at
    // each step he takes.
    void WalkInto(const Ref<Wgo>& view, const Side& side, const std::function<void()>& onTheWay = {}) {
        constexpr int MOST_FRAMES = 180;
        PlacePlayer("RuinedTemple", StartFor(view, side), "outdoor");
        Step(6);
        WaitForControl();
        Steer(side.keys);
        Vector3 last = KeeperAt();
        for (int frame = 0, still = 0; frame < MOST_FRAMES && still < 8; ++frame) {
            Step();
            if (onTheWay) onTheWay();
            still = Vector3::Distance(KeeperAt(), last) < 0.002f ? still + 1 : 0;
            last = KeeperAt();
        }
        Steer({0, 0});
        RunFor(0.25f);
    }

    static int LogsIn(const Ref<Wgo>& view) {
        return view->Data()->GetInventory()->Data()->GetTotalCountInInventory("wood");
    }

    // The newest notice of that kind on screen.
    static std::string Told(std::string_view noticeKey) {
        std::string newest;
        for (const Ref<UIBaseNotification>& shown : UINotificator::Instance()->DisplayingItems()) {
            const Ref<UISimpleTextWithIconNotification> told = As<UISimpleTextWithIconNotification>(shown);
            if (told && told->LocalizationKey() == noticeKey) newest = told->Text();
        }
        return newest;
    }

    // Carries a log in from that side and presses the key; what went wrong, or nothing.
    std::string StackFrom(const Ref<Wgo>& view, const Side& side) {
        Carry("wood");
        WalkInto(view, side);
        if (!AnswersTheKeeper(view)) return Format("no hint of its own, [{}] in reach", TargetId());
        const std::string hint = HintOver(view);
        const int before = LogsIn(view);
        PressKey(KeyCode::E);
        RunFor(0.3f);
        std::string failure;
        if (hint.find(Localized("hint_stack_log")) == std::string::npos) failure += Format("its hint is [{}]; ", hint);
        if (MainGame::GetPlayerData()->HasOverheadItem()) failure += "E leaves the log in his arms; ";
        if (LogsIn(view) != before + 1) failure += Format("it holds {} logs, not {}; ", LogsIn(view), before + 1);
        if (Told("notice_stacked").empty()) failure += "no notice of how full it is";
        return failure;
    }
};

TEST_F(StoredLogsPlayTest, TheSawmillsLogRackTakesACarriedLogFromEverySideAndOpensOnlyToEmptyHands) {
    const Ref<Wgo> rack = Store("sawmill_wood_container");
    ASSERT_TRUE(rack);
    EXPECT_FALSE(ShowsPicture(rack, "sawmill_wood_container_log_1")) << "a new game's rack is empty";
    int stacked = 0;
    for (const Side& side : SIDES) {
        SCOPED_TRACE(side.name);
        const std::string failure = StackFrom(rack, side);
        EXPECT_EQ(failure, "") << side.name;
        if (failure.empty()) ++stacked;
    }
    EXPECT_EQ(stacked, 4);
    EXPECT_TRUE(ShowsPicture(rack, "sawmill_wood_container_log_4"));
    EXPECT_FALSE(ShowsPicture(rack, "sawmill_wood_container_log_5"));
    EXPECT_EQ(Told("notice_stacked"), MireLocBase::L("notice_stacked", Localized("sawmill_wood_container"), stacked,
                                                     rack->Data()->GetInventory()->Data()->InventorySize()));

    // Where he stands, his hands now free, the hint is the rack's own, and so when he walks in again.
    EXPECT_THAT(HintOver(rack), testing::HasSubstr(Localized("hint_open")));
    EmptyTheKeepersHands();
    WalkInto(rack, SIDES[0]);
    EXPECT_THAT(HintOver(rack), testing::HasSubstr(Localized("hint_open")));
    PressKey(KeyCode::E);
    RunFor(0.3f);
    EXPECT_TRUE(MireUI::GetWindow<UIChestWindow>()->IsShown());
}

// A body or a zombie is no log: a chest leaves it to the tables and graves, and opens as for free hands.
TEST_F(StoredLogsPlayTest, TheLogRackTakesNoBodyNorZombie) {
    const Ref<Wgo> rack = Store("sawmill_wood_container");
    ASSERT_TRUE(rack);
    for (const char* carried : {"body", "zombie"}) {
        SCOPED_TRACE(carried);
        Carry(carried);
        WalkInto(rack, SIDES[0]);
        EXPECT_THAT(HintOver(rack), testing::HasSubstr(Localized("hint_open")));
        EXPECT_EQ(rack->Data()->GetInventory()->Data()->TotalItemsCount(), 0);
    }
}

TEST_F(StoredLogsPlayTest, EachLogStackedOnTheBeltsPalletShowsOnItUntilTheBeltTakesIt) {
    const Ref<Wgo> pallet = Store("conveyor_pallet");
    ASSERT_TRUE(pallet);
    ASSERT_EQ(LogsIn(pallet), 0);
    EXPECT_FALSE(ShowsPicture(pallet, "conveyor_pallet_log_1"));
    const char* const logs[] = {"conveyor_pallet_log_1", "conveyor_pallet_log_2", "conveyor_pallet_log_3"};
    for (int stacked = 0; stacked < 3; ++stacked) {
        SCOPED_TRACE(stacked + 1);
        EXPECT_EQ(StackFrom(pallet, SIDES[0]), "");
        for (int shown = 0; shown < 3; ++shown)
            EXPECT_EQ(ShowsPicture(pallet, logs[shown]), shown <= stacked) << logs[shown];
    }
    Screenshot("belt-pallet-three-logs");

    pallet->Data()->GetInventory()->RemoveItemById("wood", 2);
    Step(2);
    EXPECT_TRUE(ShowsPicture(pallet, logs[0]));
    EXPECT_FALSE(ShowsPicture(pallet, logs[1]));
}

// The woodpile looks as full as it is: bare in a new game, a log more for each one stacked from any side, and a log
// less once a station has taken one from it.
TEST_F(StoredLogsPlayTest, EachLogStackedOnTheWoodpileShowsOnItAndGoesWhenTaken) {
    const Ref<Wgo> pile = Store("woodpile");
    ASSERT_TRUE(pile);
    ASSERT_EQ(LogsIn(pile), 0);
    const auto logsShown = [&] {
        int shown = 0;
        for (int log = 1; log <= 8; ++log) shown += ShowsPicture(pile, Format("woodpile_log_{0}", log));
        return shown;
    };
    EXPECT_EQ(logsShown(), 0) << "a new game's woodpile is bare";
    for (const Side& side : SIDES) {
        SCOPED_TRACE(side.name);
        EXPECT_EQ(StackFrom(pile, side), "");
        EXPECT_EQ(logsShown(), LogsIn(pile));
    }
    EXPECT_TRUE(ShowsPicture(pile, "woodpile_log_4")) << "the bottom row is laid first";
    EXPECT_FALSE(ShowsPicture(pile, "woodpile_log_5"));
    Screenshot("woodpile-four-logs");

    pile->Data()->GetInventory()->RemoveItemById("wood", 1);
    Step(2);
    EXPECT_EQ(logsShown(), 3);
    EXPECT_FALSE(ShowsPicture(pile, "woodpile_log_4"));
}

// Walked up to with empty hands, the belt's pallet says what it waits for, until it holds all the logs it can.
TEST_F(StoredLogsPlayTest, TheEmptyBeltPalletSaysItWaitsForLogsUntilItIsFull) {
    const Ref<Wgo> pallet = Store("conveyor_pallet");
    ASSERT_TRUE(pallet);
    ASSERT_EQ(LogsIn(pallet), 0);
    // The belt's pieces stand at its west and east.
    for (const Side& side : {SIDES[0], SIDES[1]}) {
        SCOPED_TRACE(side.name);
        WalkInto(pallet, side);
        EXPECT_THAT(HintOver(pallet), testing::HasSubstr(Localized("hint_pallet_waits_for_logs")));
    }
    Screenshot("belt-pallet-waits-for-logs");

    const int room = pallet->Data()->GetInventory()->Data()->InventorySize();
    for (int log = 0; log < room && pallet->Data()->GetInventory()->AddItemToInventory(New<Item>("wood", 1)); ++log) {
    }
    ASSERT_GT(LogsIn(pallet), 0);
    Step(2);
    WalkInto(pallet, SIDES[0]);
    EXPECT_THAT(HintOver(pallet), testing::Not(testing::HasSubstr(Localized("hint_pallet_waits_for_logs"))))
        << "full, it waits for nothing";
}

// Walked up to with empty hands from any side, the bare woodpile holds him there and says that it takes logs, in both
// languages: he came to read what it is for. Once a log lies on it, it offers that log instead.
TEST_F(StoredLogsPlayTest, TheBareWoodpileHoldsEmptyHandsFromEverySideAndSaysItTakesLogs) {
    const Ref<Wgo> pile = Store("woodpile");
    ASSERT_TRUE(pile);
    ASSERT_EQ(LogsIn(pile), 0);
    const auto readsTheNote = [&] {
        return HintOver(pile).find(Localized("hint_woodpile_waits_for_logs")) != std::string::npos;
    };
    for (const Side& side : SIDES) {
        SCOPED_TRACE(side.name);
        WalkInto(pile, side);
        EXPECT_TRUE(readsTheNote()) << "ending at " << KeeperAt().ToString() << " with [" << TargetId() << "]";
    }
    for (const PlayLanguage language : {PlayLanguage::German, PlayLanguage::English}) {
        SCOPED_TRACE(LanguageIdOf(language));
        PlayIn(language);
        WalkInto(pile, SIDES[1]);
        EXPECT_TRUE(readsTheNote()) << HintOver(pile);
        SetDrawing(Drawing::On);
        Step(2);
        Screenshot("bare-woodpile-" + LanguageIdOf(language));
        SetDrawing(Drawing::Skipped);
    }

    ASSERT_TRUE(pile->Data()->GetInventory()->AddItemToInventory(New<Item>("wood", 1)));
    WalkInto(pile, SIDES[1]);
    EXPECT_THAT(HintOver(pile), testing::HasSubstr(Localized("hint_take_log")));
    EXPECT_FALSE(readsTheNote()) << "a log on it, it waits for nothing";
}

}  // namespace
}  // namespace hollowmere
