#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/FightDef.h"
#include "game/items/NeedItemData.h"
#include "game/ui/framework/controls/MireButton.h"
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
    static Ref<UIPrefightSquadWidgetData> Squad(int power, List<ItemType> weapons, bool mercenary, bool on) {
        const Ref<UIPrefightSquadWidgetData> squad = New<UIPrefightSquadWidgetData>();
        squad->WgoData = New<WgoData>("npc_barricade", Vector3());
        squad->SquadPower = power;
        squad->FightersWeapons = weapons;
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
        for (int i = 0; i < rewards; ++i) fight->rewards.Add(New<NeedItemData>("old_coin", i + 1));
        record->FightDefinition = fight;
        record->ShowDefencePowerRequirement = true;
        record->BuildingsQuality = 20;
        record->SquadWidgetDatas.Clear();
        record->SquadWidgetDatas.Add(withMercenaries ? Squad(6, {ItemType::Pike, ItemType::None}, true, true)
                                                     : New<UIPrefightSquadWidgetData>());
        record->SquadWidgetDatas.Add(Squad(8, {ItemType::None, ItemType::Pike, ItemType::Bow}, false, false));
        record->SquadWidgetDatas.Add(Squad(5, {ItemType::Bow}, false, false));
        for (int i = 3; i < UIPrefightWindowData::SQUAD_SLOTS; ++i)
            record->SquadWidgetDatas.Add(New<UIPrefightSquadWidgetData>());
        for (int i = 1; i <= 2; ++i) {
            record->SquadWidgetDatas[i]->OnPressedDefault = {record, &UIPrefightWindowData::OnSquadPressedDefault};
            record->SquadWidgetDatas[i]->OnPressedTurnedOn = {record, &UIPrefightWindowData::OnSquadPressedTurnedOn};
        }
        record->CurrentSquadCount = withMercenaries ? 1 : 0;
        record->CurrentDefencePower = 20 + (withMercenaries ? 6 : 0);
        return record;
    }

    static Ref<UIPrefightWindow> Window() { return MireUI::GetWindow<UIPrefightWindow>(); }

    static bool Shown(const Ref<SceneObject>& object) { return object && object->IsActiveSelf(); }

    int starts = 0;
    Callback<> started{Unowned, [this] { ++starts; }};
};

TEST_F(PrefightWindowTest, SwitchingSquadsOnRaisesThePowerToTheLockAndStartBringsThem) {
    const Ref<UIPrefightWindow> window = OpenWindow<UIPrefightWindow>(Record(1, false));
    EXPECT_NE(window->DefencePowerValueLabel()->Text().find("30"), std::string::npos);
    EXPECT_FALSE(window->StartFightButton()->Interactable());
    EXPECT_NE(window->SquadValueLabel()->Text().find("2"), std::string::npos);
    EXPECT_FALSE(Shown(window->SquadWidgets()[6]->GetSceneObject())) << "the last card is never used";
    Screenshot("prefight_window");

    window->SquadWidgets()[1]->OnPressedDefault();
    window->SquadWidgets()[2]->OnPressedDefault();
    Step();
    EXPECT_EQ(window->Data()->CurrentDefencePower, 33);
    EXPECT_NE(window->DefencePowerValueLabel()->Text().find("33"), std::string::npos);
    EXPECT_TRUE(window->Data()->HasEnoughDefencePower());
    Screenshot("prefight_window_ready");

    window->OnStartButtonPressed();
    Step();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(window->IsShown());
}

// The first card serves every fight: its mercenaries' mark must not stay from one that had them.
TEST_F(PrefightWindowTest, TheReusedFirstCardDropsTheMercenariesMark) {
    const Ref<UIPrefightWindow> window = OpenWindow<UIPrefightWindow>(Record(1, true));
    const Ref<UIPrefightSquadWidget> first = window->SquadWidgets()[0];
    EXPECT_TRUE(Shown(first->TurnedOnMercenaries()));
    EXPECT_FALSE(Shown(first->ButtonDefault()->GetSceneObject()) || Shown(first->ButtonTurnedOn()->GetSceneObject()));
    Screenshot("prefight_window_mercenaries");
    window->Close();
    Step();

    OpenWindow<UIPrefightWindow>(Record(1, false));
    EXPECT_FALSE(Shown(first->TurnedOnMercenaries()));
    EXPECT_TRUE(Shown(first->IconLocked()->GetSceneObject()));
}

TEST_F(PrefightWindowTest, MoreRewardsThanCellsShowThoseThatFit) {
    const Ref<UIPrefightWindow> window = OpenWindow<UIPrefightWindow>(Record(7, false));
    int shown = 0;
    for (const Weak<UIItemCell>& cell : window->RewardCells()) shown += Shown(Ref<UIItemCell>(cell)->GetSceneObject());
    EXPECT_EQ(shown, window->RewardCells().Count());
}

}  // namespace
}  // namespace hollowmere
