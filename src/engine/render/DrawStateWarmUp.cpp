#include "engine/render/DrawStateWarmUp.h"

#include <cstdlib>
#include <deque>

#include "engine/core/Time.h"
#include "engine/platform/FreeMemory.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawStateBuilders.h"
#include "engine/render/DrawStateStandIns.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/DrawStateLog.h"
#include "engine/render/gl/Program.h"

namespace engine::DrawStateWarmUp {
namespace {

constexpr float DEFAULT_FRAME_BUDGET = 1.0f / 30;
constexpr double UNKNOWN_COST_SECONDS = 0.1;  // when the list tells no cost at all
// What a first draw is expected to cost, against its listed cost, when a thread has built the state ahead, until
// this run's own draws tell: the driver reads back what it built.
constexpr double BUILT_AHEAD_SHARE = 0.15;

// The threads must not outlive the window, nor run on into the statics' destruction.
void StopBuildingAtExit() {
    static const bool STOPS_AT_EXIT = std::atexit(StopBuildingAhead) == 0;
    (void)STOPS_AT_EXIT;
}

// What this run's first draws cost against what the list says they cost where it was gathered.
class CostScale {
public:
    explicit CostScale(double assumed = 1) : assumed(assumed) {}

    void Note(const ListedDrawState& listed) {
        if (listed.firstDrawSeconds <= 0 || !DrawStates::WasDrawnIn(listed.state)) return;
        listedSeconds += listed.firstDrawSeconds;
        measuredSeconds += DrawStates::FirstDrawSeconds(listed.state);
    }

    // With a clock tied to the frames, as in a test, how fast this machine draws must not change what the frames do.
    double Factor() const {
        if (!Time::IsRealClockTheSystems()) return assumed;
        return listedSeconds > 0 ? measuredSeconds / listedSeconds : assumed;
    }

private:
    double assumed;  // until a first draw is noted
    double listedSeconds = 0;
    double measuredSeconds = 0;
};

// A listed state and its place in the list, which the builders go by.
struct PlannedState {
    ListedDrawState listed;
    int position = 0;
};

// The states that a keyword about to be switched on brings to the states drawn lately, drawn ahead of it. A thread
// builds them first, so that the window's context reads each back from the driver's cache: what the start-up's
// threads built of them is not always found there.
struct KeywordTwins {
    std::optional<ShaderProperty> keyword;  // none while no keyword waits
    std::deque<DrawState> states;
    std::unique_ptr<DrawStateBuilders> builder;
    int askedFrom = 0;  // the frame of the first ask
    int askedLast = 0;

    void Gather(ShaderProperty wanted) {
        keyword = wanted;
        states.clear();
        for (const DrawState& drawn : DrawStates::DrawnInTheLastFrames(FRAMES_DRAWN_LATELY)) {
            std::optional<DrawState> twin = drawn.WithKeyword(wanted);
            if (twin && !DrawStates::WasDrawnIn(*twin)) states.push_back(std::move(*twin));
        }
        askedFrom = Time::FrameCount();
        // The thread goes at the system's pace, so with a clock tied to the frames, as in a test, it does not start.
        builder.reset();
        if (states.empty() || !Time::IsRealClockTheSystems()) return;
        StopBuildingAtExit();
        builder = std::make_unique<DrawStateBuilders>(std::vector<DrawState>(states.begin(), states.end()), 1);
    }

    bool IsBuilding() const { return builder && !builder->HaveEnded(); }

    // Asked for in this frame or the one before, which a frame's drawing comes after.
    bool IsWanted() const { return keyword && Time::FrameCount() - askedLast <= 1; }

    // A keyword asked for anew, or again after frames that did not ask, looks at what is drawn now.
    bool IsAskedAnew(ShaderProperty wanted) const { return keyword != wanted || !IsWanted(); }

    bool HasWaitedLongEnough() const { return Time::FrameCount() - askedFrom >= MOST_FRAMES_BEFORE_A_KEYWORD; }
};

struct Plan {
    std::deque<PlannedState> states;
    std::vector<DrawState> list;  // as begun, for the builders, and after it the states they alone build
    int aheadOnlyFrom = 0;        // the place in `list` of the first state that the builders alone build
    int builderThreads = 0;
    std::unique_ptr<DrawStateBuilders> builders;  // from the first drawn frame on
    float frameBudget = DEFAULT_FRAME_BUDGET;
    double deadline = NO_DEADLINE;
    double unknownCostSeconds = UNKNOWN_COST_SECONDS;  // for a state listed without a cost: the dearest listed one
    CostScale costScale;
    CostScale builtAheadScale{BUILT_AHEAD_SHARE};
    DrawStateStandIns standIns;
    Slice lastSlice;
    KeywordTwins keywordTwins;
    // A keyword's thread that its keyword no longer waits for, left to end on its own rather than waited for in a
    // frame.
    std::unique_ptr<DrawStateBuilders> endingKeywordBuilder;

    // What the thread's context made lies free in its own part of the heap once it is gone.
    void LetGoOfTheKeywordTwins() {
        if (keywordTwins.IsBuilding()) {
            endingKeywordBuilder = std::move(keywordTwins.builder);
        } else if (keywordTwins.builder) {
            FreeMemory::GiveBackAtFrameEnd();
        }
        keywordTwins = {};
    }

    void ForgetTheEndedKeywordBuilder() {
        if (!endingKeywordBuilder || !endingKeywordBuilder->HaveEnded()) return;
        endingKeywordBuilder.reset();
        FreeMemory::GiveBackAtFrameEnd();
    }

    bool WasBuiltAhead(const PlannedState& planned) const { return builders && builders->HasBuilt(planned.position); }

    // With builders at work, the window's context waits for each state to be built ahead, rather than build it too.
    bool IsReady(const PlannedState& planned) const {
        return !builders || builders->HaveEnded() || builders->HasBuilt(planned.position);
    }

    double ExpectedSeconds(const PlannedState& planned) const {
        const ListedDrawState& listed = planned.listed;
        const double listedCost = listed.firstDrawSeconds > 0 ? listed.firstDrawSeconds : unknownCostSeconds;
        return listedCost * (WasBuiltAhead(planned) ? builtAheadScale : costScale).Factor();
    }

    bool FitsBeforeTheDeadline(const PlannedState& planned, double secondsIntoFrame) const {
        const double now = Time::UnscaledTimeAsDouble() + secondsIntoFrame;
        return now + ExpectedSeconds(planned) <= deadline;
    }

    void NoteDrawn(const PlannedState& planned) {
        (WasBuiltAhead(planned) ? builtAheadScale : costScale).Note(planned.listed);
        if (builders) builders->Skip(planned.position);
    }

    // What they have built still counts; no others start until the next `Begin`.
    void StopBuilders() {
        builderThreads = 0;
        if (builders) builders->Stop();
    }
};

Plan& ThePlan() {
    static Plan& plan = *new Plan;  // its device objects must not outlive the window in a static destructor
    return plan;
}

// The threads go at the system's pace, so with a clock tied to the frames, as in a test, the frames alone decide what
// the warm-up does. The threads must not outlive the window, nor run on into the statics' destruction.
void StartBuildersOnce(Plan& plan) {
    if (plan.builders || plan.builderThreads == 0 || plan.list.empty()) return;
    if (!Time::IsRealClockTheSystems()) return;
    StopBuildingAtExit();
    plan.builders = std::make_unique<DrawStateBuilders>(plan.list, plan.builderThreads, plan.aheadOnlyFrom);
}

// Its program, compiled in the window's context; none for a state whose shader is gone.
gl::Program* ProgramOf(const DrawState& state) {
    const Ref<Shader> shader = Shader::Find(state.shader);
    return shader ? &shader->Variant(state.keywordMask) : nullptr;
}

void DrawOnce(const DrawState& state, DrawStateStandIns& standIns) {
    gl::Program* program = ProgramOf(state);
    if (program) DrawInStateOnce(state, *program, standIns, Window::Framebuffer());
}

bool IsDrawnIn(const DrawState& state) { return DrawStates::WasDrawnIn(state); }

// Puts back what the renderer's next draw may rely on: the target, the held state and the frame's figures.
class RendererStateKept {
public:
    RendererStateKept() : current(gl::DrawStateLog::Current()), stats(gl::Stats()) {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_VIEWPORT, viewport.data());
    }

    ~RendererStateKept() {
        gl::SetClip();
        gl::SetMask();
        gl::SetDepthBias();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        gl::DrawStateLog::Current() = current;
        gl::Stats() = stats;
    }

    RendererStateKept(const RendererStateKept&) = delete;
    RendererStateKept& operator=(const RendererStateKept&) = delete;

private:
    DrawState current;
    RenderStats stats;
    GLint framebuffer = 0;
    std::array<GLint, 4> viewport{};
};

// Takes out the states that real frames have drawn in meanwhile, noting what their first draws cost; the builders need
// not build those either.
void DropTheDrawn(Plan& plan) {
    std::erase_if(plan.states, [&plan](const PlannedState& planned) {
        if (!DrawStates::WasDrawnIn(planned.listed.state)) return false;
        plan.NoteDrawn(planned);
        return true;
    });
    if (!plan.builders) return;
    for (int position = plan.aheadOnlyFrom; position < std::ssize(plan.list); ++position) {
        if (DrawStates::WasDrawnIn(plan.list[position])) plan.builders->Skip(position);
    }
}

// The time a slice has taken, by the engine's real clock. A clock tied to the frames stands still within a frame, so
// then each state counts at what it is expected to cost, and the frames alone decide how much a slice takes.
class SliceTime {
public:
    double Elapsed() const { return isTiedToTheFrames ? charged : Time::RealtimeAsDouble() - start; }
    double SecondsIntoFrame() const { return Time::SecondsIntoFrame() + (isTiedToTheFrames ? charged : 0); }
    void Charge(double expectedSeconds) { charged += expectedSeconds; }

private:
    bool isTiedToTheFrames = !Time::IsRealClockTheSystems();
    double start = Time::RealtimeAsDouble();
    double charged = 0;
};

std::deque<PlannedState>::iterator NextThatFits(Plan& plan, const SliceTime& time) {
    return std::ranges::find_if(plan.states, [&plan, &time](const PlannedState& planned) {
        return plan.IsReady(planned) && plan.FitsBeforeTheDeadline(planned, time.SecondsIntoFrame());
    });
}

void DrawFor(double budgetSeconds) {
    Plan& plan = ThePlan();
    plan.lastSlice = {};
    DropTheDrawn(plan);
    if (!Window::IsOpen()) return;
    StartBuildersOnce(plan);
    if (plan.states.empty()) return;
    const RendererStateKept kept;
    const gl::DrawStateLog::WarmingUp warmingUp;
    SliceTime time;
    while (time.Elapsed() < budgetSeconds || plan.lastSlice.states == 0) {
        const auto next = NextThatFits(plan, time);
        if (next == plan.states.end()) break;
        const PlannedState planned = *next;
        plan.states.erase(next);
        time.Charge(plan.ExpectedSeconds(planned));
        DrawOnce(planned.listed.state, plan.standIns);
        plan.NoteDrawn(planned);
        ++plan.lastSlice.states;
    }
    plan.lastSlice.seconds = time.Elapsed();
}

// One a frame, so that a keyword waits a few frames rather than one frame takes them all; none once it is no longer
// asked for, since they may never be needed then.
void DrawAKeywordTwin(Plan& plan) {
    if (!plan.keywordTwins.IsWanted()) plan.LetGoOfTheKeywordTwins();
    std::deque<DrawState>& twins = plan.keywordTwins.states;
    std::erase_if(twins, IsDrawnIn);
    if (twins.empty() || !Window::IsOpen() || plan.keywordTwins.IsBuilding()) return;
    const RendererStateKept kept;
    const gl::DrawStateLog::WarmingUp warmingUp;
    DrawOnce(twins.front(), plan.standIns);
    twins.pop_front();
}

double DearestListedCost(const std::vector<ListedDrawState>& states) {
    double dearest = 0;
    for (const ListedDrawState& listed : states) dearest = std::max(dearest, listed.firstDrawSeconds);
    return dearest > 0 ? dearest : UNKNOWN_COST_SECONDS;
}

}  // namespace

void Begin(std::vector<ListedDrawState> states, int builderThreads, const std::vector<DrawState>& aheadOnly) {
    Plan& plan = ThePlan();
    plan.builders.reset();
    plan.builderThreads = std::max(builderThreads, 0);
    plan.unknownCostSeconds = DearestListedCost(states);
    plan.states.clear();
    plan.list.clear();
    for (ListedDrawState& listed : states) {
        plan.list.push_back(listed.state);
        plan.states.push_back({std::move(listed), static_cast<int>(plan.states.size())});
    }
    plan.aheadOnlyFrom = static_cast<int>(plan.list.size());
    plan.list.insert(plan.list.end(), aheadOnly.begin(), aheadOnly.end());
}

void SetFrameBudget(float seconds) { ThePlan().frameBudget = std::max(seconds, 0.0f); }

float FrameBudget() { return ThePlan().frameBudget; }

void SetDeadline(double unscaledTime) { ThePlan().deadline = unscaledTime; }

double Deadline() { return ThePlan().deadline; }

int Remaining() {
    return static_cast<int>(std::ranges::count_if(
        ThePlan().states, [](const PlannedState& planned) { return !DrawStates::WasDrawnIn(planned.listed.state); }));
}

bool IsFinished() { return Remaining() == 0; }

int BuiltAhead() {
    const Plan& plan = ThePlan();
    return static_cast<int>(std::ranges::count_if(
        plan.states, [&plan](const PlannedState& planned) { return plan.WasBuiltAhead(planned); }));
}

Slice LastSlice() { return ThePlan().lastSlice; }

bool IsReadyForKeyword(ShaderProperty keyword) {
    Plan& plan = ThePlan();
    KeywordTwins& twins = plan.keywordTwins;
    if (!Window::IsOpen()) {
        plan.LetGoOfTheKeywordTwins();
        return true;
    }
    if (twins.IsAskedAnew(keyword)) twins.Gather(keyword);
    twins.askedLast = Time::FrameCount();
    std::erase_if(twins.states, IsDrawnIn);
    const bool isReady = twins.states.empty() || twins.HasWaitedLongEnough();
    if (!isReady) return false;
    plan.LetGoOfTheKeywordTwins();
    return true;
}

void RunSlice() {
    Plan& plan = ThePlan();
    if (plan.builders && plan.builders->HaveEnded()) plan.StopBuilders();
    plan.ForgetTheEndedKeywordBuilder();
    DrawAKeywordTwin(plan);
    if (plan.frameBudget > 0) {
        DrawFor(plan.frameBudget);
    } else {
        plan.lastSlice = {};
    }
}

void Finish() {
    Plan& plan = ThePlan();
    plan.StopBuilders();
    const double deadline = std::exchange(plan.deadline, NO_DEADLINE);
    DrawFor(std::numeric_limits<double>::infinity());
    plan.deadline = deadline;
}

void StopBuildingAhead() {
    Plan& plan = ThePlan();
    plan.StopBuilders();
    if (plan.keywordTwins.builder) plan.keywordTwins.builder->Stop();
    if (plan.endingKeywordBuilder) plan.endingKeywordBuilder->Stop();
}

}  // namespace engine::DrawStateWarmUp
