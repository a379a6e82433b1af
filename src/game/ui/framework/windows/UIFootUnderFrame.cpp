/*
 * Keeps a row of key tips under its window's frame by moving it again on enabling and after
 * frames. Place asks TopUnderTheFrames for the row's top in screen pixels, which starts below the
 * own frame and drops below frames beneath that the words would cover. The result is turned into
 * canvas units, held at or above the resting height and written to the row's offsets. Without a
 * visible own frame the row stays where it is.
 */
#include "game/ui/framework/windows/UIFootUnderFrame.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"

namespace hollowmere {
namespace {

// With both anchors at the parent's foot, the vertical offsets are heights above that foot, which
// the arithmetic in Place relies on.
bool IsAnchoredAlongTheBottom(const RectTransform& rect) { return rect.AnchorMin().y == 0 && rect.AnchorMax().y == 0; }

// A window covered by another may fade its frame out rather than close.
bool IsFadedOut(Ref<Transform> element) {
    // The walk goes up to the root, so a clear group on an ancestor hides the frame as well; a
    // disabled group is passed over.
    for (; element; element = element->Parent()) {
        const Ref<CanvasGroup> group = element->GetComponent<CanvasGroup>();
        if (group && group->IsActiveAndEnabled() && group->Alpha() <= 0) return true;
    }
    return false;
}

Ref<RectTransform> ShownFrameOf(const Transform& window) {
    const Ref<Transform> frame = window.Find(UIFootUnderFrame::FRAME_NAME);
    if (!frame || !frame->GetSceneObject()->IsActiveInHierarchy() || IsFadedOut(frame)) return nullptr;
    return RectTransform::Of(frame->GetSceneObject());
}

}  // namespace

REFLECT(UIFootUnderFrame, UIBehaviour) {}

void UIFootUnderFrame::OnEnable() { Place(); }

// The frames' sizes may follow their contents, which are laid out anew as the windows change.
void UIFootUnderFrame::OnAfterFrame() { Place(); }

float UIFootUnderFrame::ScreenPixelsPerUnit() const {
    const float scale = Canvas::ScaleFactorAt(*this);
    return scale > 0 ? scale : 1;
}

List<Rect> UIFootUnderFrame::FramesBeneath() const {
    List<Rect> frames;
    const Ref<MireWindowBase> own = GetComponentInParent<MireWindowBase>();
    for (const Ref<MireWidgetBase>& window : MireWindowsStackController::OpenedWindows()) {
        // The windows listed before the own one count as beneath it, so the search ends there.
        if (window == own) break;
        if (const Ref<RectTransform> frame = ShownFrameOf(*window->GetTransform())) frames.Add(frame->WorldRect());
    }
    return frames;
}

Rect UIFootUnderFrame::WordsBetween(float bottom, float top) const {
    const Rect row = GetRectTransform()->WorldRect();
    const Ref<TextLabel> words = GetComponent<TextLabel>();
    // Measures the words rather than the whole row, so that its blank ends do not push it down.
    const float width = words ? Math::Min(row.width, words->PreferredWidth() * ScreenPixelsPerUnit()) : row.width;
    return Rect::FromMinMax({row.Center().x - width / 2, bottom}, {row.Center().x + width / 2, top});
}

std::optional<float> UIFootUnderFrame::TopUnderTheFrames() const {
    const RectTransform* screen = GetRectTransform()->ParentRect();
    const Ref<RectTransform> frame = screen ? ShownFrameOf(*screen) : nullptr;
    if (!frame) return std::nullopt;
    const float gap = GAP_UNDER_FRAME * ScreenPixelsPerUnit();
    const float height = GetRectTransform()->WorldRect().height;
    float top = frame->WorldRect().YMin() - gap;
    const List<Rect> beneath = FramesBeneath();
    // Each move down may bring the row over a lower frame; there are no more moves than frames.
    for (int pass = 0; pass < beneath.Count(); ++pass) {
        const Rect words = WordsBetween(top - height, top);
        const int covered = beneath.FindIndex([&](const Rect& other) { return other.Overlaps(words); });
        if (covered < 0) break;
        // At scale 2 the gap is 4 pixels. A row 40 high with its top at 296 covers 256 to 296; a
        // frame from 250 to 400 overlaps it, so the top becomes 246.
        top = beneath[covered].YMin() - gap;
    }
    return top;
}

void UIFootUnderFrame::Place() {
    const Ref<RectTransform> row = GetRectTransform();
    const RectTransform* screen = row ? row->ParentRect() : nullptr;
    if (!screen || !IsAnchoredAlongTheBottom(*row)) return;
    // Taken once, before the first move; read later, it would be the row's own moved place.
    if (!restingBottom) restingBottom = row->OffsetMin().y;
    const std::optional<float> top = TopUnderTheFrames();
    if (!top) return;
    const float height = row->Size().y;
    const float topAboveScreenFoot = (*top - screen->WorldRect().YMin()) / ScreenPixelsPerUnit();
    const float bottom = Math::Max(*restingBottom, topAboveScreenFoot - height);
    // Spares the layout a change on frames where nothing moved.
    if (row->OffsetMin().y == bottom) return;
    row->SetOffsets({row->OffsetMin().x, bottom}, {row->OffsetMax().x, bottom + height});
}

}  // namespace hollowmere
