// Nodes that steer the interface and the player's control from tutorial and story scripts.

#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/ui/framework/input/CursorController.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UICinematic.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UITutorialArrow.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/windows/character/UIMapWindow.h"
#include "game/ui/windows/menus/UICreditsWindow.h"
#include "game/ui/windows/menus/tutorials/UITutorialWindow.h"
#include "game/ui/windows/stations/UIAlchemyFolioWindow.h"
#include "game/ui/windows/stations/UIPrayReportWindow.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

namespace {

// The flag says whether the player has control, not whether it is taken: true gives it back, false
// takes it away. Only the ByFlow type is touched, so this speaks for scripts alone.
void SetControlByFlow(bool isEnabled) {
    MainGame::GetPlayerController()->SetControlTakenType(TakenControlType::ByFlow, isEnabled);
}

// The event carries the new state as text, spelled "True" or "False" with a capital, and whatever
// compares it has to use that spelling. It is kept apart from SetControlByFlow so that Apply can
// start the cinematic between the two.
void AnnounceControlByFlow(bool isEnabled) {
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::PlayerChangeControlByFlow,
                                    isEnabled ? "True" : "False");
}

}  // namespace

class Flow_ShowTutorialWindow final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_ShowTutorialWindow::Show);
        out = AddFlowOutput("Out");
        onClose = AddFlowOutput("OnClose");
        pageId = AddValueInput<std::string>("PageId");
    }

    // The page id is read at this moment, and Out follows at once while the window is open. Steps
    // that have to wait for the player to finish reading belong on OnClose.
    void Show(Flow flow) {
        MireUI::GetWindow<UITutorialWindow>()->Open(New<UITutorialWindowData>(pageId.Value(), onClose.Later(flow)));
        out.Call(flow);
    }

    FlowOutput out;
    FlowOutput onClose;
    ValueInput<std::string> pageId;
};
REFLECT(Flow_ShowTutorialWindow, HMCustomFlowNode) {}

// Gives control to the player or takes it away, with or without the cinematic bars. Without them
// all is done within Apply. With them, taking control is immediate, while giving it back waits
// until the bars report that they are gone, which is what GiveBackAfterBars is for.
class Flow_SetControlActive final : public HMCustomFlowNode {
    REFLECTED(Flow_SetControlActive);

public:
    std::string Name() const override {
        // The caption can be asked for before RegisterPorts has assigned the port, so the port
        // itself is tested before its value is read. Until then the node is captioned as
        // disabling.
        std::string caption = isEnable && isEnable.Value() ? "Control Enable" : "Control Disable";
        if (isAffectCinematic) caption += " \n/w Cinematic";
        return caption;
    }

private:
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_SetControlActive::Apply);
        out = AddFlowOutput("Out");
        isEnable = AddValueInput<bool>("IsEnable");
        // The port exists only in the cinematic variant, and Apply uses onFinish only there.
        // Switching the option therefore changes the ports a script can connect.
        if (isAffectCinematic) onFinish = AddFlowOutput("OnFinish");
    }

    void Apply(Flow flow) {
        const bool enable = isEnable.Value();
        if (!isAffectCinematic) {
            SetControlByFlow(enable);
            AnnounceControlByFlow(enable);
        } else if (enable) {
            // Nothing is given back yet: control and its announcement are left to the callback, so
            // the player does not move about while the bars are still on screen.
            MireUI::Get<UICinematic>()->DisableCinematic({this, [this, flow] { GiveBackAfterBars(flow); }},
                                                         isImmediateCinematic);
        } else {
            // Control goes before the bars are started, so the player is already held while they
            // come in. The event follows once they have been asked for, and OnFinish is left to
            // the cinematic.
            SetControlByFlow(false);
            MireUI::Get<UICinematic>()->EnableCinematic(onFinish.Later(flow), isImmediateCinematic);
            AnnounceControlByFlow(false);
        }
        // Out is called on each path and does not wait for the bars. When control is being given
        // back with the cinematic, a script that needs the player to be able to act should
        // continue from OnFinish.
        out.Call(flow);
    }

    // The order matters to those who react: control is back before the event is fired, and both
    // are done before OnFinish runs, so listeners and script steps find the player already able to
    // move.
    void GiveBackAfterBars(const Flow& flow) const {
        SetControlByFlow(true);
        AnnounceControlByFlow(true);
        onFinish.Call(flow);
    }

    bool isAffectCinematic = false;
    // Passed to the cinematic in both directions; without isAffectCinematic it has no effect.
    bool isImmediateCinematic = false;
    FlowOutput out;
    FlowOutput onFinish;
    ValueInput<bool> isEnable;
};
REFLECT(Flow_SetControlActive, HMCustomFlowNode) {
    FIELD(isAffectCinematic);
    FIELD(isImmediateCinematic);
}

class Flow_SetCreditsWindowBackButtonState final : public HMCustomFlowNode {
    REFLECTED(Flow_SetCreditsWindowBackButtonState);

public:
    std::string Name() const override { return std::string(hide ? "Hide" : "Show") + " Credits Window Back Button"; }

private:
    void RegisterPorts() override {
        // The window is fetched each time the action runs and not kept in the node, so the change
        // goes to the window the interface has at that moment.
        AddAction([this] {
            const Ref<UICreditsWindow> credits = MireUI::GetWindow<UICreditsWindow>();
            if (hide) {
                credits->HideBackButton();
            } else {
                credits->ShowBackButton();
            }
        });
    }

    bool hide = false;
};
REFLECT(Flow_SetCreditsWindowBackButtonState, HMCustomFlowNode) { FIELD(hide); }

class Flow_EndGame final : public HMCustomFlowNode {
    REFLECTED(Flow_EndGame);

    void RegisterPorts() override {
        AddFlowInput("In", &Flow_EndGame::End);
        out = AddFlowOutput("Out");
        onWindowClosed = AddFlowOutput("OnWindowClosed");
    }

    // Out runs right after the game has been told to complete, while OnWindowClosed is handed over
    // as a callback for later. The choice of going to the menu is also passed on and not acted on
    // here.
    void End(Flow flow) {
        MainGame::Instance()->CompleteGame(shouldGoToMenuOnReturn, onWindowClosed.Later(flow));
        out.Call(flow);
    }

    bool shouldGoToMenuOnReturn = false;
    FlowOutput out;
    FlowOutput onWindowClosed;
};
REFLECT(Flow_EndGame, HMCustomFlowNode) { FIELD(shouldGoToMenuOnReturn); }

class Flow_TutorialArrow final : public HMCustomFlowNode {
    REFLECTED(Flow_TutorialArrow);

public:
    std::string Name() const override { return attach ? "Attach Tutorial Arrow" : "UnAttach Tutorial Arrow"; }

private:
    // The input is called "WgoData" in both variants, but its type follows findByCustomTag: a text
    // for a tag, a world object otherwise. Only one of the two fields is assigned, so Point has to
    // test the same flag before it reads either.
    void RegisterPorts() override {
        if (findByCustomTag) {
            customTag = AddValueInput<std::string>("WgoData");
        } else {
            wgoData = AddValueInput<Ref<WgoData>>("WgoData");
        }
        AddAction([this] { Point(); });
    }

    void Point() const {
        const Ref<UITutorialArrow> arrow = UITutorialArrow::Instance();
        // Detaching comes first and needs no target, so the inputs are not read when attach is
        // off.
        if (!attach) return arrow->UnAttach();
        if (findByCustomTag) return arrow->Attach(customTag.Value());
        // Without a tag the target is the object on the port, or the script's own object as the
        // fallback.
        arrow->Attach(WgoDataParamOrSelf(wgoData));
    }

    bool attach = false;
    bool findByCustomTag = false;
    ValueInput<std::string> customTag;
    ValueInput<Ref<WgoData>> wgoData;
};
REFLECT(Flow_TutorialArrow, HMCustomFlowNode) {
    FIELD(attach);
    FIELD(findByCustomTag);
}

class Flow_EnableTutorialMode final : public HMCustomFlowNode {
    REFLECTED(Flow_EnableTutorialMode);

public:
    std::string Name() const override { return isEnable ? "Enable Tutorial Mode" : "Disable Tutorial Mode"; }

protected:
    // The work sits in a virtual method, and the "In" port calls it through a lambda, so a derived
    // node can replace it and keep the ports. A replacement has to call Out itself, or the flow
    // stops here.
    virtual void CallMethod(Flow flow) {
        const Ref<hollowmere::PlayerData> player = PlayerData();
        if (isEnable) {
            player->SetTutorialModeState(true);
            // The list is added to, not replaced, so ids from an earlier run of such a node are
            // not cleared at this point. The branch that turns the mode off does not touch the
            // list either.
            player->AddToTutorialModeExcludedList(ExcludedIds());
        } else {
            player->SetTutorialModeState(false);
        }
        out.Call(flow);
    }

private:
    void RegisterPorts() override {
        AddFlowInput("In", [this](Flow flow) { CallMethod(flow); });
        out = AddFlowOutput("Out");
        // The list of objects matters only when the mode is turned on, so the port is left out
        // otherwise. ExcludedIds reads it and may therefore be called only in the enabling
        // variant.
        if (isEnable) wgos = AddValueInput<List<Ref<WgoData>>>("wgos");
    }

    // Objects are passed on by their unique id as text, not as references. Empty entries are
    // skipped, so a list of three with one null gives two ids.
    List<std::string> ExcludedIds() const {
        List<std::string> ids;
        for (const Ref<WgoData>& record : wgos.Value()) {
            if (record) ids.Add(record->UniqueId().ToString());
        }
        return ids;
    }

    bool isEnable = false;
    FlowOutput out;
    ValueInput<List<Ref<WgoData>>> wgos;
};
REFLECT(Flow_EnableTutorialMode, HMCustomFlowNode) { FIELD(isEnable); }

class Flow_DisableUI final : public HMCustomFlowNode {
    REFLECTED(Flow_DisableUI);

public:
    // The port decides the direction, whatever the class is called: true shows the HUD and false
    // hides it. An unassigned port is tested first, as the caption may be wanted before the ports
    // exist.
    std::string Name() const override { return enable && enable.Value() ? "Enable UI (HUD)" : "Disable UI (HUD)"; }

private:
    void RegisterPorts() override {
        AddAction([this] { Apply(enable.Value()); });
        enable = AddValueInput<bool>("enable?");
    }

    // The HUD follows the flag in each case; the info widgets join in only when toggleInfoWidget
    // is set.
    void Apply(bool isVisible) const {
        GUIElements::Instance()->SetVisibilityState(isVisible);
        if (!toggleInfoWidget) return;
        // This is a static switch shared by all info widgets, so it outlives this node. A script
        // that turns them off with the option set has to turn them on with the option set as well,
        // or this switch stays on.
        UIInfoWidget::IsDisabled = !isVisible;
        // Widgets that are already showing are put away explicitly, on hiding only; turning the
        // interface on again opens none of them here.
        if (!isVisible) UIInfoWidget::HideAll();
    }

    bool toggleInfoWidget = false;
    ValueInput<bool> enable;
};
REFLECT(Flow_DisableUI, HMCustomFlowNode) { FIELD(toggleInfoWidget); }

class Flow_SetCursorVisibility final : public HMCustomFlowNode {
    REFLECTED(Flow_SetCursorVisibility);

public:
    std::string Name() const override { return hide ? "Hide Cursor" : "Show Cursor"; }

private:
    void RegisterPorts() override {
        // The controller takes "visible" while the field says "hide", hence the negation: the
        // default of true hides the cursor.
        AddAction([this] { CursorController::ChangeCursorVisibleState(!hide); });
    }

    bool hide = true;
};
REFLECT(Flow_SetCursorVisibility, HMCustomFlowNode) { FIELD(hide); }

class Flow_ShowSimpleTextWithIconNotification final : public HMCustomFlowNode {
    void RegisterPorts() override {
        // The ports are locals, copied into the lambda, so the node needs no fields for them.
        // Their values are still read when the action runs, not when the ports are registered.
        const auto locale = AddValueInput<std::string>("Locale");
        const auto iconId = AddValueInput<std::string>("IconId");
        AddAction(
            [=] { UINotificator::Instance()->ShowSimpleTextWithIconNotification(locale.Value(), iconId.Value()); });
    }
};
REFLECT(Flow_ShowSimpleTextWithIconNotification, HMCustomFlowNode) {}

class Flow_ShowNewBodyNotification final : public HMCustomFlowNode {
    void RegisterPorts() override {
        const auto bodyId = AddValueInput<std::string>("BodyId");
        // The id is read from the copied port at the time of the notification, so one node can
        // announce a different body on each run.
        AddAction([=] { UINotificator::Instance()->ShowNewBodyNotification(bodyId.Value()); });
    }
};
REFLECT(Flow_ShowNewBodyNotification, HMCustomFlowNode) {}

class Flow_SetOverheadVisibility final : public HMCustomFlowNode {
    REFLECTED(Flow_SetOverheadVisibility);

public:
    std::string Name() const override { return hide ? "Hide Overhead" : "Show Overhead"; }

private:
    void RegisterPorts() override {
        AddAction([this] { Apply(); });
    }

    void Apply() const {
        const Ref<MainGame> game = MainGame::Instance();
        // The controller is asked for only when there is a game instance; without either of them
        // the node changes nothing, so it can run where no player exists.
        const Ref<PlayerController> player = game ? MainGame::GetPlayerController() : nullptr;
        if (!player) return;
        if (hide) {
            player->HideOverhead();
        } else {
            player->ShowOverhead();
        }
    }

    bool hide = true;
};
REFLECT(Flow_SetOverheadVisibility, HMCustomFlowNode) { FIELD(hide); }

class Flow_OpenFolioWindow final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddAction([this] {
            const Ref<UIAlchemyFolioWindowData> folio = New<UIAlchemyFolioWindowData>();
            // The data is filled from the script's own object before the window is looked up, so
            // this step happens even when there is no window to show it in.
            folio->FillFromGaveSave(SelfWgoData());
            if (const Ref<UIAlchemyFolioWindow> window = MireUI::GetWindow<UIAlchemyFolioWindow>()) window->Open(folio);
        });
    }
};
REFLECT(Flow_OpenFolioWindow, HMCustomFlowNode) {}

// The script goes on only once the report is closed; without a report window it goes on at once.
class Flow_OpenPrayRewardWindow final : public HMCustomFlowNodeWithWgoData {
    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddFlowInput("In", &Flow_OpenPrayRewardWindow::Open);
        AddFlowOutput("Out");
        onClosed = AddFlowOutput("OnClosed");
    }

    void Open(Flow flow) {
        GetWgoData();
        // One callback serves both paths: it is called directly when there is no window and handed
        // to the window otherwise. Either way the same flow goes on through OnClosed, so a script
        // waiting there is not left hanging.
        const Callback<> closed = onClosed.Later(flow);
        const Ref<UIPrayReportWindow> window = MireUI::GetWindow<UIPrayReportWindow>();
        if (!window) {
            closed();
            return;
        }
        // The report is about the sermon held in the player's data at this moment, so that has to
        // be set before the node runs.
        window->Open(New<UIPrayReportWindowData>(PlayerData()->currentSermon, closed));
    }

    FlowOutput onClosed;
};
REFLECT(Flow_OpenPrayRewardWindow, HMCustomFlowNodeWithWgoData) {}

class Flow_OpenMapOnMilestone final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddAction([this] {
            const Ref<WgoData> milestone = SelfWgoData();
            // The map page is told which milestone it was opened from by the id of the script's
            // own object. A script without one passes an empty id, and the map is still opened.
            const Ref<MapPageWidgetData> page = New<MapPageWidgetData>(MainGame::Instance()->GetGameSave(), true,
                                                                       milestone ? milestone->id : std::string());
            if (const Ref<UIMapWindow> window = MireUI::GetWindow<UIMapWindow>()) window->Open(page);
        });
    }
};
REFLECT(Flow_OpenMapOnMilestone, HMCustomFlowNode) {}

}  // namespace hollowmere
