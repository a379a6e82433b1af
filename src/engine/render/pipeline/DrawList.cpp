/*
 * Gathers what one camera draws as items, then sorts and batches them anew for each pass. Begin
 * has to come first, and SetPasses before the things it is meant for. Quads go into a shared
 * vertex array and meshes into a shared instance array in the order of adding; only the places and
 * indices follow the sorted order. The shadow pass and the picture reuse the same places, batches
 * and indices, so one pass has to be drawn to its end before the next is sorted.
 */
#include "engine/render/pipeline/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

const ShaderProperty SHADOW_PASS = "SHADOW_PASS";
constexpr RenderState SHADOW_STATE{.cull = CullMode::Off};

// Only opaque materials change. The queue can only be raised, so a material that already sits in a
// later queue stays there.
RenderState Layered(RenderState state, Layering layering) {
    if (layering == Layering::AsMaterial || state.blend != BlendMode::Opaque) return state;
    state.blend = BlendMode::Alpha;
    state.depth = std::min(state.depth, DepthMode::Test);
    state.queue = std::max(state.queue, layering == Layering::Decal ? RenderQueue::DECAL : RenderQueue::TRANSPARENT);
    return state;
}

bool IsMirrored(const Matrix4& matrix) {
    // The sign of the determinant: a scale of (-1, 1, 1) gives -1 and is mirrored, while (-1, -1,
    // 1) gives 1 and is not, since two flips make a turn.
    const Vector3 cross = Vector3::Cross(matrix.columns[0].XYZ(), matrix.columns[1].XYZ());
    return Vector3::Dot(cross, matrix.columns[2].XYZ()) < 0;
}

}  // namespace

View::View(const Camera& camera) : size(camera.PixelSize()) {
    const Matrix4 worldToCamera = camera.WorldToCameraMatrix();
    const Matrix4 projection = camera.ProjectionMatrix();
    viewProjection = projection * worldToCamera;
    position = worldToCamera.Inverse().Position();
    right = worldToCamera.Row(0).XYZ();
    up = worldToCamera.Row(1).XYZ();
    forward = worldToCamera.Row(2).XYZ();
    // A perspective projection takes w from z through this element; an orthographic one leaves it
    // zero.
    orthographic = projection(3, 2) == 0;
    // Clip space is 2 wide, hence the half: a vertical scale of 0.2 on 1000 pixels gives 100
    // pixels per unit.
    pixelsPerUnit = Vector2(projection(0, 0), projection(1, 1)) * size.ToVector2() / 2;
}

Vector2 View::PixelOf(Vector3 point) const {
    // Measured from the middle of the picture and never divided by depth, which is why it holds
    // for orthographic views only.
    const Vector3 offset = point - position;
    return Vector2(Vector3::Dot(offset, right), Vector3::Dot(offset, up)) * pixelsPerUnit + size.ToVector2() / 2;
}

Quad MakeQuad(Vector3 corner, Vector3 across, Vector3 up, Vector3 normal, Rect uv, Color32 color) {
    // The corner order has to fit the triangles (0, 1, 2) and (0, 2, 3) that SortIntoBatches
    // builds from every four vertices.
    return {{{corner, normal, color, uv.Min()},
             {corner + up, normal, color, {uv.XMin(), uv.YMax()}},
             {corner + up + across, normal, color, uv.Max()},
             {corner + across, normal, color, {uv.XMax(), uv.YMin()}}}};
}

void DrawList::Begin(const View& cameraView) {
    view = cameraView;
    frustum = FrustumPlanesOf(view.viewProjection);
    // Back to picture only, so a SetPasses from the last picture does not carry over.
    passes = {};
    items.clear();
    vertices.clear();
    instances.clear();
    pieces.clear();
}

// The reference holds only until the next item is added. Callers still change the appearance and
// the mesh, so they take the look themselves once that is done.
DrawList::Item& DrawList::AddItem(const Renderer* renderer, int slot, Texture* texture, Vector3 position,
                                  Layering layering) {
    Material& material = renderer ? *renderer->MaterialOf(slot) : *Material::Unlit();
    Item& item = items.emplace_back();
    item.appearance = {.material = &material, .texture = texture, .state = Layered(material.State(), layering)};
    // A material whose shader lacks the shadow keyword casts nothing, even when shadows were asked
    // for.
    item.passes = {passes.picture, passes.shadows && material.ShaderInUse().HasKeyword(SHADOW_PASS)};
    item.decal = layering == Layering::Decal;
    item.height = position.y;
    item.distance = view.DistanceTo(position);
    if (renderer) {
        item.appearance.values = &renderer->ValuesOf(slot);
        item.appearance.receiveShadows = renderer->receiveShadows;
        item.order = renderer->sortingOrder;
        item.backdrop = renderer->isBackdrop;
    } else {
        // Set after Layered has run, so things without a renderer end up in the overlay queue
        // whatever the layering.
        item.appearance.state.depth = DepthMode::Off;
        item.appearance.state.queue = RenderQueue::OVERLAY;
    }
    return item;
}

void DrawList::BeginQuads(const Renderer* renderer, Texture* texture, Vector3 position, Layering layering) {
    Item& item = AddItem(renderer, 0, texture, position, layering);
    item.appearance.state.cull = CullMode::Off;
    item.first = static_cast<int>(vertices.size());
    // The look does not depend on the quads, so it can be taken before any are added.
    item.look = LookOf(item);
}

void DrawList::AddQuad(const Quad& quad) {
    vertices.insert(vertices.end(), quad.begin(), quad.end());
    // Counts towards the newest item, so a run's quads must all be added before another run or
    // mesh begins.
    items.back().count += static_cast<int>(quad.size());
}

void DrawList::AddMesh(const Renderer& renderer, Mesh& mesh, int subMesh, Texture* texture, const Matrix4& localToWorld,
                       Color tint) {
    // Read before AddPiecesInView appends, so that it marks the start of this item's run.
    const int firstPiece = static_cast<int>(pieces.size());
    const bool cut = !passes.shadows && IsCut(mesh, subMesh);
    const int pieceCount = cut ? AddPiecesInView(mesh, subMesh, localToWorld) : 0;
    // Without this return, a cut mesh with nothing in view would get a piece count of 0, which
    // means drawing it whole.
    if (cut && pieceCount == 0) return;
    const Vector3 middle = localToWorld.MultiplyPoint3x4(mesh.GetBounds().center);
    Item& item =
        AddItem(&renderer, subMesh, texture, middle, tint.a < 1 ? Layering::Translucent : Layering::AsMaterial);
    item.appearance.mirrored = IsMirrored(localToWorld);
    item.mesh = &mesh;
    item.subMesh = subMesh;
    item.first = static_cast<int>(instances.size());
    item.firstPiece = firstPiece;
    item.pieceCount = pieceCount;
    item.look = LookOf(item);
    instances.emplace_back(localToWorld, tint);
}

bool DrawList::IsCut(const Mesh& mesh, int subMesh) {
    return std::ranges::any_of(mesh.Pieces(),
                               [subMesh](const Mesh::Piece& piece) { return piece.range.subMesh == subMesh; });
}

int DrawList::AddPiecesInView(const Mesh& mesh, int subMesh, const Matrix4& localToWorld) {
    const size_t before = pieces.size();
    for (const Mesh::Piece& piece : mesh.Pieces()) {
        if (piece.range.subMesh != subMesh) continue;
        // The box around the piece is tested, not its triangles, so a piece just out of view may
        // still be kept.
        if (!piece.bounds.Transformed(localToWorld).IntersectsPlanes(frustum)) continue;
        // Ranges (0, 300) and (300, 150) become (0, 450); a hidden piece between two others keeps
        // them apart. The size check stops a join with the run of an earlier item.
        const bool followsTheLast =
            pieces.size() > before && pieces.back().firstIndex + pieces.back().indexCount == piece.range.firstIndex;
        if (followsTheLast) {
            pieces.back().indexCount += piece.range.indexCount;
        } else {
            pieces.push_back(piece.range);
        }
    }
    return static_cast<int>(pieces.size() - before);
}

// Made of identities and not of addresses, so that the order of drawing is the same in every run.
uint64_t DrawList::LookOf(const Item& item) {
    // SortIntoBatches compares nothing but this value to join items, so whatever must keep two
    // items in separate draws has to go in here.
    const gl::Appearance& appearance = item.appearance;
    const auto idOf = [](const Object* object) { return object ? object->InstanceId() : 0; };
    const int switches =
        static_cast<int>(appearance.state.blend) << 2 | appearance.receiveShadows << 1 | appearance.mirrored;

    uint64_t look = appearance.values ? appearance.values->Fingerprint() : 0;
    for (const int part :
         {idOf(appearance.material), idOf(appearance.texture), idOf(item.mesh), item.subMesh, switches}) {
        // Mixing in one part after another makes the order count, so the same number as a texture
        // or as a mesh gives different looks.
        look = (look ^ look >> 32 ^ part) * 0x9e3779b97f4a7c15;
    }
    return look;
}

// Solid things go by look, then nearest first so that hidden pixels are not shaded. For the same reason the backdrops
// come after the solid sprites that stand on them, and before the solid meshes, whose models often reach below the
// ground; what blends among the solid things comes last, so that it still lies over them. Blended ones go from back to
// front.
DrawList::Place DrawList::PlaceInPicture(const Item& item, int index) {
    const int queue = item.appearance.state.queue;
    // The renderer's sorting order plays no part for solid things; the step takes its place.
    if (queue < RenderQueue::DECAL) return {queue, SolidStep(item), item.look, item.distance, index};
    constexpr float HEIGHT_STEPS_PER_UNIT = 20000;
    // Other blended things get the highest level and so follow the decals of the same queue and
    // order. A decal at height 0.5 has level 10000.
    const int64_t level = item.decal ? Math::RoundToInt(item.height * HEIGHT_STEPS_PER_UNIT) : Math::MAX_INT;
    // Subtracting the smallest int keeps the unsigned group in order for heights below zero. The
    // negated distance puts the farthest first, and the index settles ties by order of adding.
    return {queue, item.order, static_cast<uint64_t>(level - Math::MIN_INT), -item.distance, index};
}

int DrawList::SolidStep(const Item& item) {
    // The order of the names is the order of drawing. Blending is tested first, so a blended
    // backdrop also goes last.
    enum Step { SPRITES, BACKDROPS, MESHES, BLENDED };
    if (item.appearance.state.blend != BlendMode::Opaque) return BLENDED;
    if (item.backdrop) return BACKDROPS;
    return item.mesh ? MESHES : SPRITES;
}

void DrawList::SortIntoBatches() {
    for (Place& place : places) {
        // A NaN compares as neither less nor greater, which breaks the ordering that the sort
        // relies on.
        if (std::isnan(place.depth)) place.depth = 0;
    }
    std::ranges::sort(places, [](const Place& a, const Place& b) {
        return std::tie(a.queue, a.order, a.group, a.depth, a.item) <
               std::tie(b.queue, b.order, b.group, b.depth, b.item);
    });

    batches.clear();
    indices.clear();
    for (const Place& place : places) {
        const Item& item = items[place.item];
        // Only neighbours in sorted order are joined, so blended things never change places for
        // the sake of a batch.
        if (batches.empty() || items[batches.back().places.front().item].look != item.look) {
            // The span points into the places and grows by one per item, so they must stay
            // untouched until the batches are drawn.
            batches.push_back({std::span(&place, 0), static_cast<int>(indices.size())});
        }
        // Meshes have a count of 0 and add no indices. A run with first 8 and count 8 gives
        // corners 8 and 12, thus twelve indices.
        for (uint32_t corner = item.first; corner < static_cast<uint32_t>(item.first + item.count); corner += 4) {
            indices.insert(indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
        }
        Batch& batch = batches.back();
        batch.places = {batch.places.data(), batch.places.size() + 1};
        batch.indexCount = static_cast<int>(indices.size()) - batch.firstIndex;
    }
    gl::StreamWorld(vertices, indices);
}

void DrawList::DrawBatch(const Batch& batch) {
    // The first item can speak for the batch, as mesh and sub-mesh are part of the look.
    const Item& first = items[batch.places.front().item];
    if (!first.mesh) {
        gl::DrawWorld(batch.firstIndex, batch.indexCount);
        return;
    }
    if (first.pieceCount > 0) {
        DrawPiecesOf(batch);
        return;
    }
    batchInstances.clear();
    // Instances lie in the order of adding, so they are copied together in sorted order for one
    // instanced draw.
    for (const Place& place : batch.places) batchInstances.push_back(instances[items[place.item].first]);
    gl::DrawMesh(*first.mesh, first.subMesh, batchInstances);
}

// Each item of the batch sees pieces of its own, so each is one instance drawn alone.
void DrawList::DrawPiecesOf(const Batch& batch) {
    for (const Place& place : batch.places) {
        const Item& item = items[place.item];
        const std::span<const gl::MeshInstance> instance(&instances[item.first], 1);
        if (item.pieceCount == 0) {
            gl::DrawMesh(*item.mesh, item.subMesh, instance);
        } else {
            gl::DrawMesh(*item.mesh, item.subMesh, instance, std::span(&pieces[item.firstPiece], item.pieceCount));
        }
    }
}

void DrawList::DrawShadowCasters(const ShaderValues& passValues) {
    places.clear();
    for (int index = 0; index < std::ssize(items); ++index) {
        // Everything but the look is zero: order does not matter among casters, so equal looks all
        // come together in the fewest batches.
        if (items[index].passes.shadows) places.push_back({0, 0, items[index].look, 0, index});
    }
    SortIntoBatches();
    for (const Batch& batch : batches) {
        // A copy, because DrawPicture still needs the item's own state.
        gl::Appearance appearance = items[batch.places.front().item].appearance;
        appearance.state = SHADOW_STATE;
        gl::Apply(appearance, passValues);
        DrawBatch(batch);
    }
}

void DrawList::DrawPicture(const ShaderValues& passValues) {
    places.clear();
    for (int index = 0; index < std::ssize(items); ++index) {
        // Places are built afresh, so an item that was in the shadow pass can take part here too.
        if (items[index].passes.picture) places.push_back(PlaceInPicture(items[index], index));
    }
    SortIntoBatches();
    for (const Batch& batch : batches) {
        gl::Apply(items[batch.places.front().item].appearance, passValues);
        DrawBatch(batch);
    }
}

}  // namespace engine
