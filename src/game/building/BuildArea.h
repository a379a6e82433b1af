#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Collider;
class Material;
class MeshRenderer;
class Texture;
}  // namespace engine

namespace hollowmere {

class BuildingDef;
class MeshBoundsUvToShader;

// A place on an object's template where buildings may stand; its collider lies on the build-area layer.
class BuildArea : public Behaviour {
public:
    Weak<engine::Collider> collider;  // the first collider on the object when unset
    std::string id;                   // the kind, matched against a definition's custom build area
    bool hasRotationRequirement = false;
    int rotationIndexRequirement = -1;
    bool fullCoveringMode = false;  // filled by one building that covers it all
    bool ignoreForPointerPlacement = false;
    bool foprceShowAsBuffAreaForPointerPlacement = false;

    const std::string& Id() const { return id; }
    Ref<engine::Collider> GetCollider() const;
    bool HasRotationRequirement() const { return hasRotationRequirement; }
    int RotationRequirement() const { return rotationIndexRequirement; }

private:
    REFLECTED(BuildArea);
};

// Keeps the definitions that list its owner's group from being placed over it, even where they would fit.
class PlacementBlockingArea : public Behaviour {
public:
    Weak<engine::Collider> collider;

    Ref<engine::Collider> GetCollider() const;
    static bool TryGet(const Ref<engine::Collider>& collider, Ref<PlacementBlockingArea>& area);
    static bool IsBlockingFor(const Ref<engine::Collider>& collider, const Ref<BuildingDef>& placingDef,
                              const Ref<Behaviour>& selfTarget);

private:
    REFLECTED(PlacementBlockingArea);
};

// A marked place for a module inside a building, drawn with an icon and a grid that turn grey while it is taken.
class ModuleSlotArea : public Behaviour {
public:
    Weak<MeshBoundsUvToShader> meshBoundsUvToShader;
    Ref<Texture> iconTexture;
    Ref<Texture> unavailableIconTexture;
    Ref<Texture> gridTexture;
    Ref<Texture> unavailableGridTexture;
    Weak<BuildArea> buildArea;
    std::string fontIconId;
    Vector2Int cellsCount{1, 1};

    Ref<BuildArea> GetBuildArea() const { return buildArea; }
    const std::string& FontIconId() const { return fontIconId; }
    bool IsAvailable() const { return isAvailable; }
    void ApplyVisibility(bool available);

protected:
    void OnCreate() override;

private:
    REFLECTED(ModuleSlotArea);

    bool isAvailable = true;
};

// The quad that shows how far one object's bonus reaches over the grid.
class BuffArea : public Behaviour {
public:
    Weak<MeshRenderer> meshRenderer;

    void Draw(const Ref<Texture>& texture, Vector3 position, Vector2 size);

private:
    REFLECTED(BuffArea);
};

}  // namespace hollowmere
