// Nodes that steer the interface and the player's control from tutorial and story scripts.

#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UICinematic.h"
#include "game/ui/windows/menus/UICreditsWindow.h"
#include "game/ui/windows/menus/tutorials/UITutorialWindow.h"

namespace hollowmere {

namespace {

void SetControlByFlow(bool isEnabled) {
    MainGame::GetPlayerController()->SetControlTakenType(TakenControlType::ByFlow, isEnabled);
}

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

    void Show(Flow flow) {
        MireUI::GetWindow<UITutorialWindow>()->Open(New<UITutorialWindowData>(pageId.Value(), onClose.Later(flow)));
        out.Call(flow);
    }

    FlowOutput out;
    FlowOutput onClose;
    ValueInput<std::string> pageId;
};
REFLECT(Flow_ShowTutorialWindow, HMCustomFlowNode) {}

class Flow_SetControlActive final : public HMCustomFlowNode {
    REFLECTED(Flow_SetControlActive);

public:
    std::string Name() const override {
        std::string caption = isEnable && isEnable.Value() ? "Control Enable" : "Control Disable";
        if (isAffectCinematic) caption += " \n/w Cinematic";
        return caption;
    }

private:
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_SetControlActive::Apply);
        out = AddFlowOutput("Out");
        isEnable = AddValueInput<bool>("IsEnable");
        if (isAffectCinematic) onFinish = AddFlowOutput("OnFinish");
    }

    void Apply(Flow flow) {
        const bool enable = isEnable.Value();
        if (!isAffectCinematic) {
            SetControlByFlow(enable);
            AnnounceControlByFlow(enable);
        } else if (enable) {
            MireUI::Get<UICinematic>()->DisableCinematic({this, [this, flow] { GiveBackAfterBars(flow); }},
                                                         isImmediateCinematic);
        } else {
            SetControlByFlow(false);
            MireUI::Get<UICinematic>()->EnableCinematic(onFinish.Later(flow), isImmediateCinematic);
            AnnounceControlByFlow(false);
        }
        out.Call(flow);
    }

    void GiveBackAfterBars(const Flow& flow) const {
        SetControlByFlow(true);
        AnnounceControlByFlow(true);
        onFinish.Call(flow);
    }

    bool isAffectCinematic = false;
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

    void End(Flow flow) {
        MainGame::Instance()->CompleteGame(shouldGoToMenuOnReturn, onWindowClosed.Later(flow));
        out.Call(flow);
    }

    bool shouldGoToMenuOnReturn = false;
    FlowOutput out;
    FlowOutput onWindowClosed;
};
REFLECT(Flow_EndGame, HMCustomFlowNode) { FIELD(shouldGoToMenuOnReturn); }

}  // namespace hollowmere
