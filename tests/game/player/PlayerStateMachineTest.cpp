/*
 * Tests the player's state machine on its own and then the controller's gates on the real player.
 * For the machine, two scripted states write each call they receive into one shared journal, and
 * the tests compare the whole journal, so a missing, extra or misplaced call fails. The machine
 * moves when its update calls are made or when a state is forced. The controller tests take
 * control away on behalf of several requesters and watch the hand, the change callback and the hit
 * points.
 */
#include "engine/reflect/Reflect.h"
#include "game/fights/agents/HPComponent.h"
#include "game/items/Inventory.h"
#include "game/player/AttackPlayerStates.h"
#include "game/player/PlayerController.h"
#include "game/player/SSM.h"
#include "game/player/states/FreePlayerState.h"
#include "game/progression/GlobalEventsSystem.h"
#include "support/LogWatcher.h"
#include "support/game/EventListener.h"
#include "support/game/PlayerDataTest.h"

namespace hollowmere {

// A state that records what the machine asks of it, and whose answers the test sets.
class ScriptedState : public SSMState {
public:
    bool canEnter = false;
    bool isActive = true;
    // Not owned, and written to without a check, so it has to be set before the machine makes its
    // first call; MakeState does that.
    List<std::string>* journal = nullptr;

    bool CanEnter() override { return canEnter; }
    bool IsActive() override { return isActive; }
    void Update() override { Note("update"); }
    void FixedUpdate() override { Note("fixed"); }
    void OnEnter() override { Note("enter"); }
    void OnExit() override { Note("exit"); }

private:
    REFLECTED(ScriptedState);

    // Entries read as the state's name and the call, such as "free enter".
    void Note(std::string_view what) { journal->Add(Format("{} {}", name, what)); }

public:
    std::string name;
};

// Adds no behaviour. The machine tells states apart by their type, so a second scripted state
// needs a type of its own.
class OtherScriptedState : public ScriptedState {
    REFLECTED(OtherScriptedState);
};

REFLECT(ScriptedState, SSMState) {}
REFLECT(OtherScriptedState, ScriptedState) {}

namespace {

class PlayerStateMachine : public ::testing::Test {
protected:
    Ref<ScriptedState> MakeState(const Ref<ScriptedState>& state, std::string name) {
        state->name = std::move(name);
        state->journal = &journal;
        return state;
    }

    // Declared first and therefore destroyed last, after the machine and the states that hold its
    // address. The order below matters as well, since ssm is built from free.
    List<std::string> journal;
    Ref<ScriptedState> free = MakeState(New<ScriptedState>(), "free");
    Ref<ScriptedState> work = MakeState(New<OtherScriptedState>(), "work");
    Ref<SSM> ssm = New<SSM>(free);
};

TEST_F(PlayerStateMachine, TheFirstFrameEntersTheDefaultWithoutUpdatingIt) {
    ssm->AddState(work);
    // The first call only enters the default state; the update comes with the second call.
    ssm->CustomUpdate();
    ssm->CustomUpdate();
    ssm->CustomFixedUpdate();
    EXPECT_EQ(journal, (List<std::string>{"free enter", "free update", "free fixed"}));
}

TEST_F(PlayerStateMachine, AStateThatCanEnterTakesOverAndTheOldOneExitsFirst) {
    ssm->AddState(work);
    ssm->CustomUpdate();
    work->canEnter = true;
    // The exit and the entry take this whole frame, and neither state is updated in it.
    ssm->CustomUpdate();
    // The work state still says it can enter, but being current it is just updated.
    ssm->CustomUpdate();
    EXPECT_EQ(journal, (List<std::string>{"free enter", "free exit", "work enter", "work update"}))
        << "a state that is current is not offered the control again";
}

TEST_F(PlayerStateMachine, AnInactiveStateFallsBackToTheDefaultAndAnInactiveDefaultDoesNothing) {
    ssm->AddState(work);
    // Forced before the first update, so the default state is never entered ahead of it.
    ssm->ForceEnterState<OtherScriptedState>();
    work->isActive = false;
    free->isActive = false;
    // Leaves the inactive work state for the default, which is entered even though it is inactive
    // too. The two calls after this one then pass it by without an update.
    ssm->CustomUpdate();
    ssm->CustomUpdate();
    ssm->CustomFixedUpdate();
    EXPECT_EQ(journal, (List<std::string>{"work enter", "work exit", "free enter"}));
}

TEST_F(PlayerStateMachine, ForcingTheCurrentStateOrAnUnknownOneChangesNothing) {
    ssm->CustomUpdate();
    // Already current, so it is neither left nor entered again.
    ssm->ForceEnterState<ScriptedState>();
    // The work state was not added in this test, so the machine has nothing of this type to enter.
    ssm->ForceEnterState<OtherScriptedState>();
    EXPECT_EQ(journal, (List<std::string>{"free enter"}));
    EXPECT_EQ(ssm->CurState(), free);
}

TEST_F(PlayerStateMachine, ASecondStateOfOneTypeIsRefused) {
    LogWatcher log;
    log.ExpectError("Can't add state: ScriptedState");
    // The refusal leaves the first state registered, as the lookup by type shows.
    ssm->AddState(MakeState(New<ScriptedState>(), "another free"));
    EXPECT_EQ(ssm->GetState<ScriptedState>(), free);
}

// The gates and the hit points of the controller, on the real player's object.
using PlayerGates = PlayerDataTest;

TEST_F(PlayerGates, ControlComesBackOnlyWhenEveryRequesterGaveItBack) {
    const Ref<PlayerController> controller = MainGame::GetPlayerController();
    int changes = 0;
    controller->OnControlStateChanged.Add(Unowned, [&] { ++changes; });

    // False takes control away in the name of the requester and true gives it back. The flow's
    // claim is still open after these three calls, so control stays off unless that claim is left
    // out of the question.
    controller->SetControlTakenType(TakenControlType::ByUI, false);
    controller->SetControlTakenType(TakenControlType::ByFlow, false);
    controller->SetControlTakenType(TakenControlType::ByUI, true);
    EXPECT_FALSE(controller->IsControlsEnabled());
    EXPECT_TRUE(controller->IsControlsEnabledExcept({TakenControlType::ByFlow}));
    EXPECT_EQ(changes, 3) << "every call is announced, whether or not the result changed";

    // Drops every open claim at once, here the one from the flow.
    controller->ResetControlState();
    EXPECT_TRUE(controller->IsControlsEnabled());
}

TEST_F(PlayerGates, TheSeedInHandStaysOnlyForTheAnimationsOwnAndTheLoadingsRequests) {
    const Ref<PlayerController> controller = MainGame::GetPlayerController();
    player->inventory->AddItemToInventory(New<Item>("carrot_seed", 5));
    for (const auto& [requester, keepsSeed] : {std::pair{TakenControlType::BySelf, true},
                                               {TakenControlType::BySceneLoading, true},
                                               {TakenControlType::ByUI, false}}) {
        // Put back in each round, because the round before may have emptied the hand.
        player->SetInteractingItem(player->inventory->GetItemById("carrot_seed"));
        controller->SetControlTakenType(requester, false);
        EXPECT_EQ(player->HasInteractingItem(), keepsSeed) << EnumName(requester);
        // Given back so that the next requester starts with no claim open.
        controller->SetControlTakenType(requester, true);
    }
}

TEST_F(PlayerGates, HitPointsFallingThroughThresholdsFireEachOnePassedAndDeathTakesControl) {
    const Ref<PlayerController> controller = MainGame::GetPlayerController();
    controller->PreparePlayerForGame(player);
    List<std::string> reached;
    for (const char* threshold : {"50", "40", "30", "20", "10"})
        GlobalEventsSystem::Me()->AddEvent(
            New<EventListener>(GlobalEventsSystem::Event::Type::PlayerHpValueReached, threshold, &reached));
    // The starting value is itself one of the thresholds; it must not fire, since the hit points
    // start there and do not fall to it.
    player->hpComponent->SetCustomHpValue(50, false);

    // 50 - 30 = 20 passes 40 and 30 and lands on 20. Landing on a threshold counts, and they fire
    // from the highest down; 10 is not reached.
    player->hpComponent->ApplyDamage(30);
    EXPECT_EQ(reached, (List<std::string>{"40", "30", "20"}));
    EXPECT_TRUE(controller->IsControlsEnabled());

    // More than the 20 points left, so the player dies and control is taken under ByDeath.
    player->hpComponent->ApplyDamage(100);
    EXPECT_FALSE(controller->IsControlsEnabled());
    EXPECT_FALSE(controller->IsControlEnabledByType(TakenControlType::ByDeath));
}

}  // namespace
}  // namespace hollowmere
