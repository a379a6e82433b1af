#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
class Texture;

// Holds the mesh of an object, for its renderer and its colliders.
class MeshFilter : public Component {
public:
    Ref<Mesh> mesh;

private:
    REFLECTED(MeshFilter);
};

// Whatever makes the mesh of a renderer from places that may move between its making and its drawing, such as those on
// an atlas page that grows.
class MeshMaker {
public:
    // Makes the mesh again if what it was made from has moved since.
    virtual void MakeMeshCurrent() = 0;

protected:
    ~MeshMaker() = default;
};

// Draws the mesh of the `MeshFilter` beside it, each sub-mesh with the material of its slot. Equal meshes with equal
// materials and values are drawn in one call.
class MeshRenderer : public Renderer {
public:
    // `_MainTex` for each slot that needs no more than a picture on the shared material.
    List<Ref<Texture>> textures;
    // Multiplies the vertex colours.
    Color color = Color::WHITE;

    MeshRenderer() { shadowCasting = ShadowCastingMode::On; }

    Bounds GetBounds() const override;
    void Submit(DrawList& list) override;
    // Asked before each submission; the maker sets itself while it is enabled and clears itself after.
    void SetMeshMaker(MeshMaker* value) { maker = value; }

protected:
    Ref<Material> DefaultMaterial() const override;

private:
    REFLECTED(MeshRenderer);

    Mesh* FindMesh() const;

    mutable Weak<MeshFilter> filter;
    MeshMaker* maker = nullptr;
};

// Lets the mesh beside it flutter while enabled. The edge at its lowest x is tied to the pole.
class Cloth : public Behaviour {
public:
    Vector3 sway{0, 0.04f, 0.08f};  // of the free edge, in the object's units
    float wavesPerSecond = 0.9f;
    float waveCount = 1.2f;  // from edge to edge

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    REFLECTED(Cloth);

    Weak<MeshFilter> filter;
    Ref<Mesh> restingMesh;
};

}  // namespace engine
