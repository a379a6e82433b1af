#pragma once

#include "game/building/BuildPointerObject.h"
#include "game/ui/framework/input/CursorController.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace hollowmere {

class IBuildRemovable;
class Wgo;

// The pointer object of the modes that pick a standing object instead of placing one. It has no cells: after each
// move it probes a small box under the cursor, tints and outlines what it finds, and greys what cannot be picked.
class BuildObjectSelectionPointer : public BuildPointerObject, public ICursorChanger {
public:
    static constexpr std::string_view RESURRECTION_ZONE_ID = "resurrection";

    void Rotate() override {}
    bool TryDoBuildAction() override;
    void SetupSelectionCells(const List<Ref<BuildSelectionCell>>& templates, const Ref<Transform>& parent) override;
    void UpdatePosition(Vector3 position) override;
    Vector3 GetCellsCenterLocal() const override;
    void OnPointerDisable() override;

    virtual float SelectionTintAmount() const { return 0.3f; }
    virtual CursorType HoverCursorType() const { return CursorType::Default; }
    virtual std::string HighlightColorHex() const { return "#ca2b00"; }
    virtual std::string CursorObjectName() const { return "SelectionPointer"; }
    virtual bool CanSelect(const Ref<IBuildRemovable>& removable) const = 0;
    virtual bool ConfirmSelection() = 0;
    virtual void RefreshBlocked() = 0;
    virtual void OnSelectionChanged(const Ref<IBuildRemovable>&) {}
    virtual void CollectSelectionGroup(const Ref<IBuildRemovable>& selection, List<Ref<IBuildRemovable>>& group);
    virtual void AddPersistentSelection(List<Rect>&, List<Ref<IBuildRemovable>>&) {}
    virtual void AddCurrentSelection(List<Rect>& rects, List<Ref<IBuildRemovable>>& tintTargets);
    virtual void OnSelectionDisabled() {}

    Ref<IBuildRemovable> CurrentSelection() const { return currentSelection; }
    Rect CurrentSelectionRect() const { return currentSelectionRect; }
    const OrderedSet<Ref<IBuildRemovable>>& Blocked() const { return blocked; }

    void UpdateSelectionRect();
    void TintBlocked();
    void UpdateHoverFromOverlapCenter(Vector3 center);
    static Ref<Wgo> TryGetWgo(const Ref<IBuildRemovable>& removable);
    // The union of the view's active build-area colliders as x minimum, z minimum, width and depth.
    static Rect GetWgoRect(const Ref<Wgo>& wgo);
    static bool IsFromCurrentWorldZone(const Ref<IBuildRemovable>& removable);

protected:
    void OnPhysicsStep() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    static void ApplySelectionTint(const Ref<IBuildRemovable>& removable, float amount, Color color);
    void ApplyCursorHoverState(int state);

    Color selectionTintColor{1, 0, 0, 1};
    Color unselectableTintColor{0.5f, 0.5f, 0.5f, 1};
    std::string unselectableTintColorHex = "#444e50";
    OrderedSet<Ref<IBuildRemovable>> highlighted;
    OrderedSet<Ref<IBuildRemovable>> blocked;
    List<Ref<IBuildRemovable>> selectionGroup;
    Vector3 position;
    bool hoverCheckDue = false;
    int previousFoundState = -1;  // 0 nothing found, 1 only what cannot be picked, 2 something to pick
    Ref<IBuildRemovable> currentSelection;
    Rect currentSelectionRect;

private:
    REFLECTED(BuildObjectSelectionPointer);

    void HandleInputChanged();
    void SetupGamepadCursor();
    void RefreshGamepadCursorImage(bool isHovering);
    void UpdateGamepadCursorState();
    void UpdateGamepadCursorVisual();
    void DestroyGamepadCursor();
    Ref<Sprite> TryCreateCursorSprite(CursorType type, Vector2& pivot) const;

    Weak<Canvas> gamepadCursorCanvas;
    Weak<RectTransform> gamepadCursorRect;
    Weak<Image> gamepadCursorImage;
    Ref<Sprite> defaultCursorSprite;
    Ref<Sprite> actionCursorSprite;
    Vector2 defaultCursorPivot{0, 1};
    Vector2 actionCursorPivot{0, 1};
    bool gamepadCursorReady = false;
    bool subscribedToInput = false;
};

}  // namespace hollowmere
