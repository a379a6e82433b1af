#pragma once

#include "engine/core/Event.h"
#include "engine/render/ShaderValues.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Canvas;
class Material;

// Something that a canvas draws and the pointer can hit. An object has at most one.
class Graphic : public UIBehaviour {
public:
    Graphic();
    ~Graphic() override;

    Color GetColor() const { return color; }
    void SetColor(Color value) { ChangeMesh(color, value); }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { SetColor(color.WithAlpha(value)); }

    // Multiplied in while drawing; controls show their state with it.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

    // Without one of its own it has the material "ui". Copies of that one paint the pure blue pixels of a sprite in
    // their "_Color", and are still drawn in one call.
    Ref<Material> GetMaterial() const;
    virtual void SetMaterial(const Ref<Material>& value);
    static Ref<Material> DefaultMaterial();

    // Values that this graphic alone hands to its material's shader, over the material's own: its size or a count for
    // a shader that draws a pattern across it, say. A graphic with values of its own shares a draw call only with
    // neighbours that have the same ones. They are not saved: whoever sets them sets them again after loading.
    const ShaderValues& MaterialValues() const { return materialValues; }
    void SetMaterialValue(ShaderProperty name, Vector4 value) { materialValues.SetVector(name, value); }
    void SetMaterialValue(ShaderProperty name, float value) { materialValues.SetFloat(name, value); }
    void RemoveMaterialValue(ShaderProperty name) { materialValues.Remove(name); }

    // Whether the pointer can hit it, however transparent it is.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    // Shrinks the area that takes hits; negative values grow it.
    Insets RaycastPadding() const { return raycastPadding; }
    void SetRaycastPadding(Insets value) { raycastPadding = value; }
    virtual bool HitTest(Vector2 screenPoint) const;

    // When false, soft masks above it leave it as it is.
    bool IsSoftMaskable() const { return softMaskable; }
    void SetSoftMaskable(bool value) { softMaskable = value; }

    // The nearest canvas on or above its object.
    Ref<Canvas> GetCanvas() const;

    // Rebuilt only after a change.
    const UIMesh& CurrentMesh();
    // Raised each time the mesh has been built anew, before it is drawn: a part that hands the material what only
    // drawing needs, such as where a sprite lies on its atlas page, listens to it.
    Event<> OnMeshBuilt;
    // The material that the mesh is drawn with; null is the default one.
    virtual Material* DrawingMaterial() const { return material ? material.Get() : nullptr; }

protected:
    virtual void BuildMesh(UIMesh& target) = 0;
    // For a mesh that depends on something that changes without notice.
    virtual bool IsMeshOutdated() const { return false; }
    void SetMeshDirty() { isMeshDirty = true; }

    template <class T>
    void ChangeMesh(T& field, const T& value) {
        if (Change(field, value)) SetMeshDirty();
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override;

private:
    REFLECTED(Graphic);

    Color color = Color::WHITE;
    Ref<Material> material;
    bool raycastTarget = true;
    Insets raycastPadding;
    bool softMaskable = true;

    Color tint = Color::WHITE;
    ShaderValues materialValues;
    UIMesh mesh;
    int meshPageGrowths = 0;  // the atlas pages' growths when the mesh was built, which its places depend on
    bool isMeshDirty = true;
};

}  // namespace engine
