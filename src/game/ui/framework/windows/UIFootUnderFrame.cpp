#include "game/ui/framework/windows/UIFootUnderFrame.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {
namespace {

bool IsAnchoredAlongTheBottom(const RectTransform& rect) { return rect.AnchorMin().y == 0 && rect.AnchorMax().y == 0; }

}  // namespace

REFLECT(UIFootUnderFrame, UIBehaviour) {}

void UIFootUnderFrame::OnEnable() { Place(); }

// The frame's size may follow its contents, which are laid out anew as the window changes.
void UIFootUnderFrame::OnAfterFrame() { Place(); }

Ref<RectTransform> UIFootUnderFrame::Frame() const {
    const RectTransform* screen = GetRectTransform()->ParentRect();
    if (!screen) return nullptr;
    const Ref<Transform> frame = screen->Find(FRAME_NAME);
    if (!frame || !frame->GetSceneObject()->IsActiveSelf()) return nullptr;
    return RectTransform::Of(frame->GetSceneObject());
}

std::optional<float> UIFootUnderFrame::FrameBottomAboveScreenBottom() const {
    const Ref<RectTransform> frame = Frame();
    if (!frame) return std::nullopt;
    const RectTransform& screen = *GetRectTransform()->ParentRect();
    const float frameBottom = frame->LocalPosition().y + frame->GetRect().YMin();
    return frameBottom - screen.GetRect().YMin();
}

void UIFootUnderFrame::Place() {
    const Ref<RectTransform> row = GetRectTransform();
    if (!row || !IsAnchoredAlongTheBottom(*row)) return;
    if (!restingBottom) restingBottom = row->OffsetMin().y;
    const std::optional<float> frameBottom = FrameBottomAboveScreenBottom();
    if (!frameBottom) return;
    const float height = row->Size().y;
    const float bottom = Math::Max(*restingBottom, *frameBottom - GAP_UNDER_FRAME - height);
    if (row->OffsetMin().y == bottom) return;
    row->SetOffsets({row->OffsetMin().x, bottom}, {row->OffsetMax().x, bottom + height});
}

}  // namespace hollowmere
