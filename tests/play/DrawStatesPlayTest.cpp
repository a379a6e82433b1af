/*
 * Records the draw states that the first day of play uses and compares them with the list in
 * config/DrawStates.txt. RecordTheFirstDay takes three recordings, of start-up with the menu, a
 * new game and a Continue, and merges them without repeats. The first test rewrites the list from
 * the result when the environment variable is set, and otherwise reports the drawn states that the
 * list lacks. The second reads the same list and checks when the warm-up may spend frame time on
 * it: behind the logos and in an idle menu, but not while the player acts or a game runs.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Application.h"
#include "engine/render/DrawStateWarmUp.h"
#include "engine/scene/Scene.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/gameflow/startup/StartupWarmUp.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/GamePlayTest.h"
#include "support/game/SaveAsOnWaking.h"

namespace hollowmere {
namespace {

// A value of any kind turns the refresh on, even "0", since the test only asks whether the
// variable is empty.
constexpr std::string_view REFRESH_VARIABLE = "HOLLOWMERE_WRITE_DRAW_STATES";
constexpr std::string_view LIST_FILE = "config/DrawStates.txt";
constexpr std::string_view HEADING =
    R"(The states that the first day draws in: the start-up's and the menu's in the order they are first drawn, then a
Continue's, then a new game's. The start-up warm-up draws each once, in this order.
Written by DrawStatesPlayTest with HOLLOWMERE_WRITE_DRAW_STATES=1; see docs/engine/render.md.)";

// Reading and refreshing share this path, so a refreshed list is the one that the next run reads.
std::string ListPath() { return (std::filesystem::path(Assets::ContentFolder()) / LIST_FILE).string(); }

// A file that does not open raises no error here: ParseList is then given an empty text.
std::vector<ListedDrawState> ReadList() {
    std::ifstream file(ListPath());
    std::ostringstream text;
    text << file.rdbuf();
    return DrawStates::ParseList(text.str());
}

// Drops the seconds listed beside each state, which play no part in whether a state is covered.
std::vector<DrawState> ShippedStates() {
    std::vector<DrawState> states;
    for (const ListedDrawState& listed : ReadList()) states.push_back(listed.state);
    return states;
}

// The player is tested first, so a wait can poll this while none exists yet. Enabled controls are
// not enough: the fade and the loading overlay must be gone too.
bool HasControl() {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    return player && player->IsControlsEnabled() && !MireUI::Get<UIFade>()->IsFadeShowing() &&
           !MireUI::Get<UILoadingOverlay>()->IsShown();
}

std::string Lines(const std::vector<DrawState>& states) {
    std::string text;
    for (const DrawState& state : states) text += "  " + state.ToText() + "\n";
    return text;
}

// Appends the states that `states` does not hold yet, in their order.
void AddTheNew(std::vector<DrawState>& states, const std::vector<DrawState>& more) {
    // The search runs over the growing list, so repeats within `more` are dropped as well: {A, B}
    // with {B, C, C} becomes {A, B, C}.
    for (const DrawState& state : more) {
        if (std::ranges::count(states, state) == 0) states.push_back(state);
    }
}

// The first day drawn as a player sees it, at the settings a new player starts with: start-up, the menu, a new game
// in the cellar and the yard with a run under way at the workbench, and a Continue from the menu. The start-up's and
// the menu's states come first, in the order they are first drawn, since the start-up needs them soonest; then those of
// the Continue, since a player continues far more often than he starts anew; then the new game's own.
class DrawStatesPlayTest : public GamePlayTest {
protected:
    // A run half done at the yard's workbench, whose bubble shows its ticks, as in a game saved while a bench works.
    void StartAPlankAtTheWorkbench() {
        const Ref<WgoData> bench = MainGame::GetWorldData()->GetWgoData("workbench");
        ASSERT_TRUE(bench);
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        player->GetPlayerData()->inventory->AddItemToInventory(New<Item>("wood", 2));
        player->GetPlayerData()->toolBeltInventory->AddItemToInventory(New<Item>("hammer"));
        ASSERT_TRUE(bench->TrySetWorker(player)) << "as the recipes window does";
        const auto params = New<CraftParamsData>("plank", bench, CraftParamsData::CraftParamsType::Common, -1);
        const Ref<CraftComponent> craft = bench->GetCraftComponent();
        craft->AddToQueue(New<CraftElement>("plank", 2, GameBalance::GetCraftDefBase("plank")->needItems, params));
        ASSERT_TRUE(craft->TryContinueFromQueue(false));
        // The worker leaves only after this update, so the bench keeps a run with some progress,
        // which then goes into the save that the Continue loads.
        craft->UpdateManual(1);
        bench->ClearWorker();
    }

    std::vector<DrawState> RecordTheFirstDay() {
        SetDrawing(Drawing::On);
        // Recording begins before the boot, with drawing already on, so that the states of the
        // very first frames are caught.
        DrawStates::StartRecording();
        BootToMenu();
        RunFor(1);
        std::vector<DrawState> states = DrawStates::StopRecording();

        DrawStates::StartRecording();
        MireUI::GetWindow<UIMainMenuWindow>()->OnStartNewGameButtonClicked();
        RunUntil([] { return MainGame::GetPlayerController() != nullptr && HasControl(); }, 30);
        RunFor(2);
        PlacePlayerInTheYard();
        StartAPlankAtTheWorkbench();
        RunFor(2);
        // The save must be written before the return to the menu, because the Continue below needs
        // a game to load.
        SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
        ReturnToMenu();
        RunFor(1);
        const std::vector<DrawState> newGame = DrawStates::StopRecording();

        DrawStates::StartRecording();
        MireUI::GetWindow<UIMainMenuWindow>()->OnContinueButtonClicked();
        RunUntil(HasControl, 30);
        RunFor(2);
        // The Continue is recorded last, as it needs the new game's save, but merged first. A
        // state that both draw therefore stands among the Continue's: menu {A}, new game {B, C}
        // and Continue {C, D} give A, C, D, B.
        AddTheNew(states, DrawStates::StopRecording());
        AddTheNew(states, newGame);
        return states;
    }
};

TEST_F(DrawStatesPlayTest, TheFirstDayDrawsOnlyInStatesThatTheShippedListWarmsUp) {
    const std::vector<DrawState> drawn = RecordTheFirstDay();
    ASSERT_FALSE(drawn.empty());
    if (!Application::EnvironmentVariable(std::string(REFRESH_VARIABLE)).empty()) {
        std::vector<ListedDrawState> listed;
        for (const DrawState& state : drawn) listed.push_back({state, DrawStates::FirstDrawSeconds(state)});
        std::ofstream(ListPath()) << DrawStates::WriteList(listed, HEADING);
        // The skip ends the test here, so a refreshing run shows as skipped, not passed, and
        // compares nothing.
        GTEST_SKIP() << "wrote " << drawn.size() << " states to " << ListPath();
    }

    const std::vector<DrawState> shipped = ShippedStates();
    std::vector<DrawState> missing;
    for (const DrawState& state : drawn) {
        // Only one direction is checked: a listed state that the first day no longer draws stays
        // in the list without failing the test.
        if (std::ranges::count(shipped, state) == 0) missing.push_back(state);
    }
    EXPECT_TRUE(missing.empty()) << "The first day draws in " << missing.size() << " states that " << ListPath()
                                 << " lacks, so the start-up warm-up leaves them to the first frame that needs "
                                    "them:\n"
                                 << Lines(missing) << "Refresh the list with " << REFRESH_VARIABLE
                                 << "=1 build/dev/game_tests --gtest_filter='DrawStatesPlayTest.*' and commit it.";
}

TEST_F(DrawStatesPlayTest, StartUpDrawsEachShippedStateBeforeAGameAndLeavesThePlayersFramesAlone) {
    SetDrawing(Drawing::On);
    BootGame();
    const std::vector<ListedDrawState> shipped = ReadList();
    ASSERT_FALSE(shipped.empty());
    const std::vector<DrawState> twins = StartupWarmUp::FoggedTwins(shipped);
    EXPECT_FALSE(twins.empty()) << "the lit states again with the fog";
    // The count must match the list alone: with 40 listed states and 15 twins it is 40, not 55. It
    // is read before any further step, while none of the listed states has been drawn.
    EXPECT_EQ(DrawStateWarmUp::Remaining(), std::ssize(shipped)) << "the fogged ones are left to the threads";
    EXPECT_EQ(DrawStateWarmUp::FrameBudget(), StartupWarmUp::BEHIND_THE_LOGOS_SECONDS);

    RunUntil([] { return !Scenes::Find(MainGame::LOGO_SCENE) && IsMainMenuShown(); });
    EXPECT_EQ(DrawStateWarmUp::FrameBudget(), 0) << "the frame in which the menu first answers is its own";
    // The wait above stops in the very frame in which the menu first shows, so one more step is
    // needed to reach an idle one.
    Step();
    EXPECT_EQ(DrawStateWarmUp::FrameBudget(), StartupWarmUp::IDLE_MENU_SECONDS);
    HoldKey(KeyCode::LeftShift);
    EXPECT_EQ(DrawStateWarmUp::FrameBudget(), 0) << "a frame in which the player holds a key is his";
    ReleaseKey(KeyCode::LeftShift);
    MoveMouse({400, 300});
    // The second move makes sure of a change, 20 along x from 400 to 420, wherever the mouse was
    // before the first.
    MoveMouse({420, 300});
    EXPECT_EQ(DrawStateWarmUp::FrameBudget(), 0) << "and so is one in which he moves the mouse";
    // With the key up and the mouse at rest, the next frame counts as idle again.
    Step();
    EXPECT_EQ(DrawStateWarmUp::FrameBudget(), StartupWarmUp::IDLE_MENU_SECONDS);
    RunUntil(DrawStateWarmUp::IsFinished, 10);
    for (const ListedDrawState& listed : shipped) {
        EXPECT_TRUE(DrawStates::WasDrawnIn(listed.state)) << listed.state.ToText();
    }
    // The warm-up has finished by now, so a twin found drawn here would have cost the menu a
    // frame's time that was meant for the threads.
    for (const DrawState& twin : twins) EXPECT_FALSE(DrawStates::WasDrawnIn(twin)) << twin.ToText();

    // The queue was emptied above; filled again, it leaves work waiting, so the zero budget below
    // is due to the running game and not to a finished warm-up.
    DrawStateWarmUp::Begin(shipped);  // as if some were left, which only the menu may draw
    StartNewGame();
    EXPECT_EQ(DrawStateWarmUp::FrameBudget(), 0);
    ReturnToMenu();
    EXPECT_EQ(DrawStateWarmUp::FrameBudget(), StartupWarmUp::IDLE_MENU_SECONDS);
}

}  // namespace
}  // namespace hollowmere
