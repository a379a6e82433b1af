#pragma once

#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace MirelightTechnology {
class Pool;
}  // namespace MirelightTechnology

namespace hollowmere {

class FlexibleHorizontalSizeGridLayoutLine : public UIBehaviour {};

// Packs items of differing widths into lines, in their order.
class FlexibleHorizontalSizeGridLayoutGroup : public Behaviour, public IMireGUIElement {
public:
    void Init() override;
    void Draw(const List<Ref<RectTransform>>& items);

private:
    REFLECTED(FlexibleHorizontalSizeGridLayoutGroup);
    void StartLine();

    float width = 0;
    Weak<FlexibleHorizontalSizeGridLayoutLine> lineTemplate;
    Ref<Pool> linePool;
    List<Ref<FlexibleHorizontalSizeGridLayoutLine>> drawnLines;
};

// A grid whose last line is aligned by itself when it is not full.
class CenteredGridLayoutGroup : public GridLayoutGroup {
protected:
    bool AlignsLastLine() const override { return true; }
};

enum class SizeSnappingType { Even, Odd };

// Caps the size that the object's content asks for, and can keep its height even or odd.
class OverrideLayoutElement : public LayoutElement {
public:
    static float GetSnappedValue(float actualSize, SizeSnappingType snappingType);

    int LayoutPriority() override;
    float PreferredWidth() override;
    float PreferredHeight() override;
    float MinHeight() override;

    float maxHeight = 0;
    float maxWidth = 0;
    bool useMaxWidth = false;
    bool useMaxHeight = false;
    bool useHeightSnapping = false;
    SizeSnappingType heightSnappingType = SizeSnappingType::Even;

private:
    float NaturalSize(Axis axis);
    float SnapHeight(float height) const;

    bool ignoreOnGettingPreferedSize = false;
};

// The rectangle that holds the loaded windows.
class UIFitter : public UIBehaviour {
public:
    void UpdateSafeArea(float scaleFactor);
};

}  // namespace hollowmere
