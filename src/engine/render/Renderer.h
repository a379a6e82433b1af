#pragma once

#include "engine/render/ShaderValues.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class DrawList;
class Material;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// For a component that wants to know whether any camera sees the renderer beside it.
class IVisibilityListener {
public:
    virtual ~IVisibilityListener() = default;
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
};

// Something that cameras draw while it is enabled. Fields are read at each draw, so they may be set freely.
class Renderer : public Behaviour {
public:
    // Shared, one for each slot; the last serves any further slots. Where there is none, a default that suits the kind
    // of renderer is used.
    List<Ref<Material>> materials;
    ShadowCastingMode shadowCasting = ShadowCastingMode::Off;
    bool receiveShadows = true;
    // Of two things in one place the higher order is in front. Among blended things it counts before distance.
    int sortingOrder = 0;
    // Hides it without touching the enabled switch, which may belong to somebody else.
    bool forceRenderingOff = false;
    // Something wide that the rest stands on, such as the ground: drawn after the solid sprites and before the solid
    // meshes, so that what hides a part of the other is drawn first and the part is rejected by depth before it is
    // shaded. Set by the code that builds it.
    bool isBackdrop = false;

    ~Renderer() override;

    // These concern the first slot.
    Ref<Material> SharedMaterial() const;
    void SetSharedMaterial(Ref<Material> value);
    // Replaces the shared material by a copy that is this renderer's alone, once, and gives that.
    Ref<Material> OwnMaterial();

    // The values of the whole renderer, to read and to change in place.
    MaterialPropertyBlock& PropertyBlock() { return block; }
    // Those of one slot. Unless they are empty they take the place of the renderer's.
    MaterialPropertyBlock& PropertyBlock(int slot);

    // In the world, along its axes.
    virtual Bounds GetBounds() const = 0;
    // Whether a camera saw it or its shadow in the latest picture.
    bool IsVisible() const { return visible; }

    // For the pipeline: the enabled renderers on the layer, in no particular order. A camera looks only at the layers
    // that it draws.
    static std::span<Renderer* const> AllEnabledOnLayer(int layer);
    // Tells the listeners of those that came into view or left it since the last call.
    static void UpdateVisibility();
    void MarkSeen();
    Ref<Material> MaterialOf(int slot) const;
    const ShaderValues& ValuesOf(int slot) const;
    virtual void Submit(DrawList& list) = 0;

protected:
    virtual Ref<Material> DefaultMaterial() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

private:
    REFLECTED(Renderer);

    void AdoptSingleMaterial();
    void Register();
    void Unregister();
    void SetVisible(bool value);

    Ref<Material> material;  // content's short form of a list of one
    Weak<Material> ownMaterial;
    MaterialPropertyBlock block;
    // Made when a slot is first given values of its own, which few renderers do.
    std::unique_ptr<std::map<int, MaterialPropertyBlock>> slotBlocks;
    int placeInList = -1;  // in the list of its layer
    int listedLayer = 0;
    bool seen = false;
    bool visible = false;
};

}  // namespace engine
