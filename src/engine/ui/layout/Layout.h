#pragma once

#include "engine/ui/RectTransform.h"

// Only enabled components on active objects take part in layout; a disabled one leaves its last result standing.
namespace engine::Layout {

// Lays out the rectangle and the groups nested in it now: all widths first, then all heights.
void RebuildNow(const Ref<RectTransform>& rect);

// Has the outermost layout that the rectangle takes part in rebuilt before the next drawing.
void MarkForRebuild(const Ref<RectTransform>& rect);
void RebuildMarked();

// What the layout elements of an object ask for. A group answers with what it last calculated.
float MinSize(const Ref<RectTransform>& rect, Axis axis);
float PreferredSize(const Ref<RectTransform>& rect, Axis axis);
float FlexibleSize(const Ref<RectTransform>& rect, Axis axis);

inline float PreferredWidth(const Ref<RectTransform>& rect) { return PreferredSize(rect, Axis::Horizontal); }
inline float PreferredHeight(const Ref<RectTransform>& rect) { return PreferredSize(rect, Axis::Vertical); }

}  // namespace engine::Layout
