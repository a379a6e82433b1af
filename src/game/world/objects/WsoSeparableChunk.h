#pragma once

#include "game/streaming/chunks/IChunkableObject.h"

namespace hollowmere {

class BakedChunkableObjectComponentData;
class ConstructorPartChildData;
class ConstructorPartChildObject;

// A piece of a structure that streams on its own. The signature names its kind, path and place in its list.
class IWsoSeparableChunk {
public:
    virtual ~IWsoSeparableChunk() = default;
    virtual const std::string& Signature() const = 0;
};

// A piece of baked decoration; its data borrows the view.
class WsoSeparableBakedChunk : public Object, public IChunkableObject, public IWsoSeparableChunk {
public:
    Ref<BakedChunkableObjectComponentData> data;

    void Construct(Ref<BakedChunkableObjectComponentData> pieceData, std::string pieceSignature);
    const std::string& Signature() const override { return signature; }
    BurstableBounds GetChunkableData() override;
    void UpdateChunkVisibility(bool isVisible) override;

private:
    std::string signature;
};

// A constructor part that borrows its model from the pool wherever the structure stands now.
class WsoSeparableConstructorPartChunk : public Object, public IChunkableObject, public IWsoSeparableChunk {
public:
    Ref<ConstructorPartChildData> data;
    Vector3 worldPosition;
    Quaternion worldRotation;
    Vector3 worldScale{1, 1, 1};

    void Construct(Ref<ConstructorPartChildData> pieceData, Vector3 position, Quaternion rotation, Vector3 scale,
                   std::string pieceSignature);
    const std::string& Signature() const override { return signature; }
    BurstableBounds GetChunkableData() override;
    void UpdateChunkVisibility(bool isVisible) override;
    void ApplyLut();

private:
    void Show();
    void Hide();

    bool isVisible = false;
    Weak<ConstructorPartChildObject> view;
    std::string signature;
};

}  // namespace hollowmere
