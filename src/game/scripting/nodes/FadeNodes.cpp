// The screen fades that scripted scenes cover themselves with.

#include "engine/reflect/Reflect.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"

namespace hollowmere {

class Flow_Fade final : public HMCustomFlowNode {
    REFLECTED(Flow_Fade);

public:
    enum class FadeType { In = 0, Out = 1, InOut = 2 };

    std::string Name() const override {
        switch (fadeType) {
            case FadeType::In: return "Fade In";
            case FadeType::Out: return "Fade Out";
            case FadeType::InOut: return "Fade In Out";
        }
        return {};
    }

private:
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_Fade::Begin);
        out = AddFlowOutput("Out");
        if (fadeType == FadeType::InOut) onMiddle = AddFlowOutput("OnMiddle");
        onFinished = AddFlowOutput("OnFinished");
        instant = AddValueInput<bool>("instant?");
        fadeTime = AddValueInput<float>("fadeTime", 0.5f);
    }

    void Begin(Flow flow) {
        const Ref<UIFade> fade = MireUI::Get<UIFade>();
        if (instant.Value()) return FadeInstantly(fade, flow);
        // A refused fade would never report back, and the script would wait for ever.
        if (fade->IsBlockingInterceptions()) {
            FinishAtOnce(flow);
            return out.Call(flow);
        }
        switch (fadeType) {
            case FadeType::In: fade->FadeIn(fadeTime.Value(), onFinished.Later(flow), FadeFlag::FlowScript); break;
            case FadeType::Out: fade->FadeOut(fadeTime.Value(), onFinished.Later(flow), FadeFlag::FlowScript); break;
            case FadeType::InOut:
                fade->FadeIn(fadeTime.Value() / 2, {this, [this, flow] { TurnBack(flow); }}, FadeFlag::FlowScript);
                break;
        }
        out.Call(flow);
    }

    void FadeInstantly(const Ref<UIFade>& fade, const Flow& flow) {
        if (fadeType != FadeType::Out) fade->FadeInInstant(FadeFlag::FlowScript);
        if (fadeType != FadeType::In) fade->FadeOutInstant(FadeFlag::FlowScript);
        out.Call(flow);
        onFinished.Call(flow);
    }

    void TurnBack(const Flow& flow) {
        onMiddle.Call(flow);
        const Ref<UIFade> fade = MireUI::Get<UIFade>();
        if (fade->IsBlockingInterceptions()) return onFinished.Call(flow);
        fade->FadeOut(fadeTime.Value() / 2, onFinished.Later(flow), FadeFlag::FlowScript);
    }

    void FinishAtOnce(const Flow& flow) {
        if (fadeType == FadeType::InOut) onMiddle.Call(flow);
        onFinished.Call(flow);
    }

    FadeType fadeType = FadeType::In;
    FlowOutput out;
    FlowOutput onMiddle;
    FlowOutput onFinished;
    ValueInput<bool> instant;
    ValueInput<float> fadeTime;
};
REFLECT_ENUM(Flow_Fade::FadeType);
REFLECT(Flow_Fade, HMCustomFlowNode) { FIELD(fadeType); }

}  // namespace hollowmere
