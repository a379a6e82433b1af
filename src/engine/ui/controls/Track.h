#pragma once

#include "engine/ui/RectTransform.h"

// What sliders and scrollbars share: a part that moves within its parent.
namespace engine::Track {

// Sets the part's anchors along the axis, and leaves those across it.
inline void Span(RectTransform& part, Axis axis, float from, float to) {
    Vector2 min = part.AnchorMin();
    Vector2 max = part.AnchorMax();
    Along(min, axis) = from;
    Along(max, axis) = to;
    part.SetAnchors(min, max);
}

// How far along the part's parent a screen point lies, from 0 to 1.
inline float FractionAt(const RectTransform& part, Axis axis, Vector2 screenPoint) {
    const RectTransform* track = part.ParentRect();
    return track ? Along(track->GetRect().PointToNormalized(track->ScreenToLocal(screenPoint)), axis) : 0;
}

// From the middle of a handle to the pointer that grabs it; zero for a press beside it.
inline Vector2 GrabOffset(const Ref<RectTransform>& handle, Vector2 screenPoint) {
    if (!handle || !handle->ContainsScreenPoint(screenPoint)) return {};
    return screenPoint - handle->WorldRect().Center();
}

}  // namespace engine::Track
