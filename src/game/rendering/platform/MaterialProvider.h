#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/rendering/platform/PlatformFeatureEntry.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace hollowmere {

// A set of materials of which the platform picks one.
class MultiMaterial : public Asset {
public:
    virtual Ref<Material> GetMaterial(PlatformSpecificMaterialType type) const = 0;

private:
    REFLECTED(MultiMaterial);
};

class PlatformSpecificMultiMaterial : public MultiMaterial {
public:
    Ref<Material> GetMaterial(PlatformSpecificMaterialType type) const override;

private:
    REFLECTED(PlatformSpecificMultiMaterial);

    Ref<Material> standaloneMaterial;
    Ref<Material> switchMaterial;
    Ref<Material> switchMaterialSimple;
    Ref<Material> mobileMaterial;
    Ref<Material> minimalMaterial;
};

// Gives its renderer the material of the platform's water tier.
class MaterialProvider : public Behaviour {
public:
    void ApplyMaterial();
    Ref<Material> ResolveMaterial() const;
    void SetMultiMaterial(const Ref<MultiMaterial>& value) { multiMaterial = value; }

    static PlatformSpecificMaterialType GetMaterialType();
    // For the content build, which leaves out the variants that the platform never draws.
    static bool ShouldKeepMaterialForBuild(std::string_view fieldName);
    static bool TryGetMaterialTypeFromFieldName(std::string_view fieldName, PlatformSpecificMaterialType& type);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    REFLECTED(MaterialProvider);

    Ref<MultiMaterial> multiMaterial;
    Weak<Renderer> targetRenderer;
};

}  // namespace hollowmere
