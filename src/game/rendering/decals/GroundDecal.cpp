/*
 * Shows one variant of a decal at a given place and orientation, with an optional drop onto the
 * ground. SpawnDecal serves new and reused decals alike, so it sets position, variant and lifetime
 * again each time. The placement metadata is kept here for SortedDecals and the owning collection,
 * which write and read it. Lifetime is only reset here; the collection advances it.
 */
#include "game/rendering/decals/GroundDecal.h"

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "game/rendering/decals/FightDecalSettings.h"
#include "game/rendering/decals/GroundDecalsCollection.h"

namespace hollowmere {

REFLECT_ENUM(DecalLayerBand);

REFLECT(GroundDecal, Behaviour, IFightDecal) {
    FIELD(decalObjs);
    FIELD(animateY);
    FIELD(maxYOffset);
    FIELD(animDuration);
    FIELD(scaleCurve);
    FIELD(sortingGroup);
    FIELD(groupYOffset);
}

// Read once at creation, so a decal that already exists keeps its time to live when the setting
// changes.
void GroundDecal::OnCreate() { TimeToLive = FightDecalSettings::Get()->decalsLifeTime; }

Ref<Component> GroundDecal::SpawnDecal(Vector3 position, Direction orientation, std::string customDeathEffectId) {
    GetTransform()->SetPosition(position);
    // The base that SetDropProgress adds its offset to, so it has to be set before the drop
    // starts.
    spawnPosition = position;
    Rotate(orientation);
    if (customDeathEffectId.empty()) {
        ActivateRandomDecal();
    } else {
        ActivateDecalByName(customDeathEffectId);
    }
    Lifetime = 0;
    if (animateY) {
        // A drop still running from the previous use would go on moving the decal.
        Tweens::Kill(drop);
        // Lifts the decal at once instead of at the tween's first step.
        SetDropProgress(0);
        drop = Tweens::Value(0.0f, animDuration, animDuration, {this, &GroundDecal::SetDropProgress});
    }
    return this;
}

void GroundDecal::SetDropProgress(float progress) {
    // The progress runs in seconds from 0 to animDuration. With the default curve and offset the
    // decal starts 0.5 above spawnPosition and reaches it after 1 second.
    GetTransform()->SetPosition(spawnPosition + Vector3(0, scaleCurve.Evaluate(progress) * maxYOffset, 0));
}

void GroundDecal::Rotate(Direction orientation) {
    if (orientation == Direction::None) return;
    const Vector3 axis = DirectionExtensions::ConvertToVector3(orientation);
    GetTransform()->SetRotation(Quaternion::FromToRotation(Vector3::FORWARD, axis));
    const bool sideways = orientation == Direction::Right || orientation == Direction::Left;
    // The scale is also set for the other directions, because a reused decal may still be
    // stretched from a sideways spawn.
    GetTransform()->SetLocalScale(sideways ? Vector3(X_SCALE, 1, Z_SCALE) : Vector3::ONE);
}

void GroundDecal::ActivateRandomDecal() {
    for (const Weak<SceneObject>& variant : decalObjs) {
        if (variant) variant->SetActive(false);
    }
    if (decalObjs.IsEmpty()) return;
    const Ref<SceneObject> chosen = decalObjs[Random::Range(0, decalObjs.Count())];
    // An empty entry can be drawn too, and then no variant shows.
    if (chosen) chosen->SetActive(true);
}

// A pooled decal comes back with the variant it showed last, so only the named one may stay on.
void GroundDecal::ActivateDecalByName(std::string_view name) {
    const int index =
        decalObjs.FindIndex([&](const Weak<SceneObject>& variant) { return variant && variant->Name() == name; });
    // An unknown name leaves the variants as they were.
    if (index < 0) return;
    for (int i = 0; i < decalObjs.Count(); ++i) {
        if (decalObjs[i]) decalObjs[i]->SetActive(i == index);
    }
}

void GroundDecal::SetPlacementMetadata(int cellX, int cellZ, int depthLayer, DecalLayerBand layerBand,
                                       const Ref<GroundDecalsCollection>& owner, Vector3 groundPosition) {
    CellX = cellX;
    CellZ = cellZ;
    DepthLayer = depthLayer;
    LayerBand = layerBand;
    OwnerCollection = owner;
    GroundPosition = groundPosition;
}

// The invalid layer tells SortedDecals::Unregister that the decal is in no cell, so it must leave
// the grid before this is called.
void GroundDecal::ClearPlacementMetadata() {
    SetPlacementMetadata(0, 0, INVALID_DEPTH_LAYER, DecalLayerBand::Blood, nullptr, {});
}

}  // namespace hollowmere
