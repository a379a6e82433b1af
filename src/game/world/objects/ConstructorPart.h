#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/streaming/IChunkableObject.h"

namespace hollowmere {

// Which model a constructor part shows, and in which colours.
class ConstructorPartChildData : public Object {
public:
    bool canNotBeBaked = false;
    std::string pathToObject;
    Ref<Texture> lut;  // none for the model's own colours
};

// One of the small models that a structure is assembled from.
class ConstructorPart : public Behaviour, public IChunkableObject {
public:
    Ref<ConstructorPartChildData> constructorPartChildData = New<ConstructorPartChildData>();

    bool HasChildPath() const;
    std::string ChildPath() const;
    void UpdateChunkVisibility(bool isVisible) override;
};

}  // namespace hollowmere
