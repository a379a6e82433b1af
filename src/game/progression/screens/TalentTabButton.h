#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace engine {
class Sprite;
class Canvas;
class Image;
class Material;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

class TalentIcon;

// One tab of a row of talent branches. The current tab is drawn over the page, the others under it.
class TalentTabButton : public UIBehaviour {
public:
    void Init(std::string talentId, Callback<> onPressAction);
    const std::string& TalentId() const { return talentId; }
    void UpdateSorting(const Ref<Canvas>& parentCanvas);
    void HandlePress();

    virtual void UpdateState(bool active, const Ref<Canvas>& parentCanvas);
    virtual void DrawTalentIcon();
    virtual void SetActionIndicatorState(bool on) {}
    virtual void DrawMasteryValue() {}
    void OnDisable() override;
    virtual void OnSelect();
    virtual void OnDeselect();

protected:
    REFLECTED(TalentTabButton);

    void SetInteractable(bool interactable);

    Weak<MireButton> button;
    Weak<TalentIcon> icon;
    Weak<Canvas> canvas;
    Weak<Image> backgroundImage;
    Ref<Sprite> activeBackSprite;
    Ref<Sprite> inactiveBackSprite;
    Ref<Sprite> inactiveBackSpriteSelected;
    std::string talentId;
    Callback<> onPressAction;
    bool isActive = false;
};

struct TalentTabViewData {
    Ref<Sprite> sprite;
    std::string talentId;
};

// The tab of the inspirations page: the branch's picture, the player's mastery of it and a mark for an inspiration
// waiting to be bought.
class TalentTabButtonInspirationWindow : public TalentTabButton {
public:
    void UpdateState(bool active, const Ref<Canvas>& parentCanvas) override;
    void DrawTalentIcon() override;
    void SetActionIndicatorState(bool on) override;
    void DrawMasteryValue() override;
    void OnDisable() override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    REFLECTED(TalentTabButtonInspirationWindow);

    void SetIconsMaterial(const Ref<Material>& material);
    static void ShowAll(const List<Weak<SceneObject>>& objects, bool shown);

    List<Weak<Image>> imageIcons;
    List<TalentTabViewData> viewDataList;
    List<Weak<TextLabel>> valueLabels;
    Weak<SceneObject> activeObject;
    Weak<SceneObject> inactiveObject;
    List<Weak<SceneObject>> actionIndicators;
    Weak<Image> inactiveImage;
    Ref<Material> inactiveIconMaterial;
};

}  // namespace hollowmere
