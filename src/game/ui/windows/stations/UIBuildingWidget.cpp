/*
 * Prepares and draws one entry of the build desk: a blueprint, or the Move or Remove command.
 * Construct ties the window's callbacks to one BuildData, makes the cost cell records and works
 * out the name and description once. Redraw takes the callbacks, fits the icon, draws the cells,
 * and then styles the texts by whether the entry can be built at that moment. A press repeats that
 * check with the items chosen in the cells before it passes them on.
 */
#include "game/ui/windows/stations/UIBuildingWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "game/building/BuildData.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/definitions/WorldZoneDef.h"
#include "game/items/NeedItemData.h"
#include "game/localization/MireLoc.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UICraftItemCell.h"
#include "game/ui/windows/stations/UICraftItemCellData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/WgoPartBakedData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"

namespace hollowmere {
namespace {

using Mode = BuildingDef::BuildingMode;

// How many sprite pixels span the icon's original rect, per axis. On a rect 96 wide, a canvas of
// 48 draws each pixel 2 units wide; the null blueprint is measured against 46 instead.
constexpr float BLUEPRINT_CANVAS = 48;
constexpr float NULL_BLUEPRINT_CANVAS = 46;
constexpr std::string_view NULL_BLUEPRINT = "i_b_null";

// Joins an icon and a value for each module with spaces between them, then trims the space left at
// the end. Modules with values 2 and 1 give icon, 2, space, icon, 1. An empty list gives an empty
// line.
std::string ModulesLine(const GameRes& modules) {
    std::string line;
    for (const GameResAtom& atom : modules.GetList()) {
        line += UIExtensions::FontIcon(atom.type) + Format("{}", atom.value) + " ";
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// Where an object turns into another when it dies, the quality is read from that replacement. One
// step is followed, so a replacement's own replacement is not looked at. An id that the balance
// does not know gives null, and FillDescription then shows no quality.
Ref<WGODef> QualityDefinitionOf(const std::string& wgoId) {
    Ref<WGODef> definition = GameBalance::Me()->GetDataOrNull<WGODef>(wgoId);
    if (definition && definition->replaceToWgoOnDie->HasExpression()) {
        const std::string replacement = definition->replaceToWgoOnDie->Evaluate();
        definition = GameBalance::Me()->GetDataOrNull<WGODef>(replacement);
    }
    return definition;
}

}  // namespace

REFLECT(UIBuildingWidgetData, MireWidgetDataBase) {}

void UIBuildingWidgetData::Construct(Ref<hollowmere::BuildData> buildData,
                                     Ref<hollowmere::MultiInventory> multiInventory, EntryPressed onPress,
                                     EntryCheck canBuild, Callback<> onOver, Callback<> onOut,
                                     Ref<hollowmere::WorldZoneData> worldZoneData) {
    BuildData = std::move(buildData);
    MultiInventory = std::move(multiInventory);
    OnOver = std::move(onOver);
    OnOut = std::move(onOut);
    WorldZoneData = std::move(worldZoneData);
    // Captured by both lambdas in place of the record itself, so the stored callbacks do not refer
    // back to their owner.
    const Ref<hollowmere::BuildData> entry = BuildData;
    OnPress = {Unowned, [onPress, entry](List<Ref<NeedItemData>> needs) { onPress(entry, std::move(needs)); }};
    CanBuild = {Unowned,
                [canBuild, entry](List<Ref<NeedItemData>> needs) { return canBuild(entry, std::move(needs)); }};
    // Needs BuildData and MultiInventory, so both are assigned above.
    FillCraftItemCellsData();

    // The command is tested before the definition, so a Remove or Move entry gets its command's
    // text even if it carries a definition. A blueprint keeps its bare id here, and DrawName
    // translates it.
    if (BuildData->buildingMode == Mode::Remove) {
        Name = MireLoc::L("remove");
    } else if (BuildData->IsMoveSelection()) {
        Name = MireLoc::L("move_basic");
    } else if (BuildData->definition) {
        Name = BuildData->definition->id;
    }
    if (BuildData->definition) FillDescription();
}

void UIBuildingWidgetData::FillCraftItemCellsData() {
    CraftItemCellsData.Clear();
    // A null list means the entry has no costs to show, and it is left without cells.
    const List<Ref<NeedItemData>>* needs = BuildData ? BuildData->NeedItems() : nullptr;
    if (!needs) return;
    for (const Ref<NeedItemData>& need : *needs)
        CraftItemCellsData.Add(
            New<UICraftItemCellData>(need, MultiInventory, Callback<>(), 0.f, std::string(), nullptr));
}

// An entry that runs a script puts up no object, so it has no modules or quality to tell of.
void UIBuildingWidgetData::FillDescription() {
    if (BuildData->buildingMode == BuildingDef::BuildingMode::Script) return;
    const std::string& wgoId = BuildData->definition->wgoId;
    const Ref<WgoPartBakedData> baked = WgoPartBakedDataCollection::Instance()->Get(wgoId);
    // Modules take precedence: once their line is made, neither the purpose text nor the quality
    // is looked up.
    if (baked && !baked->ModuleBuildingTypes().GetList().IsEmpty()) {
        DescriptionModules = ModulesLine(baked->ModuleBuildingTypes());
        return;
    }
    const Ref<WGODef> definition = QualityDefinitionOf(wgoId);
    const Ref<WorldZoneDef> zone = WorldZoneData ? WorldZoneData->Definition() : nullptr;
    // What the piece is for, where it has a text of its own, tells apart entries whose pictures look alike.
    const std::string purposeId = BuildData->definition->id + "_d";
    if (MireLoc::HasL(purposeId)) Description = MireLoc::L(purposeId);
    if (!zone || zone->qualityIcon.empty() || !definition) return;
    if (definition->qualityDisplayType != WGODef::QualityDisplayType::Show) return;
    const float quality = definition->quality->EvaluateFloat();
    // Zero quality keeps the purpose text, if there is one; any other value replaces it. A quality
    // of 3 reads as the zone's icon and +3, and -2 as the icon and -2: the sign is written
    // separately, which is why the number goes through abs.
    if (quality == 0) return;
    Description =
        UIExtensions::FontIcon(zone->qualityIcon) + (quality > 0 ? "+" : "-") + Format("{}", std::abs(quality));
}

List<Ref<NeedItemData>> UIBuildingWidgetData::GetCurrentNeedItems() const {
    List<Ref<NeedItemData>> needs;
    // Read from the cells at the time of the call, so the list follows the alternative picked
    // last.
    for (const Ref<UICraftItemCellData>& cell : CraftItemCellsData) needs.Add(cell->currentItem);
    return needs;
}

// The entry

REFLECT(UIBuildingWidget, UIBuildEntryWidget) {
    FIELD(canNotBuildStyle);
    FIELD(descriptionDefaultStyle);
    FIELD(descriptionModulesStyle);
    FIELD(verticalLayoutGroup);
    FIELD(defaultSpaceBetweenNameAndDescription);
    FIELD(asianSpaceBetweenNameAndDescription);
}

bool UIBuildingWidget::CanBuildNow() const {
    return data && data->CanBuild && data->CanBuild(data->GetCurrentNeedItems());
}

void UIBuildingWidget::Redraw() {
    MireWidget::Redraw();
    onPress = data->OnPress;
    onOver = data->OnOver;
    onOut = data->OnOut;
    if (const Ref<Image> icon = resultIcon) icon->SetSprite(Sprite::Find(data->BuildData->IconId()));
    // Measures the sprite, so it has to run after SetSprite.
    FitBlueprintIconToNativeCanvas();
    DrawIngredients(data->CraftItemCellsData);
    // Asked once, so that the name and the description are styled by the same answer.
    const bool canBuild = CanBuildNow();
    DrawName(canBuild);
    DrawDescription(canBuild);
    // The gap between name and description depends on the language and is set on each draw, so a
    // change of language takes effect with the next one.
    if (const Ref<VerticalLayoutGroup> layout = verticalLayoutGroup) {
        layout->SetSpacing(MireLoc::IsCurrentLangAsian() ? asianSpaceBetweenNameAndDescription
                                                         : defaultSpaceBetweenNameAndDescription);
    }
    Fold();
}

void UIBuildingWidget::DrawName(bool canBuild) {
    const Ref<TextLabel> label = nameLabel;
    if (!label) return;
    std::string name = MireLoc::L(data->Name);
    const Ref<BuildingDef> definition = data->BuildData->definition;
    // The limit counts only what the desk put up, so the label says so: a bench that stood in the yard from the start
    // is not among them.
    if (definition && definition->HasLimits())
        name += " (" + MireLoc::L("ui_built_here", definition->GetLimitsString()) + ")";
    label->SetText(name);
    const Ref<TextStyle> style = canBuild ? canBuildStyle : canNotBuildStyle;
    if (style) style->ApplyStyle(label);
}

// The first text found wins: modules, then the description, then the note for a workbench
// extension. The first two have fixed styles, while the note takes the style of the name and so
// shows whether the entry can be built.
void UIBuildingWidget::DrawDescription(bool canBuild) {
    const Ref<TextLabel> label = descriptionLabel;
    if (!label) return;
    std::string text;
    Ref<TextStyle> style;
    if (!data->DescriptionModules.empty()) {
        text = data->DescriptionModules;
        style = descriptionModulesStyle;
    } else if (!data->Description.empty()) {
        text = data->Description;
        style = descriptionDefaultStyle;
    } else if (IsWorkbenchExtension()) {
        text = MireLoc::L("ui_workbench_extention");
        style = canBuild ? canBuildStyle : canNotBuildStyle;
    }
    // Set even when empty, so that a reused entry does not keep the text of the one before; the
    // label is then hidden as well.
    label->SetText(text);
    if (style) style->ApplyStyle(label);
    label->GetSceneObject()->SetActive(!text.empty());
}

void UIBuildingWidget::FitBlueprintIconToNativeCanvas() {
    const Ref<Image> icon = resultIcon;
    const Ref<Sprite> sprite = icon ? icon->GetSprite() : nullptr;
    if (!sprite) return;
    const Ref<RectTransform> rect = As<RectTransform>(icon->GetTransform());
    if (!rect) return;
    // The rect is overwritten below, so its original size and place are kept from the first call.
    // Measuring again on a later redraw would scale a size that was already scaled.
    if (!blueprintCanvasCaptured) {
        blueprintCanvasSize = rect->SizeDelta();
        blueprintCanvasPosition = rect->AnchoredPosition();
        blueprintCanvasCaptured = true;
    }
    const float canvas = sprite->Name() == NULL_BLUEPRINT ? NULL_BLUEPRINT_CANVAS : BLUEPRINT_CANVAS;
    const Vector2 size = sprite->Size();
    const Vector2 scale(blueprintCanvasSize.x / canvas, blueprintCanvasSize.y / canvas);
    // With an original rect of 96 by 96 and a canvas of 48 the scale is 2, so a sprite of 24 by 32
    // pixels gets a rect of 48 by 64.
    rect->SetSizeDelta({size.x * scale.x, size.y * scale.y});
    const Vector2 pivotPixels(sprite->Pivot().x * size.x, sprite->Pivot().y * size.y);
    // Distance from the sprite's pivot to its centre, in pixels. For 24 by 32 with the pivot at
    // (0.5, 0) it is (12, 16) - (12, 0) = (0, 16), which at scale 2 moves the icon up by 32 from
    // its original place.
    const Vector2 shift = size / 2 - pivotPixels;
    rect->SetAnchoredPosition(blueprintCanvasPosition + Vector2(shift.x * scale.x, shift.y * scale.y));
    icon->SetPreserveAspect(true);
}

// True if the object's own id is listed as an extension, or if the logic definition found for it
// is. Script entries are ruled out before any id is read.
bool UIBuildingWidget::IsWorkbenchExtension() const {
    const Ref<GameBalance> balance = GameBalance::Me();
    if (!data || !data->BuildData || !balance) return false;
    if (data->BuildData->buildingMode == BuildingDef::BuildingMode::Script) return false;
    const std::string& wgoId = data->BuildData->WgoId();
    if (balance->IsWorkbenchExtensionId(wgoId)) return true;
    const Ref<WGODef> logic = balance->GetWorkbenchExtensionLogicDef(wgoId);
    return logic && balance->IsWorkbenchExtensionId(logic->id);
}

void UIBuildingWidget::OnPress() {
    // Asked again at the press, since the stock or the chosen items may have changed after the
    // last draw.
    if (!data || !data->CanBuild(data->GetCurrentNeedItems()) || !onPress) return;
    onPress(data->GetCurrentNeedItems());
}

}  // namespace hollowmere
