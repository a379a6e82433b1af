#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/MultiFlag.h"
#include "game/streaming/chunks/ChunkBoundsPair.h"
#include "game/streaming/chunks/ChunkedObjectUtility.h"
#include "game/streaming/chunks/IChunkableObject.h"

namespace hollowmere {

class ConstructorPartChildObject;
class Object3D;

// Which model a constructor part shows, where, and in which colours.
class ConstructorPartChildData : public Object {
public:
    bool canNotBeBaked = false;  // set on pieces made while playing; only the bake reads it
    std::string pathToObject;    // of the model's template; keys the pool and the bounds
    Vector3 localPosition;
    Vector3 localScale{1, 1, 1};
    Quaternion rotation{0, 0, 0, 0};  // in the world; all zero (never set) stands for none
    BurstableChunkBoundsPair chunkBounds;
    Weak<ConstructorPartChildObject> view;  // the borrowed model while shown
    Ref<Texture> lut;                       // none for the model's own colours

private:
    REFLECTED(ConstructorPartChildData);
};

// The root of every constructor part model template: the unit that the pool hands out.
class ConstructorPartChildObject : public Behaviour {
    REFLECTED(ConstructorPartChildObject);
};

// One of the small models that a structure is assembled from. It borrows its model from the pool only while
// streaming shows it.
class ConstructorPart : public Behaviour, public IChunkableObject {
public:
    Ref<ConstructorPartChildData> constructorPartChildData = New<ConstructorPartChildData>();

    bool HasChildPath() const;
    std::string ChildPath() const;
    bool IsVisible() const { return isVisible; }
    BurstableBounds GetChunkableData() override;
    void UpdateChunkVisibility(bool isVisible) override;
    void SetLutTexture(Ref<Texture> texture);

private:
    REFLECTED(ConstructorPart);

    void ShowModel();
    void HideModel();
    Ref<Object3D> FindModel() const;
    void ApplyLut(const Ref<Texture>& texture) const;

    bool isVisible = false;
};

}  // namespace hollowmere
