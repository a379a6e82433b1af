#include "game/ui/windows/stations/UICraftWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/GameBalance.h"
#include "game/items/ItemCount.h"
#include "game/items/NeedItemData.h"
#include "game/items/OutputItems.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/localization/MireLocBase.h"
#include "game/ui/windows/menus/MenuKeyboardNavigation.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(UIBaseCraftWindow, MireWindowBase) {}

REFLECT(UICraftWindow, UIBaseCraftWindow) {
    FIELD(rowTemplate);
    FIELD(rows);
}

namespace {

std::string NeedsText(const Ref<CraftDefBase>& craft, const Ref<WgoData>& station) {
    std::string text;
    for (const Ref<NeedItemData>& need : craft->needItems) {
        if (!text.empty()) text += ", ";
        text += Format("{} {}", need->GetCount(station), MireLocBase::L(need->id));
    }
    return text;
}

std::string OutputText(const Ref<CraftDefBase>& craft) {
    std::string text;
    if (!craft->outputItems) return text;
    for (const Ref<ChanceOutputItem>& row : craft->outputItems->chanceOutputItems) {
        if (!text.empty()) text += ", ";
        const int pieces = row->count ? row->count->EvaluateInt() : 1;
        text += Format("{} {}", pieces, MireLocBase::L(row->id));
    }
    return text;
}

}  // namespace

void UICraftWindow::Init() { MireWindow::Init(); }

std::string UICraftWindow::RecipeLine(const Ref<CraftDefBase>& craft) {
    const std::string needs = NeedsText(craft, {});
    const std::string output = OutputText(craft);
    if (needs.empty()) return output;
    return Format("{}  >  {}", needs, output);
}

void UICraftWindow::Draw(Ref<UIBaseCraftWindowData> record) {
    MireWindow::Draw(record);
    ClearRows();
    if (!record || !rowTemplate || !rows) return;
    for (const Ref<CraftDef>& craft : record->EnumerateDisplayedCrafts()) AddRow(craft);
    // The recipe rows show nothing of the queue, so a queue change leaves them (and the pad's focus) alone.
    record->SubscribeEvents();
}

void UICraftWindow::Hide() {
    if (data) data->UnsubscribeEvents();
    MireWindow::Hide();
}

void UICraftWindow::OnFrame() {
    if (!mireWindowInputController) return;
    MenuKeyboardNavigation::KeepReady(*this);
    MireWindow::OnFrame();
}

void UICraftWindow::AddRow(const Ref<CraftDefBase>& craft) {
    const Ref<MireButton> row = Instantiate(Ref<MireButton>(rowTemplate), Ref<Transform>(rows));
    row->GetSceneObject()->SetActive(true);
    if (const Ref<TextLabel> label = row->GetComponentInChildren<TextLabel>()) label->SetText(RecipeLine(craft));
    row->onClick.Add(this, [this, craftId = craft->id] { QueueCraft(craftId); });
    row->SetCallbacksIntoGamepadNavigationItem();
    shownRows.Add(row->GetSceneObject());
}

void UICraftWindow::ClearRows() {
    for (const Weak<SceneObject>& row : shownRows) {
        if (row) Destroy(Ref<SceneObject>(row));
    }
    shownRows.Clear();
}

void UICraftWindow::QueueCraft(std::string craftId) {
    const Ref<WgoData> station = data && data->AssignedWgo ? data->AssignedWgo->Data() : nullptr;
    if (!station || !data->OnAddToQueuePressed) return;
    const Ref<CraftDefBase> craft = GameBalance::GetCraftDefBase(craftId);
    if (!craft) return;

    const auto params = New<CraftParamsData>(craftId, station, CraftParamsData::CraftParamsType::Common, -1);
    params->RecalculateParams(craft->needItems);
    data->OnAddToQueuePressed(New<CraftElement>(craftId, 1, craft->needItems, params));
}

void UICraftWindow::TestDraw() {}

}  // namespace hollowmere
