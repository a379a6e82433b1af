// The tables of the value types of `core`, which lies below reflection, and the short forms that content uses for them.

#include "engine/core/Guid.h"
#include "engine/core/GuidPrinting.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Gradient.h"
#include "engine/core/math/Matrix4.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector2Int.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector3Int.h"
#include "engine/core/math/Vector4.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"

namespace engine {
namespace {

// READ_WITH for a type that cannot have the method itself.
template <class T, bool (*READ)(T&, const Document&)>
void ReadWith(TypeBuilder& builder) {
    // `READ` is a template argument, so the lambda captures nothing.
    builder.SetShortFormReader(
        [](void* instance, const Document& node, ReadContext&) { return READ(*static_cast<T*>(instance), node); });
}

// Exactly three entries are taken as angles; a list of four returns false and is left to be read
// as the components.
bool ReadEulerAngles(Quaternion& rotation, const Document& node) {
    if (!node.IsList() || node.Count() != 3) return false;
    rotation = Quaternion::Euler(Read<Vector3>(node));
    return true;
}

// A list that leaves out the alpha channel is opaque.
template <class AnyColor>
bool ReadColor(AnyColor& color, const Document& node) {
    // Set before a list returns false below, so that a channel the list leaves out keeps black's
    // value.
    if (node.IsList()) color = Color::BLACK;
    if (!node.IsScalar()) return false;
    Color parsed;
    if (!Color::TryParse(node.AsText(), parsed)) node.FailExpecting("a colour such as \"#ffcc00\"");
    color = parsed;
    return true;
}

// The times must differ; `ReadKeys` checks that first. From value 1 at time 0 to value 5 at time 2
// the slope is 2.
float SlopeBetween(const Keyframe& from, const Keyframe& to) { return (to.value - from.value) / (to.time - from.time); }

// Keys that give only a time and a value are joined to their neighbours by straight lines.
bool ReadKeys(Curve& curve, const Document& node) {
    // A key's own entry count decides whether its tangents are derived, so keys with written
    // tangents can stand among plain ones. For [0, 0], [2, 4], [3, 4] the middle key arrives with
    // slope 2 and leaves with slope 0. The first key's `inTangent` and the last key's `outTangent`
    // stay as read.
    if (!node.IsList()) return false;
    curve.keys = Read<List<Keyframe>>(node);
    for (int i = 1; i < curve.keys.Count(); ++i) {
        Keyframe& before = curve.keys[i - 1];
        Keyframe& key = curve.keys[i];
        // Equal times fail too, which keeps zero out of the divisor in `SlopeBetween`.
        if (key.time <= before.time) node.At(i).Fail("the times of a curve must rise");
        if (node.At(i - 1).Count() == 2) before.outTangent = SlopeBetween(before, key);
        if (node.At(i).Count() == 2) key.inTangent = SlopeBetween(before, key);
    }
    return true;
}

// Each stop is a time and a colour, split into two keys at that time: (1, 0, 0, 0.5) at 0.25 gives
// an opaque red colour key and an alpha key of 0.5. Unlike a curve's, neighbouring times may be
// equal, which makes a hard edge.
bool ReadStops(Gradient& gradient, const Document& node) {
    if (!node.IsList()) return false;
    // Also puts `mode` back to its default, since a list has no place to name one.
    gradient = {};
    for (const Document& stop : node) {
        const float time = stop.At(0).AsFloat();
        const Color color = Read<Color>(stop.At(1));
        if (!gradient.colorKeys.IsEmpty() && time < gradient.colorKeys.Last().time) {
            stop.Fail("the times of a gradient must rise");
        }
        gradient.colorKeys.Add({color.WithAlpha(1), time});
        gradient.alphaKeys.Add({color.a, time});
    }
    return true;
}

}  // namespace

// With no fields, a `Guid` is cloned by the text-form branch of `CloneContext`.
REFLECT(Guid) { TEXT_FORM_PRINTED_BY(Parse, PrintGuidInto); }

REFLECT(Vector2) {
    FIELD(x);
    FIELD(y);
}

REFLECT(Vector2Int) {
    FIELD(x);
    FIELD(y);
}

REFLECT(Vector3) {
    FIELD(x);
    FIELD(y);
    FIELD(z);
}

REFLECT(Vector3Int) {
    FIELD(x);
    FIELD(y);
    FIELD(z);
}

REFLECT(Vector4) {
    FIELD(x);
    FIELD(y);
    FIELD(z);
    FIELD(w);
}

REFLECT(Quaternion) {
    FIELD(x);
    FIELD(y);
    FIELD(z);
    FIELD(w);
    ReadWith<Quaternion, ReadEulerAngles>(builder);
}

REFLECT(Matrix4) { FIELD(columns); }

REFLECT(Rect) {
    FIELD(x);
    FIELD(y);
    FIELD(width);
    FIELD(height);
}

REFLECT(Bounds) {
    FIELD(center);
    FIELD(extents);
}

REFLECT(Color) {
    FIELD(r);
    FIELD(g);
    FIELD(b);
    FIELD(a);
    ReadWith<Color, ReadColor>(builder);
}

REFLECT(Color32) {
    FIELD(r);
    FIELD(g);
    FIELD(b);
    FIELD(a);
    ReadWith<Color32, ReadColor>(builder);
}

REFLECT_ENUM(CurveWrap);

// `ReadKeys` takes an entry of two to be a time and a value, so these two stay in front.
REFLECT(Keyframe) {
    FIELD(time);
    FIELD(value);
    FIELD(inTangent);
    FIELD(outTangent);
}

// The short form sets `keys` alone and leaves both wraps as they were.
REFLECT(Curve) {
    FIELD(keys);
    FIELD(preWrap);
    FIELD(postWrap);
    ReadWith<Curve, ReadKeys>(builder);
}

REFLECT_ENUM(GradientMode);

REFLECT(GradientColorKey) {
    FIELD(color);
    FIELD(time);
}

REFLECT(GradientAlphaKey) {
    FIELD(alpha);
    FIELD(time);
}

REFLECT(Gradient) {
    FIELD(colorKeys);
    FIELD(alphaKeys);
    FIELD(mode);
    ReadWith<Gradient, ReadStops>(builder);
}

}  // namespace engine
