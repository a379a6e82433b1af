/*
 * Keeps a copy of a screen geometry and later tells whether another would give the same picture.
 * Keep stores vertices, indices and a description of the batches; IsTheSameAs compares them with a
 * new geometry, and after Forget it answers false until the next Keep.
 */
#include "engine/ui/DrawnPicture.h"

#include <cstring>

#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasContents.h"

namespace engine {
namespace {

// Bit for bit: a vertex that moved by any amount is drawn again.
bool SameVertices(const std::vector<ScreenVertex>& kept, const std::vector<ScreenVertex>& now) {
    // The sizes are compared first, so memcmp never reads past the shorter array.
    return kept.size() == now.size() && std::memcmp(kept.data(), now.data(), kept.size() * sizeof(ScreenVertex)) == 0;
}

// A batch without a texture passes. A render texture never does, since its pixels can change while
// the geometry stays equal.
bool ShowsPixelsAsUploaded(const Ref<Texture>& texture) {
    return !texture || (!Is<RenderTexture>(texture) && !texture->HasChangesToUpload());
}

}  // namespace

DrawnPicture::Batch DrawnPicture::Describe(const ScreenBatch& batch) {
    return {
        .firstIndex = batch.firstIndex,
        .indexCount = batch.indexCount,
        .texture = batch.texture,
        .material = batch.material,
        .values = batch.values ? batch.values->Fingerprint() : 0,
        .clip = batch.clip,
        .mask = batch.mask,
        .maskLevel = batch.maskLevel,
    };
}

void DrawnPicture::Keep(const ScreenGeometry& geometry) {
    vertices = geometry.vertices;
    indices = geometry.indices;
    batches.clear();
    for (const ScreenBatch& batch : geometry.batches) batches.push_back(Describe(batch));
    isKept = true;
}

void DrawnPicture::Forget() {
    vertices.clear();
    indices.clear();
    batches.clear();
    isKept = false;
}

bool DrawnPicture::IsTheSameAs(const ScreenGeometry& geometry) const {
    if (!isKept || batches.size() != geometry.batches.size()) return false;
    if (indices != geometry.indices || !SameVertices(vertices, geometry.vertices)) return false;
    for (size_t i = 0; i < batches.size(); ++i) {
        const ScreenBatch& batch = geometry.batches[i];
        // Textures are checked on the new batch, as equal descriptions say nothing about changed
        // pixels.
        if (!ShowsPixelsAsUploaded(batch.texture) || !(Describe(batch) == batches[i])) return false;
    }
    return true;
}

}  // namespace engine
