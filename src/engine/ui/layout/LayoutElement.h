#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

// A component that has a say in the size of its object. A negative answer is no answer. Of several answers the one
// with the highest priority counts, and among equals the largest; an element with a negative priority is not asked.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    // Called, children first, before the widths and the heights are asked for.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

    virtual float MinWidth() { return 0; }
    virtual float PreferredWidth() = 0;
    virtual float FlexibleWidth() { return -1; }
    virtual float MinHeight() { return 0; }
    virtual float PreferredHeight() = 0;
    virtual float FlexibleHeight() { return -1; }
    virtual int LayoutPriority() { return 0; }
};

// A component that sizes or places its own object or its children. Called parents first.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Overrides the sizes that an object asks its layout group or fitter for; -1 leaves one unset.
class LayoutElement : public UIBehaviour, public ILayoutElement {
public:
    // The parent's group passes over such an object, even while this component is disabled.
    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { ChangeLayout(ignoreLayout, value); }

    float MinWidth() override { return minWidth; }
    float PreferredWidth() override { return preferredWidth; }
    float FlexibleWidth() override { return flexibleWidth; }
    float MinHeight() override { return minHeight; }
    float PreferredHeight() override { return preferredHeight; }
    float FlexibleHeight() override { return flexibleHeight; }
    int LayoutPriority() override { return layoutPriority; }

    void SetMinWidth(float value) { ChangeLayout(minWidth, value); }
    void SetPreferredWidth(float value) { ChangeLayout(preferredWidth, value); }
    void SetMinHeight(float value) { ChangeLayout(minHeight, value); }
    void SetPreferredHeight(float value) { ChangeLayout(preferredHeight, value); }
    void SetFlexibleHeight(float value) { ChangeLayout(flexibleHeight, value); }

protected:
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    REFLECTED(LayoutElement);

    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    int layoutPriority = 1;
};

enum class FitMode { Unconstrained, Min, Preferred };

// Gives its object the size that the object's layout elements ask for.
class ContentSizeFitter : public UIBehaviour, public ILayoutController {
public:
    void SetHorizontalFit(FitMode value) { ChangeLayout(horizontal, value); }
    void SetVerticalFit(FitMode value) { ChangeLayout(vertical, value); }

    void SetLayoutHorizontal() override { Fit(Axis::Horizontal, horizontal); }
    void SetLayoutVertical() override { Fit(Axis::Vertical, vertical); }

protected:
    void OnEnable() override { SetLayoutDirty(); }

private:
    REFLECTED(ContentSizeFitter);

    void Fit(Axis axis, FitMode mode);

    FitMode horizontal = FitMode::Unconstrained;
    FitMode vertical = FitMode::Unconstrained;
};

}  // namespace engine
