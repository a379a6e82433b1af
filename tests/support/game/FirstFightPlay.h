#pragma once

#include "game/definitions/FightDef.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/MercenaryPayments.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/flow/AlliesSpawn.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/windows/fights/UIPrefightSquadWidget.h"
#include "game/ui/windows/fights/UIPrefightWindow.h"
#include "game/ui/windows/stations/UIBuildingWindow.h"
#include "support/game/FirstDayPlay.h"

namespace hollowmere {

// The meadow's fight, from the barracks and the alarm bell to the way home, as a new player plays it.
class FirstFightPlay : public FirstDayPlay {
protected:
    // The first fight: the keeper takes the armour and the sword from the armoury chest by the alarm bell, pays the
    // town guard fifty coins at the barracks, rings the bell and takes the guard's squad in the pre-fight window up to
    // the meadow's lock. On the meadow its desk starts the fight, and the guard holds the field until the dead stop
    // coming.
    void WinTheFirstFight() {
        PayTheTownGuard();
        TakeUpArmsAtTheArmouryChest();
        RingTheAlarmBell();
        ChooseTheGuardForTheFight();
        StartTheFightAtTheFieldDesk();
        HoldTheMeadow();
        ComeHomeFromTheField();
        ExpectSavesAlike("the first fight won");
    }

    void PayTheTownGuard() {
        FollowWay(WAY_TO_THE_BARRACKS);
        WalkUpTo("npc_town_barracks_mercenary_1");
        const int money = Record()->GetResInt("money");
        ASSERT_GE(money, 50) << "the guard's pay";
        PressInteraction();
        RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 15);
        Look("guard_pay");
        const Ref<UIMultiAnswerOption> pay =
            UIMultiAnswer::Shown().First()->AnswerOptions().Find([](const Ref<UIMultiAnswerOption>& answer) {
                return answer->AnswerId() == MercenaryPayments::PAY_PHRASE_ID;
            });
        ASSERT_TRUE(pay) << "the guard takes coins";
        ChooseAnswer(MercenaryPayments::PAY_PHRASE_ID);
        RunUntil([] { return !UIMultiAnswer::IsShowing(); }, 3);
        RunUntil(HasControl, 20);
        EXPECT_TRUE(MilitaryBase()->IsMercenaryPayed());
        EXPECT_EQ(Record()->GetResInt("money"), money - 50);
        ExpectSavesAlike("the guard paid");
    }

    // What the armoury chest keeps goes on: the armour into its place, the sword into the hand.
    void TakeUpArmsAtTheArmouryChest() {
        FollowWay(WAY_FROM_THE_BARRACKS);
        FollowWay(WAY_TO_THE_ARMOURY);
        OpenTheChest();
        Look("armoury_chest");
        MoveAcross("militia_armor_0", "Content/Right/");
        MoveAcross("iron_sword", "Content/Right/");
        LeaveTheWindow();
        usesPad ? PressButton(PadButton::North) : PressKey(KeyCode::I);
        RunUntil(IsOpen<CharacterWindow>, 2);
        for (const char* itemId : {"militia_armor_0", "iron_sword"}) {
            usesPad ? SelectCellByPad(itemId, "CharacterWindow") : ClickCell(itemId, "CharacterWindow");
        }
        Look("armed");
        EXPECT_TRUE(IsInHand("iron_sword"));
        EXPECT_TRUE(IsInHand("militia_armor_0")) << "the armour on";
        LeaveTheWindow();
    }

    // From the armoury chest's north side round the bell's east.
    void RingTheAlarmBell() {
        FollowWay({{12.1f, -10.3f}, {14.9f, -10.3f}, {14.9f, -11.5f}});
        WalkUpTo("fight_alarm_bell");
        PressInteraction();
        RunUntil(IsOpen<UIPrefightWindow>, 5);
        RunFor(0.3f);
    }

    // The paid guard's card switches the squad on; its power reaches the lock, which lets the fight start.
    void ChooseTheGuardForTheFight() {
        const Ref<UIPrefightWindow> window = MireUI::GetWindow<UIPrefightWindow>();
        const Ref<UIPrefightWindowData> choice = window->Data();
        Look("prefight_window");
        const Ref<UIPrefightSquadWidget> guard = window->SquadWidgets().Find(
            [](const Weak<UIPrefightSquadWidget>& card) { return card && card->Data() && card->Data()->IsMercenary; });
        ASSERT_TRUE(guard) << "the guard's squad is offered";
        if (!guard->Data()->IsTurnedOn) {
            Choose(guard->ButtonDefault()->GetSceneObject());
            RunFor(0.3f);
        }
        EXPECT_GE(choice->CurrentDefencePower, choice->FightDefinition->defencePowerLock);
        ASSERT_TRUE(window->StartFightButton()->Interactable());
        Look("prefight_guard_chosen");
        Press(window->StartFightButton()->GetSceneObject(), PadButton::West);
        RunUntil([] { return Position().x > 150 && HasControl() && !MireUI::Get<UIFade>()->IsFadeShowing(); }, 20);
        RunFor(0.5f);
        Look("on_the_meadow");
    }

    void StartTheFightAtTheFieldDesk() {
        WalkUpTo("field_build_desk");
        PressInteraction();
        RunUntil(IsOpen<UIBuildingWindow>, 3);
        RunFor(0.3f);
        Look("field_desk");
        usesPad ? PressButton(PadButton::West) : Click("Fight/Row/StartFight/MouseFace");
        RunUntil([] { return FightingGameController::Instance()->CurrentFightState() == FightState::ActiveFight; }, 3);
    }

    // The keeper keeps to the way in while the guard meets the dead; the fight ends won when the last wave is done
    // and the base is still his.
    void HoldTheMeadow() {
        const Ref<FightingGameController> fights = FightingGameController::Instance();
        RunFor(20);
        EXPECT_EQ(SquadsOnTheMeadow(), 1) << "the guard fights";
        Look("fight");
        RunUntil([&] { return fights->WasFinishedOnce(); }, 120);
        EXPECT_FALSE(fights->WereWeLost());
        RunFor(1);
        Look("fight_won");
        usesPad ? PressButton(PadButton::South) : Click("Frame/Ok/MouseFace");
        RunFor(1);
    }

    // Won, the meadow leads on to the old road, whose window only starts it; on the road the keeper leaves its field
    // from its desk before the fight begins, and goes home.
    void ComeHomeFromTheField() {
        RunUntil(IsOpen<UIPrefightWindow>, 10);
        RunFor(0.3f);
        Look("next_fight_offered");
        Press(MireUI::GetWindow<UIPrefightWindow>()->StartFightButton()->GetSceneObject(), PadButton::West);
        RunUntil([] { return FightingGameController::Instance()->CurrentLevelId() == "fight_C1_1" && HasControl(); },
                 20);
        RunUntil([] { return !MireUI::Get<UIFade>()->IsFadeShowing(); }, 5);
        EXPECT_TRUE(QuestDone("hold_the_meadow"));
        WalkUpTo("field_build_desk");
        PressInteraction();
        RunUntil(IsOpen<UIBuildingWindow>, 3);
        RunFor(0.3f);
        Look("road_desk");
        usesPad ? PressButton(PadButton::LeftTrigger) : Click("Fight/Row/EndPreFight/MouseFace");
        RunUntil([] { return Position().x < 150 && HasControl() && !MireUI::Get<UIFade>()->IsFadeShowing(); }, 30);
        EXPECT_EQ(FightingGameController::Instance()->CurrentFightState(), FightState::Disabled);
        Look("home_from_the_fight");
    }

    static int SquadsOnTheMeadow() {
        int squads = 0;
        for (const Weak<AlliesSpawn>& spawn : MainGame::GetFightingLevel("fight_A1_1")->AlliesSpawns()) {
            if (spawn && !spawn->Fighters().IsEmpty()) ++squads;
        }
        return squads;
    }

    static Ref<MilitaryBaseData> MilitaryBase() { return MainGame::Instance()->GetGameSave()->militaryBaseData; }

    // From the yard's chest through the grove to the barracks west of it, up to the guard from the south, and back.
    inline static const List<Vector2> WAY_TO_THE_BARRACKS{{-2.5f, 3.6f}, {-2.5f, 1},   {-12, 1},
                                                          {-17, 1},      {-17, -0.5f}, {-22.75f, -0.5f}};
    inline static const List<Vector2> WAY_FROM_THE_BARRACKS{{-22.75f, -0.5f}, {-17, -0.5f}, {-17, 1},
                                                            {-12, 1},         {-2.5f, 1},   {-2.5f, 3.6f}};
    // From the yard round the west end of the ruined wall, past the alchemist's corner, down to the armoury chest.
    inline static const List<Vector2> WAY_TO_THE_ARMOURY{{7, 3.6f},      {7, -1.5f},     {4.8f, -1.5f},  {4.8f, -4.4f},
                                                         {10.5f, -4.4f}, {10.5f, -7.8f}, {12.2f, -7.8f}, {12.2f, -10}};
};

}  // namespace hollowmere
