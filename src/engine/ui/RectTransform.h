#pragma once

#include <array>
#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Geometry.h"

namespace engine {

struct RectParts;

// A rectangle placed within that of its parent. Local units are canvas units; under a canvas, world units are screen
// pixels from the bottom left. Every change takes effect at once, for the children too.
class RectTransform final : public Transform {
public:
    RectTransform();
    ~RectTransform() override;

    // An active object with a centred rectangle of 100 by 100.
    static Ref<RectTransform> Create(std::string name, const Ref<Transform>& parent = {});
    // The rectangle of a scene object, or of the object of a component; none if it has a plain transform.
    static Ref<RectTransform> Of(const Ref<SceneElement>& element);

    // Fractions of the parent's rectangle.
    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(Vector2 value) { SetAnchors(value, anchorMax); }
    void SetAnchorMax(Vector2 value) { SetAnchors(anchorMin, value); }
    void SetAnchors(Vector2 min, Vector2 max);

    // The fraction of its own rectangle at which the object's position lies.
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);

    // From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);

    // How much larger it is than the space between its anchors: its size, when they are one point.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);

    // From the lower anchor to the bottom left corner, and from the upper one to the top right corner.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vector2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vector2 min, Vector2 max);

    // Fills the parent.
    void Stretch(const Insets& margin = {});

    // The actual size, whatever the anchors.
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value);
    void SetSize(Axis axis, float length);

    // Anchors it to the parent's top left corner and puts it `inset` from the left or the top edge.
    void PlaceFromTopLeft(Axis axis, float inset, float length);

    // In local space, whose origin is the pivot.
    Rect GetRect() const { return {-pivot * size, size}; }
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    // The upright rectangle around the corners.
    Rect WorldRect() const;

    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint, const Insets& padding = {}) const;

    // Null under a plain transform.
    RectTransform* ParentRect() const;
    // For the toolkit: the UI components of this object by role.
    const RectParts& Parts() const;

private:
    REFLECTED(RectTransform);

    void OnActiveChanged(bool active) override;
    void OnPlaced() override;
    void OnLocalPositionSet() override;
    bool ReadShortForm(const Document& node, ReadContext& context);

    Rect ParentArea() const;
    Vector2 AnchorPoint(const Rect& parentArea) const;
    void ReadSize(const Document& node);
    void ApplyAnchorPreset(const Document& name);
    void ApplyMargin(const Insets& margin);
    void Resolve();
    void AnnounceNewRect();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    Vector2 resolvedPosition;  // what the local position is unless a template or a clip wrote that field
    Vector2 size{100, 100};
    Vector2 announcedPivot{0.5f, 0.5f};
    std::unique_ptr<RectParts> parts;
};

}  // namespace engine
