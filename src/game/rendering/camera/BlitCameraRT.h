#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace hollowmere {

class MainCamera;

// Sits on a camera that draws nothing of its own and replaces its picture with the world camera's small one,
// enlarged with point sampling and scrolled by the part of an art pixel that the camera has moved.
class BlitCameraRT : public Behaviour, public IImageEffect {
public:
    // The camera's own picture is needed only while there is no world picture to show instead.
    bool ReadsSource() const override;
    void OnRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) override;

private:
    REFLECTED(BlitCameraRT);

    Ref<Material> UpscaleMaterial();

    Weak<MainCamera> mainCamera;
    Ref<Shader> shader;
    Ref<Material> material;
    bool shaderMissingLogged = false;
};

}  // namespace hollowmere
