/*
 * Passes a sprite and the rectangle it covers to the shader, so that a screen position can be
 * turned into a place on the sprite. WriteShaderValues takes three corners of the rectangle in
 * world space, makes two edges of them and sends the inverse mapping along with the texture, its
 * UV area and the inversion flags.
 */
#include "engine/ui/SoftMask.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/ShaderValues.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

const ShaderProperty SOFT_MASK("SOFT_MASK");
const ShaderProperty MASK_TEXTURE("_SoftMaskTex");
const ShaderProperty MASK_UV("_SoftMaskUv");
const ShaderProperty MASK_ORIGIN("_SoftMaskOrigin");
const ShaderProperty SCREEN_TO_MASK("_SoftMaskFromScreen");
const ShaderProperty MASK_INVERSION("_SoftMaskInvert");

// The rows of the matrix that takes a screen offset from the rectangle's first corner to its 0..1 coordinates.
Vector4 ScreenToRectRows(Vector2 xEdge, Vector2 yEdge) {
    // Inverts the 2x2 matrix whose columns are the edges. Edges (200, 0) and (0, 100) give (0.005,
    // 0, 0, 0.01), which takes the offset (100, 50) to (0.5, 0.5).
    const float determinant = xEdge.x * yEdge.y - yEdge.x * xEdge.y;
    // A rectangle squashed flat has no inverse, and dividing would give values that are not
    // finite.
    if (Math::Abs(determinant) < Math::VECTOR_TOLERANCE) return {};
    return Vector4(yEdge.y, -yEdge.x, -xEdge.y, xEdge.x) / determinant;
}

}  // namespace

REFLECT(SoftMask, UIBehaviour) {
    FIELD(sprite);
    FIELD(inverted);
    FIELD(invertsOutside);
    FIELD(maskRect);
}

Ref<RectTransform> SoftMask::GetMaskRect() const {
    return maskRect ? Ref<RectTransform>(maskRect) : GetRectTransform();
}

bool SoftMask::IsShaping() const { return sprite && sprite->GetTexture(); }

// Reads the sprite without a check, so it may be called only while IsShaping is true.
void SoftMask::WriteShaderValues(ShaderValues& values) const {
    const Ref<RectTransform> rect = GetMaskRect();
    const Rect area = rect->GetRect();
    const Vector2 origin = rect->TransformPoint(Vector3(area.Min())).XY();
    const Vector2 xEdge = rect->TransformPoint(Vector3(area.XMax(), area.YMin(), 0)).XY() - origin;
    const Vector2 yEdge = rect->TransformPoint(Vector3(area.XMin(), area.YMax(), 0)).XY() - origin;
    const Rect uv = sprite->UvRect();

    values.SetKeyword(SOFT_MASK, true);
    values.SetTexture(MASK_TEXTURE, sprite->GetTexture());
    values.SetVector(MASK_UV, Vector4(uv.x, uv.y, uv.width, uv.height));
    values.SetVector(MASK_ORIGIN, Vector4(origin.x, origin.y, 0, 0));
    values.SetVector(SCREEN_TO_MASK, ScreenToRectRows(xEdge, yEdge));
    values.SetVector(MASK_INVERSION, Vector4(inverted ? 1.0f : 0.0f, invertsOutside ? 1.0f : 0.0f, 0, 0));
}

}  // namespace engine
