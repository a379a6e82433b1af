/*
 * Registers the fields of both layout components, and sizes a fitter's object from the answers of
 * its layout elements.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

REFLECT(LayoutElement, UIBehaviour, ILayoutElement) {
    FIELD(ignoreLayout);
    FIELD(minWidth);
    FIELD(minHeight);
    FIELD(preferredWidth);
    FIELD(preferredHeight);
    FIELD(flexibleWidth);
    FIELD(flexibleHeight);
    FIELD(layoutPriority);
    AFTER_FIELD_SET(SetLayoutDirty);
}

REFLECT_ENUM(FitMode);

REFLECT(ContentSizeFitter, UIBehaviour, ILayoutController) {
    FIELD(horizontal);
    FIELD(vertical);
}

// Called while measuring, after the elements on the same object have calculated this axis, and
// again while arranging.
void ContentSizeFitter::Fit(Axis axis, FitMode mode) {
    if (mode == FitMode::Unconstrained) return;
    const Ref<RectTransform> rect = GetRectTransform();
    rect->SetSize(axis, mode == FitMode::Min ? Layout::MinSize(rect, axis) : Layout::PreferredSize(rect, axis));
}

}  // namespace engine
