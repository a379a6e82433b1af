/*
 * Lays out the quest tree: it picks which quests get an icon, places them by their tree cells, and
 * joins parents to children with lines. Display rebuilds the page from the current progress in a
 * fixed order, since the lines need the positions and statuses of the icons and scrolling needs
 * the final content height. The scroll rect holds one element per chosen quest and calls back for
 * icon widgets, which are borrowed from a shared pool and returned to it, as the connectors are.
 * Clicking an icon, or selecting it with the pad, opens the quest info popup.
 */
#include "game/ui/windows/character/QuestTreePageWidget.h"

#include <algorithm>

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/QuestDef.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestSystemData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/MireScrollRect.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/QuestTreeConnector.h"
#include "game/ui/windows/character/QuestTreeElementWidget.h"
#include "game/ui/windows/character/UIQuestInfoWindow.h"

namespace hollowmere {

REFLECT(QuestTreePageWidgetData, MireWidgetDataBase) {}

REFLECT(QuestTreePageWidget, TreeGridWidgetBase) {
    FIELD(scrollRect);
    FIELD(gamepadNavigationController);
}

namespace {

// The content holds the three connector layers and the element template before the first element.
constexpr int FIRST_ELEMENT_SIBLING = 4;

using ElementData = Ref<QuestTreeElementWidgetData>;

ElementData DataOf(const Ref<MireScrollableElement>& element) {
    return As<QuestTreeElementWidgetData>(element->Data());
}

// Gives null for an id the collection does not hold, which callers skip. Progression::Quests()
// must exist by then; Display checks it before anything gets here.
Ref<QuestData> FindQuest(const std::string& id) {
    const Ref<QuestSystemData> quests = Progression::Quests();
    return quests->questCollection->questsCache.GetOrDefault(id);
}

const List<std::string>& BrothersOf(const QuestData& quest) {
    static const List<std::string> none;
    const auto& brothers = GameBalance::Me()->questBrothersCache;
    return brothers.Contains(quest.id) ? brothers[quest.id] : none;
}

// A brother the quest's own row names, or one that is running, stands in the same tree cell.
bool SharesCellWith(const QuestData& quest, const std::string& brotherId, const QuestData& brother) {
    return quest.Definition()->brotherIds.Contains(brotherId) || brother.status == QuestStatus::InProgress;
}

// Tells whether a brother in the same cell is Visible or Revealed, in which case a completed quest
// gives up its place to it.
bool HasActiveBrother(const QuestData& quest) {
    for (const std::string& brotherId : BrothersOf(quest)) {
        const Ref<QuestData> brother = FindQuest(brotherId);
        if (!brother) continue;
        const QuestViewStatus view = brother->ViewStatus();
        const bool shown = view == QuestViewStatus::Visible || view == QuestViewStatus::Revealed;
        if (shown && SharesCellWith(quest, brotherId, *brother)) return true;
    }
    return false;
}

// Looks only at brothers already given an icon, so of several sharing a cell the one that comes
// earlier in the collection keeps it.
bool IsBrotherAdded(const QuestData& quest, const OrderedSet<std::string>& added) {
    for (const std::string& brotherId : BrothersOf(quest)) {
        if (!added.Contains(brotherId)) continue;
        const Ref<QuestData> brother = FindQuest(brotherId);
        if (brother && SharesCellWith(quest, brotherId, *brother)) return true;
    }
    return false;
}

// What the tree shows of each quest: its own view status, darkened to unknown below an unknown parent.
class DisplayStatuses {
public:
    // Works up through the parents and keeps each answer, so a parent shared by many quests is
    // worked out once. Unknown passes down to any depth: if A is unknown, its Visible child B
    // becomes Unknown, and so does B's child C.
    QuestViewStatus Of(const QuestData& quest) {
        if (statuses.Contains(quest.id)) return statuses[quest.id];
        statuses.Add(quest.id, quest.ViewStatus());  // a cycle in the parents ends here
        const QuestViewStatus status = HasUnknownParent(quest) ? QuestViewStatus::Unknown : quest.ViewStatus();
        // Replaces the provisional status stored above, which is what a quest met again within a
        // cycle is answered with.
        statuses[quest.id] = status;
        return status;
    }

private:
    bool HasUnknownParent(const QuestData& quest) {
        const Ref<QuestDef> definition = quest.Definition();
        if (!definition) return false;
        for (const Ref<QuestDef>& parentDefinition : definition->parentDefinitionList) {
            // Parents are looked up among all quests, so one without an icon still darkens its
            // children.
            const Ref<QuestData> parent = FindQuest(parentDefinition->id);
            if (parent && Of(*parent) == QuestViewStatus::Unknown) return true;
        }
        return false;
    }

    OrderedMap<std::string, QuestViewStatus> statuses;
};

// Null for a widget of another kind or an icon without a button; the pad handlers then do nothing.
Ref<MireButton> ButtonOf(const Ref<MireWidgetBase>& widget) {
    const Ref<QuestTreeElementWidget> icon = As<QuestTreeElementWidget>(widget);
    return icon ? icon->Button() : nullptr;
}

}  // namespace

void QuestTreePageWidget::Init() {
    MireWidget::Init();
    QuestDef::LinkQuests();
    if (!scrollRect) return;
    // The scroll rect asks for and gives back icon widgets through the first two callbacks, and
    // reports pad focus and selection through the last three.
    scrollRect->Init({this, &QuestTreePageWidget::GetElementWidget}, {this, &QuestTreePageWidget::ReleaseElementWidget},
                     Ref<GamepadNavigationController>(gamepadNavigationController), {}, {},
                     {this, &QuestTreePageWidget::OnIconFocused}, {this, &QuestTreePageWidget::OnIconUnfocused},
                     {this, &QuestTreePageWidget::OnIconSelected});
    SmoothMouseWheelScroll::EnsureForItem(Ref<ScrollRect>(scrollRect), elementOffset.y);
}

void QuestTreePageWidget::Display(const std::string& focusQuestId) {
    // Cleared before the check below, so the page ends up empty when there is no quest data.
    HideCurrentElements();
    ReleaseConnectors();
    if (!scrollRect || !Progression::Quests()) return;
    AddQuestElements();
    FitContentHeight();
    PlaceElements();
    RefreshLayout();
    shownQuestId = focusQuestId;
    ScrollTo(focusQuestId);
    DrawConnectors();
    scrollRect->CheckVisibility();
    RefreshLayout();
}

Ref<GamepadNavigationItem> QuestTreePageWidget::DefaultFocusItem() const {
    if (shownQuestId.empty() || !scrollRect) return nullptr;
    const Ref<MireScrollableElement> element = FindElement(shownQuestId);
    return element ? element->GetGamepadNavigationItem() : nullptr;
}

void QuestTreePageWidget::AddQuestElements() {
    const Ref<QuestSystemData> quests = Progression::Quests();
    OrderedSet<std::string> added;
    const List<Ref<QuestData>>& all = quests->questCollection->quests;
    for (int k = 0; k < all.Count(); ++k) {
        const Ref<QuestData> quest = all[k];
        // The layout and the lines read Definition() without checking it, so a quest lacking one
        // must not get an element.
        if (quest->isHidden || !quest->Definition()) continue;
        // Needed besides the next check because the brother may come later in the collection and
        // would then find the cell taken.
        if (quest->status == QuestStatus::Completed && HasActiveBrother(*quest)) continue;
        if (IsBrotherAdded(*quest, added)) continue;
        added.Add(quest->id);
        const Ref<MireScrollableElement> element =
            scrollRect->AddScrollableElement(New<QuestTreeElementWidgetData>(quest, ClickAction()));
        // The index follows the place in the whole collection, skipped quests included: quest 0
        // gets 4 and, with quest 1 skipped, quest 2 gets 6.
        element->GetTransform()->SetSiblingIndex(k + FIRST_ELEMENT_SIBLING);
        element->GetRectTransform()->SetSizeDelta(elementSize);
    }
}

Callback<void(Ref<QuestTreeElementWidgetData>)> QuestTreePageWidget::ClickAction() {
    return {this, &QuestTreePageWidget::OnQuestClicked};
}

void QuestTreePageWidget::ScrollTo(const std::string& focusQuestId) {
    if (focusQuestId.empty()) {
        scrollRect->SetVerticalNormalizedPosition(0);
        return;
    }
    // A running scroll animation or leftover momentum would carry the view off the target.
    Tweens::Kill(Ref<ScrollRect>(scrollRect));
    scrollRect->StopMovement();
    const Ref<MireScrollableElement> element = FindElement(focusQuestId);
    // A quest can lack an icon because it is hidden or a brother holds its cell; the view then
    // stays where it is.
    if (!element) {
        Log::Error("Cannot find element for definition " + focusQuestId);
        return;
    }
    UIExtensions::ScrollToTargetInstant(Ref<ScrollRect>(scrollRect), element->GetRectTransform(), Axis::Vertical);
}

void QuestTreePageWidget::FitContentHeight() {
    const List<Ref<MireScrollableElement>>& elements = scrollRect->DisplayingElements();
    if (elements.IsEmpty()) return;
    int maxRow = 0;
    for (const Ref<MireScrollableElement>& element : elements) {
        maxRow = std::max(maxRow, DataOf(element)->questData->Definition()->TreePos().y);
    }
    const Ref<RectTransform> content = scrollRect->Content();
    // Half a row, one row spacing for each row below row 0, and an edge at both ends: with a
    // spacing of 100, an edge of 40 and a lowest row of 5, that is 50 + 500 + 80 = 630.
    const float height = elementOffset.y * 0.5f + static_cast<float>(maxRow) * elementOffset.y + edgeOffset.y * 2;
    content->SetSizeDelta({content->SizeDelta().x, height});
}

void QuestTreePageWidget::PlaceElements() {
    // Lives for this one pass, so the next Display works from fresh statuses.
    DisplayStatuses statuses;
    for (const Ref<MireScrollableElement>& element : scrollRect->DisplayingElements()) {
        const ElementData data = DataOf(element);
        data->displayViewStatus = statuses.Of(*data->questData);
        const Vector2Int cell = data->questData->Definition()->TreePos();
        const Vector2 position = NodePosition({static_cast<float>(cell.x), static_cast<float>(cell.y)});
        SetConnectorPorts(*data, position);
        element->GetRectTransform()->SetAnchoredPosition(position);
    }
}

void QuestTreePageWidget::DrawConnectors() {
    const List<Ref<MireScrollableElement>> elements = scrollRect->DisplayingElements();
    for (const Ref<MireScrollableElement>& element : elements) {
        // Links are drawn from the parent's side only, so a child does not draw them again. A
        // child whose cell went to a brother has no element and gets no line.
        for (const Ref<QuestDef>& childDefinition : DataOf(element)->questData->Definition()->childDefinitionList) {
            const Ref<QuestData> child = FindQuest(childDefinition->id);
            if (!child || child->isHidden) continue;
            if (const Ref<MireScrollableElement> childElement = FindElement(child->id)) {
                DrawConnector(element, childElement);
            }
        }
    }
}

void QuestTreePageWidget::DrawConnector(const Ref<MireScrollableElement>& parent,
                                        const Ref<MireScrollableElement>& child) {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    const Ref<QuestTreeConnector> line = pooler->GetElementFromPool<QuestTreeConnector>(backgroundConnectorsContent);
    const Ref<QuestTreeConnector> shadow = pooler->GetElementFromPool<QuestTreeConnector>(backgroundConnectorsContent);
    if (!line || !shadow) return;
    connectors.Add(line);
    connectors.Add(shadow);
    line->Draw(parent, child, false);
    shadow->Draw(parent, child, true);
    // Draw is what sets the connector type, so it can only be read now; the line's type stands for
    // the shadow's as well.
    const bool inactive = line->ConnectorType() == QuestTreeConnectorType::Inactive;
    PutOnLayers(line->GetTransform(), inactive, shadow->GetTransform());
}

void QuestTreePageWidget::ReleaseConnectors() {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    for (const Ref<QuestTreeConnector>& connector : connectors) {
        if (pooler) pooler->ReleaseElementToPool(connector);
    }
    // Cleared even without a pooler, so no connector can be released twice.
    connectors.Clear();
}

void QuestTreePageWidget::RefreshLayout() { UIExtensions::RefreshContentFitter(GetTransform()); }

Ref<MireScrollableElement> QuestTreePageWidget::FindElement(const std::string& questId) const {
    if (!scrollRect) return {};
    for (const Ref<MireScrollableElement>& element : scrollRect->DisplayingElements()) {
        if (DataOf(element)->questData->id == questId) return element;
    }
    return {};
}

Ref<MireWidgetBase> QuestTreePageWidget::GetElementWidget(Ref<MireScrollableElement> element) {
    const Ref<QuestTreeElementWidget> icon =
        UITemplatesPooler::Instance()->GetElementFromPool<QuestTreeElementWidget>(element->GetTransform());
    icon->Init();
    icon->Draw(DataOf(element));
    // Set on each loan, so the icon fits its element whatever size the pooled widget came with.
    icon->GetRectTransform()->SetSizeDelta(elementSize);
    return icon;
}

void QuestTreePageWidget::ReleaseElementWidget(Ref<MireScrollableElement> element) {
    const Ref<MireWidgetBase> widget = element->Widget();
    if (!widget) return;
    // Closed down before going back, since the pool may hand the widget to another element.
    widget->DeInit();
    widget->Hide();
    UITemplatesPooler::Instance()->ReleaseElementToPool(widget);
}

// The pad drives an icon as the pointer would.
void QuestTreePageWidget::OnIconFocused(Ref<MireWidgetBase> widget) {
    if (const Ref<MireButton> button = ButtonOf(widget)) button->ForceOnEnter();
}

void QuestTreePageWidget::OnIconUnfocused(Ref<MireWidgetBase> widget) {
    if (const Ref<MireButton> button = ButtonOf(widget)) button->ForceOnExit();
}

void QuestTreePageWidget::OnIconSelected(Ref<MireWidgetBase> widget) {
    if (const Ref<MireButton> button = ButtonOf(widget)) button->ForceOnClick();
}

void QuestTreePageWidget::Hide() {
    // The connectors are left alone here; the next Display releases them before it draws.
    HideCurrentElements();
    MireWidget::Hide();
}

void QuestTreePageWidget::HideCurrentElements() {
    if (scrollRect) scrollRect->ClearDisplayingScrollableElements();
}

List<MireGameKeyTip> QuestTreePageWidget::GetTips(Ref<GamepadNavigationItem> item) {
    if (!item) return {};
    return {MireGameKeyTip::Select(true, false)};
}

void QuestTreePageWidget::OnQuestClicked(Ref<QuestTreeElementWidgetData> element) {
    MireUI::GetWindow<UIQuestInfoWindow>()->Open(New<UIQuestInfoWindowData>(element->questData));
}

void QuestTreePageWidget::OpenWindowFromScratchOnSelectedQuest(const Ref<QuestData>& quest) {
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    // With the quest tree tab locked, neither window opens.
    if (!quest || !knowledge || knowledge->IsCharTabLocked(CharPage::QuestTree)) return;
    const Ref<CharacterWindowData> record = New<CharacterWindowData>(Progression::Save(), CharPage::QuestTree);
    // Must be set before Open, which is handed the record with the quest to focus on.
    record->focusOnQuest = quest->id;
    MireUI::GetWindow<CharacterWindow>()->Open(record);
    MireUI::GetWindow<UIQuestInfoWindow>()->Open(New<UIQuestInfoWindowData>(quest));
}

void QuestTreePageWidget::TestDraw() { Draw(New<QuestTreePageWidgetData>()); }

}  // namespace hollowmere
