/*
 * Shows and hides the model of a constructor part as streaming asks. The part's data holds path,
 * placement and colours, so a model borrowed from the pool is set up from it at each show and
 * returned under the same path at each hide. The visible flag keeps borrowing and returning in
 * pairs.
 */
#include "game/world/objects/ConstructorPart.h"

#include "engine/reflect/Reflect.h"
#include "game/streaming/pools/ConstructorPartPool.h"
#include "game/world/objects/Object3D.h"
#include "game/world/objects/Object3DMesh.h"

namespace hollowmere {

REFLECT(ConstructorPartChildData, Object) {
    FIELD(canNotBeBaked);
    FIELD(pathToObject);
    FIELD(localPosition);
    FIELD(localScale);
    FIELD(rotation);
    FIELD(chunkBounds);
    FIELD(lut);
}

REFLECT(ConstructorPartChildObject, Behaviour) {}

REFLECT(ConstructorPart, Behaviour) { FIELD(constructorPartChildData); }

namespace {

// A piece made while playing never gets a rotation; it keeps the model's own.
bool IsUnset(const Quaternion& rotation) {
    // Exact zeros are a sound mark, since a real rotation has length one; the identity (0, 0, 0,
    // 1) counts as set and is applied.
    return rotation.x == 0 && rotation.y == 0 && rotation.z == 0 && rotation.w == 0;
}

}  // namespace

bool ConstructorPart::HasChildPath() const {
    return constructorPartChildData && !constructorPartChildData->pathToObject.empty();
}

std::string ConstructorPart::ChildPath() const {
    return constructorPartChildData ? constructorPartChildData->pathToObject : std::string();
}

BurstableBounds ConstructorPart::GetChunkableData() { return constructorPartChildData->chunkBounds.GetBounds(); }

void ConstructorPart::UpdateChunkVisibility(bool visible) {
    // A repeated call must stop here, or a second show would borrow another model and lose hold of
    // the first.
    if (visible == isVisible) return;
    isVisible = visible;
    if (visible) {
        ShowModel();
    } else {
        HideModel();
    }
}

void ConstructorPart::ShowModel() {
    const Ref<ConstructorPartChildData> child = constructorPartChildData;
    const Ref<ConstructorPartChildObject> instance = ConstructorPartPool::Get(child->pathToObject);
    if (!instance) {
        isVisible = false;  // the next show tries again
        return;
    }
    child->view = instance;
    const Ref<Transform> transform = instance->GetTransform();
    // The parent comes first because the scale and position below are relative to it.
    transform->SetParent(GetTransform());
    transform->SetLocalScale(child->localScale);
    if (!IsUnset(child->rotation)) transform->SetRotation(child->rotation);
    transform->SetLocalPosition(child->localPosition);
    if (child->lut) ApplyLut(child->lut);
}

void ConstructorPart::HideModel() {
    const Ref<ConstructorPartChildData> child = constructorPartChildData;
    if (!child->view) return;
    // The path must still be the one the model was borrowed under, so pathToObject may not change
    // while the part is shown.
    ConstructorPartPool::Release(child->pathToObject, child->view);
    child->view = nullptr;
}

void ConstructorPart::SetLutTexture(Ref<Texture> texture) {
    // Stored even while hidden, when there may be no model to colour; the next show applies it.
    constructorPartChildData->lut = texture;
    ApplyLut(texture);
}

Ref<Object3D> ConstructorPart::FindModel() const {
    if (const Ref<Object3D> own = GetComponent<Object3D>()) return own;
    return GetComponentInChildren<Object3D>();
}

void ConstructorPart::ApplyLut(const Ref<Texture>& texture) const {
    const Ref<Object3D> model = FindModel();
    if (!model) return;
    for (const Weak<Object3DMesh>& mesh : model->Object3DMeshes()) {
        if (mesh) mesh->SetLutTexture(texture);
    }
}

}  // namespace hollowmere
