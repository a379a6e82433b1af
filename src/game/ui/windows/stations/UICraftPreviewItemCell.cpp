/*
 * Draws one cell of a station's recipe list, a recipe or a tile, and opens the setup window when a
 * recipe is pressed. Redraw picks the shape by the record's IsTab: DrawTile sets a picture and
 * hides the inner item cell, while DrawCraft does the reverse and hangs the press and tooltip
 * actions on that item cell. The record works out from the save and the station whether a recipe
 * is known and can start, and the locks, tooltips and press ask it again each time. Hide clears
 * the item cell's callbacks.
 */
#include "game/ui/windows/stations/UICraftPreviewItemCell.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/MireAudio.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftDefExtensions.h"
#include "game/crafting/CraftStatusIconHelper.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/ItemType.h"
#include "game/definitions/WGODef.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UICraftSelectionWindow.h"
#include "game/ui/windows/stations/UICraftStatusInfoWidget.h"
#include "game/ui/windows/stations/UIFuelCraftWindow.h"
#include "game/ui/windows/stations/UISingleCraftWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"

namespace hollowmere {

REFLECT(UICraftPreviewItemCellData, MireWidgetDataBase) {}

REFLECT(UICraftPreviewItemCell, MireWidgetBase) {
    FIELD(uiItemCell);
    FIELD(customImage);
    FIELD(customImageBack);
    FIELD(uknownCraftBlocker);
    FIELD(canNotStartCraftBlocker);
    FIELD(customImageNonInteractableBlocker);
    FIELD(gamepadNavigationItem);
    FIELD(gamepadNavigationItemExtension);
    FIELD(tabButton);
    FIELD(selectionFrameTab);
}

// The record

void UICraftPreviewItemCellData::Construct(Ref<class CraftDef> craft, Ref<class WgoData> station,
                                           CraftSetupCallback onQueueAdded, CraftSetupCallback onCraftStarted,
                                           std::string tabId, bool isGravePartRemove, Ref<Sprite> backSprite) {
    CraftDef = std::move(craft);
    WgoData = std::move(station);
    OnQueueAdded = std::move(onQueueAdded);
    OnCraftStarted = std::move(onCraftStarted);
    TabId = std::move(tabId);
    IsTab = !TabId.empty();
    IsGravePartRemove = isGravePartRemove;
    CustomImageBackSprite = std::move(backSprite);
}

void UICraftPreviewItemCellData::Construct(std::string tabId, std::string extensionId, bool isExtensionAvailable,
                                           bool useTabAsIcon, bool isGravePartRemove, Ref<Sprite> backSprite) {
    TabId = std::move(tabId);
    ExtensionId = std::move(extensionId);
    IsExtensionAvailable = isExtensionAvailable;
    UseTabAsIcon = useTabAsIcon;
    IsGravePartRemove = isGravePartRemove;
    CustomImageBackSprite = std::move(backSprite);
    // The two flags work together: IsTab sends Redraw to DrawTile, and IsExtension adds the
    // button, the shading and the tooltip. This form sets no craft and no station, so recipe code
    // has to check for them.
    IsTab = true;
    IsExtension = true;
}

bool UICraftPreviewItemCellData::IsUnknown() const {
    if (!CraftDef || !CraftDef->isNeedsUnlock) return false;
    // Without a running save, or without knowledge in it, a craft that needs unlocking counts as
    // unknown. One that needs no unlocking has already been answered above.
    const Ref<GameSave> save = WgoDataHelpers::RunningSave();
    const Ref<KnowledgeSystem> knowledge = save ? save->knowledgeSystem : nullptr;
    return !knowledge || !knowledge->unlockedCrafts.Contains(CraftDef->id);
}

// Craft, station and craft component are tested before the rule itself is asked, so a record that
// lacks one of them simply cannot start.
bool UICraftPreviewItemCellData::CanStart() const {
    return CraftDef && WgoData && WgoData->GetCraftComponent() &&
           CraftDefExtensions::CanActuallyStartCraft(CraftDef, WgoData);
}

// The cell

void UICraftPreviewItemCell::OnCreate() {
    MireWidget::OnCreate();
    if (tabButton) {
        tabButton->onEnter.Add(this, &UICraftPreviewItemCell::OnOver);
        tabButton->onExit.Add(this, &UICraftPreviewItemCell::OnOut);
    }
    if (gamepadNavigationItemExtension && tabButton) {
        // Gamepad focus on a tile is passed to the button as a forced enter or exit, so the tile
        // needs no hover code of its own for the gamepad. Pressing it has no action.
        const Ref<MireButton> button = tabButton;
        gamepadNavigationItemExtension->SetCallbacks({button.Get(), &MireButton::ForceOnEnter},
                                                     {button.Get(), &MireButton::ForceOnExit}, {});
    }
}

void UICraftPreviewItemCell::Redraw() {
    MireWidget::Redraw();
    // Switched off for both shapes first, and DrawTile switches it on again for an extension. A
    // cell reused for a recipe would otherwise keep the button of the tile it was before.
    if (tabButton) tabButton->GetSceneObject()->SetActive(false);
    if (!data) return;
    if (data->IsTab) {
        DrawTile();
    } else {
        DrawCraft();
    }
}

void UICraftPreviewItemCell::DrawTile() {
    // A tab id of "forge" gives the picture "i_b_forge", or plain "forge" when UseTabAsIcon is
    // set.
    const std::string spriteName = data->UseTabAsIcon ? data->TabId : std::string(TAB_SPRITE_PREFIX) + data->TabId;
    if (customImage) {
        customImage->GetSceneObject()->SetActive(true);
        customImage->SetSprite(Sprite::Find(spriteName, TAB_SPRITE_FALLBACK));
    }
    if (customImageBack) {
        customImageBack->GetSceneObject()->SetActive(true);
        customImageBack->SetSprite(data->CustomImageBackSprite);
        customImageBack->SetNativeSize();
    }
    if (uiItemCell) uiItemCell->GetSceneObject()->SetActive(false);
    if (uknownCraftBlocker) uknownCraftBlocker->SetActive(false);
    if (canNotStartCraftBlocker) canNotStartCraftBlocker->SetActive(false);
    // A plain tab is never shaded; an extension is as long as it is not available.
    const bool shaded = data->IsExtension && !data->IsExtensionAvailable;
    if (customImageNonInteractableBlocker) customImageNonInteractableBlocker->SetActive(shaded);
    if (!data->IsExtension) return;
    if (tabButton) tabButton->GetSceneObject()->SetActive(true);
    GetSceneObject()->SetName(Format("Extension {} tabId:[{}]", data->ExtensionId, data->TabId));
}

void UICraftPreviewItemCell::DrawCraft() {
    if (uiItemCell) uiItemCell->GetSceneObject()->SetActive(true);
    if (customImage) customImage->GetSceneObject()->SetActive(false);
    if (customImageBack) customImageBack->GetSceneObject()->SetActive(false);
    if (customImageNonInteractableBlocker) customImageNonInteractableBlocker->SetActive(false);
    if (!uiItemCell) return;
    if (data->IsUnknown()) {
        // An unknown recipe gets a blank cell, no press handler and a tooltip of its own.
        // UpdateLocks is called here because DrawCraftOutput, which calls it for known recipes, is
        // passed over.
        uiItemCell->DrawEmpty(true);
        uiItemCell->CustomTooltipShowAction = {this, &UICraftPreviewItemCell::ShowUnknownRecipeTooltip};
        UpdateLocks();
        return;
    }
    DrawCraftOutput();
    uiItemCell->OnItemCellPress.Add(this, &UICraftPreviewItemCell::OnItemCellPressed);
    uiItemCell->CustomTooltipShowAction = {this, &UICraftPreviewItemCell::ShowCraftTooltip};
}

// Redraws the output and the locks without adding callbacks, so it can be repeated on a recipe
// that is already drawn.
void UICraftPreviewItemCell::DrawCraftOutput() {
    if (!data || !data->CraftDef || !uiItemCell) return;
    uiItemCell->DrawCraftOutput(data->CraftDef->GetOutputPreview(data->WgoData), -1, CraftStatus::OK, ItemType::None, 1,
                                ItemRelatedWidgetState::NotSet, false);
    UpdateLocks();
}

// A recipe under the cannot-start lock says why, in the words of a queued craft that waits for the same. The recipes
// sit under the window's title and the station's description: the tooltip hangs below them, leaving both readable.
void UICraftPreviewItemCell::ShowCraftTooltip(Ref<UIItemCell> cell) {
    if (!data || data->IsUnknown()) return;
    UITooltip::ShowCraftInfo(cell, data->WgoData, data->CraftDef, {}, {}, WhyItCannotStart(),
                             TooltipPlacementPriority::BottomRight);
}

// A recipe not known yet names the tech that teaches it, so that the keeper knows where to go.
void UICraftPreviewItemCell::ShowUnknownRecipeTooltip(Ref<UIItemCell> cell) {
    if (!data || !data->CraftDef || !data->IsUnknown()) return;
    const std::string tech = KnowledgeSystem::TechThatTeachesCraft(data->CraftDef->id);
    // The tech comes back as a localization key, so it is localized itself before it goes into the
    // sentence. An empty one selects the text that names no tech.
    const std::string text = tech.empty() ? MireLocBase::L("tt_recipe_unknown_later")
                                          : MireLocBase::L("tt_recipe_unknown_tech", MireLocBase::L(tech));
    UITooltip::Records records = UITooltip::BuildSimpleTooltipWidgets(text, MireLocBase::L("tt_recipe_unknown"));
    UITooltip::Show(std::move(records), cell->GetRectTransform(), ForceCornerPosition::Auto, true,
                    TooltipPlacementPriority::BottomRight);
}

// Returns null when there is no reason to show: the craft, station or craft component is missing,
// or the status is OK or Other. It reads `data` unchecked, so a caller has to test it first, as
// ShowCraftTooltip does.
Ref<UICraftStatusInfoWidgetData> UICraftPreviewItemCell::WhyItCannotStart() const {
    if (!data->CraftDef || !data->WgoData || !data->WgoData->GetCraftComponent()) return nullptr;
    const auto [status, tool] = CraftDefExtensions::WhyCraftCannotStart(data->CraftDef, data->WgoData);
    if (status == CraftStatus::OK || status == CraftStatus::Other) return nullptr;
    // Missing goods are named in the line and drawn with their counts above it: a sack beside it would be read as
    // one more thing that is missing.
    const Ref<Sprite> icon = status == CraftStatus::NotEnoughResources
                                 ? nullptr
                                 : CraftStatusIconHelper::GetCraftStatusIcon(
                                       status, status == CraftStatus::DoesntHaveRequiredTool ? tool : ItemType::None,
                                       data->WgoData->Definition()->talent);
    const std::string reason = UICraftStatusInfoWidgetData::DescribeStatusFor(status, data->WgoData, data->CraftDef);
    return New<UICraftStatusInfoWidgetData>(reason, Alignment::Center, Ref<TextStyle>(), icon);
}

void UICraftPreviewItemCell::UpdateLocks() {
    if (!data || data->IsTab) return;
    const bool isUnknown = data->IsUnknown();
    // At most one lock is shown. Being unknown wins, so such a recipe is not also marked as unable
    // to start, and a known recipe that can start shows neither.
    if (uknownCraftBlocker) uknownCraftBlocker->SetActive(isUnknown);
    if (canNotStartCraftBlocker) canNotStartCraftBlocker->SetActive(!isUnknown && !data->CanStart());
}

void UICraftPreviewItemCell::OpenCraftSetupWindow() {
    // An unknown recipe has no press handler, but this method is public and can be called
    // directly, so the test is repeated.
    if (!data || !data->CraftDef || data->IsUnknown()) return;
    if (data->CraftDef->isFuelCraft) {
        const Ref<UIFuelCraftWindow> window = MireUI::GetWindow<UIFuelCraftWindow>();
        if (window) {
            window->Open(
                New<UISingleCraftWindowData>(data->WgoData, data->CraftDef, data->OnQueueAdded, data->OnCraftStarted));
        }
        // Returns even when the fuel window was not found, so a fuel craft never falls through to
        // the selection window.
        return;
    }
    const Ref<UICraftSelectionWindow> window = MireUI::GetWindow<UICraftSelectionWindow>();
    if (!window) return;
    const auto record =
        New<UICraftSelectionWindowData>(data->WgoData, data->CraftDef, data->OnQueueAdded, data->OnCraftStarted);
    // Has to be set before Open, which receives the finished record; the constructor takes no such
    // argument.
    record->IsGravePartRemove = data->IsGravePartRemove;
    window->Open(record);
}

// Extension tiles. A tile hides its item cell and shows its own button, so its tooltip hangs from the button.

void UICraftPreviewItemCell::OnOver() {
    if (selectionFrameTab) selectionFrameTab->SetActive(true);
    MireAudio::PlayAndForget("gui_hover_light");
    if (data && data->IsExtension && tabButton) UITooltip::ShowExtensionInfo(tabButton.Get(), data->ExtensionId);
}

void UICraftPreviewItemCell::OnOut() {
    if (selectionFrameTab) selectionFrameTab->SetActive(false);
    if (data && data->IsExtension) UITooltip::Hide();
}

// A cell can be switched off while it is still hovered, so the frame and the tooltip are cleared
// here as well as in OnOut. The tooltip goes only if it hangs from this cell's button; one that
// belongs to another cell stays.
void UICraftPreviewItemCell::OnDisable() {
    if (selectionFrameTab) selectionFrameTab->SetActive(false);
    if (!data || !data->IsExtension || !tabButton) return;
    if (UITooltip::IsTooltipShowingAtTarget(RectTransform::Of(tabButton.Get()))) UITooltip::HideImmediately();
}

void UICraftPreviewItemCell::Hide() {
    MireWidget::Hide();
    // DrawCraft adds a press handler on this item cell, so clearing here keeps a cell that is
    // shown again from answering one press twice.
    if (uiItemCell) uiItemCell->ClearCallbacks();
}

}  // namespace hollowmere
