#include "engine/render/DrawStateStandIns.h"

#include "engine/render/gl/Device.h"
#include "engine/render/gl/DrawStateLog.h"

namespace engine {
namespace {

constexpr int POWER_OF_TWO_SIDE = 4;
constexpr int OTHER_SIDE = 3;
constexpr std::array<uint32_t, 3> NO_AREA{0, 0, 0};  // one corner three times: a triangle that covers no pixel

// Gives an array to just the attributes asked for, since which inputs the mesh has is part of the
// state. Positions are there whatever the mask says. The values don't matter, as no pixel is
// covered.
MeshData DataWith(uint32_t attributes) {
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

void DrawNoArea(const DrawState& state, DrawStateStandIns& standIns) {
    // Each layout goes through the same streaming or mesh call as its kind of draw, because the
    // vertex layout is part of what the driver builds for.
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

}  // namespace

// The window's framebuffer is the caller's to name; a worker passes the default one of its hidden
// window. The viewport is only set for a target made here, so the window keeps the one it has.
bool DrawStateStandIns::BindTarget(const DrawState& state, unsigned windowFramebuffer) {
    if (!state.target) {
        glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
        return true;
    }
    std::unique_ptr<gl::Framebuffer>& target = targets[{*state.target, state.targetHasDepth}];
    if (!gl::IsUsable(target)) {
        const DepthBuffer depth = state.targetHasDepth ? DepthBuffer::Yes : DepthBuffer::No;
        target =
            std::make_unique<gl::Framebuffer>(Vector2Int(POWER_OF_TWO_SIDE, POWER_OF_TWO_SIDE), *state.target, depth);
    }
    // OpenGL refuses to draw to an incomplete framebuffer, so the state is given up here.
    if (!target->IsComplete()) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, target->Id());
    glViewport(0, 0, POWER_OF_TWO_SIDE, POWER_OF_TWO_SIDE);
    return true;
}

DrawStateStandIns::StandInTexture DrawStateStandIns::MakeTexture(TextureStorage storage, Vector2Int size) {
    StandInTexture standIn;
    const auto makeTarget = [&standIn, size](TargetFormat format, DepthBuffer depth) -> gl::Framebuffer& {
        standIn.owner = std::make_unique<gl::Framebuffer>(size, format, depth);
        return *standIn.owner;
    };
    switch (storage) {
        case TextureStorage::Rgba8:
            standIn.picture = std::make_unique<gl::TextureObject>(size, TextureStorage::Rgba8);
            standIn.picture->UploadRows(Picture(size.x, size.y), 0, size.y);
            standIn.texture = standIn.picture.get();
            break;
        case TextureStorage::RgbaHalf:
            standIn.texture = &makeTarget(TargetFormat::RgbaHalf, DepthBuffer::No).Image();
            break;
        case TextureStorage::DepthStencil:
            // Takes the depth attachment of a colour target, while the shadow kind below is the
            // image of a target that has depth only.
            standIn.texture = &makeTarget(TargetFormat::Rgba8, DepthBuffer::Yes).Depth();
            break;
        case TextureStorage::ShadowDepth:
            standIn.texture = &makeTarget(TargetFormat::DepthOnly, DepthBuffer::No).Image();
            break;
    }
    return standIn;
}

std::vector<gl::BoundTexture> DrawStateStandIns::TexturesLike(const DrawState& state) {
    std::vector<gl::BoundTexture> bound;
    for (const SampledTexture& sampled : state.textures) {
        // Filter and wrap are in the key, so textures that differ only in how they are sampled
        // don't share an object. Units that want the same kind do share one.
        StandInTexture& texture = textures[{sampled.storage, sampled.powerOfTwoWidth, sampled.powerOfTwoHeight,
                                            sampled.filter, sampled.wrap}];
        if (!texture.IsUsable()) {
            // A width that is a power of two with a height that isn't gives 4 by 3.
            const Vector2Int size(sampled.powerOfTwoWidth ? POWER_OF_TWO_SIDE : OTHER_SIDE,
                                  sampled.powerOfTwoHeight ? POWER_OF_TWO_SIDE : OTHER_SIDE);
            texture = MakeTexture(sampled.storage, size);
        }
        bound.push_back({texture.texture, sampled.filter, sampled.wrap});
    }
    return bound;
}

gl::MeshBuffers& DrawStateStandIns::MeshWith(uint32_t attributes) {
    std::unique_ptr<gl::MeshBuffers>& mesh = meshes[attributes];
    if (!gl::IsUsable(mesh)) {
        mesh = std::make_unique<gl::MeshBuffers>();
        mesh->Upload(DataWith(attributes));
    }
    return *mesh;
}

bool DrawInStateOnce(const DrawState& state, gl::Program& program, DrawStateStandIns& standIns,
                     unsigned windowFramebuffer) {
    // The state may come from a list written for another form of the shader. Checked first, so
    // that a mismatch leaves the context untouched.
    if (program.SamplerCount() != state.textures.size()) return false;
    if (!standIns.BindTarget(state, windowFramebuffer)) return false;
    program.UseWithTextures(standIns.TexturesLike(state));
    gl::ApplyState({state.blend, state.depth, state.cull}, state.mirrored);
    // The state only says whether there is a clip or a bias, not how large, so any rectangle and
    // any bias other than zero will do.
    gl::SetClip(state.clipped ? std::optional(Rect(0, 0, 1, 1)) : std::nullopt);
    gl::SetMask(state.mask);
    gl::SetDepthBias(state.depthBias ? 1.0f : 0.0f);
    // The whole state is copied, shader name and keywords included, and before the draw, so that
    // the log has the listed state as the current one while drawing.
    gl::DrawStateLog::Current() = state;
    DrawNoArea(state, standIns);
    return true;
}

}  // namespace engine
