/*
 * Opens the prefight window over hand-built records and checks the labels, squad cards, buildings
 * and rewards it shows, then what its buttons change. Record puts together a fight, its squads and
 * its buildings, and OpenWindow hands that record to the window. The tests read the result back
 * through the window's accessors, or press a card and call Step before reading again. Each record
 * carries the fixture's started callback, so a start of the fight shows up as a count in starts.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/BuildingDef.h"
#include "game/definitions/FightDef.h"
#include "game/items/NeedItemData.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/tooltips/LinkedEntityWidget.h"
#include "game/ui/tooltips/LinkedEntityWidgetData.h"
#include "game/ui/windows/fights/UIPrefightSquadWidget.h"
#include "game/ui/windows/fights/UIPrefightWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/world/data/WgoData.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

// The shipped window over records made by hand, as the barracks would give them.
class PrefightWindowTest : public WindowTest {
protected:
    // Each entry of weapons stands for one fighter, so the length of the list is the size of the
    // squad. A squad that is on cannot be turned on again, which is why CanBeTurnedOn is the
    // opposite of on.
    static Ref<UIPrefightSquadWidgetData> Squad(int power, List<ItemType> weapons, bool mercenary, bool on) {
        const Ref<UIPrefightSquadWidgetData> squad = New<UIPrefightSquadWidgetData>();
        squad->WgoData = New<WgoData>("npc_barricade", Vector3());
        squad->SquadPower = power;
        squad->FightersWeapons = weapons;
        // Armours are added one per weapon in the same order, and an unarmed fighter gets none:
        // {None, Pike, Bow} gives None, BodyArmor, BodyArmor.
        for (ItemType weapon : weapons)
            squad->FightersArmors.Add(weapon == ItemType::None ? ItemType::None : ItemType::BodyArmor);
        squad->IsMercenary = mercenary;
        squad->HasAnyFighterInSquad = true;
        squad->IsTurnedOn = on;
        squad->CanBeTurnedOn = !on;
        return squad;
    }

    // A fight of two squads with a lock of 30, buildings worth 20 and the rewards given.
    Ref<UIPrefightWindowData> Record(int rewards, bool withMercenaries) {
        const Ref<UIPrefightWindowData> record = New<UIPrefightWindowData>("fight_A1_1", started, true);
        const Ref<FightDef> fight = New<FightDef>();
        fight->id = "fight_A1_1";
        fight->squads = 2;
        fight->defencePowerLock = 30;
        // The rewards differ only in their count, 1, 2, 3 and so on, so a test can tell which ones
        // are shown and in what order.
        for (int i = 0; i < rewards; ++i) fight->rewards.Add(New<NeedItemData>("old_coin", i + 1));
        record->FightDefinition = fight;
        record->ShowDefencePowerRequirement = true;
        record->BuildingsQuality = 20;
        // Clearing first makes the slot numbers used below hold, whatever the constructor put into
        // the list.
        record->SquadWidgetDatas.Clear();
        // Slot 0 holds either a mercenary squad that is already on or an empty record, which the
        // card shows as locked.
        record->SquadWidgetDatas.Add(withMercenaries ? Squad(6, {ItemType::Pike, ItemType::None}, true, true)
                                                     : New<UIPrefightSquadWidgetData>());
        record->SquadWidgetDatas.Add(Squad(8, {ItemType::None, ItemType::Pike, ItemType::Bow}, false, false));
        record->SquadWidgetDatas.Add(Squad(5, {ItemType::Bow}, false, false));
        // Three slots are filled by now, so the padding starts at 3 and goes up to SQUAD_SLOTS.
        for (int i = 3; i < UIPrefightWindowData::SQUAD_SLOTS; ++i)
            record->SquadWidgetDatas.Add(New<UIPrefightSquadWidgetData>());
        // Only slots 1 and 2 get press handlers. They are bound to this record, so a press on
        // those cards changes the record's own totals.
        for (int i = 1; i <= 2; ++i) {
            record->SquadWidgetDatas[i]->OnPressedDefault = {record, &UIPrefightWindowData::OnSquadPressedDefault};
            record->SquadWidgetDatas[i]->OnPressedTurnedOn = {record, &UIPrefightWindowData::OnSquadPressedTurnedOn};
        }
        // The two barricades are kept apart by the tower, so a count of two needs grouping by kind
        // and not just merging of neighbours.
        record->BuildingInZone = {New<WgoData>("barricade_pre", Vector3()), New<WgoData>("tower_pre", Vector3()),
                                  New<WgoData>("barricade_pre", Vector3())};
        // These totals are set by hand and must agree with the squads added above: 20 + 6 = 26 and
        // one squad with mercenaries, 20 and none without.
        record->CurrentSquadCount = withMercenaries ? 1 : 0;
        record->CurrentDefencePower = 20 + (withMercenaries ? 6 : 0);
        return record;
    }

    static Ref<UIPrefightWindow> Window() { return MireUI::GetWindow<UIPrefightWindow>(); }

    // A null object counts as not shown.
    static bool Shown(const Ref<SceneObject>& object) { return object && object->IsActiveSelf(); }

    // The buildings' entries as "fight variant x count", greyed ones marked.
    static List<std::string> ShownBuildings(const Ref<UIPrefightWindow>& window) {
        List<std::string> shown;
        for (const Ref<LinkedEntityWidget>& entry : window->ShownLinked()) {
            const Ref<LinkedEntityWidgetData> entity = entry->WidgetData();
            // An empty label is read as a count of one, so a kind with a single building is listed
            // as "x 1".
            const std::string count = entity->labelText.empty() ? "1" : entity->labelText;
            shown.Add(Format("{0} x {1}{2}", entity->buildingDef->id, count, entity->isInactive ? " greyed" : ""));
        }
        return shown;
    }

    // Raised by started, which captures the fixture. GoogleTest builds a new fixture for each
    // test, so the count begins at 0 every time.
    int starts = 0;
    Callback<> started{Unowned, [this] { ++starts; }};
};

TEST_F(PrefightWindowTest, SwitchingSquadsOnRaisesThePowerToTheLockAndStartBringsThem) {
    const Ref<UIPrefightWindow> window = OpenWindow<UIPrefightWindow>(Record(1, false));
    // No squad is on yet, and the buildings alone give 20 against the lock of 30.
    EXPECT_FALSE(window->StartFightButton()->Interactable());
    EXPECT_EQ(WithoutMarkup(window->SquadValueLabel()->Text()), "0/2");
    EXPECT_EQ(WithoutMarkup(window->DefencePowerValueLabel()->Text()), "20/30");
    EXPECT_EQ(WithoutMarkup(window->BuildingsInZoneLabel()->Text()), "Defending buildings (20):");
    EXPECT_FALSE(Shown(window->SquadWidgets()[6]->GetSceneObject())) << "the last card is never used";
    Screenshot("prefight_window");

    // Both presses are needed: 20 + 8 = 28 is still below 30, while 20 + 8 + 5 = 33 passes it.
    window->SquadWidgets()[1]->OnPressedDefault();
    window->SquadWidgets()[2]->OnPressedDefault();
    Step();
    EXPECT_EQ(window->Data()->CurrentDefencePower, 33);
    EXPECT_EQ(WithoutMarkup(window->DefencePowerValueLabel()->Text()), "33/30");
    EXPECT_TRUE(window->Data()->HasEnoughDefencePower());
    Screenshot("prefight_window_ready");

    // One press has to run the callback exactly once and also close the window.
    window->OnStartButtonPressed();
    Step();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(window->IsShown());
}

// Each card shows its own squad: its power and each fighter's kit in order; the buildings are counted per kind.
TEST_F(PrefightWindowTest, TheWindowShowsEachSquadsFightersTheBuildingsByKindAndTheRewards) {
    const Ref<UIPrefightWindow> window = OpenWindow<UIPrefightWindow>(Record(2, true));
    const auto card = [&](int index) { return Ref<UIPrefightSquadWidget>(window->SquadWidgets()[index]); };
    // Each fighter becomes one sprite, in the order of the weapons list: a pike is drawn as the
    // spear icon, a bow as the arrow and no weapon as no_equip.
    EXPECT_EQ(card(0)->SquadWeaponsLabel()->Text(),
              R"(<sprite name="squad_equip_icon-spear"><sprite name="squad_equip_icon-no_equip">)");
    EXPECT_EQ(card(1)->SquadWeaponsLabel()->Text(), R"(<sprite name="squad_equip_icon-no_equip">)"
                                                    R"(<sprite name="squad_equip_icon-spear">)"
                                                    R"(<sprite name="squad_equip_icon-arrow">)");
    EXPECT_EQ(card(2)->SquadWeaponsLabel()->Text(), R"(<sprite name="squad_equip_icon-arrow">)");
    EXPECT_EQ(WithoutMarkup(card(0)->PowerLabel()->Text()), "6");
    EXPECT_EQ(WithoutMarkup(card(1)->PowerLabel()->Text()), "8");
    EXPECT_EQ(WithoutMarkup(card(2)->PowerLabel()->Text()), "5");
    EXPECT_TRUE(Shown(card(3)->IconLocked()->GetSceneObject())) << "an empty slot is locked";

    // Three building records come out as two entries, named by the id of their building definition
    // and not by the id of the world object.
    EXPECT_EQ(ShownBuildings(window), (List<std::string>{"barricade_pre_fb x 2", "tower_pre_fb x 1"}));
    EXPECT_EQ(ShownItems(window->RewardCells()), (List<std::string>{"old_coin x 1", "old_coin x 2"}));
}

// The first card serves every fight: its mercenaries' mark must not stay from one that had them.
TEST_F(PrefightWindowTest, TheReusedFirstCardDropsTheMercenariesMark) {
    const Ref<UIPrefightWindow> window = OpenWindow<UIPrefightWindow>(Record(1, true));
    // Kept across both openings, so the checks after the second one look at the very same card.
    const Ref<UIPrefightSquadWidget> first = window->SquadWidgets()[0];
    EXPECT_TRUE(Shown(first->TurnedOnMercenaries()));
    // Mercenaries come already on, so their card offers neither of the two buttons.
    EXPECT_FALSE(Shown(first->ButtonDefault()->GetSceneObject()) || Shown(first->ButtonTurnedOn()->GetSceneObject()));
    Screenshot("prefight_window_mercenaries");
    window->Close();
    Step();

    // Slot 0 of this record is empty, so the card has to drop the mark and turn to its locked
    // look.
    OpenWindow<UIPrefightWindow>(Record(1, false));
    EXPECT_FALSE(Shown(first->TurnedOnMercenaries()));
    EXPECT_TRUE(Shown(first->IconLocked()->GetSceneObject()));
}

TEST_F(PrefightWindowTest, MoreRewardsThanCellsShowTheFirstThatFit) {
    const Ref<UIPrefightWindow> window = OpenWindow<UIPrefightWindow>(Record(7, false));
    List<std::string> first;
    // The expected list is built from the window's own number of cells, so the test holds for any
    // layout with fewer than seven. With four cells it would be old_coin x 1 to old_coin x 4.
    for (int i = 1; i <= window->RewardCells().Count(); ++i) first.Add(Format("old_coin x {0}", i));
    // Makes sure that the seven rewards really overflow the cells, otherwise the comparison would
    // prove nothing about the cut.
    EXPECT_LT(first.Count(), 7);
    EXPECT_EQ(ShownItems(window->RewardCells()), first);
}

}  // namespace
}  // namespace hollowmere
