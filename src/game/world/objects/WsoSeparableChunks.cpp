// The pieces of a structure that stream on their own, made from its record and moved with it.

#include "engine/scene/SceneObject.h"
#include "game/streaming/chunks/BakedChunkableObjectComponentData.h"
#include "game/streaming/chunks/ChunkManager.h"
#include "game/streaming/pools/ConstructorPartPool.h"
#include "game/world/data/WsoSeparableChunksData.h"
#include "game/world/objects/ConstructorPart.h"
#include "game/world/objects/Object3D.h"
#include "game/world/objects/Object3DMesh.h"
#include "game/world/objects/Wso.h"
#include "game/world/objects/WsoSeparableChunk.h"

namespace hollowmere {

namespace {

// The signatures of the pieces that the record lists, as the structure would make them.
OrderedSet<std::string> ExpectedSignatures(const WsoSeparableChunksData& source) {
    // The skips here mirror those in EnsureSeparableChunksRegistered, which also passes over
    // entries without data or without a path. The two must change together, or a freshly built
    // list would not match its own record.
    OrderedSet<std::string> expected;
    const List<Ref<BakedChunkableObjectComponentData>>& baked = source.BakedChunkableObjects();
    for (int i = 0; i < baked.Count(); ++i) {
        if (baked[i] && !baked[i]->pathToObject.empty())
            expected.Add(Wso::GetBakedSignature(baked[i]->pathToObject, i));
    }
    for (int i = 0; i < source.ConstructorPartCount(); ++i) {
        Ref<ConstructorPartChildData> part;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        if (source.TryGetConstructorPart(i, part, position, rotation, scale) && !part->pathToObject.empty()) {
            expected.Add(Wso::GetConstructorPartSignature(part->pathToObject, i));
        }
    }
    return expected;
}

}  // namespace

// The prefix keeps baked pieces apart from constructor parts, and the index keeps apart two pieces
// with the same path: `fence` at index 2 gives `b:fence:2`. The index is the place in the record's
// list, with skipped entries counted.
std::string Wso::GetBakedSignature(std::string_view path, int index) { return Format("b:{0}:{1}", path, index); }

std::string Wso::GetConstructorPartSignature(std::string_view path, int index) {
    return Format("c:{0}:{1}", path, index);
}

void Wso::EnsureSeparableChunksRegistered() {
    // A list that is not empty means the pieces are already registered, so a second call does
    // nothing.
    if (!hasData || !registeredInChunker || !data || data->IsHidden() || !separableChunks.IsEmpty()) return;
    const Ref<WsoSeparableChunksData> source = data->GetComponentData<WsoSeparableChunksData>();
    if (!source || !source->HasAny()) return;
    // The record's positions date from where the structure stood at baking, so pieces are shifted
    // by the difference. Baked at (10, 0, 0) and now at (14, 0, 2), the delta is (4, 0, 2), and a
    // constructor part at (11, 0, 0) goes to (15, 0, 2). This is a pure shift: the structure's
    // rotation plays no part.
    const Vector3 delta = GetTransform()->Position() - source->BakedWsoPosition();
    const List<Ref<BakedChunkableObjectComponentData>>& baked = source->BakedChunkableObjects();
    for (int i = 0; i < baked.Count(); ++i) {
        if (!baked[i] || baked[i]->pathToObject.empty()) continue;
        const Ref<WsoSeparableBakedChunk> piece = New<WsoSeparableBakedChunk>(
            WsoSeparableChunksData::CloneBaked(baked[i], delta), GetBakedSignature(baked[i]->pathToObject, i));
        piece->data->UpdateChunkVisibility(false);
        separableChunks.Add(piece);
    }
    for (int i = 0; i < source->ConstructorPartCount(); ++i) {
        Ref<ConstructorPartChildData> part;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        if (!source->TryGetConstructorPart(i, part, position, rotation, scale) || part->pathToObject.empty()) continue;
        const Ref<WsoSeparableConstructorPartChunk> piece = New<WsoSeparableConstructorPartChunk>(
            WsoSeparableChunksData::CloneConstructorPart(part, delta), position + delta, rotation, scale,
            GetConstructorPartSignature(part->pathToObject, i));
        piece->UpdateChunkVisibility(false);
        separableChunks.Add(piece);
    }
    if (separableChunks.IsEmpty()) return;
    const Ref<ChunkManager> manager = ChunkManager::Instance();
    manager->RegisterChunks(separableChunks, ChunkManagerLayerType::WsoConstructorParts);
    // Each piece was hidden when it was made, so a recheck is requested for it once the manager
    // has been given the whole list.
    for (const Ref<IChunkableObject>& piece : separableChunks) manager->RequestVisibilityRecheck(piece);
}

void Wso::ClearSeparableChunks() {
    if (separableChunks.IsEmpty()) return;
    // Hiding comes first because it is what hands borrowed models back to the pool.
    for (const Ref<IChunkableObject>& piece : separableChunks) {
        if (piece) piece->UpdateChunkVisibility(false);
    }
    // With no manager registered there is nothing to unregister from, yet the list is still
    // emptied below.
    if (const Ref<ChunkManager> manager = ChunkManager::Registered()) {
        manager->UnregisterChunks(separableChunks, ChunkManagerLayerType::WsoConstructorParts);
    }
    separableChunks.Clear();
}

// Pieces that still match the record keep their views.
void Wso::RebuildSeparableChunks() {
    if (!hasData || !registeredInChunker || !data || data->IsHidden()) return ClearSeparableChunks();
    // The match is all or nothing: a single differing piece makes the whole set be cleared and
    // built again.
    if (SeparableChunksMatchData(data->GetComponentData<WsoSeparableChunksData>())) return;
    // Clearing has to come first, since registration returns early while the list still holds
    // pieces.
    ClearSeparableChunks();
    EnsureSeparableChunksRegistered();
}

bool Wso::SeparableChunksMatchData(const Ref<WsoSeparableChunksData>& source) const {
    if (!source) return separableChunks.IsEmpty();
    OrderedSet<std::string> expected = ExpectedSignatures(*source);
    // Both sides are compared by signature alone, so the order of the pieces does not matter, nor
    // do their positions.
    if (separableChunks.Count() != expected.Count()) return false;
    for (const Ref<IChunkableObject>& piece : separableChunks) {
        const Ref<IWsoSeparableChunk> separable = As<IWsoSeparableChunk>(piece);
        // Each match is taken out of the set, so a second piece with the same signature finds
        // nothing and fails the comparison.
        if (!separable || !expected.Remove(separable->Signature())) return false;
    }
    return expected.IsEmpty();
}

void WsoSeparableBakedChunk::Construct(Ref<BakedChunkableObjectComponentData> pieceData, std::string pieceSignature) {
    data = std::move(pieceData);
    signature = std::move(pieceSignature);
}

BurstableBounds WsoSeparableBakedChunk::GetChunkableData() { return data->chunkBounds.GetBounds(); }

void WsoSeparableBakedChunk::UpdateChunkVisibility(bool isVisible) { data->UpdateChunkVisibility(isVisible); }

void WsoSeparableConstructorPartChunk::Construct(Ref<ConstructorPartChildData> pieceData, Vector3 position,
                                                 Quaternion rotation, Vector3 scale, std::string pieceSignature) {
    data = std::move(pieceData);
    worldPosition = position;
    worldRotation = rotation;
    worldScale = scale;
    signature = std::move(pieceSignature);
}

BurstableBounds WsoSeparableConstructorPartChunk::GetChunkableData() { return data->chunkBounds.GetBounds(); }

void WsoSeparableConstructorPartChunk::UpdateChunkVisibility(bool visible) {
    // A repeated report is dropped here, so a shown piece never borrows a second model over the
    // one it holds.
    if (visible == isVisible) return;
    isVisible = visible;
    if (visible) {
        Show();
    } else {
        Hide();
    }
}

// Without a view from the pool the piece stays hidden, and the next report tries again.
void WsoSeparableConstructorPartChunk::Show() {
    const Ref<ConstructorPartChildObject> borrowed = ConstructorPartPool::Get(data->pathToObject);
    if (!borrowed) {
        // UpdateChunkVisibility has already set the flag. Unless it is reset, the next report of
        // true would count as a repeat and Show would not run again.
        isVisible = false;
        return;
    }
    view = borrowed;
    const Ref<Transform> transform = borrowed->GetTransform();
    // The parent is removed before the scale and pose are set: without a parent, the local scale
    // is also the world scale that the piece stores.
    transform->SetParent(nullptr, Keep::Local);
    transform->SetLocalScale(worldScale);
    transform->SetPositionAndRotation(worldPosition, worldRotation);
    ApplyLut();
}

void WsoSeparableConstructorPartChunk::Hide() {
    // The view is a weak reference, so the model may already be gone; then nothing is released.
    // The path must be the one used to borrow it, because it names the pool entry.
    if (const Ref<ConstructorPartChildObject> borrowed = view)
        ConstructorPartPool::Release(data->pathToObject, borrowed);
    view = nullptr;
}

void WsoSeparableConstructorPartChunk::ApplyLut() {
    const Ref<ConstructorPartChildObject> borrowed = view;
    // Does nothing while the piece is hidden; Show calls this again for each newly borrowed model.
    if (!data->lut || !borrowed) return;
    // The model's component on the view itself is preferred, and the children are searched only
    // when there is none.
    Ref<Object3D> model = borrowed->GetComponent<Object3D>();
    if (!model) model = borrowed->GetComponentInChildren<Object3D>();
    if (!model) return;
    for (const Ref<Object3DMesh>& mesh : model->Object3DMeshes()) {
        if (mesh) mesh->SetLutTexture(data->lut);
    }
}

}  // namespace hollowmere
