/*
 * Builds the list of the mods window and the texts in it. RefreshTiles throws away the old tiles
 * and fills the language, voice-over and code sections in turn, each from its own loader or host.
 * Every tile starts in CreateTile, which adds it to tiles; text, button row and reason are then
 * laid over it, and the focus handlers reach it by its index. Switching a code mod rebuilds the
 * whole list, so ToggleMod restores the scroll position and the focus afterwards. No reference to
 * a tile may be kept across a rebuild.
 */
#include <cmath>

#include "engine/core/text/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "game/localization/MireLocBase.h"
#include "game/mods/ModsFeatures.h"
#include "game/mods/ModsPaths.h"
#include "game/mods/UICodeModsWindow.h"
#include "game/mods/VoiceOverModLoader.h"
#include "game/mods/code/BepInExBridge.h"
#include "game/mods/code/CodeModHost.h"
#include "game/mods/code/CodeModLoc.h"
#include "game/mods/languages/LanguageModLoader.h"
#include "game/ui/framework/LocalizedComponents.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"

namespace MirelightTechnology {

using hollowmere::UIDialogWindowButton;
namespace VoiceOverModLoader = hollowmere::VoiceOverModLoader;

namespace {

constexpr float TILE_HEIGHT_WITH_BUTTONS = 50;
constexpr float TILE_HEIGHT = 40;
constexpr float META_TOP = 20;
constexpr int SHOWN_LINE_PROBLEMS = 3;  // of a language pack's, the rest counted

// The first of the lines the game could not show as written, one to a row, and how many more there are.
std::string DescribeLineProblems(const List<PackLineProblem>& problems) {
    // Five problems give three rows and a fourth that counts the other 2; with three or fewer
    // there is no counting row and no trailing line break.
    std::string described;
    const int shown = Math::Min(problems.Count(), SHOWN_LINE_PROBLEMS);
    for (int index = 0; index < shown; ++index) {
        if (index > 0) described += "\n";
        described += CodeModLoc::FormatLineProblem(problems[index]);
    }
    if (problems.Count() > shown) described += "\n" + CodeModLoc::MoreLineProblems(problems.Count() - shown);
    return described;
}
constexpr float SECTION_MARGIN = 2;
constexpr float BUTTON_SPACING = 4;
constexpr Vector2 BUTTON_ROW_POSITION{-6, -20};
constexpr const char* META_SEPARATOR = "  ·  ";

// Across the parent, `top` below its top edge, `inset` from either side.
void PlaceFromTop(const Ref<RectTransform>& rect, float top, float height, float inset) {
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    // Offsets are measured from the parent's top corners with y pointing up, so distances
    // downwards are negative: top 4, height 18 and inset 6 give a lower left of (6, -22) and an
    // upper right of (-6, -4).
    rect->SetOffsets({inset, -(top + height)}, {-inset, -top});
}

// Needs a tile made by CreateTile, which adds the LayoutElement. The size and both layout heights
// change together; otherwise the list's layout could go on reserving the old height and tiles
// would overlap.
void SetTileHeight(const Ref<RectTransform>& tile, float height) {
    tile->SetSize(Axis::Vertical, height);
    const Ref<LayoutElement> element = tile->GetComponent<LayoutElement>();
    element->SetPreferredHeight(height);
    element->SetMinHeight(height);
}

bool LessIgnoringCase(const std::string& left, const std::string& right) {
    return Strings::CompareIgnoreCase(left, right) < 0;
}

}  // namespace

void UICodeModsWindow::CreateSection(const std::string& text) {
    AddListLine("Section", text, sectionTemplate ? sectionTemplate : titleTemplate, SECTION_MARGIN);
}

void UICodeModsWindow::CreateEmpty(const std::string& text) { AddListLine("Empty", text, bodyTemplate, TileInset); }

Ref<RectTransform> UICodeModsWindow::AddListLine(const std::string& name, const std::string& text,
                                                 const Ref<TextLabel>& style, float margin) {
    const Ref<TextLabel> label = CreateLabel(listContent, name, text, Alignment::Left, style);
    label->SetMargin({margin, 0, margin, 0});
    const Ref<RectTransform> rect = RectTransform::Of(label);
    const Ref<LayoutElement> element = rect->GetSceneObject()->AddComponent<LayoutElement>();
    element->SetPreferredHeight(LineHeight);
    element->SetMinHeight(LineHeight);
    return rect;
}

// Returns a reference into tiles. Adding another tile may move the elements, so a caller finishes
// with it before the next CreateTile.
UICodeModsWindow::ModTile& UICodeModsWindow::CreateTile(const std::string& name, bool withButtons) {
    const Ref<RectTransform> rect = RectTransform::Create(name, listContent);
    const Ref<SceneObject> object = rect->GetSceneObject();
    const Ref<Image> image = AddCellImage(object);
    const float height = withButtons ? TILE_HEIGHT_WITH_BUTTONS : TILE_HEIGHT;
    rect->SetSize(Axis::Vertical, height);
    const Ref<LayoutElement> element = object->AddComponent<LayoutElement>();
    element->SetPreferredHeight(height);
    element->SetMinHeight(height);

    const Ref<GamepadNavigationItem> item = object->AddComponent<GamepadNavigationItem>();
    item->group = TilesGroup;
    // The index the new tile will get. The handlers capture it rather than a reference, which may
    // not stay valid as tiles grows.
    const int index = tiles.Count();
    item->OnFocus().Add(this, [this, index] { OnTileFocusChanged(index, true); });
    item->OnUnfocus().Add(this, [this, index] { OnTileFocusChanged(index, false); });

    tiles.Add({.rect = rect, .image = image, .color = image->GetColor(), .item = item});
    return tiles[index];
}

void UICodeModsWindow::OnTileFocusChanged(int tileIndex, bool focused) {
    if (!tiles.HasIndex(tileIndex)) return;
    // When the focus passes from an entered tile to one of its buttons, the tile is unfocused but
    // must stay lit. With tile 2 entered, an unfocus of 2 is ignored, while an unfocus of 1 takes
    // the highlight off tile 1.
    if (focused || tileIndex != enteredTile) SetTileHighlight(tiles[tileIndex], focused);
}

Ref<TextLabel> UICodeModsWindow::FillTileText(const ModTile& tile, const std::string& title, const std::string& meta,
                                              float rowHeight) {
    const Ref<TextLabel> titleLabel = CreateLabel(tile.rect, "Title", title, Alignment::Left, titleTemplate);
    PlaceFromTop(RectTransform::Of(titleLabel), TileTop, LineHeight, TileInset);
    const Ref<TextLabel> metaLabel = CreateLabel(tile.rect, "Meta", meta, Alignment::Left, bodyTemplate);
    // Centres the text line in a row of rowHeight that starts at META_TOP. With a LineHeight of
    // 18, a row of 26 puts the line at 20 + 4 = 24; a row as high as the line leaves it at 20.
    // Rounding down keeps the offset a whole number.
    const float metaTop = std::floor((rowHeight - LineHeight) * 0.5f) + META_TOP;
    PlaceFromTop(RectTransform::Of(metaLabel), metaTop, LineHeight, TileInset);
    return metaLabel;
}

Ref<RectTransform> UICodeModsWindow::CreateTileButtons(const ModTile& tile) {
    const Ref<RectTransform> row = RectTransform::Create("Buttons", tile.rect);
    // Anchor and pivot share the top right corner, so the row stays 6 from the right and 20 below
    // the top, and grows to the left as captions get longer.
    row->SetAnchors({1, 1}, {1, 1});
    row->SetPivot({1, 1});
    row->SetAnchoredPosition(BUTTON_ROW_POSITION);
    const Ref<HorizontalLayoutGroup> layout = row->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetChildAlignment(Alignment::Right);
    layout->SetSpacing(BUTTON_SPACING);
    const Ref<ContentSizeFitter> fitter = row->GetSceneObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(FitMode::Preferred);
    fitter->SetVerticalFit(FitMode::Preferred);
    return row;
}

void UICodeModsWindow::AddTileButton(ModTile& tile, const Ref<GamepadNavigationItem>& button) {
    if (!button) return;
    // Out of navigation until EnterTile makes it active; before that, the gamepad moves between
    // whole tiles.
    button->SetActive(false);
    button->group = TileButtonsGroup;
    tile.buttons.Add(button);
}

void UICodeModsWindow::FitMetaToButtons(const Ref<TextLabel>& meta, const Ref<RectTransform>& row) {
    // The fitter sets the row's width only during layout, so layout runs now, once all buttons are
    // in the row.
    Layout::RebuildNow(row);
    const Ref<RectTransform> rect = RectTransform::Of(meta);
    // A row 120.5 wide asks for 130.5, rounded up to 131, and moves the right edge of the text
    // from -6 to -137. Call this once per label: each call takes the room off the edge already
    // moved.
    const float room = std::ceil(row->Size().x + TileInset + TileBottom);
    rect->SetOffsetMax({rect->OffsetMax().x - room, rect->OffsetMax().y});
}

void UICodeModsWindow::SetTileHighlight(const ModTile& tile, bool on) {
    if (!tile.image) return;
    if (cellFocusSprite) {
        tile.image->SetSprite(on ? cellFocusSprite : cellSprite);
        return;
    }
    // Tints from the stored colour, not the current one, so lighting a tile twice does not darken
    // it further: grey 0.5 becomes (0.5, 0.43, 0.3) each time.
    tile.image->SetColor(on ? tile.color * FocusTint : tile.color);
}

void UICodeModsWindow::RefreshTiles() {
    // Emptied before ClearList, so that an unfocus event from a tile being removed finds no index
    // in OnTileFocusChanged and does nothing.
    tiles.Clear();
    enteredTile = -1;
    if (!listContent) return;
    ClearList();
    // With local data only, the empty list makes DescribeSource return 0 for each pack, so
    // language and voice-over tiles get no workshop button.
    const List<SteamWorkshopInstalledItems::InstalledItem> workshopItems =
        ModsFeatures::LocalDataOnly() ? List<SteamWorkshopInstalledItems::InstalledItem>{}
                                      : SteamWorkshopInstalledItems::GetInstalledItems();
    FillLanguageSection(workshopItems);
    FillVoiceOverSection(workshopItems);
    FillCodeSection();
}

void UICodeModsWindow::FillLanguageSection(const List<SteamWorkshopInstalledItems::InstalledItem>& workshopItems) {
    CreateSection(CodeModLoc::SectionLanguages());
    List<LoadedPackInfo> packs = LanguageModLoader::GetLoadedPacks();
    // A pack without a display name sorts as an empty string, ahead of the named ones, though its
    // tile shows the id.
    packs.Sort([](const LoadedPackInfo& left, const LoadedPackInfo& right) {
        return LessIgnoringCase(left.displayName, right.displayName);
    });
    const List<BrokenPackInfo> broken = LanguageModLoader::GetBrokenPacks();
    if (packs.IsEmpty() && broken.IsEmpty()) CreateEmpty(CodeModLoc::L("ui_mods_empty_packs", "None found."));
    for (const LoadedPackInfo& pack : packs) {
        std::string source;
        const uint64_t workshopId = DescribeSource(pack.directory, workshopItems, source);
        const std::string title = pack.displayName.empty() ? pack.id : pack.displayName;
        if (pack.lineProblems.IsEmpty()) {
            CreateInfoTile("Language_" + pack.id, title, JoinMeta({pack.id, source}), workshopId);
            continue;
        }
        // Offered all the same, but its author learns here which lines the game changed or left out.
        const std::string status = Colorize(CodeModLoc::PackLinesMended(), WarningColor);
        // Up to three problem rows and one counting row need four lines; shown + 2 leaves at least
        // one more for a row that wraps. Five problems get 3 + 2 = 5 lines, a single one gets 3.
        const int shown = Math::Min(pack.lineProblems.Count(), SHOWN_LINE_PROBLEMS);
        CreateBrokenTile("Language_" + pack.id, title, JoinMeta({pack.id, status, source}),
                         DescribeLineProblems(pack.lineProblems), workshopId, shown + 2);
    }
    // A pack that cannot be read is not offered in the settings; here the player learns why.
    for (const BrokenPackInfo& pack : broken) {
        std::string source;
        const uint64_t workshopId = DescribeSource(pack.directory, workshopItems, source);
        const std::string status = Colorize(CodeModLoc::PackUnreadable(), DisabledColor);
        CreateBrokenTile("Language_" + pack.id, pack.id, JoinMeta({status, source}),
                         CodeModLoc::PackUnreadableReason(pack), workshopId);
    }
}

void UICodeModsWindow::FillVoiceOverSection(const List<SteamWorkshopInstalledItems::InstalledItem>& workshopItems) {
    CreateSection(CodeModLoc::SectionVoiceOvers());
    const List<VoiceOverModLoader::PackInfo> packs = VoiceOverModLoader::FindPacks();
    if (packs.IsEmpty()) CreateEmpty(CodeModLoc::L("ui_mods_empty_packs", "None found."));
    for (const VoiceOverModLoader::PackInfo& pack : packs) {
        std::string source;
        const uint64_t workshopId = DescribeSource(pack.directory, workshopItems, source);
        // Left empty for an inactive pack; JoinMeta drops it along with its separator.
        const std::string active = pack.active ? Colorize(CodeModLoc::VoiceOverActive(), EnabledColor) : "";
        const std::string meta = JoinMeta({active, GetLanguageName(pack.language), source});
        CreateInfoTile("VoiceOver_" + pack.name, pack.name, meta, workshopId);
    }
}

// Code mods are listed only in a build that runs them.
void UICodeModsWindow::FillCodeSection() {
    if (!ModsFeatures::RuntimeCodeModsEnabled()) return;
    CreateSection(CodeModLoc::SectionCode());
    List<Ref<CodeModRecord>> records = CodeModHost::Records();
    records.Sort([](const Ref<CodeModRecord>& left, const Ref<CodeModRecord>& right) {
        return LessIgnoringCase(left->title.empty() ? left->id : left->title,
                                right->title.empty() ? right->id : right->title);
    });
    if (records.IsEmpty()) CreateEmpty(CodeModLoc::Empty());
    for (const Ref<CodeModRecord>& record : records) CreateCodeTile(record);
}

std::string UICodeModsWindow::CodeTileTitle(const CodeModRecord& record) {
    std::string title = record.title.empty() ? record.id : record.title;
    if (!record.version.empty()) title += "  v" + record.version;
    return title;
}

void UICodeModsWindow::CreateCodeTile(const Ref<CodeModRecord>& record) {
    if (record->status == CodeModStatus::BrokenManifest) return CreateBrokenCodeTile(record);
    const std::string status = Colorize(CodeModLoc::FormatStatus(record->status), StatusColor(record->status));
    const std::string meta = JoinMeta({status, CodeModLoc::FormatKind(record->kind), record->error});
    ModTile& tile = CreateTile("Code_" + record->id, true);
    tile.codeId = record->id;
    const Ref<TextLabel> metaLabel = FillTileText(tile, CodeTileTitle(*record), meta, ButtonRowHeight);
    const Ref<RectTransform> row = CreateTileButtons(tile);

    // The button offers the opposite of the present state. A mod not approved yet is offered
    // Enable whatever its status; an approved one with a load error is not Disabled, so it can be
    // switched off.
    const bool enable = !record->approved || record->status == CodeModStatus::Disabled;
    const std::string id = record->id;
    const Callback<> toggle{this, [this, id, enable] { ToggleMod(id, enable); }};
    const std::string caption = enable ? CodeModLoc::Enable() : CodeModLoc::Disable();
    // Added first, because OnFoldPressed and ToggleMod focus buttons[0].
    AddTileButton(tile, CreateButton(row, "Toggle", caption, toggle));
    if (record->workshopId != 0) {
        const uint64_t workshopId = record->workshopId;
        const Callback<> open{this, [workshopId] { CodeModHost::OpenWorkshopPage(workshopId); }};
        AddTileButton(tile, CreateButton(row, "Workshop", CodeModLoc::OpenWorkshop(), open));
    }
    FitMetaToButtons(metaLabel, row);
}

// A mod that cannot load has nothing to switch: its tile gives the room to the whole reason instead.
void UICodeModsWindow::CreateBrokenCodeTile(const Ref<CodeModRecord>& record) {
    const std::string status = Colorize(CodeModLoc::FormatStatus(record->status), StatusColor(record->status));
    CreateBrokenTile("Code_" + record->id, CodeTileTitle(*record), status, record->error, record->workshopId);
    // CreateInfoTile knows nothing of code mods, so the id is put on the tile just appended.
    tiles.Last().codeId = record->id;
}

void UICodeModsWindow::CreateBrokenTile(const std::string& name, const std::string& title, const std::string& meta,
                                        const std::string& reasonText, uint64_t workshopId, int reasonLines) {
    CreateInfoTile(name, title, meta, workshopId);
    ModTile& tile = tiles.Last();
    const float reasonTop = META_TOP + LineHeight;
    const float reasonHeight = LineHeight * reasonLines;
    const Ref<TextLabel> reason = CreateLabel(tile.rect, "Reason", reasonText, Alignment::TopLeft, bodyTemplate);
    reason->SetWrap(true);
    PlaceFromTop(RectTransform::Of(reason), reasonTop, reasonHeight, TileInset);
    // Replaces the height given by CreateTile. With a LineHeight of 18 and two reason lines, the
    // reason starts at 38 and the tile is 38 + 36 + 4 = 78 high.
    SetTileHeight(tile.rect, reasonTop + reasonHeight + TileBottom);
}

void UICodeModsWindow::CreateInfoTile(const std::string& name, const std::string& title, const std::string& meta,
                                      uint64_t workshopId) {
    // 0 means no workshop item: the tile then starts at the lower height and has no buttons, so
    // Fold does nothing on it.
    ModTile& tile = CreateTile(name, workshopId != 0);
    if (workshopId == 0) {
        FillTileText(tile, title, meta, LineHeight);
        return;
    }
    const Ref<TextLabel> metaLabel = FillTileText(tile, title, meta, ButtonRowHeight);
    const Ref<RectTransform> row = CreateTileButtons(tile);
    const Callback<> open{this, [workshopId] { CodeModHost::OpenWorkshopPage(workshopId); }};
    AddTileButton(tile, CreateButton(row, "Workshop", CodeModLoc::OpenWorkshop(), open));
    FitMetaToButtons(metaLabel, row);
}

// The id is taken by value: it comes from the callback of a button that RefreshTiles removes while
// this method still needs it.
void UICodeModsWindow::ToggleMod(std::string id, bool enable) {
    CodeModHost::SetEnabled(id, enable);
    const Vector2 position = listContent ? listContent->AnchoredPosition() : Vector2{};
    RefreshTiles();
    if (listContent) {
        // The content gets its new height here; a position restored before that could be measured
        // against the old one. Refresh is not used above because it sends the list back to the
        // top.
        Layout::RebuildNow(listContent);
        listScroll->StopMovement();
        listContent->SetAnchoredPosition(position);
    }
    if (!UsesGamepadNavigation()) return;
    ReinitNavigation();
    // The rebuild made new tiles and reset enteredTile, so the mod is found by its id and entered
    // again, with the focus on its first button.
    for (int index = 0; index < tiles.Count(); ++index) {
        if (tiles[index].codeId != id || tiles[index].buttons.IsEmpty()) continue;
        EnterTile(index, tiles[index].buttons[0]);
        return;
    }
}

uint64_t UICodeModsWindow::DescribeSource(const std::string& directory,
                                          const List<SteamWorkshopInstalledItems::InstalledItem>& workshopItems,
                                          std::string& source) {
    // Checked before the folders below, so a workshop pack keeps its item id even if its folder
    // also lies under one of them. The first matching item wins.
    for (const SteamWorkshopInstalledItems::InstalledItem& item : workshopItems) {
        if (!ModsPaths::IsUnder(directory, item.folder)) continue;
        source = CodeModLoc::SourceWorkshop();
        return item.id;
    }
    // Should the mods root lie inside the installation folder, a pack there still counts as local.
    const bool inGameFolder = ModsPaths::IsUnder(directory, ModsPaths::GetGameExecutableDirectory()) &&
                              !ModsPaths::IsUnder(directory, ModsPaths::Root());
    source = inGameFolder ? CodeModLoc::SourceGameFolder() : CodeModLoc::SourceLocal();
    return 0;
}

std::string UICodeModsWindow::GetLanguageName(const std::string& languageId) {
    // Shipped languages win over packs with the same id. A pack without a display name is passed
    // over, and an id that nothing names is returned as it is.
    if (MireLocBase::GetLanguagesRange().Contains(languageId)) {
        if (const auto shipped = MireLocBase::GetLanguageInfoById(languageId)) return shipped->name;
    }
    for (const LoadedPackInfo& pack : LanguageModLoader::GetLoadedPacks()) {
        if (Strings::EqualsIgnoreCase(pack.id, languageId) && !pack.displayName.empty()) return pack.displayName;
    }
    return languageId;
}

std::string UICodeModsWindow::FormatBepInExStatus() {
    if (ModsFeatures::LocalDataOnly()) {
        return CodeModLoc::SectionLanguages() + " · " + CodeModLoc::SectionVoiceOvers();
    }
    if (BepInExBridge::IsLoadedInProcess()) {
        return Colorize(CodeModLoc::BepInExFound(BepInExBridge::InstalledVersion()), EnabledColor);
    }
    if (BepInExBridge::IsInstalled()) {
        return Colorize(CodeModLoc::BepInExNotRunning(BepInExBridge::InstalledVersion()), WarningColor);
    }
    return Colorize(CodeModLoc::BepInExNotFound(), WarningColor);
}

std::string UICodeModsWindow::StatusColor(CodeModStatus status) {
    switch (status) {
        case CodeModStatus::Running: return EnabledColor;
        case CodeModStatus::RestartRequired: return WarningColor;
        case CodeModStatus::Disabled:
        case CodeModStatus::LoadError:
        case CodeModStatus::BepInExMissing:
        case CodeModStatus::MissingDependency:
        case CodeModStatus::BrokenManifest: return DisabledColor;
        // An empty colour makes Colorize return the text unchanged.
        default: return {};
    }
}

// Empty parts go before joining, so no separator stands beside a gap: an empty part, Deutsch and
// Local give two texts with one separator between them.
std::string UICodeModsWindow::JoinMeta(const List<std::string>& parts) {
    List<std::string> shown;
    for (const std::string& part : parts) {
        if (!part.empty()) shown.Add(part);
    }
    return Strings::Join(META_SEPARATOR, shown);
}

std::string UICodeModsWindow::Colorize(std::string_view text, std::string_view color) {
    if (color.empty()) return std::string(text);
    return Format("<color={}>{}</color>", color, text);
}

}  // namespace MirelightTechnology
