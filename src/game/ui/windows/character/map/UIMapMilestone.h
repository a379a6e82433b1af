#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace MirelightTechnology {
class GamepadNavigationItem;
}  // namespace MirelightTechnology

namespace hollowmere {

class WgoData;

// A milestone as the map's template knows it; the milestone is the first world object with this definition id.
struct UIMapMilestoneData {
    std::string wgoId;
    bool hasCustomMapPos = false;
    Vector2 customMapPos;
    bool isNeedApplyPreset = false;
    std::string presetNameToApply;
    std::string mireExpressionOnTeleporting;  // run once the player sets off; empty for none
};

// The marker of one milestone on the map: lit when the milestone is activated, framed while it is selected.
class UIMapMilestone : public UIBehaviour {
public:
    using ClickAction = Callback<void(Ref<UIMapMilestone>)>;

    void DrawAsActivated(const UIMapMilestoneData& milestoneData, Ref<WgoData> wgoData, bool isInteractable,
                         ClickAction onClick);
    void DrawAsNotActivated(const UIMapMilestoneData& milestoneData, Ref<WgoData> wgoData);

    // Bound in the template: clicks the marker and, when that did something, sounds it.
    void OnClick();
    bool TryInvokeClick();
    void OnEnter();
    void OnExit();

    Ref<RectTransform> Rect() const;
    Ref<RectTransform> NavigationRect() const { return navigationRect; }
    // The keys' focus: only a marker that can be pressed takes it, and only while no pad is in use, whose cursor
    // picks a marker instead.
    Ref<GamepadNavigationItem> NavigationItem() const { return navigationItem; }
    void UpdateNavigationItem();
    const UIMapMilestoneData& MilestoneData() const { return milestoneData; }
    Ref<hollowmere::WgoData> WgoData() const { return wgoData; }
    bool IsInteractable() const { return isInteractable; }
    bool IsActivatedShown() const;
    bool IsSelectionShown() const;

protected:
    void OnCreate() override;
    void OnDisable() override { OnExit(); }

private:
    REFLECTED(UIMapMilestone);

    void SetInteractable(bool interactable);
    // The focus selects the marker in the map window, as the pad's cursor does, and Select presses it.
    void OnFocused();
    void OnUnfocused();

    Weak<SceneObject> activated;
    Weak<SceneObject> notActivated;
    Weak<SceneObject> selection;
    Weak<RectTransform> navigationRect;
    Weak<GamepadNavigationItem> navigationItem;
    ClickAction onClick;
    UIMapMilestoneData milestoneData;
    Ref<hollowmere::WgoData> wgoData;
    bool isInteractable = false;
};

}  // namespace hollowmere
