#pragma once

#include "game/player/customization/CustomizationTypes.h"
#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/character/UICustomizationWindowData.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

namespace engine {
class Camera;
class Image;
class RenderTexture;
class Sprite;
}  // namespace engine

namespace MirelightTechnology {
enum class GUIDirection;
}  // namespace MirelightTechnology

namespace hollowmere {

class CustomizablePart;
class PlayerAnimation;
class PlayerCustomizationData;
class UICharacterOptionSwitcher;
class UIDialogWindowButton;
struct PlayerCustomizationPartData;

// Where the keeper chooses his hair, beard, body and the colours of four slots. Every change shows at once on a
// preview character seen through the window's own camera; the player's look changes only through the listener of
// `OnCustomizationApplied`. Backing out raises `OnCustomizationCanceled`.
class UICustomizationWindow : public MireWindow<UICustomizationWindowData> {
public:
    using MireWindow::Open;
    using PartType = CustomizablePartType;
    using ColorSlot = PlayerColorCustomizationType;

    Event<Ref<PlayerCustomizationData>> OnCustomizationApplied;
    Event<> OnCustomizationCanceled;

    void Init() override;
    void TestDraw() override;
    void Open(Ref<UICustomizationWindowData> record) override;
    void Close() override;
    void PrintTips() override;
    // On a row the foot names the arrows that step it; on a button, Return, which presses it.
    void PrintTips(Ref<GamepadNavigationItem> item) override;

    void OnApplyPressed();
    void OnBackPressed();

    void SetCustomizationPart(const PlayerCustomizationPartData& partData);
    void SetCustomizationParts(const List<PlayerCustomizationPartData>& partsData);
    void SetColorPaletteByIndex(int index, ColorSlot type);
    List<Color32> GetPaletteSwatch(int index, ColorSlot type) const;
    List<Ref<CustomizablePart>> GetUnlockedCustomizablePartsForType(PartType type);
    List<Ref<CustomizablePart>> GetAllCustomizablePartsForType(PartType type);
    static std::string GetPairedCustomizationPartId(const std::string& primaryId, PartType primaryType,
                                                    PartType targetType);
    int GetIndexOfPart(const List<Ref<CustomizablePart>>& list, PartType type) const;

    Ref<PlayerCustomizationData> NewCustomizationData() const { return newCustomizationData; }
    Ref<UICharacterOptionSwitcher> Switcher(PartType type) const;
    Ref<UICharacterOptionSwitcher> ColorSwitcher(ColorSlot slot) const;

protected:
    GameKeyDelegates GetGameKeyDelegates() override;

private:
    REFLECTED(UICustomizationWindow);

    // The preview (UICustomizationWindowPreview.cpp)
    Ref<PlayerAnimation> PreviewCharacter() const;
    void ShowPreview(bool shown);
    void PreparePreviewPicture();
    void ApplyToPreview() const;

    // With the keyboard the arrows beside a row step it, as the pad's triggers do; elsewhere they move the focus.
    bool StepLitRowOrMove(int delta, GameKey key, GUIDirection direction);

    // The rows (UICustomizationWindowRows.cpp)
    void InitPartSwitchButton(const Ref<UICharacterOptionSwitcher>& row, const List<PartType>& types);
    void OnPartOptionChanged(const List<PartType>& types, int option);
    void InitColorSwitchButtons();
    void InitColorSwitchButton(const Ref<UICharacterOptionSwitcher>& row, ColorSlot slot);
    void OnColorOptionChanged(const Ref<UICharacterOptionSwitcher>& row, ColorSlot slot, int option);
    List<int> UnlockedPaletteIndices(ColorSlot slot) const;
    void MarkNothingToOffer(const Ref<UICharacterOptionSwitcher>& row);

    Weak<UIDialogWindowButton> applyButton;
    Weak<Camera> playerCamera;
    Weak<UICharacterOptionSwitcher> hairSwitcher;
    Weak<UICharacterOptionSwitcher> beardSwitcher;
    Weak<UICharacterOptionSwitcher> bodySwitcher;
    Weak<UICharacterOptionSwitcher> hedColorSwitch;
    Weak<UICharacterOptionSwitcher> bdy1ColorSwitch;
    Weak<UICharacterOptionSwitcher> bdy2ColorSwitch;
    Weak<UICharacterOptionSwitcher> bdy3ColorSwitch;
    Ref<Sprite> nonInteractableSwitcherImage;
    // Where the preview camera's picture is shown.
    Weak<Image> previewImage;
    Ref<PlayerCustomizationData> newCustomizationData;
    List<Ref<CustomizablePart>> allParts;
    OrderedMap<PartType, List<Ref<CustomizablePart>>> cachedPartsLists;
    UIDialogWindowData::ButtonData btnData;
    Ref<RenderTexture> previewTexture;
};

}  // namespace hollowmere
