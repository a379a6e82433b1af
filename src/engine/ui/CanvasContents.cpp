#include "engine/ui/CanvasContents.h"

#include "engine/render/AtlasPacker.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectParts.h"
#include "engine/ui/SoftMask.h"

namespace engine {
namespace {

// False when the object hides its subtree.
bool Inherit(PlacedGraphic& state, const RectParts& parts, bool isRoot) {
    if (const Canvas* canvas = parts.canvas) {
        if (!canvas->IsEnabled()) return false;
        state.canvasTakesHits = canvas->ReceivesPointer();
        if (isRoot || canvas->OverrideSorting()) {
            state.sortingOrder = canvas->SortingOrder();
            state.clip = Canvas::SafeArea();
        }
    }
    if (const CanvasGroup* group = IfRunning(parts.canvasGroup)) {
        const bool startsAfresh = group->IgnoreParentGroups();
        state.alpha = group->Alpha() * (startsAfresh ? 1 : state.alpha);
        state.groupsTakeHits = group->BlocksRaycasts() && (startsAfresh || state.groupsTakeHits);
    }
    return true;
}

PlacedGraphic WithoutUnwantedMask(PlacedGraphic placed) {
    if (!placed.graphic->IsSoftMaskable()) placed.softMask = nullptr;
    return placed;
}

// Visits the graphics under the transform in the order of the tree, each with what lies above it.
template <class Visit>
void Walk(const Transform& transform, PlacedGraphic state, bool isRoot, size_t& placeInTree, Visit& visit) {
    if (const auto* rect = dynamic_cast<const RectTransform*>(&transform)) {
        const RectParts& parts = rect->Parts();
        if (!Inherit(state, parts, isRoot)) return;
        state.graphic = IfRunning(parts.graphic);
        if (state.graphic) {
            state.placeInTree = placeInTree++;
            visit(std::as_const(state));
        }
        if (const RectMask* mask = IfRunning(parts.mask)) state.clip = state.clip.Intersection(mask->ScreenRect());
        if (const SoftMask* mask = IfRunning(parts.softMask)) state.softMask = mask->IsShaping() ? mask : nullptr;
    }
    for (const Ref<SceneObject>& child : transform.ChildObjects()) {
        if (child->IsActiveSelf()) Walk(*child->GetTransform(), state, false, placeInTree, visit);
    }
}

template <class Visit>
void ForEachPlacedGraphic(Visit visit) {
    size_t placeInTree = 0;
    for (const Ref<Canvas>& canvas : Canvas::RootCanvases()) {
        Walk(*canvas->GetTransform(), {}, true, placeInTree, visit);
    }
}

// What can be told without asking the graphic for its shape.
bool MayTakeHitAt(const PlacedGraphic& placed, Vector2 screenPoint) {
    const bool takesHits = placed.groupsTakeHits && placed.canvasTakesHits && placed.graphic->RaycastTarget();
    return takesHits && placed.clip.Contains(screenPoint);
}

// The walk gives the order of the trees; sorting canvases may put a later one behind an earlier one.
void SortBackToFront(std::vector<PlacedGraphic>& graphics) {
    if (std::ranges::is_sorted(graphics, {}, &PlacedGraphic::sortingOrder)) return;
    std::ranges::sort(graphics, {},
                      [](const auto& placed) { return std::pair(placed.sortingOrder, placed.placeInTree); });
}

// The bias keeps corners that lie on half pixels from falling to different sides by rounding errors.
Vector2 SnapToPixel(Vector2 point) {
    constexpr float BIASED_HALF = 0.51f;
    return {Math::Floor(point.x + BIASED_HALF), Math::Floor(point.y + BIASED_HALF)};
}

bool IsOutside(const std::array<Vector2, 4>& corners, const Rect& clip) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return right <= clip.XMin() || left >= clip.XMax() || top <= clip.YMin() || bottom >= clip.YMax();
}

// Writes the quads of one graphic.
class GraphicWriter {
public:
    GraphicWriter(ScreenGeometry& geometry, const PlacedGraphic& placed, const Ref<Material>& defaultMaterial,
                  const ShaderValues* values)
        : geometry(geometry),
          matrix(placed.graphic->GetTransform()->LocalToWorld()),
          isUpright(Math::Abs(matrix.columns[0].y) + Math::Abs(matrix.columns[1].x) < Math::VECTOR_TOLERANCE),
          tint(placed.graphic->Tint() * Color(1, 1, 1, placed.alpha)),
          isTinted(!tint.Equals(Color::WHITE)),
          clip(Rect::FromMinMax(SnapToPixel(placed.clip.Min()), SnapToPixel(placed.clip.Max()))),
          values(values) {
        ChooseMaterial(placed.graphic->DrawingMaterial(), defaultMaterial);
    }

    void Write(const UIQuad& quad) {
        if (quad.color.a == 0) return;
        std::array<Vector2, 4> corners;
        std::ranges::transform(quad.corners, corners.begin(), [this](Vector2 point) { return ToScreen(point); });
        if (IsOutside(corners, clip)) return;

        BatchFor(quad.texture).indexCount += 6;
        const auto first = static_cast<uint32_t>(geometry.vertices.size());
        for (const uint32_t corner : {0, 1, 2, 2, 3, 0}) geometry.indices.push_back(first + corner);
        const Color32 color = isTinted ? Color32(Color(quad.color) * tint) : quad.color;
        for (size_t corner = 0; corner < corners.size(); ++corner) {
            geometry.vertices.push_back({corners[corner], color, quad.uvs[corner], markerColor});
        }
    }

private:
    // The marker colour travels in the vertices, so copies of the default material can share its batches.
    void ChooseMaterial(Material* own, const Ref<Material>& defaultMaterial) {
        static const ShaderProperty MARKER_COLOR("_Color");
        material = defaultMaterial;
        if (!own) return;
        if (own->Find(MARKER_COLOR)) markerColor = own->GetVector(MARKER_COLOR);
        const bool isCopy = defaultMaterial && own->GetShader() == defaultMaterial->GetShader() && !own->blend;
        if (!isCopy) material = own;
    }

    Vector2 ToScreen(Vector2 local) const {
        const Vector2 point =
            matrix.columns[0].XY() * local.x + matrix.columns[1].XY() * local.y + matrix.columns[3].XY();
        return isUpright ? SnapToPixel(point) : point;
    }

    ScreenBatch& BatchFor(const Ref<Texture>& texture) {
        std::vector<ScreenBatch>& batches = geometry.batches;
        const bool continues = !batches.empty() && batches.back().texture == texture &&
                               batches.back().material == material && batches.back().clip == clip &&
                               batches.back().values == values;
        if (!continues) {
            const int firstIndex = static_cast<int>(geometry.indices.size());
            batches.push_back(
                {.firstIndex = firstIndex, .texture = texture, .material = material, .values = values, .clip = clip});
        }
        return batches.back();
    }

    ScreenGeometry& geometry;
    Matrix4 matrix;
    bool isUpright;
    Color tint;
    bool isTinted;
    Rect clip;
    const ShaderValues* values;
    Ref<Material> material;
    Vector4 markerColor = Color::BLUE.ToVector4();
};

// Hands each graphic the values that its batch is drawn with: those of its soft mask and its own. A new set is
// written only when they differ from the last graphic's, so that neighbours alike stay one batch.
class BatchValues {
public:
    explicit BatchValues(std::deque<ShaderValues>& store) : store(store) {}

    // Null for a graphic with neither mask nor values of its own.
    const ShaderValues* For(const PlacedGraphic& placed) {
        const ShaderValues* maskValues = MaskValues(placed.softMask);
        const ShaderValues& own = placed.graphic->MaterialValues();
        if (own.IsEmpty()) return maskValues;
        ShaderValues combined = maskValues ? *maskValues : ShaderValues();
        combined.SetAll(own);
        if (!lastCombined || lastCombined->Fingerprint() != combined.Fingerprint()) {
            lastCombined = &store.emplace_back(std::move(combined));
        }
        return lastCombined;
    }

private:
    const ShaderValues* MaskValues(const SoftMask* mask) {
        if (!mask) return nullptr;
        if (mask != lastMask) {
            lastMask = mask;
            lastMaskValues = &store.emplace_back();
            mask->WriteShaderValues(*lastMaskValues);
        }
        return lastMaskValues;
    }

    std::deque<ShaderValues>& store;
    const SoftMask* lastMask = nullptr;
    ShaderValues* lastMaskValues = nullptr;
    const ShaderValues* lastCombined = nullptr;
};

}  // namespace

std::vector<PlacedGraphic> CollectPlacedGraphics() {
    std::vector<PlacedGraphic> found;
    ForEachPlacedGraphic([&found](const PlacedGraphic& placed) { found.push_back(WithoutUnwantedMask(placed)); });
    SortBackToFront(found);
    return found;
}

// Only the few graphics that may be under the point are kept and sorted: the pointer asks this every frame.
Graphic* FrontmostGraphicHitAt(Vector2 screenPoint) {
    std::vector<PlacedGraphic> candidates;
    ForEachPlacedGraphic([&](const PlacedGraphic& placed) {
        if (MayTakeHitAt(placed, screenPoint)) candidates.push_back(placed);
    });
    SortBackToFront(candidates);
    for (auto placed = candidates.rbegin(); placed != candidates.rend(); ++placed) {
        if (placed->graphic->HitTest(screenPoint)) return placed->graphic;
    }
    return nullptr;
}

// A sprite packed meanwhile may have made its page taller, which moves the places on it of the graphics written before.
void ScreenGeometry::FillFromCanvases() {
    const int pageGrowths = AtlasPacker::PageGrowths();
    FillOnce();
    if (AtlasPacker::PageGrowths() != pageGrowths) FillOnce();
}

void ScreenGeometry::FillOnce() {
    Clear();
    BatchValues batchValues(shaderValues);
    const int lowestShown = Graphics::LowestShownSortingOrder();
    for (const PlacedGraphic& placed : CollectPlacedGraphics()) {
        if (placed.alpha <= 0 || placed.clip.width <= 0 || placed.clip.height <= 0) continue;
        if (placed.sortingOrder < lowestShown) continue;
        // The mesh first: building it may hand the graphic the values it is drawn with.
        const UIMesh& mesh = placed.graphic->CurrentMesh();
        GraphicWriter writer(*this, placed, Graphic::DefaultMaterial(), batchValues.For(placed));
        for (const UIQuad& quad : mesh.quads) writer.Write(quad);
    }
}

void ScreenGeometry::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    shaderValues.clear();
}

void ScreenGeometry::Draw() const {
    if (!batches.empty()) Graphics::DrawScreen(vertices, indices, batches);
}

}  // namespace engine
