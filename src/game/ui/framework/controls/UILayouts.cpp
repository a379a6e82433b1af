/*
 * Wraps items of differing width into pooled lines, caps or snaps the size that a layout element
 * reports, and fits a rectangle to the safe part of the screen. The line group needs Init before
 * Draw, because Init makes the pool that StartLine takes from. The layout element measures its own
 * object through NaturalSize, with a flag that takes the element itself out of the result. These
 * parts share no state with each other.
 */
#include "game/ui/framework/controls/UILayouts.h"

#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "game/foundation/MirePooler.h"
#include "game/ui/framework/windows/MireUI.h"

namespace hollowmere {

REFLECT(FlexibleHorizontalSizeGridLayoutLine, UIBehaviour) {}

REFLECT(FlexibleHorizontalSizeGridLayoutGroup, Behaviour, IMireGUIElement) {
    FIELD(width);
    FIELD(lineTemplate);
}

void FlexibleHorizontalSizeGridLayoutGroup::Init() {
    lineTemplate->GetSceneObject()->SetActive(false);
    // The object's identity in the id keeps two groups from sharing one pool.
    const std::string poolId = Format("{0}_{1}", "FlexibleHorizontalSizeGridLayoutGroup", Ref<Object>(this).Identity());
    linePool = MirePooler::CreatePoolById(poolId, lineTemplate, 0, Pool::PoolType::ImmediateActivation, false);
}

void FlexibleHorizontalSizeGridLayoutGroup::Draw(const List<Ref<RectTransform>>& items) {
    linePool->ReleaseAllObjectsAndClearList(drawnLines);
    StartLine();
    float lineWidth = 0;
    for (const Ref<RectTransform>& item : items) {
        const float itemWidth = item->SizeDelta().x;
        if (itemWidth > width) Log::Error("Too big size of element when draw FlexibleHorizontalSizeGridLayoutGroup");
        lineWidth += itemWidth;
        // With a width of 100, items of 40, 50 and 30 sum to 40, 90 and 120, so the third opens a
        // new line and the sum restarts at 30.
        if (lineWidth > width) {
            StartLine();
            lineWidth = itemWidth;
        }
        item->SetParent(drawnLines.Last()->GetTransform(), Keep::Local);
    }
}

void FlexibleHorizontalSizeGridLayoutGroup::StartLine() {
    drawnLines.Add(linePool->GetOrCreateObject<FlexibleHorizontalSizeGridLayoutLine>());
    // A reused line may sit anywhere among its siblings, so it is moved behind the lines already
    // drawn.
    drawnLines.Last()->GetTransform()->SetAsLastSibling();
}

REFLECT(CenteredGridLayoutGroup, GridLayoutGroup) {}

REFLECT_ENUM(SizeSnappingType);

REFLECT(OverrideLayoutElement, LayoutElement) {
    FIELD(maxHeight);
    FIELD(maxWidth);
    FIELD(useMaxWidth);
    FIELD(useMaxHeight);
    FIELD(useHeightSnapping);
    FIELD(heightSnappingType);
}

float OverrideLayoutElement::GetSnappedValue(float actualSize, SizeSnappingType snappingType) {
    const int rounded = Math::RoundToInt(actualSize);
    // For Even, 31.2 rounds to 31 and becomes 32, while 30.4 rounds to 30 and is returned with its
    // fraction.
    if (snappingType == SizeSnappingType::Even) return rounded % 2 == 1 ? rounded + 1 : actualSize;
    return rounded % 2 != 0 ? actualSize : actualSize + 1;
}

int OverrideLayoutElement::LayoutPriority() {
    return ignoreOnGettingPreferedSize ? -1 : LayoutElement::LayoutPriority();
}

float OverrideLayoutElement::PreferredWidth() {
    return useMaxWidth ? Math::Min(NaturalSize(Axis::Horizontal), maxWidth) : LayoutElement::PreferredWidth();
}

float OverrideLayoutElement::PreferredHeight() {
    return SnapHeight(useMaxHeight ? Math::Min(NaturalSize(Axis::Vertical), maxHeight)
                                   : LayoutElement::PreferredHeight());
}

float OverrideLayoutElement::MinHeight() { return SnapHeight(LayoutElement::MinHeight()); }

// What the object's other components ask for.
float OverrideLayoutElement::NaturalSize(Axis axis) {
    // LayoutPriority gives -1 while the flag is set, so that the measurement does not lead back to
    // this element's own cap. The earlier value is restored, rather than false, so that a nested
    // call does not end the outer one's exclusion.
    const bool wasIgnored = std::exchange(ignoreOnGettingPreferedSize, true);
    const float size = Layout::PreferredSize(GetRectTransform(), axis);
    ignoreOnGettingPreferedSize = wasIgnored;
    return size;
}

float OverrideLayoutElement::SnapHeight(float height) const {
    return useHeightSnapping ? GetSnappedValue(height, heightSnappingType) : height;
}

REFLECT(UIFitter, UIBehaviour) {}

void UIFitter::UpdateSafeArea(float scaleFactor) {
    MireUI::SetSafeZones(Canvas::SafeArea());
    const Bounds area = MireUI::GetScreenBounds();
    const Vector2 offsetMin = Vector2(area.Min().x, area.Min().y) / scaleFactor;
    // Pixels become canvas units here: on a screen 1920 wide, an area from 100 to 1820 at a scale
    // of 2 gives horizontal offsets of 50 and -50.
    const Vector2 offsetMax = Vector2(area.Max().x - Screen::Width(), area.Max().y - Screen::Height()) / scaleFactor;
    GetRectTransform()->SetOffsets(offsetMin, offsetMax);
    Log::Message("SetUISafeArea: res: [{0}x{1}], scale: [{2}], offsetMin: [{3}], offsetMax: [{4}]", Screen::Width(),
                 Screen::Height(), scaleFactor, offsetMin, offsetMax);
}

}  // namespace hollowmere
