#include "game/ui/hud/bubbles/UIInteractionHintWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ItemType.h"
#include "game/localization/MireLocBase.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/hud/bars/UIToolIcon.h"
#include "game/ui/windows/stations/UITalentIcon.h"

namespace hollowmere {
namespace {

// The narrowest width at which the text still takes no more lines than at the widest, so that its lines come out of
// even length and no word stands alone on the last one.
float BalancedWidth(const Ref<TextLabel>& label, float widest) {
    const float height = label->PreferredSize(widest).y;
    constexpr float HEIGHT_SLACK = 0.5f;
    constexpr int STEPS = 10;
    float narrow = 0;
    float wide = widest;
    for (int step = 0; step < STEPS; ++step) {
        const float middle = (narrow + wide) / 2;
        if (label->PreferredSize(middle).y <= height + HEIGHT_SLACK) {
            wide = middle;
        } else {
            narrow = middle;
        }
    }
    return wide;
}

Ref<UIInteractionHintRowWidgetData> SampleRow() {
    return New<UIInteractionHintRowWidgetData>(InteractionInfo(MireLocBase::L("hint_interaction")));
}

}  // namespace

REFLECT(UIInteractionHintRowWidgetData, MireWidgetDataBase) {}
REFLECT(UIInteractionHintWidgetData, MireWidgetDataBase) {}

void UIInteractionHintWidgetData::Construct(List<Ref<UIInteractionHintRowWidgetData>> rows) {
    rowData1 = rows.FirstOrDefault();
    rowData2 = rows.Count() > 1 ? rows[1] : nullptr;
    if (rows.Count() > MAX_ROWS) {
        Log::Warning("UIInteractionHintWidgetData: Too many row widgets data. Allowed only 2.");
    }
}

// A row

REFLECT(UIInteractionHintRow, MireWidgetBase) {
    FIELD(label);
    FIELD(labelLayoutElement);
    FIELD(heightGamepad);
    FIELD(heightKeyboard);
    FIELD(widestLabel);
    FIELD(toolIcon);
    FIELD(talentIcon);
    FIELD(customIcon);
}

void UIInteractionHintRow::Redraw() {
    const InteractionInfo& info = data->GetInteractionInfo();
    if (customIcon) customIcon->GetSceneObject()->SetActive(false);
    const bool canDoIt = info.isEnoughMastery && info.isItemEquipped;
    label->SetText(canDoIt ? info.text : UIExtensions::FontIcon("icon_lock"));
    DrawToolAndTalent(info);
    DrawCustomIcon(info.customIconId);
    FitLabel();
}

// A long hint, as one that names its station after a long action, breaks into lines instead of stretching out over
// the keeper's neighbours.
void UIInteractionHintRow::FitLabel() {
    if (!labelLayoutElement) return;
    const float lineHeight = MireInput::IsGamepadActive() ? heightGamepad : heightKeyboard;
    label->SetWrap(false);
    const bool tooWide = label->PreferredSize().x > widestLabel;
    label->SetWrap(tooWide);
    // Broken into lines, the box fits the longest of them rather than the width a line may reach.
    const Vector2 wrapped = label->PreferredSize(tooWide ? BalancedWidth(label, widestLabel) : widestLabel);
    labelLayoutElement->SetPreferredWidth(tooWide ? Math::Ceil(wrapped.x) : -1);
    const float height = tooWide ? wrapped.y : lineHeight;
    labelLayoutElement->SetPreferredHeight(std::max(height, lineHeight));
}

// With a talent the row shows the tool until it is worn, and then the talent with its mastery.
void UIInteractionHintRow::DrawToolAndTalent(const InteractionInfo& info) {
    if (info.assignedTalent) {
        if (info.isItemEquipped) {
            if (talentIcon) talentIcon->Draw(info.assignedTalent, info.masteryLock, info.isEnoughMastery);
            if (toolIcon) toolIcon->Hide();
        } else {
            if (toolIcon) toolIcon->Draw(info.equippedItemType, false, info.assignedTalent);
            if (talentIcon) talentIcon->Hide();
        }
        return;
    }
    if (talentIcon) talentIcon->Hide();
    if (!toolIcon) return;
    if (info.equippedItemType != ItemType::None) {
        toolIcon->Draw(info.equippedItemType, info.isItemEquipped, nullptr);
    } else {
        toolIcon->Hide();
    }
}

void UIInteractionHintRow::DrawCustomIcon(const std::string& iconId) {
    if (!customIcon || iconId.empty() || !EasySpritesCollection::Instance()->HasSprite(iconId)) return;
    customIcon->SetSprite(EasySpritesCollection::Instance()->GetSprite(iconId));
    customIcon->SetNativeSize();
    customIcon->GetSceneObject()->SetActive(true);
}

void UIInteractionHintRow::TestDraw() { Draw(SampleRow()); }

// The hint

REFLECT(UIInteractionHintWidget, MireWidgetBase) {
    FIELD(row1);
    FIELD(row2);
    FIELD(signRow);
}

void UIInteractionHintWidget::Redraw() {
    if (row1) row1->Draw(data->RowData1());
    DrawOrHide(row2, data->RowData2());
    DrawOrHide(signRow, data->SignRowData());
    UIExtensions::EnableLayoutGroupsAndRefreshContentFitter(GetTransform());
}

void UIInteractionHintWidget::DrawOrHide(const Ref<UIInteractionHintRow>& row,
                                         const Ref<UIInteractionHintRowWidgetData>& record) {
    if (!row) return;
    if (record) {
        row->Draw(record);
    } else {
        row->Hide();
    }
}

void UIInteractionHintWidget::TestDraw() { Draw(New<UIInteractionHintWidgetData>(SampleRow())); }

}  // namespace hollowmere
