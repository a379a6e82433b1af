/*
 * Draws a developer window that spawns and removes test fighters and debug dummies. The window
 * subscribes to the GUI event for its whole life, and each pass redraws everything from the
 * current state of the game and the controllers, so no copy of their data is kept between passes.
 * Buttons act at once, within the pass that draws them. Fighters go through
 * DevTestAgentsController and need only a running game, while dummies need a registered fight.
 */
#include "game/fights/agents/debug/Dev_TestAgentsWindow.h"

#include "engine/ui/DevGui.h"
#include "game/definitions/FighterDef.h"
#include "game/definitions/GameBalance.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/debug/DevTestAgentsController.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

using namespace DevGui;

namespace {

constexpr const char* WINDOW_TITLE = "Test fighters";
constexpr float TITLE_HEIGHT = 30;
constexpr Vector2 WINDOW_SIZE{360, 610};
constexpr float SPAWN_DISTANCE = 1.5f;  // in front of the keeper
constexpr int BUTTONS_PER_ROW = 2;
// Decides both the grouping in SpawnRows and the button width in DrawSpawnButtons, which must
// agree.
constexpr std::size_t SHORT_ID_LENGTH = 22;  // longer ones take a row of their own
constexpr float LIST_HEIGHT = 110;

const Style WINDOW{.background = Color(0.15f, 0.15f, 0.18f, 0.96f)};
const Style HEADER{.textColor = Color(1, 1, 1), .fontSize = 17, .bold = true};
const Style SECTION{.textColor = Color(0.85f, 0.85f, 0.85f), .fontSize = 13, .bold = true};
const Style LABEL{.textColor = Color(0.9f, 0.9f, 0.9f), .fontSize = 12};
const Style ITEM{.background = Color(0.22f, 0.22f, 0.25f)};
const Style SPAWN_BUTTON{.fontSize = 12, .fixedSize = {164, 24}};
// Slightly wider than two spawn buttons, which take 328 together.
const Style FULL_ROW_BUTTON{.fontSize = 12, .fixedSize = {332, 24}};
const Style SMALL_BUTTON{.fontSize = 12, .fixedSize = {70, 20}};
const Style WIDE_BUTTON{.fontSize = 12, .fixedSize = {90, 20}};

// Gives "-" when the object, its data or its HP component is absent, as for an agent that is gone.
std::string HitPointsOf(const Ref<Wgo>& view) {
    const Ref<HPComponent> hp = view && view->Data() ? view->Data()->HpComponent() : nullptr;
    return hp ? Format("{0} / {1}", hp->Hp(), hp->MaxHpValue()) : std::string("-");
}

// The fighters' ids, two to a row where they are short enough.
List<List<std::string>> SpawnRows(const List<Ref<FighterDef>>& fighters) {
    List<List<std::string>> rows;
    for (const Ref<FighterDef>& fighter : fighters) {
        const bool isShort = fighter->id.size() <= SHORT_ID_LENGTH;
        // The last row must have room and must not hold a long id. Lengths 10, 12, 25, 8 give the
        // rows (10, 12), (25), (8): the 8 can't join the 25. Order is kept, so a short id before a
        // long one may stand alone.
        const bool joins = isShort && !rows.IsEmpty() && rows.Last().Count() < BUTTONS_PER_ROW &&
                           rows.Last()[0].size() <= SHORT_ID_LENGTH;
        if (joins) {
            rows.Last().Add(fighter->id);
        } else {
            rows.Add({fighter->id});
        }
    }
    return rows;
}

}  // namespace

void Dev_TestAgentsWindow::ToggleWindow() {
    // An existing window is toggled rather than made again, so a second one doesn't subscribe and
    // draw over it.
    if (const Ref<Dev_TestAgentsWindow> shown = instance) {
        shown->Toggle();
    } else {
        CreateInstance();
    }
}

Ref<Dev_TestAgentsWindow> Dev_TestAgentsWindow::CreateInstance() {
    const Ref<Dev_TestAgentsWindow> window =
        New<SceneObject>("Dev_TestAgentsWindow")->AddComponent<Dev_TestAgentsWindow>();
    // The window outlives a scene change, so what it shows must be looked up afresh on each pass.
    KeepAcrossScenes(window);
    instance = window;
    return window;
}

void Dev_TestAgentsWindow::OnCreate() {
    windowRect = {20, 20, WINDOW_SIZE.x, WINDOW_SIZE.y};
    // The qualified name means the GUI's event; plain OnGui here would be this class's own method.
    DevGui::OnGui().Add(this, &Dev_TestAgentsWindow::OnGui);
}

// Pairs with the Add in OnCreate; without it the event would keep a handler for a destroyed
// window.
void Dev_TestAgentsWindow::OnDestroy() { DevGui::OnGui().Remove(this, &Dev_TestAgentsWindow::OnGui); }

Ref<FightingAgent> Dev_TestAgentsWindow::SpawnInFrontOfKeeper(const std::string& fighterDefId) {
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    // No keeper exists before a game is started, and so there is no place to spawn at.
    if (!keeper) return nullptr;
    const Vector3 facing = Vector3::FromXZ(keeper->GetDirection());
    // For a facing of length 1, a keeper at (2, 0, 3) looking along +z gets the fighter at (2, 0,
    // 4.5).
    const Vector3 position = keeper->Position() + facing * SPAWN_DISTANCE;
    // The null AI makes the controller fall back on its default one.
    return DevTestAgentsController::Instance()->SpawnTestAgent(fighterDefId, position, nullptr);
}

// Drawing

void Dev_TestAgentsWindow::OnGui() {
    // Hiding keeps the subscription, so this check is what stops the drawing.
    if (!isVisible) return;
    DevGui::Window(WINDOW_TITLE, windowRect, TITLE_HEIGHT, WINDOW, [&] {
        DrawHeader();
        DrawSpawnButtons();
        Space(6);
        DrawTestAgents();
        Space(6);
        DrawDebugDummies();
    });
}

void Dev_TestAgentsWindow::DrawHeader() {
    Row([&] {
        Label(WINDOW_TITLE, {0, TITLE_HEIGHT}, HEADER);
        AlignRight(36);
        // Takes effect on the next pass; the sections below are still drawn in this one.
        if (DevGui::Button("✕", {30, 24})) isVisible = false;
    });
}

void Dev_TestAgentsWindow::DrawSpawnButtons() {
    Label("Place in front of the keeper", {0, 18}, SECTION);
    const Ref<GameBalance> balance = GameBalance::Me();
    // The balance supplies the list of fighters and the player data the place, so both are needed
    // for the buttons.
    if (!balance || !MainGame::GetPlayerData()) {
        Label("Start a game first.", {0, 16}, LABEL);
        return;
    }
    for (const List<std::string>& row : SpawnRows(balance->fighterDefs)) {
        Row([&] {
            // A short id alone in its row keeps the narrow button; only a long one gets the full
            // width.
            const Style& style = row.Count() == 1 && row[0].size() > SHORT_ID_LENGTH ? FULL_ROW_BUTTON : SPAWN_BUTTON;
            for (const std::string& id : row) {
                if (DevGui::Button(id, {}, style)) SpawnInFrontOfKeeper(id);
            }
        });
    }
}

void Dev_TestAgentsWindow::DrawTestAgents() {
    const Ref<DevTestAgentsController> controller = DevTestAgentsController::Instance();
    Row([&] {
        Label(Format("Test agents: {0}", controller->AgentsCount()), {0, 20}, SECTION);
        AlignRight(76);
        // The count above was already drawn, so it shows the old number until the next pass.
        if (DevGui::Button("Clear all", {}, SMALL_BUTTON)) controller->ClearAllTestAgents();
    });
    ScrollView("TestAgents", agentsScroll, {0, LIST_HEIGHT}, [&] {
        // A copy, because Remove below shortens the controller's own list while this loop is still
        // running.
        const List<Weak<FightingAgent>> agents = controller->TestAgents().Snapshot();
        for (int index = 0; index < agents.Count(); index++) {
            const Ref<FightingAgent> agent = agents[index];
            const Ref<Wgo> view = agent ? agent->GetWgo() : nullptr;
            // An entry whose agent has been destroyed still gets a row, so that it can be removed.
            const std::string id = view && view->Data() ? view->Data()->id : std::string("(gone)");
            Box(Format("Agent{0}", index), ITEM, [&] {
                Row([&] {
                    // Shown from 1, while the box name and the controller count from 0.
                    Label(Format("{0}. {1}   hp {2}", index + 1, id, HitPointsOf(view)), {0, 20}, LABEL);
                    AlignRight(76);
                    // Removes by index, not by agent, which also works for an entry whose agent is
                    // gone.
                    if (DevGui::Button("Remove", {}, SMALL_BUTTON)) controller->RemoveTestAgent(index);
                });
            });
        }
    });
}

void Dev_TestAgentsWindow::DrawDebugDummies() {
    Label("Debug dummy (in a fight)", {0, 18}, SECTION);
    // Looked up on each pass, so the section follows fights as they load and unload.
    const Ref<FightingGameController> fights = FightingGameController::Registered();
    if (!fights) {
        Label("No fight is loaded.", {0, 16}, LABEL);
        return;
    }
    Row([&] {
        // Stats and position are left to the fight's controller, which makes the dummy.
        if (DevGui::Button("Place", {}, SMALL_BUTTON)) fights->SpawnDebugDummyAgent();
        if (DevGui::Button("Remove all", {}, WIDE_BUTTON)) fights->DestroyAllDebugDummyAgents();
    });
}

}  // namespace hollowmere
