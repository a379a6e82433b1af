/*
 * Copies a decoration's placement between its scene object and a data record. BakeData writes
 * transform, bounds and parent point into the record, and ApplyData puts the transform back onto a
 * view. The base class reaches the record only through GetData, which the derived class supplies,
 * adding the local position of a horizontal sprite.
 */
#include "game/streaming/chunks/BakedChunkableObjectComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/navigation/graphs/GDPoint.h"
#include "game/rendering/HorizontalSprite.h"
#include "game/streaming/chunks/BakedChunkableObjectComponentData.h"
#include "game/streaming/chunks/ChunkSizeCalculator.h"

namespace hollowmere {
namespace {

BurstableBounds ToBurstable(const Bounds& box) { return BurstConverter::ConvertBoundsToBurstable(box); }

}  // namespace

REFLECT(BakedChunkableObjectComponent, Behaviour) {}

REFLECT(BakedChunkableObjectComponentWithHorizontalSpr, BakedChunkableObjectComponent) { FIELD(data); }

// GetData must not give none, as the record is used unchecked. Bounds and parent point are only
// written here; ApplyData does not read them.
void BakedChunkableObjectComponent::BakeData() {
    const Ref<BakedChunkableObjectComponentData> record = GetData();
    const ChunkBoundsPair measured = ChunkSizeCalculator::CalculateChunkBounds(GetSceneObject());
    const Ref<Transform> transform = GetTransform();
    // World scale includes the parents: an object scaled 3 under a parent scaled 2 is stored as 6,
    // which is right for a view without a parent.
    record->lossyScale = transform->WorldScale();
    record->rotation = transform->Rotation();
    record->worldPos = transform->Position();
    record->chunkBounds = {ToBurstable(measured.withShadows), ToBurstable(measured.withoutShadows)};
    // Inactive parents count too, so a point that is switched off while baking is still recorded.
    const Ref<GDPoint> point = GetComponentInParent<GDPoint>(Inactive::Include);
    record->parentGdPointId = point ? point->Id() : "";
}

// The stored world scale becomes the local scale: pooled views sit at the root.
void BakedChunkableObjectComponent::ApplyData() {
    const Ref<BakedChunkableObjectComponentData> record = GetData();
    const Ref<Transform> transform = GetTransform();
    transform->SetRotation(record->rotation);
    transform->SetPosition(record->worldPos);
    transform->SetLocalScale(record->lossyScale);
}

// Creates the record on first use and keeps it, so baking again overwrites the same record.
Ref<BakedChunkableObjectComponentData> BakedChunkableObjectComponentWithHorizontalSpr::GetData() {
    if (!data) data = New<BakedChunkableObjectComponentData>();
    return data;
}

void BakedChunkableObjectComponentWithHorizontalSpr::BakeData() {
    BakedChunkableObjectComponent::BakeData();
    // Without such a sprite the record keeps whatever offset it already had.
    if (const Ref<HorizontalSprite> sprite = GetComponentInChildren<HorizontalSprite>(Inactive::Include))
        GetData()->gndLocalPos = sprite->GetTransform()->LocalPosition();
}

void BakedChunkableObjectComponentWithHorizontalSpr::ApplyData() {
    // The root is placed first; the sprite's offset is local to its parent and is then restored on
    // its own.
    BakedChunkableObjectComponent::ApplyData();
    if (const Ref<HorizontalSprite> sprite = GetComponentInChildren<HorizontalSprite>(Inactive::Include))
        sprite->GetTransform()->SetLocalPosition(GetData()->gndLocalPos);
}

}  // namespace hollowmere
