#pragma once

#include "engine/core/math/Color.h"
#include "game/Prelude.h"
#include "game/mods/SteamWorkshopInstalledItems.h"
#include "game/mods/UIWindowBuiltInCode.h"
#include "game/mods/code/CodeModRecord.h"

namespace MirelightTechnology {

class GamepadNavigationItem;

// What mod support found: code mods with their switches, language packs and voice-over packs, one tile each.
class UICodeModsWindow : public UIWindowBuiltInCode {
public:
    using MireWindowBase::PrintTips;

    static constexpr float TileInset = 6;
    static constexpr float TileTop = 4;
    static constexpr float TileBottom = 4;
    static constexpr float ButtonRowHeight = 26;
    static constexpr const char* EnabledColor = "#93D46B";
    static constexpr const char* WarningColor = "#F2C94C";
    static constexpr const char* DisabledColor = "#E5736A";
    static constexpr int TilesGroup = 0;
    static constexpr int TileButtonsGroup = 1;
    static constexpr Color FocusTint{1, 0.86f, 0.6f, 1};

    struct ModTile {
        std::string codeId;  // empty unless the tile shows a code mod
        Weak<RectTransform> rect;
        Weak<Image> image;
        Color color;
        Weak<GamepadNavigationItem> item;
        List<Weak<GamepadNavigationItem>> buttons;  // in row order
    };

    // `closed` runs once the window closes, or at once while the mods window is switched off.
    static void OpenWindow(Callback<> closed);
    // The window of the current run, if it was ever opened.
    static Ref<UICodeModsWindow> Instance();

    void Open(Ref<MireWidgetDataBase> record) override;
    void Close() override;
    void Refresh();
    bool OnPressedBack() override;
    void UpdateGamepadDependentStuff() override;
    void PrintTips() override;
    void PrintTips(Ref<GamepadNavigationItem> item) override;

    const List<ModTile>& Tiles() const { return tiles; }
    int EnteredTileIndex() const;

    // Texts of the tiles, shared with the tests.
    static std::string StatusColor(CodeModStatus status);
    static std::string JoinMeta(const List<std::string>& parts);
    static std::string Colorize(std::string_view text, std::string_view color);
    static std::string CodeTileTitle(const CodeModRecord& record);
    static std::string GetLanguageName(const std::string& languageId);
    static std::string FormatBepInExStatus();
    // The source text of a pack in `directory`, and the id of the workshop item it came with (0 for none).
    static uint64_t DescribeSource(const std::string& directory,
                                   const List<SteamWorkshopInstalledItems::InstalledItem>& workshopItems,
                                   std::string& source);

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;
    std::string DefaultTitle() const override;
    void BuildBody(const Ref<RectTransform>& content) override;
    void OnDestroy() override;

private:
    REFLECTED(UICodeModsWindow);

    static Ref<UICodeModsWindow> CreateInstance();
    void CreateSection(const std::string& text);
    void CreateEmpty(const std::string& text);
    ModTile& CreateTile(const std::string& name, bool withButtons);
    Ref<TextLabel> FillTileText(const ModTile& tile, const std::string& title, const std::string& meta,
                                float rowHeight);
    Ref<RectTransform> CreateTileButtons(const ModTile& tile);
    void AddTileButton(ModTile& tile, const Ref<GamepadNavigationItem>& button);
    void FitMetaToButtons(const Ref<TextLabel>& meta, const Ref<RectTransform>& row);
    void SetTileHighlight(const ModTile& tile, bool on);
    void EnterTile(int tileIndex, const Ref<GamepadNavigationItem>& focus);
    void LeaveTile(bool focusTile);
    void RefreshTiles();
    void FillCodeSection();
    void FillLanguageSection(const List<SteamWorkshopInstalledItems::InstalledItem>& workshopItems);
    void FillVoiceOverSection(const List<SteamWorkshopInstalledItems::InstalledItem>& workshopItems);
    void ToggleMod(std::string id, bool enable);
    void CreateCodeTile(const Ref<CodeModRecord>& record);
    void CreateBrokenCodeTile(const Ref<CodeModRecord>& record);
    // A tile with room for the whole reason why its mod cannot be used.
    static constexpr int REASON_LINES = 2;
    void CreateBrokenTile(const std::string& name, const std::string& title, const std::string& meta,
                          const std::string& reasonText, uint64_t workshopId, int reasonLines = REASON_LINES);
    void CreateInfoTile(const std::string& name, const std::string& title, const std::string& meta,
                        uint64_t workshopId);
    Ref<RectTransform> AddListLine(const std::string& name, const std::string& text, const Ref<TextLabel>& style,
                                   float margin);
    void OnTileFocusChanged(int tileIndex, bool focused);
    bool OnFoldPressed();
    bool UsesGamepadNavigation();
    int TileIndexOf(const Ref<GamepadNavigationItem>& item) const;
    void FocusWithoutScrolling(const Ref<GamepadNavigationItem>& item);
    void ReinitNavigation();

    static inline Weak<UICodeModsWindow> instance;
    static inline Callback<> onClosed;

    Weak<TextLabel> bepInExStatus;
    Weak<TextLabel> restartHint;
    Weak<GamepadNavigationItem> closeCaption;  // the close button, named again in the language of each opening

    List<ModTile> tiles;
    int enteredTile = -1;  // the tile whose buttons have the focus
};

}  // namespace MirelightTechnology
