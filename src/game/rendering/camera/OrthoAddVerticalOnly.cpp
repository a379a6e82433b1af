/*
 * Scales the camera's orthographic size just for the time it culls and draws, and crops the image
 * by the same Factor. OnPreCull enlarges the size recorded by OnEnable, and OnPostRender or
 * OnDisable puts it back, so that other code finds the unscaled size between renders.
 */
#include "game/rendering/camera/OrthoAddVerticalOnly.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace hollowmere {

REFLECT(OrthoAddVerticalOnly, Behaviour, ICameraListener, IImageEffect) {
    FIELD(verticalFactor);
    FIELD(shader);
    FIELD(autoSqueeze);
    FIELD(defaultCameraXAngle);
    FIELD(autoSqueezeFactor);
}

void OrthoAddVerticalOnly::OnEnable() {
    if (!shader) shader = Shader::Find("Hidden/Ortho/AddVerticalOnlyCropX");
    cam = GetComponent<Camera>();
    // The base is read once only; a later enabling keeps it and can't take a changed size for the
    // base.
    if (cam && !cached) {
        baseOrthoSize = cam->orthographicSize;
        cached = true;
    }
    if (!cropMat && shader) cropMat = New<Material>(shader);
}

void OrthoAddVerticalOnly::OnDisable() { RestoreSize(); }

void OrthoAddVerticalOnly::RestoreSize() {
    if (cam && cached) cam->orthographicSize = baseOrthoSize;
}

float OrthoAddVerticalOnly::Factor() const {
    float factor = Math::Max(1.0f, verticalFactor);
    if (!autoSqueeze) return factor;
    const float pitch = GetTransform()->EulerAngles().x;
    // At half the default angle, with a squeeze factor of 1.1 and a vertical factor of 1, this
    // gives 0.5 * 1.1 + 1 = 1.55. At the default angle or steeper nothing is added.
    if (pitch < defaultCameraXAngle) {
        factor *= (defaultCameraXAngle - pitch) / defaultCameraXAngle * autoSqueezeFactor + 1;
    }
    return factor;
}

void OrthoAddVerticalOnly::OnPreCull() {
    if (cam && cached) cam->orthographicSize = Factor() * baseOrthoSize;
}

void OrthoAddVerticalOnly::OnPostRender() { RestoreSize(); }

void OrthoAddVerticalOnly::OnRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    if (!cropMat) {
        // Without the crop material the image is still copied, so that the destination gets a
        // picture.
        Graphics::Blit(source, destination);
        return;
    }
    cropMat->SetFloat("_CropXF", Factor());
    Graphics::Blit(source, destination, cropMat);
}

}  // namespace hollowmere
