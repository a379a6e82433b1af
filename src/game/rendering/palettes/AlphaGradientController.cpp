/*
 * Writes the two gradient limits into the renderer's property block each time the component is
 * enabled. A later change to either field reaches the shader only when UpdateMaterialProperties
 * runs again; without a renderer nothing happens.
 */
#include "game/rendering/palettes/AlphaGradientController.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"

namespace hollowmere {

REFLECT(AlphaGradientController, Behaviour) {
    FIELD(targetRenderer);
    FIELD(gradientStart);
    FIELD(gradientEnd);
}

void AlphaGradientController::OnEnable() {
    if (!targetRenderer) targetRenderer = GetComponent<Renderer>();
    UpdateMaterialProperties();
}

void AlphaGradientController::UpdateMaterialProperties() {
    if (!targetRenderer) return;
    MaterialPropertyBlock& block = targetRenderer->PropertyBlock();
    block.SetFloat("_GradientStart", gradientStart);
    block.SetFloat("_GradientEnd", gradientEnd);
}

}  // namespace hollowmere
