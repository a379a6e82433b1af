/*
 * Turns the reason a craft cannot start into a localized line and draws that line, with an
 * optional inline icon, in a label. The static functions form a chain: DescribeStatusFor looks for
 * the most specific wording, naming missing goods or the worker's need, and falls back to the
 * plain text of DescribeStatus. Drawing is separate: Redraw reads what Construct stored, and
 * NarrowTo may afterwards shrink the width that Redraw set.
 */
#include "game/ui/windows/stations/UICraftStatusInfoWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/CraftDefBase.h"
#include "game/items/MultiInventory.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/hud/bubbles/StationSignText.h"
#include "game/ui/tooltips/widgets/UITooltipTextWidget.h"
#include "game/ui/windows/character/ZombieWorkNeedText.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(UICraftStatusInfoWidgetData, MireWidgetDataBase) {}

REFLECT(UICraftStatusInfoWidget, MireWidgetBase) {
    FIELD(label);
    FIELD(layoutElement);
    FIELD(lineWidth);
}

void UICraftStatusInfoWidgetData::Construct(std::string text, Alignment alignment, Ref<class TextStyle> style,
                                            Ref<Sprite> statusIcon) {
    Text = std::move(text);
    TextAlignment = alignment;
    TextStyle = std::move(style);
    StatusIcon = std::move(statusIcon);
}

std::string UICraftStatusInfoWidgetData::DescribeStatus(CraftStatus status) {
    switch (status) {
        case CraftStatus::DoesntHaveRequiredTool: return MireLocBase::L("ui_craft_status_DoesntHaveRequiredTool");
        // Lack of room reads the same to the player wherever it occurs, so both statuses share one
        // text.
        case CraftStatus::NotEnoughSpaceInWgo:
        case CraftStatus::NotEnoughSpaceInMultiInventory: return MireLocBase::L("ui_craft_status_NotEnoughSpaceInWgo");
        case CraftStatus::NotEnoughMastery: return MireLocBase::L("ui_craft_status_NotEnoughMastery");
        // Every status without a case of its own lands here, so a new one reads as missing
        // resources until it gets its own line.
        default: return MireLocBase::L("ui_craft_status_NotEnoughResources");
    }
}

std::string UICraftStatusInfoWidgetData::DescribeMissingGoods(const Ref<WgoData>& station,
                                                              const Ref<CraftDefBase>& craft,
                                                              const List<Ref<NeedItemData>>& needs, int runs) {
    const std::string missing = StationSignText::MissingGoodsOfCraft(craft, needs, runs, station);
    // The list of goods can come back empty although the status says resources are short; the
    // general text avoids a line that names nothing.
    if (missing.empty()) return DescribeStatus(CraftStatus::NotEnoughResources);
    return MireLocBase::L("ui_craft_status_missing_goods", missing);
}

// A zombie at the station is told what it lacks in words that say how the keeper gives it that.
std::string UICraftStatusInfoWidgetData::DescribeStatusFor(CraftStatus status, const Ref<WgoData>& station,
                                                           const Ref<CraftDefBase>& craft) {
    // Asks about a single run, since one run is enough to start, whatever count is queued.
    if (status == CraftStatus::NotEnoughResources && craft)
        return DescribeMissingGoods(station, craft, craft->needItems, 1);
    const bool asksOfTheWorker =
        status == CraftStatus::NotEnoughMastery || status == CraftStatus::DoesntHaveRequiredTool;
    // Stays null for any status but mastery and tool, and also when the worker is not a zombie.
    const Ref<ZombieWgoData> zombie = station && asksOfTheWorker ? As<ZombieWgoData>(station->Worker()) : nullptr;
    const ZombieWorkNeed need = ZombieWorkNeed::ForCraft(zombie, station, craft);
    // A met need means the zombie is not what holds the craft back, so the general text applies.
    return need.IsMet() ? DescribeStatus(status)
                        : ZombieWorkNeedText::Describe(need, ZombieWorkNeedText::Where::Elsewhere);
}

namespace {

// A copied sprite carries the mark of its copy in its name; the inline picture wants the original's.
std::string IconNameOf(const Ref<Sprite>& sprite) {
    if (!sprite) return {};
    std::string name = sprite->Name();
    constexpr std::string_view CLONE_MARK = "(Clone)";
    // Copies of copies carry the mark more than once: "coal(Clone)(Clone)" is cut at position 4
    // twice and leaves "coal".
    for (size_t at = name.find(CLONE_MARK); at != std::string::npos; at = name.find(CLONE_MARK)) {
        name.erase(at, CLONE_MARK.size());
    }
    return name;
}

}  // namespace

void UICraftStatusInfoWidget::Redraw() {
    MireWidget::Redraw();
    if (!data || !label) return;
    const std::string icon = IconNameOf(data->StatusIcon);
    label->SetText(icon.empty() ? data->Text : UIExtensions::FontIcon(icon) + " " + data->Text);
    label->SetAlignment(data->TextAlignment);
    if (data->TextStyle) data->TextStyle->ApplyStyle(label);
    // Sets the full width again on each redraw, so NarrowTo has to be called after Redraw to have
    // an effect.
    if (layoutElement) layoutElement->SetPreferredWidth(lineWidth);
}

void UICraftStatusInfoWidget::NarrowTo(float share) {
    // The share is taken of lineWidth, not of the width now set, so repeated calls do not
    // compound.
    if (!label || !layoutElement) return;
    layoutElement->SetPreferredWidth(UITooltipTextWidget::NarrowedWidth(*label, lineWidth, share));
}

}  // namespace hollowmere
