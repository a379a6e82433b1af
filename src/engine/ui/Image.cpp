/*
 * Builds the mesh of a sprite or plain rectangle in one of four ways: whole, sliced, tiled or
 * partly filled. BuildMesh picks the way from the image type. Slicing cuts both axes into bands
 * and crosses them into a grid; a fill cuts rectangle and sprite by the same fractions, or fans
 * out triangles around the middle. The sprite shown also decides the default type and the
 * preferred size, so replacing it can affect layout as well as the mesh.
 */
#include "engine/ui/Image.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// With the two borders an axis has at most 130 bands, so a tiled image adds at most 130 * 130 =
// 16900 rectangles.
constexpr int MAX_TILES_ALONG = 128;

// A stretch of the image along one axis, and the pixels of the sprite that cover it.
struct Band {
    float start;
    float length;
    float sourceStart;
    float sourceLength;
};

// Repeats the middle at its own size and cuts the last tile short: a length of 100 with 30 source
// pixels gives tiles of 30, 30, 30 and 10, the last showing 10 pixels. Past the limit the tiles
// are stretched instead: 10000 over 10 pixels gives 128 tiles of 78.125. The caller makes sure
// that the source length is above 0; a middle of length 0 adds nothing.
void AddTiles(std::vector<Band>& bands, const Band& middle) {
    const float tile = Math::Max(middle.sourceLength, middle.length / MAX_TILES_ALONG);
    const int count = Math::CeilToInt(middle.length / tile);
    for (int index = 0; index < count; ++index) {
        const float offset = static_cast<float>(index) * tile;
        const float length = Math::Min(tile, middle.length - offset);
        bands.push_back({middle.start + offset, length, middle.sourceStart, middle.sourceLength * length / tile});
    }
}

// Borders that do not fit shrink together.
std::vector<Band> SliceAlong(Axis axis, const Rect& rect, const Sprite& sprite, bool tiled) {
    const Vector4 border = sprite.Border();
    const float low = axis == Axis::Horizontal ? border.x : border.y;
    const float high = axis == Axis::Horizontal ? border.z : border.w;
    const float start = Along(rect.Min(), axis);
    const float length = Along(rect.Size(), axis);
    const float source = Along(sprite.Size(), axis);
    // Borders of 20 and 30 on a length of 25 shrink by 0.5 to 10 and 15, which leaves a middle of
    // 0. Only the drawn length shrinks; the source pixels stay the same.
    const float shrink = low + high > length ? length / (low + high) : 1;

    std::vector<Band> bands = {{start, low * shrink, 0, low},
                               {start + length - high * shrink, high * shrink, source - high, high}};
    const Band middle{start + low * shrink, length - (low + high) * shrink, low, source - low - high};
    // Borders that take up the whole sprite leave no middle to repeat, so it is stretched like a
    // sliced one.
    if (tiled && middle.sourceLength > 0) {
        AddTiles(bands, middle);
    } else {
        bands.push_back(middle);
    }
    return bands;
}

Rect PartOf(const Rect& whole, const Rect& fractions) {
    return {whole.Min() + fractions.Min() * whole.Size(), fractions.Size() * whole.Size()};
}

void AddSlices(UIMesh& mesh, const Rect& rect, Sprite& sprite, Color32 color, bool tiled) {
    const std::vector<Band> columns = SliceAlong(Axis::Horizontal, rect, sprite, tiled);
    const Rect uv = sprite.UvRect();
    for (const Band& row : SliceAlong(Axis::Vertical, rect, sprite, tiled)) {
        for (const Band& column : columns) {
            // Sprite pixels become fractions of the sprite first, then PartOf places them within
            // its area of the texture.
            const Rect source(Vector2(column.sourceStart, row.sourceStart) / sprite.Size(),
                              Vector2(column.sourceLength, row.sourceLength) / sprite.Size());
            mesh.AddRect({column.start, row.start, column.length, row.length}, PartOf(uv, source), color,
                         sprite.GetTexture());
        }
    }
}

// Gives the filled part in fractions: 0.3 from the right is x 0.7 and width 0.3.
Rect LinearFill(FillMethod method, FillOrigin origin, float amount) {
    if (method == FillMethod::Horizontal) return {origin == FillOrigin::Right ? 1 - amount : 0, 0, amount, 1};
    return {0, origin == FillOrigin::Top ? 1 - amount : 0, 1, amount};
}

// Where a ray from the middle leaves the unit square. Turns count anticlockwise from straight down.
Vector2 PointOnRim(float turns) {
    const Vector2 direction(Math::Sin(turns * 2 * Math::PI), -Math::Cos(turns * 2 * Math::PI));
    // Dividing by the larger component stretches the direction to the edge of the square. Turn 0
    // gives (0.5, 0), and 0.125 gives the corner (1, 0). Sine and cosine are never both 0, so the
    // divisor isn't either.
    return (Vector2::ONE + direction / Math::Max(Math::Abs(direction.x), Math::Abs(direction.y))) / 2;
}

// One triangle for each eighth of a turn, so that every corner of the rectangle is a corner of one.
void AddSector(UIMesh& mesh, const Rect& rect, Sprite& sprite, Color32 color, float startTurn, float turns) {
    constexpr float STEP = 0.125f;
    const Vector2 middle(0.5f, 0.5f);
    // 0.3 of a turn gives two full steps and one of 0.05. Zero turns add nothing.
    for (float done = 0; done < Math::Abs(turns); done += STEP) {
        const Vector2 from = PointOnRim(startTurn + Math::Sign(turns) * done);
        const Vector2 to = PointOnRim(startTurn + Math::Sign(turns) * Math::Min(done + STEP, Math::Abs(turns)));
        // A quad with its last corner doubled serves as a triangle.
        UIQuad triangle{{middle, from, to, to}, {}, color, sprite.GetTexture()};
        for (size_t corner = 0; corner < triangle.corners.size(); ++corner) {
            // The texture place must be taken before the next line overwrites the fraction with a
            // position.
            triangle.uvs[corner] = sprite.UvRect().NormalizedToPoint(triangle.corners[corner]);
            triangle.corners[corner] = rect.NormalizedToPoint(triangle.corners[corner]);
        }
        mesh.quads.push_back(triangle);
    }
}

// Scales by the tighter side: a 50 by 50 shape in 200 by 100 grows by 2 to 100 by 100, and a pivot
// of 0.5 puts half of the spare 100 on its left.
Rect FitInto(const Rect& rect, Vector2 shape, Vector2 pivot) {
    const Vector2 size = shape * Math::Min(rect.width / shape.x, rect.height / shape.y);
    return {rect.Min() + (rect.Size() - size) * pivot, size};
}

bool HasBorder(const Sprite& sprite) { return sprite.Border() != Vector4::ZERO; }

}  // namespace

REFLECT_ENUM(ImageType);
REFLECT_ENUM(FillMethod);
REFLECT_ENUM(FillOrigin);

REFLECT(Image, Graphic, ILayoutElement) {
    FIELD(sprite).ShortForm();
    FIELD(imageType);
    FIELD(preserveAspect);
    FIELD(fillAmount);
    FIELD(fillMethod);
    FIELD(fillOrigin);
    FIELD(fillClockwise);
}

Image::Image() = default;

Image::~Image() = default;

void Image::SetSprite(const Ref<Sprite>& value) { ReplaceSprite(sprite, value); }

void Image::SetOverrideSprite(const Ref<Sprite>& value) { ReplaceSprite(overrideSprite, value); }

void Image::ReplaceSprite(Ref<Sprite>& field, const Ref<Sprite>& value) {
    // Measured before and after, so layout is redone only if the size differs. A new sprite hidden
    // behind an override changes nothing there.
    const Vector2 oldSize = PreferredSize();
    ChangeMesh(field, value);
    if (PreferredSize() != oldSize) SetLayoutDirty();
}

ImageType Image::GetImageType() const {
    if (imageType) return *imageType;
    // The borders of an override sprite count here too, so setting one can switch an unset type.
    const Ref<Sprite> shown = ShownSprite();
    return shown && HasBorder(*shown) ? ImageType::Sliced : ImageType::Simple;
}

void Image::SetImageType(ImageType value) {
    ChangeLayout(imageType, std::optional(value));
    SetMeshDirty();
}

void Image::SetNativeSize() {
    if (!ShownSprite()) return;
    const Ref<RectTransform> rect = GetRectTransform();
    // With both anchors at one point, the size delta alone is the size.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(ShownSprite()->Size());
}

Vector2 Image::PreferredSize() const {
    const Ref<Sprite> shown = ShownSprite();
    if (!shown) return {};
    const ImageType type = GetImageType();
    // Without borders even a sliced or tiled image asks for the full sprite size.
    if ((type != ImageType::Sliced && type != ImageType::Tiled) || !HasBorder(*shown)) return shown->Size();
    const Vector4 border = shown->Border();
    return {border.x + border.z, border.y + border.w};
}

void Image::BuildMesh(UIMesh& target) {
    Rect rect = GetRectTransform()->GetRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    Sprite& shown = ShownSprite() ? *ShownSprite() : UIMesh::Blank();
    const ImageType type = GetImageType();
    // Without a sprite these types fall through to the plain rectangle below.
    if (ShownSprite() && (type == ImageType::Sliced || type == ImageType::Tiled)) {
        AddSlices(target, rect, shown, GetColor(), type == ImageType::Tiled);
        return;
    }

    if (preserveAspect && ShownSprite()) rect = FitInto(rect, shown.Size(), GetRectTransform()->Pivot());
    // Clamped here as well, because a value read into the field does not pass through
    // SetFillAmount.
    const float amount = Math::Clamp01(fillAmount);
    if (type != ImageType::Filled || amount == 1) {
        target.AddSprite(rect, shown, GetColor());
    } else if (fillMethod == FillMethod::Radial) {
        // Relies on the order of FillOrigin, which goes anticlockwise from the bottom: Right is 1,
        // so a quarter turn.
        const float startTurn = static_cast<float>(fillOrigin) / 4;
        AddSector(target, rect, shown, GetColor(), startTurn, fillClockwise ? -amount : amount);
    } else {
        const Rect part = LinearFill(fillMethod, fillOrigin, amount);
        // Cutting both by the same part crops the sprite instead of squeezing it.
        target.AddRect(PartOf(rect, part), PartOf(shown.UvRect(), part), GetColor(), shown.GetTexture());
    }
}

}  // namespace engine
