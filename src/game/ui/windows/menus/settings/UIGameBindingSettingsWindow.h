#pragma once

#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace MirelightTechnology {
class GameBindings;
class KeyBinding;
}  // namespace MirelightTechnology

namespace hollowmere {

class UIGameBindingElement;

// The controls: keyboard keys that the player can rebind, and the pad's buttons for reading.
class UIGameBindingSettingsWindow : public MireWindow<MireWidgetDataBase> {
public:
    // Raised after every stored change and every reset.
    static inline Event<> OnBtnUpdated;

    using MireWindow::Open;
    void Init() override;
    void Open(Ref<MireWidgetDataBase> record) override;
    void Redraw() override;
    void Close() override;
    void UpdateGamepadDependentStuff() override;
    void PrintTips() override;
    void PrintTips(Ref<GamepadNavigationItem> item) override;
    void TestDraw() override { this->Open(nullptr); }

    void SetOnClosed(Callback<> callback) { onClosed = std::move(callback); }
    void OnReset();
    void SetLockOnBindingButtons(bool state);
    void UpdateBinding(Ref<UIGameBindingElement> row);
    bool IsLocked() const { return isLocked; }
    Ref<UIGameBindingElement> RowOf(GameKey key) const { return cachedBindingElements.GetOrDefault(key); }

protected:
    void OnCreate() override;
    GameKeyDelegates GetGameKeyDelegates() override;
    bool OnPressedBack() override;

private:
    void ChainTheFootsButtonsDownwards();
    void LeadUpFromResetToTheLastRow();
    // The first or the last row that takes a new key.
    Ref<GamepadNavigationItem> ChangeableRowItem(bool first) const;
    REFLECTED(UIGameBindingSettingsWindow);

    void ReleaseRows();
    void DrawKeyboardRows();
    void DrawGamepadRows();
    void RefreshKeyLabels();
    List<Ref<UIGameBindingElement>> RowsHoldingKeyOf(const Ref<UIGameBindingElement>& row) const;
    void AskToTakeKey(const Ref<UIGameBindingElement>& row, const List<Ref<UIGameBindingElement>>& holders);
    void TakeKeyFor(const Ref<KeyBinding>& changed);
    void EndChange();
    bool IsCapturing() const;
    bool CancelCapture();

    Weak<MireButton> restoreDefaultBindings;
    Weak<MireButton> okBtn;
    List<GameKey> keysToBind;
    List<GameKey> gamepadBindings;
    Weak<ScrollRect> scrollRect;
    Weak<ScrollRect> scrollRectGamepad;
    OrderedMap<GameKey, Ref<UIGameBindingElement>> cachedBindingElements;
    List<Ref<UIGameBindingElement>> gamepadBindingsList;
    Ref<GameBindings> bindings;
    bool isLocked = false;
    int captureEndFrame = -1;  // the key that ends a capture moves no focus
    Callback<> onClosed;
};

}  // namespace hollowmere
