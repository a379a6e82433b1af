// The screen fades that scripted scenes cover themselves with.

#include "engine/reflect/Reflect.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/SleepAnimType.h"
#include "game/ui/hud/UISleepFade.h"

namespace hollowmere {

// Each node fetches a fade window from MireUI, gives it the waiting outputs as callbacks, and lets
// Out go on without waiting for the fade to end. The reflected mode fields decide which ports
// exist or which way the fade runs, so they must be set before RegisterPorts(). Flow_Fade alone
// checks whether the window is blocking, once at the start and again halfway through an in-and-out
// fade, and goes on at once if it is. The other two leave the timing to their windows.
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
        // Reached only by a value outside the enum, which gives an empty title.
        return {};
    }

private:
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_Fade::Begin);
        out = AddFlowOutput("Out");
        // Exists in this one mode, so code that calls OnMiddle must run in InOut only:
        // FinishAtOnce() tests for it, and TurnBack() is started by that mode alone.
        if (fadeType == FadeType::InOut) onMiddle = AddFlowOutput("OnMiddle");
        onFinished = AddFlowOutput("OnFinished");
        instant = AddValueInput<bool>("instant?");
        fadeTime = AddValueInput<float>("fadeTime", 0.5f);
    }

    void Begin(Flow flow) {
        const Ref<UIFade> fade = MireUI::Get<UIFade>();
        // Tested before the blocking check, so an instant fade is carried out even while the
        // window blocks others.
        if (instant.Value()) return FadeInstantly(fade, flow);
        // A refused fade would never report back, and the script would wait for ever.
        if (fade->IsBlockingInterceptions()) {
            // Here OnFinished fires before Out; in FadeInstantly() it fires after it.
            FinishAtOnce(flow);
            return out.Call(flow);
        }
        switch (fadeType) {
            case FadeType::In: fade->FadeIn(fadeTime.Value(), onFinished.Later(flow), FadeFlag::FlowScript); break;
            case FadeType::Out: fade->FadeOut(fadeTime.Value(), onFinished.Later(flow), FadeFlag::FlowScript); break;
            case FadeType::InOut:
                // Each half gets half the time: the default 0.5 gives 0.25 in and 0.25 out. The
                // callback is TurnBack() and not OnFinished, since the fade is only halfway when
                // it arrives.
                fade->FadeIn(fadeTime.Value() / 2, {this, [this, flow] { TurnBack(flow); }}, FadeFlag::FlowScript);
                break;
        }
        out.Call(flow);
    }

    void FadeInstantly(const Ref<UIFade>& fade, const Flow& flow) {
        // The two tests overlap on purpose for InOut, which passes both and so goes in and
        // straight out again. In passes the first alone, Out the second alone.
        if (fadeType != FadeType::Out) fade->FadeInInstant(FadeFlag::FlowScript);
        if (fadeType != FadeType::In) fade->FadeOutInstant(FadeFlag::FlowScript);
        out.Call(flow);
        onFinished.Call(flow);
    }

    void TurnBack(const Flow& flow) {
        // Called before the way out begins, so the script can change the scene while it is still
        // covered.
        onMiddle.Call(flow);
        const Ref<UIFade> fade = MireUI::Get<UIFade>();
        // Checked again because the window may have begun to block since Begin(), even through
        // what OnMiddle has just started. OnMiddle has already fired, so OnFinished is all that is
        // left to call.
        if (fade->IsBlockingInterceptions()) return onFinished.Call(flow);
        // The time is read again here, so an input that has changed since the first half alters
        // the second.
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

// Darkens the screen, shows one text or several in turn, and clears it again.
class Flow_TextScreenFade final : public HMCustomFlowNode {
    REFLECTED(Flow_TextScreenFade);

    static constexpr float FADE_DURATION = 0.6f;

    void RegisterPorts() override {
        AddFlowInput("In", &Flow_TextScreenFade::Show);
        onMiddle = AddFlowOutput("OnMiddle");
        onFinished = AddFlowOutput("OnFinished");
        out = AddFlowOutput("Out");
        // Just one of the two text ports is made. Show() branches on the same field, so that it
        // reads the one that exists.
        if (severalPhrases) {
            ids = AddValueInput<List<std::string>>("ids");
        } else {
            text = AddValueInput<std::string>("text");
        }
        screenFadeTime = AddValueInput<float>("ScreenFadeTime", FADE_DURATION);
        textFadeTime = AddValueInput<float>("TextFadeTime", FADE_DURATION);
        textHoldTime = AddValueInput<float>("TextHoldTime", 1);
        pauseTime = AddValueInput<float>("PauseTime", 1);
        textStyle = AddValueInput<Ref<TextStyle>>("TextStyle");
    }

    void Show(Flow flow) {
        const Ref<UIFadeWithText> fade = MireUI::Get<UIFadeWithText>();
        if (severalPhrases) {
            // The pause goes before the hold time here, though the ports are registered the other
            // way round. Both are floats, so swapping them would still compile.
            fade->ScreenTextFade(ids.Value(), screenFadeTime.Value(), textFadeTime.Value(), pauseTime.Value(),
                                 textHoldTime.Value(), onMiddle.Later(flow), onFinished.Later(flow), textStyle.Value());
        } else {
            fade->ScreenTextFade(text.Value(), screenFadeTime.Value(), textFadeTime.Value(), pauseTime.Value(),
                                 textHoldTime.Value(), onMiddle.Later(flow), onFinished.Later(flow), textStyle.Value());
        }
        // Fires once the fade has been requested; steps that need the dark screen belong on
        // OnMiddle.
        out.Call(flow);
    }

    bool severalPhrases = false;
    FlowOutput onMiddle;
    FlowOutput onFinished;
    FlowOutput out;
    ValueInput<List<std::string>> ids;
    ValueInput<std::string> text;
    ValueInput<float> screenFadeTime;
    ValueInput<float> textFadeTime;
    ValueInput<float> textHoldTime;
    ValueInput<float> pauseTime;
    ValueInput<Ref<TextStyle>> textStyle;
};
REFLECT(Flow_TextScreenFade, HMCustomFlowNode) { FIELD(severalPhrases); }

// The fade of going to bed, with the bed shown while the screen is dark.
class Flow_SleepFade final : public HMCustomFlowNode {
    REFLECTED(Flow_SleepFade);

public:
    enum class FadeType { In = 0, Out = 1 };

    std::string Name() const override { return fadeType == FadeType::In ? "Sleep Fade In" : "Sleep Fade Out"; }

private:
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_SleepFade::Fade);
        out = AddFlowOutput("Out");
        onFinished = AddFlowOutput("OnFinished");
        instant = AddValueInput<bool>("instant?");
    }

    void Fade(Flow flow) {
        const Ref<UISleepFade> fade = MireUI::Get<UISleepFade>();
        // Read once, so that the two arguments made from it in the FadeIn() call cannot disagree:
        // one is its opposite, the other the value itself.
        const bool atOnce = instant.Value();
        if (fadeType == FadeType::In) {
            fade->FadeIn(onFinished.Later(flow), FadeFlag::Common, !atOnce, animType, atOnce);
        } else {
            // Takes no animation, so animType matters only when fading in.
            fade->FadeOut(onFinished.Later(flow), atOnce);
        }
        out.Call(flow);
    }

    FadeType fadeType = FadeType::In;
    SleepAnimType animType = SleepAnimType::None;
    FlowOutput out;
    FlowOutput onFinished;
    ValueInput<bool> instant;
};
REFLECT_ENUM(Flow_SleepFade::FadeType);
REFLECT(Flow_SleepFade, HMCustomFlowNode) {
    FIELD(fadeType);
    FIELD(animType);
}

}  // namespace hollowmere
