#pragma once

#include "engine/render/Texture.h"

namespace engine {

namespace gl {
class Framebuffer;
}

enum class TargetFormat { Rgba8, RgbaHalf, DepthOnly };
enum class DepthBuffer { No, Yes };

// A texture that cameras and blits draw into. Its pixels live on the graphics device, from the first use on.
class RenderTexture : public Texture {
public:
    RenderTexture();
    ~RenderTexture() override;
    void Construct(int width, int height, DepthBuffer depth = DepthBuffer::Yes,
                   TargetFormat colorFormat = TargetFormat::Rgba8);

    Vector2Int Size() const override { return size; }
    TargetFormat Format() const { return format; }
    // A depth-only target is its own depth buffer.
    bool HasDepthBuffer() const { return depthBuffer == DepthBuffer::Yes || format == TargetFormat::DepthOnly; }
    // The depth buffer as a texture, 0 at the near plane and 1 at the far one. None without a depth buffer.
    Ref<Texture> DepthTexture();
    // Waits for the device. Without a window the picture is blank.
    Picture ReadPixels();

    bool IsCreated() const;
    // False when the device refuses, or there is none.
    bool Create();
    // Gives the device's memory back. The next use starts from a blank picture.
    void Release();

    // For the renderer.
    gl::Framebuffer& Framebuffer();
    gl::TextureObject& OnDevice() override;

private:
    REFLECTED(RenderTexture);

    Vector2Int size{1, 1};
    TargetFormat format = TargetFormat::Rgba8;
    DepthBuffer depthBuffer = DepthBuffer::Yes;
    std::unique_ptr<gl::Framebuffer> framebuffer;
    Ref<Texture> depthTexture;
};

}  // namespace engine
