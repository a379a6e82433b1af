#pragma once

// Private to the renderer: how the warm-up draws a state once, on the window's context or on a worker's own.

#include <map>
#include <memory>

#include "engine/render/DrawState.h"
#include "engine/render/gl/Objects.h"
#include "engine/render/gl/Program.h"

namespace engine {

// Small targets, textures and meshes of each kind that a listed state asks for, made on first use in the context that
// is current on the thread, and made anew once that context is lost. They must go while it is still current.
class DrawStateStandIns {
public:
    // False for a target that the device cannot make. The window's framebuffer is given, since it is asked for anew
    // every frame and a worker's is the one of its own hidden window.
    bool BindTarget(const DrawState& state, unsigned windowFramebuffer);
    // By texture unit.
    std::vector<gl::BoundTexture> TexturesLike(const DrawState& state);
    gl::MeshBuffers& MeshWith(uint32_t attributes);

private:
    // A texture of a kind that only targets have is a target's image or depth, made as a target's is; a picture's
    // holds pixels, as a sprite's does.
    struct StandInTexture {
        std::unique_ptr<gl::Framebuffer> owner;
        std::unique_ptr<gl::TextureObject> picture;
        gl::TextureObject* texture = nullptr;

        bool IsUsable() const { return texture && !texture->IsLost(); }
    };

    static StandInTexture MakeTexture(TextureStorage storage, Vector2Int size);

    std::map<std::pair<TargetFormat, bool>, std::unique_ptr<gl::Framebuffer>> targets;
    // A texture keeps its own filter and wrap, so two units sampled apart need two textures, or the last one bound
    // would sample both as it does and the driver would build code for another state than the listed one.
    std::map<std::tuple<TextureStorage, bool, bool, FilterMode, WrapMode>, StandInTexture> textures;
    std::map<uint32_t, std::unique_ptr<gl::MeshBuffers>> meshes;
};

// Draws in the state once, with a triangle that covers no pixel, and leaves it bound as the state says. False when the
// program has another number of textures than the state: the shader has changed since the state was noted.
bool DrawInStateOnce(const DrawState& state, gl::Program& program, DrawStateStandIns& standIns,
                     unsigned windowFramebuffer);

}  // namespace engine
