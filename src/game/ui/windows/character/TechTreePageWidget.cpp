/*
 * Shows one tab of the tech tree at a time as scrollable nodes joined by lines, and handles clicks
 * that open or buy a tech. DisplayTab rebuilds the tree: it drops the old elements and lines, adds
 * an element per tech, places them, draws the lines and then asks the scroll rect which nodes are
 * in view. Elements last as long as the tab is displayed, while their widgets are borrowed from a
 * pool in GetTechWidget and given back in ReleaseWidgetForParent. A purchase runs from
 * OnTechClicked to UnlockTech, which redraws what is there instead of rebuilding it.
 */
#include "game/ui/windows/character/TechTreePageWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/TechDef.h"
#include "game/diagnostics/RuntimeDevApi.h"
#include "game/foundation/Pool.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/MireScrollRect.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/input/TabKeyHint.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/tooltips/LinkedEntityWidget.h"
#include "game/ui/tooltips/Param.h"
#include "game/ui/windows/character/TechTreeConnector.h"
#include "game/ui/windows/character/TechTreeElementWidget.h"
#include "game/ui/windows/character/TechTreeTabButton.h"
#include "game/ui/windows/character/UITechTreeElementWindow.h"

namespace hollowmere {

// Offsets from a node's bottom-left corner to the points where lines attach; PlaceElements adds
// them to the node's position.
REFLECT(TechTreeConnectorPortData) {
    FIELD(left);
    FIELD(right);
    FIELD(up);
    FIELD(down);
}

REFLECT(TechTreePageWidgetData, MireWidgetDataBase) {}

REFLECT(TechTreePageWidget, MireWidgetBase) {
    FIELD(gamepadNavigationController);
    FIELD(redSpheresLabel);
    FIELD(greenSpheresLabel);
    FIELD(blueSpheresLabel);
    FIELD(activeConnectorsContent);
    FIELD(inactiveConnectorsContent);
    FIELD(backgroundConnectorsContent);
    FIELD(techLayerBack);
    FIELD(techLayerFront);
    FIELD(unlockWidgetTemplate);
    FIELD(nextSubTabGamepadHelper);
    FIELD(prevSubTabGamepadHelper);
    FIELD(smallVersionTabLabel);
    FIELD(tabButtonTemplate);
    FIELD(currentTab);
    FIELD(scrollRect);
    FIELD(autoScroll);
    FIELD(commonWidgetConnectorPortData);
    FIELD(repWidgetConnectorPortData);
    // The layout values below share the content's units: a node stands at its cell times
    // technologyOffset plus edgeOffset, and a reputation node is moved by repWidgetOffset on top
    // of that.
    FIELD(edgeOffset);
    FIELD(edgeOffsetContentAdditional);
    FIELD(technologyOffset);
    FIELD(repWidgetOffset);
    FIELD(techElementSize);
    FIELD(techElementSizeRep);
}

namespace {

using Element = Ref<MireScrollableElement>;

// Relies on Cooking being the last tab and on the values running from 0 without gaps. A tab placed
// after it would get no button and would be missed by CycleTab.
constexpr int TAB_COUNT = static_cast<int>(TechTreeTab::Cooking) + 1;
// Where the search for the default focus starts: the left-most column, and in it the highest row.
constexpr Vector2 FOCUS_SEARCH_START{255, -255};

// Any type other than Common counts as reputation, so a new type would get the reputation node and
// unlock itself.
bool IsReputationTech(const TechDef& tech) { return tech.techDefType != TechDefType::Common; }

// The cast holds because AddElements fills the scroll rect only with data derived from this class.
Ref<TechTreeElementBaseWidgetData> DataOf(const Element& element) {
    return As<TechTreeElementBaseWidgetData>(element->Data());
}

UITemplatesPooler& Pooler() { return *UITemplatesPooler::Instance(); }

}  // namespace

void TechTreePageWidget::Init() {
    MireWidget::Init();
    // The search includes inactive parents, so it works even if Init runs while the window around
    // the page is still hidden.
    if (!gamepadNavigationController)
        gamepadNavigationController = GetComponentInParent<GamepadNavigationController>(Inactive::Include);
    TechDef::InitTechs();
    CreateTabButtons();
    if (scrollRect) {
        // The scroll rect calls these two as nodes come into view and leave it, so whatever the
        // first sets up on an element the second has to undo.
        scrollRect->Init({this, &TechTreePageWidget::GetTechWidget},
                         {this, &TechTreePageWidget::ReleaseWidgetForParent}, gamepadNavigationController);
        SmoothMouseWheelScroll::Ensure(Ref<ScrollRect>(scrollRect));
    }
    if (unlockWidgetTemplate) {
        unlocksPool = New<Pool>(Ref<LinkedEntityWidget>(unlockWidgetTemplate),
                                unlockWidgetTemplate->GetTransform()->Parent(), 0, Pool::PoolType::ImmediateActivation);
        unlockWidgetTemplate->GetSceneObject()->SetActive(false);
    }
}

void TechTreePageWidget::OnDestroy() {
    MireWidget::OnDestroy();
    unlocksPool = nullptr;
}

// The template stays hidden and only its copies are activated, each after its Init, so no button
// shows up half set up. Without a template the page has no tab buttons, and the loops over
// tabButtons do nothing.
void TechTreePageWidget::CreateTabButtons() {
    if (!tabButtonTemplate) return;
    tabButtonTemplate->GetSceneObject()->SetActive(false);
    const Ref<Transform> row = tabButtonTemplate->GetTransform()->Parent();
    for (int index = 0; index < TAB_COUNT; ++index) {
        const auto tab = static_cast<TechTreeTab>(index);
        // One key serves as the object's name and the sprite's name, and DisplayTab builds the
        // same key for the title text. Changing the prefix here means changing it there, in the
        // sprites and in the texts.
        const std::string name = "tech_tab_" + Format("{0}", tab);
        const Ref<TechTreeTabButton> button = Instantiate(Ref<TechTreeTabButton>(tabButtonTemplate), row);
        button->SetName(name);
        const Ref<Sprite> sprite = EasySpritesCollection::Instance()->GetSprite(name, "i_tech_tree_tab_placeholder");
        button->Init(tab, sprite, name, {this, &TechTreePageWidget::OnTechTreeTabButtonClicked});
        button->GetSceneObject()->SetActive(true);
        tabButtons.Add(button);
    }
}

void TechTreePageWidget::Redraw() {
    MireWidget::Redraw();
    RedrawPoints();
    // The buttons are made once in Init, so a tab that becomes offered later needs only a redraw
    // to appear.
    for (const Ref<TechTreeTabButton>& button : tabButtons) {
        button->GetSceneObject()->SetActive(IsTabOffered(button->Tab()));
    }
    ShowSubTabHints();
}

void TechTreePageWidget::RedrawPoints() {
    const auto show = [](const Weak<TextLabel>& label, std::string_view points) {
        if (label) label->SetText(Param::FormIconFromPlayerRes(points));
    };
    show(redSpheresLabel, "tech_red");
    show(greenSpheresLabel, "tech_green");
    show(blueSpheresLabel, "tech_blue");
}

void TechTreePageWidget::UpdateGamepadDependentStuff() { ShowSubTabHints(); }

void TechTreePageWidget::ShowSubTabHints() {
    ShowTabKeyHint(prevSubTabGamepadHelper, GameKey::PrevSubTab);
    ShowTabKeyHint(nextSubTabGamepadHelper, GameKey::NextSubTab);
    // The keys stand at the two ends of the column of tabs.
    if (prevSubTabGamepadHelper) prevSubTabGamepadHelper->GetTransform()->SetAsFirstSibling();
    if (nextSubTabGamepadHelper) nextSubTabGamepadHelper->GetTransform()->SetAsLastSibling();
}

void TechTreePageWidget::Hide() {
    HideCurrentElements();
    MireWidget::Hide();
}

// Has to run before new elements are added: sizing, placing and drawing lines all walk over every
// displayed element, so leftovers of the old tab would be laid out with the new ones.
void TechTreePageWidget::HideCurrentElements() {
    if (scrollRect) scrollRect->ClearDisplayingScrollableElements();
    ReleaseConnectors();
}

List<MireGameKeyTip> TechTreePageWidget::GetTips(Ref<GamepadNavigationItem> item) {
    if (!item) return {};
    return {MireGameKeyTip::Select(true, false)};
}

void TechTreePageWidget::TestDraw() {
    Draw(Ref<TechTreePageWidgetData>());
    DisplayLastTab({});
}

// Tabs

void TechTreePageWidget::DisplayLastTab(const std::string& focusOnTech) { DisplayTab(currentTab, focusOnTech); }

// A click on the tab already shown is ignored, which keeps its scroll position and focus.
void TechTreePageWidget::OnTechTreeTabButtonClicked(Ref<TechTreeTabButton> button) {
    if (button->Tab() != currentTab) DisplayTab(button->Tab(), {});
}

// Walks in the direction of step to the next tab that is not locked, and answers the current one
// if all are locked. For a step of 1 or -1 the last try lands on the current tab itself, after the
// others have been asked.
TechTreeTab TechTreePageWidget::CycleTab(TechTreeTab current, int step,
                                         const std::function<bool(TechTreeTab)>& isLocked) {
    int tab = static_cast<int>(current);
    for (int tries = 0; tries < TAB_COUNT; ++tries) {
        // TAB_COUNT is added because % keeps the sign of a negative number. With five tabs, going
        // back from 0 gives (0 - 1 + 5) % 5 = 4, and going on from 4 gives (4 + 1 + 5) % 5 = 0.
        tab = (tab + step + TAB_COUNT) % TAB_COUNT;
        if (!isLocked(static_cast<TechTreeTab>(tab))) return static_cast<TechTreeTab>(tab);
    }
    return current;
}

// A tab needs both to be unlocked and to hold at least one tech. Without a knowledge system no tab
// is offered.
bool TechTreePageWidget::IsTabOffered(TechTreeTab tab) {
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    if (!knowledge || knowledge->IsTechTabLocked(tab)) return false;
    return GameBalance::Me()->techDefs.Any([tab](const Ref<TechDef>& tech) { return tech->tab == tab; });
}

// Unlike a click, a step does not compare the tab with the current one: if no other tab is
// offered, the same tab is built again. The answer is true in either case.
bool TechTreePageWidget::StepTab(int step) {
    const TechTreeTab tab = CycleTab(currentTab, step, [](TechTreeTab candidate) { return !IsTabOffered(candidate); });
    DisplayTab(tab, {});
    return true;
}

bool TechTreePageWidget::OnPressedNextTechTab() { return StepTab(1); }

bool TechTreePageWidget::OnPressedPrevTechTab() { return StepTab(-1); }

// The tree of one tab

void TechTreePageWidget::DisplayTab(TechTreeTab tab, const std::string& focusOnTech) {
    // Asked before the old tab's cards go, which take the keys' light with them.
    const bool steersTheFocus = SteersTheFocus();
    currentTab = tab;
    for (const Ref<TechTreeTabButton>& button : tabButtons) button->SetState(button->Tab() == tab);
    if (smallVersionTabLabel) smallVersionTabLabel->SetText(MireLocBase::L(Format("tech_tab_{0}", tab)));
    HideCurrentElements();
    // Without a scroll rect only the tab buttons and the title change. The methods called below
    // use it unchecked and depend on this return.
    if (!scrollRect) return;

    // Done before the nodes are made, so that a reputation tech whose need is already met appears
    // as unlocked straight away.
    UnlockAffordableReputationTechs();
    const Element defaultFocus = AddElements(TechsOfCurrentTab());
    defaultFocusElement = defaultFocus;
    FitContentWidth();
    // Lines are drawn between placed nodes, so this comes before DrawConnectors; it also stores
    // the points where the lines attach.
    PlaceElements();
    DrawConnectors();

    // Comes after the placing because GetTechWidget copies the element's size and position to the
    // plate once, and would otherwise copy stale ones.
    scrollRect->CheckVisibility();
    // The controller has to take in the new elements before one of them is focused. The automatic
    // scroll is skipped because FocusAfterDisplay sets the scroll position itself.
    if (steersTheFocus) {
        if (autoScroll) autoScroll->SetSkipNextAutoscroll(true);
        gamepadNavigationController->ReinitItems(false);
    }
    FocusAfterDisplay(FindElement(focusOnTech), defaultFocus, steersTheFocus);
}

// True with an active gamepad, or when the navigation already has an item in focus. A player with
// only the mouse gets no focus forced on a node. A missing controller gives false, which is why
// callers use the controller unchecked after a true answer.
bool TechTreePageWidget::SteersTheFocus() const {
    if (!gamepadNavigationController) return false;
    if (MireInput::IsGamepadActive()) return true;
    return gamepadNavigationController->IsEnabled() && gamepadNavigationController->FocusedItem();
}

// Null when the displayed tab gave no default element, as with a tab without techs.
Ref<GamepadNavigationItem> TechTreePageWidget::DefaultFocusItem() const {
    const Element element = defaultFocusElement;
    return element ? element->GetGamepadNavigationItem() : nullptr;
}

// Goes through the techs of all tabs, not only the one shown. Hidden techs are passed over even if
// the reputation is there, since only Available ones are considered.
void TechTreePageWidget::UnlockAffordableReputationTechs() {
    for (const Ref<TechDef>& tech : GameBalance::Me()->techDefs) {
        if (!IsReputationTech(*tech) || tech->GetTechState() != TechState::Available) continue;
        if (tech->EnoughResources()) tech->Unlock(false);
    }
}

List<Ref<TechDef>> TechTreePageWidget::TechsOfCurrentTab() const {
    return GameBalance::Me()->techDefs.FindAll([this](const Ref<TechDef>& tech) { return tech->tab == currentTab; });
}

// Adds one element per tech and answers the one that the focus goes to by default.
Element TechTreePageWidget::AddElements(const List<Ref<TechDef>>& techs) {
    const Callback<void(Ref<TechTreeElementBaseWidgetData>)> onClicked{this, &TechTreePageWidget::OnTechClicked};
    Element defaultFocus;
    Vector2 best = FOCUS_SEARCH_START;
    for (const Ref<TechDef>& tech : techs) {
        const bool reputation = IsReputationTech(*tech);
        const Ref<TechTreeElementBaseWidgetData> data =
            reputation ? Ref<TechTreeElementBaseWidgetData>(New<TechTreeCharReputationWidgetData>(tech, onClicked))
                       : Ref<TechTreeElementBaseWidgetData>(New<TechTreeElementWidgetData>(tech, onClicked));
        const Element element = scrollRect->AddScrollableElement(data);
        const Ref<RectTransform> rect = element->GetRectTransform();
        // Anchors and pivot sit at the bottom left, so the positions set in PlaceElements are
        // counted from the content's bottom-left corner to the node's own.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta(reputation ? techElementSizeRep : techElementSize);
        // Keeps the order of siblings the same as the order in which the elements were added.
        rect->SetSiblingIndex(scrollRect->DisplayingElements().Count() - 1);
        const Vector2 position = tech->TreePos();
        // A column further left wins, and within the same column a higher row does. With cells (2,
        // 1), (0, 3) and (0, 5) in turn, each replaces the one before: 2 is below 255, 0 is below
        // 2, and 5 is above 3. On an equal cell the first one stays.
        if (position.x < best.x || (position.y > best.y && position.x <= best.x)) {
            best = position;
            defaultFocus = element;
        }
    }
    return defaultFocus;
}

void TechTreePageWidget::FitContentWidth() {
    // Starting from 0 leaves room for one node even if the tab is empty.
    float widestColumn = 0;
    for (const Element& element : scrollRect->DisplayingElements()) {
        widestColumn = std::max(widestColumn, DataOf(element)->techDef->TreePos().x);
    }
    const Ref<RectTransform> content = scrollRect->Content();
    // Room for the last column plus a margin on both sides. With a node 100 wide, a margin of 20,
    // columns 150 apart, nothing additional and 3 as the widest column, the width is 100 + 40 +
    // 450 = 590; the last node runs from 470 to 570 and leaves 20 free.
    const float width =
        techElementSize.x + edgeOffsetContentAdditional + 2 * edgeOffset.x + widestColumn * technologyOffset.x;
    content->SetSizeDelta({width, content->SizeDelta().y});
}

void TechTreePageWidget::PlaceElements() {
    for (const Element& element : scrollRect->DisplayingElements()) {
        const Ref<TechTreeElementBaseWidgetData> data = DataOf(element);
        const bool reputation = IsReputationTech(*data->techDef);
        const Vector2 cell = data->techDef->TreePos();
        // Cell (2, 1) with a step of (150, 80) and a margin of (20, 10.5) gives x = 320 and y =
        // 90.5, rounded up to 91. Only y is rounded.
        Vector2 position{cell.x * technologyOffset.x + edgeOffset.x,
                         std::ceil(cell.y * technologyOffset.y + edgeOffset.y)};
        if (reputation) position = position + repWidgetOffset;
        element->GetRectTransform()->SetAnchoredPosition(position);

        const TechTreeConnectorPortData& ports =
            reputation ? repWidgetConnectorPortData : commonWidgetConnectorPortData;
        // Taken after the reputation shift, so the points move with the node. They are kept in the
        // data and not in the widget, so they exist for nodes out of view too.
        data->rightConnectorPos = position + ports.right;
        data->leftConnectorPos = position + ports.left;
        data->upConnectorPos = position + ports.up;
        data->downConnectorPos = position + ports.down;
    }
}

void TechTreePageWidget::DrawConnectors() {
    for (const Element& element : scrollRect->DisplayingElements()) DrawConnectorsOf(element);
}

void TechTreePageWidget::DrawConnectorsOf(const Element& element) {
    const Ref<TechDef> parentTech = DataOf(element)->techDef;
    for (const Ref<TechDef>& childTech : parentTech->childDefinitionList) {
        // A child on another tab has no element here, so the link is left out without counting as
        // an error.
        if (childTech->tab != currentTab) continue;
        const Element childElement = FindElement(childTech->id);
        if (!childElement) {
            Log::Message("Cannot find element for definition " + childTech->id);
            Log::Error("Can't find child element:[" + childTech->id + "] for:[" + parentTech->id + "]");
            continue;
        }
        // Each link takes two connectors, the line and its shadow. Both go into techConnectors,
        // through which they are later updated and released.
        const Ref<TechTreeConnector> line = Pooler().GetElementFromPool<TechTreeConnector>(techLayerFront);
        const Ref<TechTreeConnector> shadow = Pooler().GetElementFromPool<TechTreeConnector>(techLayerFront);
        if (!line || !shadow) return;
        line->Draw(element, childElement, false);
        shadow->Draw(element, childElement, true);
        PutLineOnItsLayer(line);
        // The shadow stays on the background layer whatever the state of the link, while the line
        // changes layers when it lights up.
        shadow->GetTransform()->SetParent(backgroundConnectorsContent, Keep::Local);
        shadow->GetTransform()->SetAsFirstSibling();
        techConnectors.Add(line);
        techConnectors.Add(shadow);
    }
}

// Later lines go under earlier ones, and lit lines over dark ones.
void TechTreePageWidget::PutLineOnItsLayer(const Ref<TechTreeConnector>& line) {
    const Weak<RectTransform>& layer = line->IsConnectorActive() ? activeConnectorsContent : inactiveConnectorsContent;
    // A line that is already on the right layer keeps its place among its siblings, so a redraw
    // does not reorder lines whose state has not changed.
    if (line->GetTransform()->Parent() == layer) return;
    line->GetTransform()->SetParent(layer, Keep::Local);
    line->GetTransform()->SetAsFirstSibling();
}

void TechTreePageWidget::ReleaseConnectors() {
    for (const Ref<TechTreeConnector>& connector : techConnectors) Pooler().ReleaseElementToPool(connector);
    // Emptied at once, so that a second call cannot give the same connectors back to the pool
    // twice.
    techConnectors.Clear();
}

// An empty id means that no tech was asked for. Only the displayed elements are searched, so a
// tech of another tab gives null as well, and the caller falls back to the default focus.
Element TechTreePageWidget::FindElement(const std::string& techId) const {
    if (techId.empty() || !scrollRect) return nullptr;
    return scrollRect->DisplayingElements().Find(
        [&techId](const Element& element) { return DataOf(element)->techDef->id == techId; });
}

// The fallback is used for the focus but not for the scrolling: without a requested tech the view
// goes to the left end.
void TechTreePageWidget::FocusAfterDisplay(const Element& focused, const Element& fallback, bool steersTheFocus) {
    const Element target = focused ? focused : fallback;
    if (steersTheFocus) {
        const Ref<GamepadNavigationItem> item = target ? target->GetGamepadNavigationItem() : nullptr;
        if (item) {
            gamepadNavigationController->SetFocusedItem(item);
        } else {
            // Reached when the tab has no element to focus or the element has no navigation item.
            gamepadNavigationController->FocusOnFirstActive();
        }
    }
    if (!focused) {
        scrollRect->SetHorizontalNormalizedPosition(0);
        return;
    }
    const float viewport = scrollRect->Viewport()->GetRect().width;
    const float scrollable = scrollRect->Content()->GetRect().width - viewport;
    // The whole tree fits into the viewport, so there is nothing to scroll, and the division below
    // would be by zero or by a negative number.
    if (scrollable <= 0) return;
    const float centre = focused->GetRectTransform()->AnchoredPosition().x + techElementSize.x / 2;
    // Puts the middle of the node in the middle of the viewport, as a share of the scrollable
    // width. With a viewport of 800, content of 2000 and a centre at 1100, it is (1100 - 400) /
    // 1200, about 0.58. A centre at 300 would give a negative share, which is clamped to 0, so a
    // node near an end is not centred.
    scrollRect->SetHorizontalNormalizedPosition(std::clamp((centre - viewport / 2) / scrollable, 0.0f, 1.0f));
}

// Node widgets, which exist only while their node is in view

Ref<MireWidgetBase> TechTreePageWidget::GetTechWidget(Element element) {
    const Ref<TechTreeElementBaseWidgetData> data = DataOf(element);
    Ref<TechTreeElementBaseWidget> widget;
    // The class of the data, chosen in AddElements, decides which pool the widget comes from.
    if (Is<TechTreeCharReputationWidgetData>(data)) {
        widget = Pooler().GetElementFromPool<TechTreeCharReputationWidget>(element->GetTransform());
    } else {
        widget = Pooler().GetElementFromPool<TechTreeElementWidget>(element->GetTransform());
    }
    widget->Init();
    widget->Draw(data);
    // The element outlives the widget, so these handlers have to be removed when the widget goes
    // back. Otherwise a node scrolled out and in again would answer one press twice.
    if (const Ref<GamepadNavigationItem> item = element->GetGamepadNavigationItem()) {
        const Ref<MireButton> button = widget->Button();
        item->OnFocus().Add(widget, &TechTreeElementBaseWidget::OnLit);
        item->OnUnfocus().Add(widget, &TechTreeElementBaseWidget::OnLightLeft);
        // Goes through the button, so that selecting with the keys takes the same path as a click.
        item->OnSelect().Add(widget, [button] { button->ForceOnClick(); });
    }
    element->GetTransform()->SetParent(techLayerFront, Keep::Local);
    if (const Ref<TechTreeElementWidget> common = As<TechTreeElementWidget>(widget)) {
        PutBackgroundUnder(common, element);
    }
    return widget;
}

// The node's plate goes to the back layer, so that the lines run over the plates and under the nodes.
void TechTreePageWidget::PutBackgroundUnder(const Ref<TechTreeElementWidget>& widget, const Element& element) {
    const Ref<Image> background = widget->Background();
    if (!background || !techLayerBack) return;
    const Ref<RectTransform> plate = background->GetRectTransform();
    const Ref<RectTransform> place = element->GetRectTransform();
    plate->SetParent(techLayerBack, Keep::Local);
    plate->SetAnchors({0, 0}, {0, 0});
    plate->SetPivot({0, 0});
    // The plate is no longer a child of the node and does not follow it, so size and position are
    // copied by hand.
    plate->SetSizeDelta(place->SizeDelta());
    plate->SetAnchoredPosition(place->AnchoredPosition());
}

// Undoes PutBackgroundUnder before the widget is pooled; otherwise the plate would stay on the
// back layer after its node has gone.
void TechTreePageWidget::ReturnBackground(const Ref<TechTreeElementWidget>& widget) {
    const Ref<Image> background = widget->Background();
    if (!background) return;
    const Ref<RectTransform> plate = background->GetRectTransform();
    // The plate goes under the widget's first child, or under the widget itself if it has no
    // children.
    const Ref<Transform> home =
        widget->GetTransform()->ChildCount() > 0 ? widget->GetTransform()->GetChild(0) : widget->GetTransform();
    plate->SetParent(home, Keep::Local);
    plate->SetAsFirstSibling();
    // With anchors stretched from corner to corner, a zero size delta and a zero position make the
    // plate fill its parent again.
    plate->SetAnchors({0, 0}, {1, 1});
    plate->SetPivot({0.5f, 0.5f});
    plate->SetSizeDelta({});
    plate->SetAnchoredPosition({});
}

void TechTreePageWidget::ReleaseWidgetForParent(Element element) {
    const Ref<TechTreeElementBaseWidget> widget = As<TechTreeElementBaseWidget>(element->Widget());
    // An element out of view has no widget, and so nothing to give back.
    if (!widget) return;
    if (const Ref<GamepadNavigationItem> item = element->GetGamepadNavigationItem()) {
        item->OnFocus().RemoveAll(widget);
        item->OnUnfocus().RemoveAll(widget);
        item->OnSelect().RemoveAll(widget);
    }
    widget->DeInit();
    widget->Hide();
    if (const Ref<TechTreeElementWidget> common = As<TechTreeElementWidget>(widget)) ReturnBackground(common);
    Pooler().ReleaseElementToPool(widget);
}

// Learning a tech

void TechTreePageWidget::OnTechClicked(Ref<TechTreeElementBaseWidgetData> element) {
    const Ref<TechDef> tech = element->techDef;
    const bool reputation = IsReputationTech(*tech);
    // Asked first, so that the free unlock below cannot unlock a tech a second time. An unlocked
    // reputation tech has no window, and its click does nothing.
    if (tech->GetTechState() == TechState::Unlocked) {
        if (!reputation) OpenTechWindow(tech, {UITechTreeElementWindow::OkButton()}, {});
        return;
    }
    // The developer's shortcut comes before the checks on kind and state, so it also unlocks
    // reputation and hidden techs.
    if (RuntimeDevApi::FreeTechHeld()) {
        UnlockTech(tech);
        return;
    }
    // Reputation techs cannot be bought; UnlockAffordableReputationTechs unlocks them once their
    // need is met.
    if (reputation) return;
    if (tech->GetTechState() == TechState::Hidden) {
        MireUI::GetWindow<UITechTreeElementWindow>()->Open(UITechTreeElementWindow::HiddenTechRecord(tech));
        return;
    }
    // The tech is captured by value because the window calls this after OnTechClicked has
    // returned.
    const Callback<> unlock{this, [this, tech] { UnlockTech(tech); }};
    OpenTechWindow(tech, UITechTreeElementWindow::UnlockButtons(tech, unlock),
                   UITechTreeElementWindow::BottomTextIdFor(tech));
}

void TechTreePageWidget::OpenTechWindow(const Ref<TechDef>& tech, UIDialogWindowData::Buttons buttons,
                                        const std::string& bottomText) {
    const auto record = New<UITechTreeElementWindowData>(tech, std::move(buttons), bottomText, std::string());
    MireUI::GetWindow<UITechTreeElementWindow>()->Open(record);
}

void TechTreePageWidget::UnlockTech(Ref<TechDef> tech) {
    tech->Unlock(false);
    // Runs after the purchase, in case it made reputation techs available, and before the redraw,
    // so that both changes show together.
    UnlockAffordableReputationTechs();
    RedrawAfterPurchase();
    UITechTreeElementWindow::CloseWindow();
    MireAudio::PlayAndForget("unlock");
}

// Updates the tree in place, which keeps the scroll position and the focus that DisplayTab would
// set anew.
void TechTreePageWidget::RedrawAfterPurchase() {
    RedrawPoints();
    if (scrollRect) {
        for (const Element& element : scrollRect->DisplayingElements()) {
            // Nodes out of view have no widget to redraw; they are drawn with their current state
            // when GetTechWidget next makes one.
            if (const Ref<MireWidgetBase> widget = element->Widget()) widget->Redraw();
        }
    }
    for (const Ref<TechTreeConnector>& connector : techConnectors) {
        // The state is updated first because the choice of layer depends on it. Shadows are left
        // where they are.
        connector->UpdateState();
        if (!connector->IsBackground()) PutLineOnItsLayer(connector);
    }
}

}  // namespace hollowmere
