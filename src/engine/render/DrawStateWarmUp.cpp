#include "engine/render/DrawStateWarmUp.h"

#include <chrono>
#include <deque>
#include <map>

#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/DrawStateLog.h"
#include "engine/render/gl/Program.h"

namespace engine::DrawStateWarmUp {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float DEFAULT_FRAME_BUDGET = 1.0f / 30;
constexpr double UNKNOWN_COST_SECONDS = 0.1;  // when the list tells no cost at all
constexpr int POWER_OF_TWO_SIDE = 4;
constexpr int OTHER_SIDE = 3;
constexpr std::array<uint32_t, 3> NO_AREA{0, 0, 0};  // one corner three times: a triangle that covers no pixel

// A texture of a given kind, and the target that owns it when it is a target's image or depth.
struct StandInTexture {
    Ref<RenderTexture> owner;
    Ref<Texture> texture;
};

StandInTexture MakeStandIn(TextureStorage storage, Vector2Int size) {
    switch (storage) {
        case TextureStorage::Rgba8: break;
        case TextureStorage::RgbaHalf: {
            const Ref<RenderTexture> target =
                New<RenderTexture>(size.x, size.y, DepthBuffer::No, TargetFormat::RgbaHalf);
            return {target, target};
        }
        case TextureStorage::DepthStencil: {
            const Ref<RenderTexture> target = New<RenderTexture>(size.x, size.y, DepthBuffer::Yes);
            return {target, target->DepthTexture()};
        }
        case TextureStorage::ShadowDepth: {
            const Ref<RenderTexture> target =
                New<RenderTexture>(size.x, size.y, DepthBuffer::No, TargetFormat::DepthOnly);
            return {target, target};
        }
    }
    return {nullptr, New<Texture>(size.x, size.y)};
}

// Small targets, textures and meshes of each kind that a listed state asks for, made on first use.
class StandIns {
public:
    // False for a target that the device cannot make.
    bool BindTarget(const DrawState& state) {
        if (!state.target) {
            glBindFramebuffer(GL_FRAMEBUFFER, Window::Framebuffer());
            return true;
        }
        std::unique_ptr<gl::Framebuffer>& target = targets[{*state.target, state.targetHasDepth}];
        if (!gl::IsUsable(target)) {
            const DepthBuffer depth = state.targetHasDepth ? DepthBuffer::Yes : DepthBuffer::No;
            target = std::make_unique<gl::Framebuffer>(Vector2Int(POWER_OF_TWO_SIDE, POWER_OF_TWO_SIDE), *state.target,
                                                       depth);
        }
        if (!target->IsComplete()) return false;
        glBindFramebuffer(GL_FRAMEBUFFER, target->Id());
        glViewport(0, 0, POWER_OF_TWO_SIDE, POWER_OF_TWO_SIDE);
        return true;
    }

    Ref<Texture> TextureLike(const SampledTexture& sampled) {
        const auto kind = std::tuple(sampled.storage, sampled.powerOfTwoWidth, sampled.powerOfTwoHeight);
        StandInTexture& standIn = textures[kind];
        if (!standIn.texture) {
            const Vector2Int size(sampled.powerOfTwoWidth ? POWER_OF_TWO_SIDE : OTHER_SIDE,
                                  sampled.powerOfTwoHeight ? POWER_OF_TWO_SIDE : OTHER_SIDE);
            standIn = MakeStandIn(sampled.storage, size);
        }
        standIn.texture->filterMode = sampled.filter;
        standIn.texture->wrapMode = sampled.wrap;
        return standIn.texture;
    }

    Mesh& MeshWith(uint32_t attributes) {
        Ref<Mesh>& mesh = meshes[attributes];
        if (!mesh) mesh = New<Mesh>(DataWith(attributes));
        return *mesh;
    }

private:
    static MeshData DataWith(uint32_t attributes) {
        constexpr size_t CORNERS = 3;
        const auto has = [attributes](uint32_t input) { return (attributes >> input & 1) != 0; };
        MeshData data;
        data.positions.resize(CORNERS);
        if (has(gl::NORMAL)) data.normals.resize(CORNERS);
        if (has(gl::COLOR)) data.colors.resize(CORNERS);
        if (has(gl::TANGENT)) data.tangents.resize(CORNERS);
        for (int set = 0; set < MeshData::UV_SET_COUNT; ++set) {
            if (has(gl::UV_0 + set)) data.uvs[set].resize(CORNERS);
        }
        data.subMeshes = {{NO_AREA.begin(), NO_AREA.end()}};
        return data;
    }

    std::map<std::pair<TargetFormat, bool>, std::unique_ptr<gl::Framebuffer>> targets;
    std::map<std::tuple<TextureStorage, bool, bool>, StandInTexture> textures;
    std::map<uint32_t, Ref<Mesh>> meshes;
};

// What this run's first draws cost against what the list says they cost where it was gathered.
class CostScale {
public:
    void Note(const ListedDrawState& listed) {
        if (listed.firstDrawSeconds <= 0 || !DrawStates::WasDrawnIn(listed.state)) return;
        listedSeconds += listed.firstDrawSeconds;
        measuredSeconds += DrawStates::FirstDrawSeconds(listed.state);
    }

    double Factor() const { return listedSeconds > 0 ? measuredSeconds / listedSeconds : 1; }

private:
    double listedSeconds = 0;
    double measuredSeconds = 0;
};

struct Plan {
    std::deque<ListedDrawState> states;
    float frameBudget = DEFAULT_FRAME_BUDGET;
    double deadline = NO_DEADLINE;
    double unknownCostSeconds = UNKNOWN_COST_SECONDS;  // for a state listed without a cost: the dearest listed one
    CostScale costScale;
    StandIns standIns;
    Slice lastSlice;

    double ExpectedSeconds(const ListedDrawState& listed) const {
        const double listedCost = listed.firstDrawSeconds > 0 ? listed.firstDrawSeconds : unknownCostSeconds;
        return listedCost * costScale.Factor();
    }

    bool FitsBeforeTheDeadline(const ListedDrawState& listed) const {
        const double now = Time::UnscaledTimeAsDouble() + Time::SecondsIntoFrame();
        return now + ExpectedSeconds(listed) <= deadline;
    }
};

Plan& ThePlan() {
    static Plan& plan = *new Plan;  // its device objects must not outlive the window in a static destructor
    return plan;
}

// False for a state that can no longer be drawn: its shader is gone or has other textures now.
bool UseProgram(const DrawState& state, StandIns& standIns) {
    const Ref<Shader> shader = Shader::Find(state.shader);
    if (!shader) return false;
    gl::Program& program = shader->Variant(state.keywordMask);
    if (program.SamplerCount() != state.textures.size()) return false;

    ShaderValues textures;
    for (size_t unit = 0; unit < state.textures.size(); ++unit) {
        textures.SetTexture(program.SamplerName(unit), standIns.TextureLike(state.textures[unit]));
    }
    program.Use(gl::ValueStack{{&textures, &Shader::Globals()}});
    return true;
}

void DrawNoArea(const DrawState& state, StandIns& standIns) {
    switch (state.vertices) {
        case VertexLayout::World: {
            const std::array<gl::WorldVertex, 3> corners{};
            gl::StreamWorld(corners, NO_AREA);
            gl::DrawWorld(0, static_cast<int>(NO_AREA.size()));
            break;
        }
        case VertexLayout::Screen: {
            const std::array<ScreenVertex, 3> corners{};
            gl::StreamScreen(corners, NO_AREA);
            gl::DrawScreen(0, static_cast<int>(NO_AREA.size()));
            break;
        }
        case VertexLayout::Mesh: {
            const gl::MeshInstance instance(Matrix4::IDENTITY, Color::WHITE);
            gl::DrawMesh(standIns.MeshWith(state.meshAttributes), 0, {&instance, 1});
            break;
        }
    }
}

void DrawOnce(const DrawState& state, StandIns& standIns) {
    if (!standIns.BindTarget(state) || !UseProgram(state, standIns)) return;
    gl::ApplyState({state.blend, state.depth, state.cull}, state.mirrored);
    gl::SetClip(state.clipped ? std::optional(Rect(0, 0, 1, 1)) : std::nullopt);
    gl::SetMask(state.mask);
    gl::SetDepthBias(state.depthBias ? 1.0f : 0.0f);
    gl::DrawStateLog::Current() = state;
    DrawNoArea(state, standIns);
}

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

// Takes out the states that real frames have drawn in meanwhile, noting what their first draws cost.
void DropTheDrawn(Plan& plan) {
    std::erase_if(plan.states, [&plan](const ListedDrawState& listed) {
        if (!DrawStates::WasDrawnIn(listed.state)) return false;
        plan.costScale.Note(listed);
        return true;
    });
}

std::deque<ListedDrawState>::iterator NextThatFits(Plan& plan) {
    return std::ranges::find_if(plan.states,
                                [&plan](const ListedDrawState& listed) { return plan.FitsBeforeTheDeadline(listed); });
}

void DrawFor(double budgetSeconds) {
    Plan& plan = ThePlan();
    plan.lastSlice = {};
    DropTheDrawn(plan);
    if (!Window::IsOpen() || plan.states.empty()) return;
    const RendererStateKept kept;
    const gl::DrawStateLog::WarmingUp warmingUp;
    const Clock::time_point start = Clock::now();
    const auto elapsed = [start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    while (elapsed() < budgetSeconds || plan.lastSlice.states == 0) {
        const auto next = NextThatFits(plan);
        if (next == plan.states.end()) break;
        const ListedDrawState listed = *next;
        plan.states.erase(next);
        DrawOnce(listed.state, plan.standIns);
        plan.costScale.Note(listed);
        ++plan.lastSlice.states;
    }
    plan.lastSlice.seconds = elapsed();
}

double DearestListedCost(const std::vector<ListedDrawState>& states) {
    double dearest = 0;
    for (const ListedDrawState& listed : states) dearest = std::max(dearest, listed.firstDrawSeconds);
    return dearest > 0 ? dearest : UNKNOWN_COST_SECONDS;
}

}  // namespace

void Begin(std::vector<ListedDrawState> states) {
    Plan& plan = ThePlan();
    plan.unknownCostSeconds = DearestListedCost(states);
    plan.states.assign(states.begin(), states.end());
}

void SetFrameBudget(float seconds) { ThePlan().frameBudget = std::max(seconds, 0.0f); }

float FrameBudget() { return ThePlan().frameBudget; }

void SetDeadline(double unscaledTime) { ThePlan().deadline = unscaledTime; }

double Deadline() { return ThePlan().deadline; }

int Remaining() {
    return static_cast<int>(std::ranges::count_if(
        ThePlan().states, [](const ListedDrawState& listed) { return !DrawStates::WasDrawnIn(listed.state); }));
}

bool IsFinished() { return Remaining() == 0; }

double ExpectedSecondsLeft() {
    const Plan& plan = ThePlan();
    double seconds = 0;
    for (const ListedDrawState& listed : plan.states) {
        if (!DrawStates::WasDrawnIn(listed.state)) seconds += plan.ExpectedSeconds(listed);
    }
    return seconds;
}

Slice LastSlice() { return ThePlan().lastSlice; }

void RunSlice() {
    if (ThePlan().frameBudget > 0) {
        DrawFor(ThePlan().frameBudget);
    } else {
        ThePlan().lastSlice = {};
    }
}

void Finish() {
    const double deadline = std::exchange(ThePlan().deadline, NO_DEADLINE);
    DrawFor(std::numeric_limits<double>::infinity());
    ThePlan().deadline = deadline;
}

}  // namespace engine::DrawStateWarmUp
