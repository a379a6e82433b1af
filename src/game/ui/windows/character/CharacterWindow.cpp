/*
 * Runs the character window: five pages behind a row of tabs, with one page open at a time. Tab
 * clicks, page keys and redraws all end in SwitchPage, which hides the old page, draws the new one
 * and then records it. The open page is kept in the player's data as lastOpenedPage, and key
 * handling, tips and focus read it from there. CharacterWindowData holds the records of the pages
 * and works out the action dot of the Inspiration tab, which it reports through a callback that
 * SetData hooks up.
 */
#include "game/ui/windows/character/CharacterWindow.h"

#include <stdexcept>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestData.h"
#include "game/progression/QuestSystemData.h"
#include "game/progression/TalentData.h"
#include "game/progression/TalentSystemData.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/input/TabKeyHint.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/character/CharInspirationPageWidget.h"
#include "game/ui/windows/character/CharMainPageWidget.h"
#include "game/ui/windows/character/CharPageTabButton.h"
#include "game/ui/windows/character/CharacterWindowPage.h"
#include "game/ui/windows/character/MapPageWidget.h"
#include "game/ui/windows/character/QuestTreePageWidget.h"
#include "game/ui/windows/character/TechTreePageWidget.h"
#include "game/ui/windows/inventory/UIContextMenuWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/menus/tutorials/UITutorialWindow.h"

namespace hollowmere {

REFLECT(CharacterWindowData, MireWidgetDataBase) {}
REFLECT(CharacterWindowPageData, MireWidgetDataBase) {}
REFLECT(CharacterWindowPage, MireWidgetBase) {}

REFLECT(CharacterWindow, MireWindowBase) {
    FIELD(mainPageWidget);
    FIELD(inspirationPageWidget);
    FIELD(techTreePageWidget);
    FIELD(questTreePageWidget);
    FIELD(mapPageWidget);
    FIELD(nextTabGamepadHelper);
    FIELD(prevTabGamepadHelper);
    FIELD(charPageTabButtonParent);
    FIELD(charPageTabButtonTemplate);
    FIELD(defaultGamepadNavigationMaxDistanceBetweenElements);
    FIELD(inspirationGamepadNavigationMaxDistanceBetweenElements);
    FIELD(inspirationGamepadNavigationMaxCrossAxisDistance);
}

namespace {

// CyclePage wraps at this number, so Map has to stay the last page and the values have to run from
// 1 without gaps.
constexpr int pageCount = static_cast<int>(CharPage::Map);

void PlayTabSound() { MireAudio::PlayAndForget("tab_click"); }

}  // namespace

// The player's data has to be in place before SetPage, which also writes the page there. Without a
// save the page records stay null and DrawPageWith leaves those pages undrawn. The last call works
// out the dot while no window listens yet, which is why Redraw sets it again from the stored flag.
void CharacterWindowData::Construct(Ref<GameSave> save, CharPage page, std::string focusedTalentId) {
    gameSave = std::move(save);
    playerData = gameSave ? gameSave->playerData : nullptr;
    SetPage(page);
    if (gameSave) {
        charMainPageWidgetData = New<CharMainPageWidgetData>(gameSave);
        inspirationPageWidgetData =
            New<CharInspirationPageWidgetData>(gameSave->talentSystemData, std::move(focusedTalentId));
        mapPageWidgetData = New<MapPageWidgetData>(gameSave, false, std::string());
    }
    UpdateHasAvailableActionOnInspirationPageStatus();
}

void CharacterWindowData::SetPage(CharPage value) {
    page = value;
    if (playerData) playerData->lastOpenedPage = value;
}

// The flag is true if at least one talent branch reports something to do, and false without
// talents. The id that the events pass is not used, because the answer covers all branches.
void CharacterWindowData::UpdateHasAvailableActionOnInspirationPageStatus(const std::string&) {
    const Ref<TalentSystemData> talents = gameSave ? gameSave->talentSystemData : nullptr;
    hasAvailableActionOnInspirationPage = talents && talents->talentData.Any([](const Ref<TalentData>& branch) {
        return branch->HasAvailableInspirationActionIndicator();
    });
    if (onPageStatusChanged) onPageStatusChanged(CharPage::Inspiration, hasAvailableActionOnInspirationPage);
}

void CharacterWindowData::UpdateTalentInInspirationWidgetData(const std::string& talentId) {
    if (inspirationPageWidgetData) inspirationPageWidgetData->SwitchTalent(talentId);
}

// The flag keeps a second call from adding the same handlers twice. It stays false when there are
// no talents, so a later call can still subscribe.
void CharacterWindowData::SubscribeEvents() {
    const Ref<TalentSystemData> talents = gameSave ? gameSave->talentSystemData : nullptr;
    if (subscribedEvents || !talents) return;
    subscribedEvents = true;
    const auto update = [this](const std::string& id) { UpdateHasAvailableActionOnInspirationPageStatus(id); };
    talents->OnInspirationPurchased.Add(this, update);
    talents->OnInspirationCompleted.Add(this, update);
}

void CharacterWindowData::UnsubscribeEvents() {
    const Ref<TalentSystemData> talents = gameSave ? gameSave->talentSystemData : nullptr;
    if (!subscribedEvents || !talents) return;
    subscribedEvents = false;
    talents->OnInspirationPurchased.RemoveAll(this);
    talents->OnInspirationCompleted.RemoveAll(this);
}

void CharacterWindow::Init() {
    MireWindow::Init();
    const auto objectOf = [](const auto& widget) { return widget ? widget->GetSceneObject() : nullptr; };
    // Keyed by page and holding plain scene objects, so the window can treat the five pages alike.
    // A page whose widget is unset gets a null object and is passed over when hidden or drawn. The
    // map must be full before CreateTabButtons, which makes one tab for each entry.
    pages.Add(CharPage::Main, objectOf(mainPageWidget));
    pages.Add(CharPage::TechTree, objectOf(techTreePageWidget));
    pages.Add(CharPage::Inspiration, objectOf(inspirationPageWidget));
    pages.Add(CharPage::QuestTree, objectOf(questTreePageWidget));
    pages.Add(CharPage::Map, objectOf(mapPageWidget));
    CreateTabButtons();
}

void CharacterWindow::CreateTabButtons() {
    if (!charPageTabButtonTemplate || !charPageTabButtonParent) return;
    charPageTabButtonTemplate->GetSceneObject()->SetActive(false);
    for (const auto& [page, object] : pages) {
        // The page object's name does two jobs: it names the tab object and is the key that
        // SetLabel translates, so renaming the object changes the label.
        const std::string name = object ? object->Name() : std::string();
        const Ref<CharPageTabButton> tab =
            Instantiate(Ref<CharPageTabButton>(charPageTabButtonTemplate), charPageTabButtonParent);
        tab->SetName(name + "_Button");
        tab->GetSceneObject()->SetActive(true);
        // The press action runs long after this loop has ended, so it carries its own copy of the
        // page.
        const CharPage target = page;
        // Map is the last tab, so it goes without the separator on its right.
        tab->Init(name, {this, [this, target] { SwitchPage(target, true); }}, page == CharPage::Map);
        pagesButtons.Add(page, tab);
    }
}

void CharacterWindow::SetData(Ref<CharacterWindowData> record) {
    MireWindow::SetData(record);
    record->SubscribeEvents();
    record->onPageStatusChanged = {this, &CharacterWindow::UpdatePageHasActionStatus};
    if (const Ref<CharMainPageWidgetData> mainPage = record->charMainPageWidgetData) {
        mainPage->SetOnBagShow({this, &CharacterWindow::OnBagShown});
        mainPage->SetOnBagHide({this, &CharacterWindow::OnBagHide});
    }
}

void CharacterWindow::Redraw() {
    // SwitchPage updates lastOpenedPage and not data->page, so a repeated Redraw goes back to the
    // page stored in the record. Construct has already put that page in lastOpenedPage, so with
    // checkCurrent true the first draw would be skipped.
    SwitchPage(data->page, false);
    for (CharPage page : {CharPage::TechTree, CharPage::QuestTree, CharPage::Main, CharPage::Map}) {
        UpdatePageHasActionStatus(page, false);
    }
    UpdatePageHasActionStatus(CharPage::Inspiration, data->hasAvailableActionOnInspirationPage);
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    for (const auto& [page, tab] : pagesButtons) {
        // This hides the tab alone. A key can still open a locked Inspiration page while its
        // tutorial is pending, and TrySwitchToPage then brings the tab back.
        tab->GetSceneObject()->SetActive(!knowledge || !knowledge->IsCharTabLocked(page));
    }
}

void CharacterWindow::Hide() {
    MireWindow::Hide();
    if (!data) return;
    data->UnsubscribeEvents();
    if (data->inspirationPageWidgetData) data->inspirationPageWidgetData->UnsubscribeEvents();
    HidePage(LastOpenedPage());
}

// A context menu is a window of its own in MireUI's list, so it is closed here explicitly, before
// this one.
void CharacterWindow::Close() {
    CloseContextMenuIfOpen();
    MireWindow::Close();
}

void CharacterWindow::CloseContextMenuIfOpen() {
    for (const Ref<MireWidgetBase>& window : MireUI::GetAllWindows()) {
        const Ref<UIContextMenuWindow> menu = As<UIContextMenuWindow>(window);
        if (menu && menu->IsShown()) menu->Close();
    }
}

// Undefined means that there is no record or no player. It is not a key of pages, so HidePage does
// nothing with it.
CharPage CharacterWindow::LastOpenedPage() const {
    return data && data->playerData ? data->playerData->lastOpenedPage : CharPage::Undefined;
}

void CharacterWindow::SetLastOpenedPage(CharPage page) {
    if (data && data->playerData) data->playerData->lastOpenedPage = page;
}

Ref<MireWidgetBase> CharacterWindow::PageWidget(CharPage page) const {
    const Ref<SceneObject> object = pages.GetOrDefault(page);
    return object ? object->GetComponent<MireWidgetBase>() : nullptr;
}

Ref<CharPageTabButton> CharacterWindow::TabButton(CharPage page) const { return pagesButtons.GetOrDefault(page); }

void CharacterWindow::HidePage(CharPage page) {
    if (const Ref<MireWidgetBase> widget = PageWidget(page)) {
        widget->Hide();
    } else if (const Ref<SceneObject> object = pages.GetOrDefault(page)) {
        object->SetActive(false);
    }
}

// Tab clicks pass checkCurrent as true, so the open page is not drawn again; Redraw, the keys and
// the previews pass false and force a full draw. The old page is hidden even when it is the one
// about to be shown, so it goes through Hide and Draw afresh.
void CharacterWindow::SwitchPage(CharPage page, bool checkCurrent) {
    const CharPage current = LastOpenedPage();
    if (checkCurrent && page == current) return;
    HidePage(current);
    for (const auto& [tabPage, tab] : pagesButtons) tab->UpdateState(tabPage == page);
    DrawPage(page);
    UpdateGamepadNavigationMaxDistanceBetweenElements(page);
    RefreshCharPageTabButtonParentContentFitter();
    // PrintTips and GetFocusedNavigationItem ask LastOpenedPage which page they are for, so the
    // new page must be recorded before focus and tips are refreshed. The old one was read at the
    // top because HidePage needed it.
    SetLastOpenedPage(page);
    if (page == CharPage::Inspiration) data->UpdateHasAvailableActionOnInspirationPageStatus();
    if (page != CharPage::TechTree) FocusFirstActiveItemWithGamepad();
    if (page != CharPage::Map) LightThePageForTheKeys();
    // The foot names the keys of the page now shown: the map lights nothing, so nothing else would reprint it.
    RefreshGamepadTips();
    OnTabChanged(page);
    if (page == CharPage::Inspiration) TryShowInspirationTutorial();
}

void CharacterWindow::DrawPage(CharPage page) {
    // Undefined (0) fails the first test and a value above Map (5) the second, so only 1 to 5
    // reach the switch.
    if (page < CharPage::Main || page > CharPage::Map) throw std::out_of_range("page");
    const Ref<SceneObject> object = pages.GetOrDefault(page);
    if (object) object->SetActive(true);
    switch (page) {
        case CharPage::Main: DrawPageWith(page, data->charMainPageWidgetData); break;
        // The tech page returns early because it refreshes its own layout once its last tab is
        // displayed; the map returns early without a refresh.
        case CharPage::TechTree:
            DrawPageWithoutRecord(page);
            if (techTreePageWidget) techTreePageWidget->DisplayLastTab({});
            RefreshTechTreePageWidgetContentFitter();
            return;
        case CharPage::Inspiration:
            DrawPageWith(page, data->inspirationPageWidgetData);
            if (data->inspirationPageWidgetData) data->inspirationPageWidgetData->SubscribeEvents();
            break;
        case CharPage::QuestTree:
            DrawPageWithoutRecord(page);
            if (questTreePageWidget) questTreePageWidget->Display(data->focusOnQuest);
            break;
        case CharPage::Map: DrawPageWith(page, data->mapPageWidgetData); return;
        default: break;
    }
    if (object) RefreshLayoutOf(object->GetTransform());
}

// A page is left as it is when the window was opened without a game, and so without the page's record.
void CharacterWindow::DrawPageWith(CharPage page, const Ref<MireWidgetDataBase>& record) {
    const Ref<MireWidgetBase> widget = PageWidget(page);
    if (widget && record) widget->Draw(record);
}

void CharacterWindow::DrawPageWithoutRecord(CharPage page) {
    if (const Ref<MireWidgetBase> widget = PageWidget(page)) widget->Draw(Ref<MireWidgetDataBase>());
}

// A page whose layout cannot settle is still better shown than not.
void CharacterWindow::RefreshLayoutOf(const Ref<Transform>& transform) {
    try {
        UIExtensions::RefreshContentFitter(transform);
    } catch (const std::exception&) {
    }
}

void CharacterWindow::RefreshCharPageTabButtonParentContentFitter() {
    if (charPageTabButtonParent) UIExtensions::RefreshContentFitter(Ref<RectTransform>(charPageTabButtonParent));
}

void CharacterWindow::RefreshTechTreePageWidgetContentFitter() {
    if (techTreePageWidget) RefreshLayoutOf(techTreePageWidget->GetTransform());
}

Ref<GamepadNavigationItem> CharacterWindow::GetFocusedNavigationItem() {
    const CharPage page = LastOpenedPage();
    if (page == CharPage::TechTree && techTreePageWidget) return techTreePageWidget->DefaultFocusItem();
    if (page == CharPage::QuestTree && questTreePageWidget) return questTreePageWidget->DefaultFocusItem();
    return nullptr;
}

// A page opens lit, the tech and quest pages on a card and the pockets on their first cell, so that the first Return
// acts on what shows the keys' light and the first arrow moves on from it. The map's arrows pan it, so it stays
// unlit. The pad has its own light, which the page sets as it is drawn.
void CharacterWindow::LightThePageForTheKeys() {
    if (!MireInput::IsGamepadActive()) LightPreferredItem();
}

void CharacterWindow::FocusFirstActiveItemWithGamepad() {
    const Ref<GamepadNavigationController> controller = GetGamepadNavigationController();
    if (MireInput::IsGamepadActive() && controller) controller->ReinitItems(true);
}

// The same controller serves the different pages, so its limits are set on each switch: on leaving
// Inspiration the default distance comes back and the cross-axis check goes off.
void CharacterWindow::UpdateGamepadNavigationMaxDistanceBetweenElements(CharPage page) {
    const Ref<GamepadNavigationController> controller = GetGamepadNavigationController();
    if (!controller) return;
    const bool inspirations = page == CharPage::Inspiration;
    controller->maxDistanceBetweenElements = inspirations ? inspirationGamepadNavigationMaxDistanceBetweenElements
                                                          : defaultGamepadNavigationMaxDistanceBetweenElements;
    controller->checkMaxCrossAxisDistance = inspirations;
    controller->maxCrossAxisDistance = inspirationGamepadNavigationMaxCrossAxisDistance;
}

void CharacterWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    const CharPage current = LastOpenedPage();
    if (current == CharPage::TechTree && techTreePageWidget) techTreePageWidget->UpdateGamepadDependentStuff();
    if (current == CharPage::Map && mapPageWidget) mapPageWidget->UpdateGamepadDependentStuff();
    if (current == CharPage::Inspiration && inspirationPageWidget) inspirationPageWidget->UpdateGamepadDependentStuff();
    ShowTabKeyHint(nextTabGamepadHelper, GameKey::NextTab);
    ShowTabKeyHint(prevTabGamepadHelper, GameKey::PrevTab);
}

void CharacterWindow::PrintTips() {
    const Ref<GamepadNavigationController> controller = GetGamepadNavigationController();
    PrintTips(controller ? controller->FocusedItem() : nullptr);
}

// Before a page is recorded the tips are those of Main. The Back tip is added only when there is a
// close button, which matches OnPressedBack: without one, Back can hide an open bag but not close
// the window.
void CharacterWindow::PrintTips(Ref<GamepadNavigationItem> item) {
    if (!mireButtonTips) return;
    const CharPage current = LastOpenedPage();
    List<MireGameKeyTip> tips;
    if (const Ref<MireWidgetBase> page = PageWidget(current == CharPage::Undefined ? CharPage::Main : current)) {
        tips = page->GetTips(item);
    }
    if (closeButton) tips.Add(MireGameKeyTip::Back(true, false));
    mireButtonTips->Print(tips);
}

void CharacterWindow::RefreshGamepadTips() {
    PrintTips();
    FitFootToItsTips();
}

void CharacterWindow::UpdatePageHasActionStatus(CharPage page, bool hasAction) {
    if (const Ref<CharPageTabButton> tab = pagesButtons.GetOrDefault(page)) tab->UpdateActionIndicatorStatus(hasAction);
}

// The talent is chosen before the switch, because SwitchPage draws the page from that record. With
// checkCurrent false the page is drawn again even when Inspiration is already open.
void CharacterWindow::SetInspirationPageWithSpecificTalent(const std::string& talentId) {
    if (data) data->UpdateTalentInInspirationWidgetData(talentId);
    SwitchPage(CharPage::Inspiration, false);
}

void CharacterWindow::RefreshInspirationPageActionIndicatorStatus() {
    if (data) data->UpdateHasAvailableActionOnInspirationPageStatus();
}

// Main is never locked, and without a knowledge system nothing is. A locked Inspiration page still
// counts as available while its tutorial is waiting, so its key can take the player there.
bool CharacterWindow::IsPageAvailable(CharPage page) {
    if (page == CharPage::Main) return true;
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    if (!knowledge || !knowledge->IsCharTabLocked(page)) return true;
    return page == CharPage::Inspiration && HasPendingInspirationTutorial();
}

bool CharacterWindow::HasPendingInspirationTutorial() {
    const Ref<GameSave> save = Progression::Save();
    const Ref<TalentSystemData> talents = Progression::Talents();
    if (!save || !save->playerData || !talents) return false;
    return !save->playerData->sawInspirationTutorialOnce && talents->HasTwoZeroFaithInspirationsToBuyInSameBranch();
}

void CharacterWindow::TryShowInspirationTutorial() {
    if (!HasPendingInspirationTutorial()) return;
    // Set before the window opens, so that the tutorial is no longer pending from here on. Save
    // and playerData need no check, as HasPendingInspirationTutorial returns true only with both
    // present.
    Progression::Save()->playerData->sawInspirationTutorialOnce = true;
    MireUI::GetWindow<UITutorialWindow>()->Open(New<UITutorialWindowData>("tut_insp_talents_hdr"));
}

// The key of the page already open works as Back: it hides an open bag on Main and otherwise
// closes the window. Availability is asked before the switch, because showing the tutorial ends
// the exception that lets a locked Inspiration page through.
bool CharacterWindow::TrySwitchToPage(CharPage page) {
    if (page == LastOpenedPage()) return OnPressedBack();
    if (!IsPageAvailable(page)) return false;
    if (page == CharPage::Inspiration) {
        if (const Ref<KnowledgeSystem> knowledge = Progression::Knowledge()) knowledge->TryUnlockInspirationTab();
        if (const Ref<CharPageTabButton> tab = pagesButtons.GetOrDefault(page)) tab->GetSceneObject()->SetActive(true);
    }
    SwitchPage(page, false);
    return true;
}

// Steps until an unlocked page turns up, wrapping at both ends: from Map (5) a step of 1 gives 6,
// which becomes Main (1); from Main a step of -1 gives 0, which becomes 5. With TechTree and
// Inspiration locked, a step of 1 from Main passes 2 and 3 and stops at QuestTree (4). The tries
// are capped at five, so with every page locked the loop still ends, back on the page it started
// from.
CharPage CharacterWindow::CyclePage(CharPage current, int step, const std::function<bool(CharPage)>& isLocked) {
    int page = static_cast<int>(current);
    for (int tries = 0; tries < pageCount; ++tries) {
        page += step;
        if (page > pageCount) page = static_cast<int>(CharPage::Main);
        if (page < static_cast<int>(CharPage::Main)) page = pageCount;
        if (!isLocked(static_cast<CharPage>(page))) break;
    }
    return static_cast<CharPage>(page);
}

bool CharacterWindow::CycleTab(int step) {
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    // Asks for the lock itself, not IsPageAvailable, so turning pages passes by an Inspiration
    // page that only its pending tutorial would open.
    const auto isLocked = [&knowledge](CharPage page) { return knowledge && knowledge->IsCharTabLocked(page); };
    const CharPage page = CyclePage(LastOpenedPage(), step, isLocked);
    if (MireInput::IsGamepadActive()) PlayTabSound();
    SwitchPage(page, false);
    return true;
}

bool CharacterWindow::OnPressedNextTab() { return CycleTab(1); }

bool CharacterWindow::OnPressedPrevTab() { return CycleTab(-1); }

// Only the sign of step counts. Pages without sub-tabs fall through with false, and the sound
// plays only if the page reports that it has switched.
bool CharacterWindow::SwitchSubTab(int step) {
    if (!data) return false;
    bool switched = false;
    const bool next = step > 0;
    const Ref<GamepadNavigationController> controller = GetGamepadNavigationController();
    if (LastOpenedPage() == CharPage::TechTree && techTreePageWidget) {
        switched = next ? techTreePageWidget->OnPressedNextTechTab() : techTreePageWidget->OnPressedPrevTechTab();
    } else if (LastOpenedPage() == CharPage::Inspiration && inspirationPageWidget) {
        switched = next ? inspirationPageWidget->OnPressedNextTechTab(controller)
                        : inspirationPageWidget->OnPressedPrevTechTab(controller);
    }
    if (switched) PlayTabSound();
    return switched;
}

bool CharacterWindow::OnPressedNextSubTab() { return SwitchSubTab(1); }

bool CharacterWindow::OnPressedPrevSubTab() { return SwitchSubTab(-1); }

bool CharacterWindow::OnCharacterButtonPressed() { return !MireInput::IsGamepadActive() && OnPressedBack(); }

// Acts on the focused cell, and only if it shows a real item: no focus, no cell, no item and an
// empty item all report false.
bool CharacterWindow::OnItemPressed2() {
    if (!IsShownAndTop()) return false;
    const Ref<GamepadNavigationController> controller = GetGamepadNavigationController();
    const Ref<GamepadNavigationItem> focused = controller ? controller->FocusedItem() : nullptr;
    const Ref<UIItemCell> cell = focused ? focused->GetComponent<UIItemCell>() : nullptr;
    const Ref<Item> item = cell ? cell->DisplayingItem() : nullptr;
    if (!item || item->IsEmpty()) return false;
    cell->OnGamepadPress2();
    return true;
}

// Beside an open bag the key moves matching items into it; on a pad without an open bag it doubles
// as Back. It reports true on each path, even where nothing was done.
bool CharacterWindow::OnPressedMoveAllItemsFromPlayer() {
    if (LastOpenedPage() != CharPage::Main) return true;
    const Ref<CharMainPageWidgetData> mainPage = data->charMainPageWidgetData;
    if (mainPage && mainPage->IsBagShown()) {
        if (mainPage->onMoveAllSimilarItemFromPlayerToBag) mainPage->onMoveAllSimilarItemFromPlayerToBag();
    } else if (MireInput::IsGamepadActive()) {
        OnPressedBack();
    }
    return true;
}

// Back works in two steps: with a bag open on Main the first press hides the bag and the next one
// closes the window.
bool CharacterWindow::OnPressedBack() {
    if (!IsShownAndTop()) return false;
    const Ref<CharMainPageWidgetData> mainPage = data ? data->charMainPageWidgetData : nullptr;
    if (LastOpenedPage() == CharPage::Main && mainPage && mainPage->IsBagShown()) {
        mainPage->HideBag();
        return true;
    }
    if (!closeButton) return false;
    Close();
    return true;
}

void CharacterWindow::OnBagShown(Ref<Item> bag) {
    // The focus is read before the main page reacts, since that step and ReinitItems may change
    // it, and is put back at the end.
    const Ref<GamepadNavigationController> controller = GetGamepadNavigationController();
    const Ref<GamepadNavigationItem> focused = controller ? controller->FocusedItem() : nullptr;
    if (mainPageWidget) mainPageWidget->OnBagShown(bag);
    if (!MireInput::IsGamepadActive() || !controller) return;
    controller->ReinitItems(false);
    if (focused) controller->SetFocusedItem(focused);
}

void CharacterWindow::OnBagHide(Ref<Item> bag) {
    const Ref<GamepadNavigationController> controller = GetGamepadNavigationController();
    const Ref<GamepadNavigationItem> focused = controller ? controller->FocusedItem() : nullptr;
    if (mainPageWidget) mainPageWidget->OnBagHide(bag);
    if (!MireInput::IsGamepadActive() || !controller) return;
    const Ref<GamepadNavigationItem> stillFocused = controller->FocusedItem();
    // A focus on a cell of the bag may be gone with it, or sit inactive under a hidden parent. The
    // old item is then not put back, and ReinitItems(true) is used as when a page opens.
    if (!stillFocused || !stillFocused->GetSceneObject()->IsActiveInHierarchy()) {
        controller->ReinitItems(true);
        return;
    }
    controller->ReinitItems(false);
    if (focused) controller->SetFocusedItem(focused);
}

GameKeyDelegates CharacterWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Add(GameKey::CharacterWindow, {this, &CharacterWindow::OnCharacterButtonPressed});
    keys.Add(GameKey::ItemMove, {this, &CharacterWindow::OnItemPressed2});
    keys.Add(GameKey::NextTab, {this, &CharacterWindow::OnPressedNextTab});
    keys.Add(GameKey::PrevTab, {this, &CharacterWindow::OnPressedPrevTab});
    keys.Add(GameKey::NextSubTab, {this, &CharacterWindow::OnPressedNextSubTab});
    keys.Add(GameKey::PrevSubTab, {this, &CharacterWindow::OnPressedPrevSubTab});
    keys.Add(GameKey::Inventory, {this, &CharacterWindow::TrySwitchPageToMain});
    keys.Add(GameKey::TechTree, {this, &CharacterWindow::TrySwitchPageToTechTree});
    keys.Add(GameKey::Map, {this, &CharacterWindow::TrySwitchPageToMap});
    keys.Add(GameKey::QuestTree, {this, &CharacterWindow::TrySwitchPageToQuestTree});
    keys.Add(GameKey::Inspirations, {this, &CharacterWindow::TrySwitchPageToInspirations});
    keys.Add(GameKey::MoveAllItemsFromPlayer, {this, &CharacterWindow::OnPressedMoveAllItemsFromPlayer});
    return keys;
}

void CharacterWindow::TestDraw() { Open(New<CharacterWindowData>(Progression::Save(), CharPage::Main)); }

// Opens on Main first, as SwitchPage needs the record, then switches without asking whether the
// page is locked.
void CharacterWindow::OpenForPreview(CharPage page) {
    TestDraw();
    SwitchPage(page, false);
}

void CharacterWindow::TestDraw_Inspiration() { OpenForPreview(CharPage::Inspiration); }

void CharacterWindow::TestDraw_TechTree() { OpenForPreview(CharPage::TechTree); }

void CharacterWindow::TestDraw_Map() { OpenForPreview(CharPage::Map); }

// The named quests are unhidden and put in progress before the window opens, so that the page is
// drawn with them. This changes the loaded quest records themselves, not copies; an id missing
// from the cache is passed over.
void CharacterWindow::TestDraw_QuestTree() {
    const Ref<QuestSystemData> quests = Progression::Quests();
    for (const char* id :
         {"17_village_nun_meet", "19_base_ceremony_church", "16_foreman_letter_wake", "18_base_doctor_encounter"}) {
        const Ref<QuestData> quest = quests->questCollection->questsCache.GetOrDefault(id);
        if (!quest) continue;
        quest->isHidden = false;
        quest->status = QuestStatus::InProgress;
    }
    OpenForPreview(CharPage::QuestTree);
}

}  // namespace hollowmere
