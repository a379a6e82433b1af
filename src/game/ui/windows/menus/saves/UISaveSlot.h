#pragma once

#include "engine/core/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Sprite;
class Image;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class GamepadNavigationItem;
class MireButton;
class TextStyle;
class TextStyleComponent;
}  // namespace MirelightTechnology

namespace hollowmere {

class SaveSlotData;

// One stored game in a list of slots, or the element that starts a new game. Its events are shared by every slot
// widget: each window tells its own widgets apart.
class UISaveSlot : public Behaviour {
public:
    static constexpr int LastResourceIndex = 2;

    static inline Event<Ref<SaveSlotData>> OnSaveSlotSelected;
    static inline Event<Ref<UISaveSlot>, Ref<SaveSlotData>> OnSaveSlotSelectedWithSlot;
    static inline Event<Ref<UISaveSlot>, Ref<SaveSlotData>> OnSaveSlotDelete;
    static inline Event<Ref<UISaveSlot>> OnSaveSlotImport;
    static inline Event<Ref<UISaveSlot>> OnSaveSlotEntered;

    // None shows the new-save element.
    void Show(Ref<SaveSlotData> slot, bool canDelete, bool canImport);
    void SetSourceLabel(std::string text);
    void SetImportButtonState(bool active);
    bool CanDeleteSaveSlot() const;
    bool CanImportSaveSlot() const;

    void OnDelete();
    void OnImport();
    void OnClicked();
    void OnEnter();
    void OnExit();

    const Ref<SaveSlotData>& LinkedSaveSlot() const { return linkedSaveSlot; }
    Ref<GamepadNavigationItem> NavigationItem() const { return navigationItem; }
    static bool ShouldShowSaveFileName();
    // The date and time, with the date part in the given style.
    static std::string GetStyledSaveDateTime(const DateTime& date, const Ref<TextStyle>& style);

private:
    REFLECTED(UISaveSlot);

    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

    void ShowAsNewSave();
    void ShowSlot();
    void ShowResources();
    void ShowLastResource();
    void ApplyLoadableLook(bool loadable);
    void ShowFileName();

    Weak<MireButton> button;
    Weak<GamepadNavigationItem> navigationItem;
    Weak<MireButton> deleteButton;
    Weak<MireButton> importButton;  // fixed-slot windows only
    Weak<SceneObject> resourcesParent;
    Weak<Image> slotBack;
    Weak<Image> slotBackLocked;
    Weak<TextLabel> dayLabel;
    Weak<TextLabel> saveDateTimeLabel;
    Weak<TextLabel> saveNameLabel;
    Weak<TextLabel> sourceLabel;
    List<Weak<TextLabel>> resourcesLabels;  // graveyard, church, then the last resource
    List<Weak<Image>> resourcesIcons;
    Ref<Sprite> townCitizensIcon;
    Weak<SceneObject> newSaveText;
    Weak<SceneObject> damagedMark;  // in place of the resources when the body does not load
    Weak<SceneObject> selector;
    Ref<TextStyle> timePart1Style;
    Ref<TextStyle> timePart1StyleInactive;
    Ref<TextStyle> timePart2Style;
    Ref<TextStyle> timePart2StyleInactive;
    Ref<TextStyle> daysPart1Style;
    Ref<TextStyle> daysPart2Style;
    Ref<TextStyle> daysStyleInactive;
    Ref<TextStyle> resourcesStyle;
    Ref<TextStyle> resourcesStyleInactive;
    Weak<TextStyleComponent> timeStyleComponent;
    Weak<TextStyleComponent> dayStyleComponent;
    List<Weak<TextStyleComponent>> resourcesStyleComponents;
    Color resourceIconActiveColor{1, 1, 1, 1};
    Color resourceIconInactiveColor{1, 1, 1, 0.7f};
    Ref<SaveSlotData> linkedSaveSlot;
    bool canDeleteCurrentSlot = true;
    bool canImportCurrentSlot = false;
    Ref<Sprite> villageRepIcon;
    bool villageRepIconCached = false;
};

}  // namespace hollowmere
