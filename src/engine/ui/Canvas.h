#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

// The outermost canvas of a tree covers the screen and draws the graphics below it in sibling order. One inside
// another can give its subtree a sorting order of its own. Disabling a canvas hides its subtree.
class Canvas : public UIBehaviour {
public:
    // Higher orders are drawn later and hit first. A nested canvas uses its own only while it overrides sorting,
    // which also takes it out of the masks above it.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }

    // When false, the pointer passes through the graphics whose nearest canvas this is.
    bool ReceivesPointer() const { return receivesPointer; }
    void SetReceivesPointer(bool value) { receivesPointer = value; }

    // A nested canvas may ask for at least this many screen pixels per unit (0: no wish). While the canvases above
    // give fewer, it draws its subtree larger by the whole factor that comes closest without passing the wish, and
    // shrinks its rectangle to keep covering its parent exactly.
    void SetMinScaleFactor(float value);

    bool IsRootCanvas() const;
    Ref<Canvas> RootCanvas() const;
    // Screen pixels per canvas unit: the root canvas's scaler, times what the nested canvases on the way add.
    float ScaleFactor() const;
    // The same for whatever draws at this element: its nearest canvas's factor, 1 outside any canvas.
    static float ScaleFactorAt(const SceneElement& element);
    // The outermost nested canvas that holds the element: the layer it is drawn in. None at the root.
    static Ref<Canvas> LayerCanvasOf(const SceneElement& element);

    // The part of the screen that nothing covers, in pixels.
    static Rect SafeArea();

    // Fits the canvases to the screen and carries out all deferred layout now.
    static void ForceUpdateCanvases();

    // The enabled root canvases, in the order they were enabled.
    static List<Ref<Canvas>> RootCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(Canvas);
    friend class CanvasScaler;

    void FitToScreen();
    void FitToParent();
    // The whole factor by which this canvas enlarges what the canvases above give.
    float OwnScale(float scaleAbove) const;

    int sortingOrder = 0;
    bool overrideSorting = false;
    bool receivesPointer = true;
    float minScaleFactor = 0;
};

// Sets the scale of the root canvas on its object.
class CanvasScaler : public UIBehaviour {
public:
    float ScaleFactor() const;
    // A factor above 0 holds from then on; until one is set the scale follows the screen.
    void SetScaleFactor(float value);

private:
    REFLECTED(CanvasScaler);

    float scaleFactor = 0;
    Vector2 referenceSize{640, 360};  // the scale is the largest whole one that leaves the canvas this large
};

// Fades or switches off a whole subtree.
class CanvasGroup : public UIBehaviour {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Math::Clamp01(value); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // When false, the pointer passes through the subtree.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    // Whether the groups on and above an object let its controls be used.
    static bool AllowsInteraction(const RectTransform& rect);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(CanvasGroup);

    void RefreshControls();

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// Clips the drawing and the pointer hits of its children to its upright rectangle.
class RectMask : public UIBehaviour {
public:
    Insets Padding() const { return padding; }
    void SetPadding(Insets value) { padding = value; }

    Rect ScreenRect() const;

private:
    REFLECTED(RectMask);

    Insets padding;
};

}  // namespace engine
