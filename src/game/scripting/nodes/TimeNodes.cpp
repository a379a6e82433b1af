// Nodes that read and steer the clock, the weather and the light of the scene.

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/math/Math.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/ConstDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/WeatherSystem.h"
#include "game/gameflow/MainGame.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/saves/GameSave.h"
#include "game/scripting/GameLogicsSystemData.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/zombies/TemporaryEventDates.h"

namespace hollowmere {

namespace {

// The day of the six-day week, 1 to 6.
int DayOfWeek() { return EnvironmentData::GetDayNumberFromDay(EnvironmentEngine::Instance()->Data()->Day()); }

// Both bounds are left out; a window that ends before it starts runs over midnight.
bool IsInWindow(float time, float from, float to) {
    // From 0.9 to 0.2, the times 0.95 and 0.1 are inside and 0.5 is outside. Equal bounds take the
    // line below, where no time is both above and below the same value, so that window is empty.
    if (from > to) return time > from || time < to;
    return time > from && time < to;
}

}  // namespace

class Flow_GetDayNumber final : public HMCustomFlowNode {
public:
    // The names matter as well as the numbers: IsSelectedDayToday formats the value into the id it
    // looks up, so renaming a member changes the lookup. The numbers 0 to 5 are not the days of
    // the week, which run from 1 to 6.
    enum class AllDays { day_gluttony = 0, day_sloth = 1, day_lust = 2, day_envy = 3, day_pride = 4, day_wrath = 5 };

private:
    REFLECTED(Flow_GetDayNumber);

    void RegisterPorts() override {
        selectedDay = AddValueInput<AllDays>("selectedDay");
        AddValueOutput("Number", [] { return DayOfWeek(); });
        AddValueOutput("isSelectedDayToday", [this] { return IsSelectedDayToday(); });
    }

    // The balance says which number of the week each named day has.
    bool IsSelectedDayToday() const {
        const Ref<ConstDef> day = ConstDef::Get(Format("{0}", selectedDay.Value()));
        // A day without an entry in the balance counts as not today, whatever the date.
        return day && day->IntValue() == DayOfWeek();
    }

    ValueInput<AllDays> selectedDay;
};
REFLECT_ENUM(Flow_GetDayNumber::AllDays);
REFLECT(Flow_GetDayNumber, HMCustomFlowNode) {}

class Flow_GetTimeOfDay final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddValueOutput("TimeOfDay", [] { return EnvironmentEngine::Instance()->timeOfDay; });
    }
};
REFLECT(Flow_GetTimeOfDay, HMCustomFlowNode) {}

class Flow_IsTimeInBetween final : public HMCustomFlowNode {
    void RegisterPorts() override {
        // The function reaches the ports through the node when the condition is asked, so it can
        // be registered before from and to are assigned below.
        AddCondition([this] { return IsInWindow(EnvironmentEngine::Instance()->timeOfDay, from.Value(), to.Value()); },
                     "<color=green>✔</color>", "<color=red>✘</color>");
        from = AddValueInput<float>("timeFrom");
        to = AddValueInput<float>("timeTo");
    }

    ValueInput<float> from;
    ValueInput<float> to;
};
REFLECT(Flow_IsTimeInBetween, HMCustomFlowNode) {}

class Flow_IsHalloweenEvent final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddCondition([] { return TemporaryEventDates::IsHalloweenEvent(); }, "Yes", "No");
    }
};
REFLECT(Flow_IsHalloweenEvent, HMCustomFlowNode) {}

// Fires once a day, at the first real time at or after its hour. A script started after that hour waits for tomorrow,
// and a fake time shown by a scene neither fires it nor arms it again.
class Flow_OnTimeOfDayEvent final : public HMCustomFlowNode {
    REFLECTED(Flow_OnTimeOfDayEvent);

    void RegisterPorts() override {
        onTimeOfDay = AddFlowOutput("OnTimeOfDay");
        timeToCall = AddValueInput<float>("timeToCall");
    }

    void OnGraphStarted() override {
        const Ref<EnvironmentEngine> clock = EnvironmentEngine::Instance();
        EnvironmentEngine::OnTimeOfDayChangedEvent.Add(this, &Flow_OnTimeOfDayEvent::HandleTimeOfDayChanged);
        // With an hour of 0.5, a start at 0.6 marks today's call as done, while a start at 0.4
        // leaves it open. A missing clock leaves it open as well.
        called = clock && clock->timeOfDay >= timeToCall.Value();
    }

    void OnGraphStopped() override {
        // Pairs with the Add in OnGraphStarted; a handler left behind would go on being called for
        // a stopped graph.
        EnvironmentEngine::OnTimeOfDayChangedEvent.Remove(this, &Flow_OnTimeOfDayEvent::HandleTimeOfDayChanged);
    }

    // With an hour of 0.25: 0.2 arms the node, 0.26 fires it, 0.3 finds it already called, and
    // 0.01 after midnight arms it for the new day. The clock need not land on the hour itself,
    // since the test is whether it has been reached.
    void HandleTimeOfDayChanged(float time, bool isFake) {
        if (isFake) return;
        const float hour = timeToCall.Value();
        if (time < hour) {
            called = false;
            return;
        }
        if (called) return;
        // Set before the flow runs, so that if the script moves the clock from here and the event
        // comes round again past the hour, the node does not fire a second time.
        called = true;
        // The clock's event brings no incoming flow to carry on, so a new one is begun.
        onTimeOfDay.Call(NewFlow());
    }

    FlowOutput onTimeOfDay;
    ValueInput<float> timeToCall;
    bool called = false;
};
REFLECT(Flow_OnTimeOfDayEvent, HMCustomFlowNode) {}

// Pauses, resumes or sets the scene's clock, as timeControlType chooses. The choice also settles
// the ports: the four kinds that take a time get inputs, the other three have just the action.
class Flow_TimeController final : public HMCustomFlowNode {
public:
    enum class TimeControlType {
        Pause = 0,
        Resume = 1,
        Set = 2,
        SetAndPause = 3,
        SetAndResume = 4,
        SetFake = 5,
        ResumeFromData = 6
    };

    std::string Name() const override { return "Time Controller" + TypeCaption(); }

private:
    REFLECTED(Flow_TimeController);

    std::string TypeCaption() const {
        switch (timeControlType) {
            case TimeControlType::Pause: return " \n<color=#fc1403>Pause</color>";
            case TimeControlType::Resume: return " \n<color=#03fc41>Resume</color>";
            case TimeControlType::Set: return " \n<color=#dbdbdb>Set</color>";
            case TimeControlType::SetAndPause: return " \n<color=#fc1403>Set & Pause</color>";
            case TimeControlType::SetAndResume: return " \n<color=#03fc41>Set & Resume</color>";
            case TimeControlType::SetFake: return " \n<color=#dbdbdb>Set Fake</color>";
            case TimeControlType::ResumeFromData: return " \n<color=#03fc41>Resume From Data</color>";
        }
        // Left for a value outside the enum, which shows the bare caption.
        return {};
    }

    // Has to name each kind for which Control reads the time or isStartGameTime: for a kind left
    // out here, those ports would not be registered when the action runs.
    bool TakesTime() const {
        return timeControlType == TimeControlType::Set || timeControlType == TimeControlType::SetAndPause ||
               timeControlType == TimeControlType::SetAndResume || timeControlType == TimeControlType::SetFake;
    }

    void RegisterPorts() override {
        AddAction([this] { Control(); });
        if (!TakesTime()) return;
        isStartGameTime = AddValueInput<bool>("IsStartGameTime");
        time = AddValueInput<float>("Time [0;1]");
    }

    void Control() const {
        const Ref<EnvironmentEngine> clock = EnvironmentEngine::Instance();
        switch (timeControlType) {
            case TimeControlType::Pause: clock->SetIsPaused(true); return;
            case TimeControlType::Resume: clock->SetIsPaused(false); return;
            case TimeControlType::Set: SetTime(clock); return;
            case TimeControlType::SetAndPause: SetTime(clock, true); return;
            case TimeControlType::SetAndResume: SetTime(clock, false); return;
            // Goes to the clock's fake time alone: the pause and the scheduled logics are not
            // touched from here, unlike in SetTime.
            case TimeControlType::SetFake: clock->SetTimeOfDayFake(ClampedTime()); return;
            case TimeControlType::ResumeFromData: clock->ResumeTimeOfDayFromData(); return;
        }
    }

    // Setting the start of a new game also sets the first firings of the scheduled logics.
    void SetTime(const Ref<EnvironmentEngine>& clock, std::optional<bool> paused = std::nullopt) const {
        clock->SetTimeOfDay(ClampedTime());
        // Set passes no value and so leaves the pause as it was; SetAndPause passes true and
        // SetAndResume false.
        if (paused) clock->SetIsPaused(*paused);
        // Comes after the clock is set, so the preparation runs with the new time already in
        // place.
        if (isStartGameTime.Value()) MainGame::Instance()->GetGameSave()->gameLogicSystemData->PrepareForNewGame();
    }

    // The time is a share of the day from 0 to 1, so 1.3 becomes 1 and -0.2 becomes 0.
    float ClampedTime() const { return Math::Clamp(time.Value(), 0.0f, 1.0f); }

    // The default kind takes no time, so a node left at it has no inputs for one.
    TimeControlType timeControlType = TimeControlType::Pause;
    ValueInput<bool> isStartGameTime;
    ValueInput<float> time;
};
REFLECT_ENUM(Flow_TimeController::TimeControlType);
REFLECT(Flow_TimeController, HMCustomFlowNode) { FIELD(timeControlType); }

class Flow_SetWeatherState final : public HMCustomFlowNode {
    REFLECTED(Flow_SetWeatherState);

public:
    std::string Name() const override { return reset ? "Reset Weather State" : "Set Weather State"; }

private:
    void RegisterPorts() override {
        AddAction([this] { Apply(); });
        // A resetting node needs no name; Apply returns from its reset branch before it would read
        // the missing port.
        if (!reset) stateName = AddValueInput<std::string>("stateName");
    }

    void Apply() const {
        const Ref<WeatherSystem> weather = WeatherSystem::Instance();
        if (reset) {
            weather->ResetWeatherState();
            return;
        }
        const std::string name = stateName.Value();
        // An empty name changes nothing: returning to the normal weather takes a node with reset
        // on.
        if (!name.empty()) weather->SetWeatherState(name, true);
    }

    bool reset = false;
    ValueInput<std::string> stateName;
};
REFLECT(Flow_SetWeatherState, HMCustomFlowNode) { FIELD(reset); }

class Flow_SetTimeOfDayPreset final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddAction([this] { EnvironmentEngine::Instance()->SetTimeOfDayPreset(presetName.Value()); });
        presetName = AddValueInput<std::string>("PresetName");
    }

    ValueInput<std::string> presetName;
};
REFLECT(Flow_SetTimeOfDayPreset, HMCustomFlowNode) {}

class Flow_SetLightEnvironmentOverride final : public HMCustomFlowNode {
    REFLECTED(Flow_SetLightEnvironmentOverride);

public:
    std::string Name() const override {
        return reset ? "Reset Light Environment Override" : "Set Light Environment Override";
    }

private:
    void RegisterPorts() override {
        AddAction([this] { Apply(); });
        if (!reset) presetName = AddValueInput<std::string>("presetName");
    }

    void Apply() const {
        const Ref<EnvironmentEngine> engine = EnvironmentEngine::Instance();
        if (reset) {
            // Reset uses the same call as setting, with an empty name and 0 in place of 1.
            engine->ApplyOverridePreset(std::string_view(), 0);
            return;
        }
        const std::string name = presetName.Value();
        // An empty name is held back, because an empty view is what the reset branch sends. The
        // view points into the local name, which lives until this method ends.
        if (!name.empty()) engine->ApplyOverridePreset(std::string_view(name), 1);
    }

    bool reset = false;
    ValueInput<std::string> presetName;
};
REFLECT(Flow_SetLightEnvironmentOverride, HMCustomFlowNode) { FIELD(reset); }

class Flow_SetPostProcessProfile final : public HMCustomFlowNode {
    REFLECTED(Flow_SetPostProcessProfile);

public:
    std::string Name() const override { return reset ? "Reset Post Process Profile" : "Set Post Process Profile"; }

private:
    void RegisterPorts() override {
        AddAction([this] { Apply(); });
        if (!reset) profileName = AddValueInput<std::string>("profileName");
    }

    void Apply() const {
        const Ref<MainCamera> camera = CameraSystem::Instance()->GetMainCamera();
        // Without a main camera both setting and resetting are skipped, and the name is not read.
        if (!camera) return;
        if (reset) {
            camera->ResetPostProcessProfile();
            return;
        }
        const std::string name = profileName.Value();
        // An empty name leaves the current profile in place; taking it off is left to the reset
        // branch.
        if (!name.empty()) camera->SetPostProcessProfile(name);
    }

    bool reset = false;
    ValueInput<std::string> profileName;
};
REFLECT(Flow_SetPostProcessProfile, HMCustomFlowNode) { FIELD(reset); }

}  // namespace hollowmere
