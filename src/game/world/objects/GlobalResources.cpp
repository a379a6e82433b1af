#include "game/world/objects/GlobalResources.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "game/world/objects/FXSettings.h"
#include "game/world/objects/Object3DMesh.h"

namespace hollowmere {

REFLECT(GlobalResources, Asset) {
    FIELD(matObject3D);
    FIELD(matObject3DDeforming);
    FIELD(matObject3DLUT);
    FIELD(matsObject3DTransparent);
    FIELD(matBlackout);
    FIELD(matHorizontalSprite);
    FIELD(matHorizontalSpriteVertLight);
    FIELD(matVerticalSprite);
    FIELD(matVerticalSpriteShadowCaster);
    FIELD(matGround);
    FIELD(shadowMaterial);
    FIELD(cloudsMaterial);
    FIELD(windClothMaterial);
    FIELD(matDeformingGrass);
    FIELD(fullTransparent);
    FIELD(fakeLightMaterial);
    FIELD(smartRasterizerShader);
    FIELD(humanoidSizedPlaneMesh);
    FIELD(fxSettings);
    FIELD(fighting);
}

}  // namespace hollowmere
