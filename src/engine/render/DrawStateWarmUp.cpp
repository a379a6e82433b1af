#include "engine/render/DrawStateWarmUp.h"

#include <chrono>
#include <deque>
#include <map>

#include "engine/platform/Window.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/DrawStateLog.h"
#include "engine/render/gl/Program.h"

namespace engine::DrawStateWarmUp {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float DEFAULT_FRAME_BUDGET = 1.0f / 30;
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

struct Plan {
    std::deque<DrawState> states;
    float frameBudget = DEFAULT_FRAME_BUDGET;
    StandIns standIns;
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

void DrawFor(double budgetSeconds) {
    Plan& plan = ThePlan();
    if (!Window::IsOpen() || plan.states.empty()) return;
    const RendererStateKept kept;
    const gl::DrawStateLog::WarmingUp warmingUp;
    const Clock::time_point start = Clock::now();
    while (!plan.states.empty()) {
        const DrawState state = std::move(plan.states.front());
        plan.states.pop_front();
        if (DrawStates::WasDrawnIn(state)) continue;
        DrawOnce(state, plan.standIns);
        if (std::chrono::duration<double>(Clock::now() - start).count() >= budgetSeconds) break;
    }
}

}  // namespace

void Begin(std::vector<DrawState> states) { ThePlan().states.assign(states.begin(), states.end()); }

void SetFrameBudget(float seconds) { ThePlan().frameBudget = std::max(seconds, 0.0f); }

float FrameBudget() { return ThePlan().frameBudget; }

int Remaining() {
    return static_cast<int>(std::ranges::count_if(ThePlan().states, std::not_fn(DrawStates::WasDrawnIn)));
}

bool IsFinished() { return Remaining() == 0; }

void RunSlice() {
    if (ThePlan().frameBudget > 0) DrawFor(ThePlan().frameBudget);
}

void Finish() { DrawFor(std::numeric_limits<double>::infinity()); }

}  // namespace engine::DrawStateWarmUp
