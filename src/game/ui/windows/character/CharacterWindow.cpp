#include "game/ui/windows/character/CharacterWindow.h"

#include <stdexcept>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/progression/TalentData.h"
#include "game/progression/TalentSystemData.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/windows/character/CharPageTabButton.h"
#include "game/ui/windows/character/QuestTreePageWidget.h"
#include "game/ui/windows/character/TechTreePageWidget.h"

namespace hollowmere {

REFLECT(CharacterWindowData, MireWidgetDataBase) {}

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

constexpr int pageCount = static_cast<int>(CharPage::Map);

void PlayTabSound() { MireAudio::PlayAndForget("tab_click"); }

}  // namespace

void CharacterWindowData::Construct(Ref<GameSave> save, CharPage page, std::string focusedTalentId) {
    gameSave = std::move(save);
    playerData = gameSave ? gameSave->playerData : nullptr;
    this->focusedTalentId = std::move(focusedTalentId);
    SetPage(page);
    UpdateHasAvailableActionOnInspirationPageStatus();
}

void CharacterWindowData::SetPage(CharPage value) {
    page = value;
    if (playerData) playerData->lastOpenedPage = value;
}

void CharacterWindowData::UpdateHasAvailableActionOnInspirationPageStatus(const std::string&) {
    const Ref<TalentSystemData> talents = gameSave ? gameSave->talentSystemData : nullptr;
    hasAvailableActionOnInspirationPage = talents && talents->talentData.Any([](const Ref<TalentData>& branch) {
        return branch->HasAvailableInspirationActionIndicator();
    });
    if (onPageStatusChanged) onPageStatusChanged(CharPage::Inspiration, hasAvailableActionOnInspirationPage);
}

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
    pages.Add(CharPage::Main, Ref<SceneObject>(mainPageWidget));
    pages.Add(CharPage::TechTree, objectOf(techTreePageWidget));
    pages.Add(CharPage::Inspiration, Ref<SceneObject>(inspirationPageWidget));
    pages.Add(CharPage::QuestTree, objectOf(questTreePageWidget));
    pages.Add(CharPage::Map, Ref<SceneObject>(mapPageWidget));
    CreateTabButtons();
}

void CharacterWindow::CreateTabButtons() {
    if (!charPageTabButtonTemplate || !charPageTabButtonParent) return;
    charPageTabButtonTemplate->GetSceneObject()->SetActive(false);
    for (const auto& [page, object] : pages) {
        const std::string name = object ? object->Name() : std::string();
        const Ref<CharPageTabButton> tab =
            Instantiate(Ref<CharPageTabButton>(charPageTabButtonTemplate), charPageTabButtonParent);
        tab->SetName(name + "_Button");
        tab->GetSceneObject()->SetActive(true);
        const CharPage target = page;
        tab->Init(name, {this, [this, target] { SwitchPage(target, true); }}, page == CharPage::Map);
        pagesButtons.Add(page, tab);
    }
}

void CharacterWindow::SetData(Ref<CharacterWindowData> record) {
    MireWindow::SetData(record);
    record->SubscribeEvents();
    record->onPageStatusChanged = {this, &CharacterWindow::UpdatePageHasActionStatus};
}

void CharacterWindow::Redraw() {
    SwitchPage(data->page, false);
    for (CharPage page : {CharPage::TechTree, CharPage::QuestTree, CharPage::Main, CharPage::Map}) {
        UpdatePageHasActionStatus(page, false);
    }
    UpdatePageHasActionStatus(CharPage::Inspiration, data->hasAvailableActionOnInspirationPage);
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    for (const auto& [page, tab] : pagesButtons) {
        tab->GetSceneObject()->SetActive(!knowledge || !knowledge->IsCharTabLocked(page));
    }
}

void CharacterWindow::Hide() {
    MireWindow::Hide();
    if (!data) return;
    data->UnsubscribeEvents();
    if (const Ref<SceneObject> current = pages.GetOrDefault(LastOpenedPage())) current->SetActive(false);
}

CharPage CharacterWindow::LastOpenedPage() const {
    return data && data->playerData ? data->playerData->lastOpenedPage : CharPage::Undefined;
}

void CharacterWindow::SetLastOpenedPage(CharPage page) {
    if (data && data->playerData) data->playerData->lastOpenedPage = page;
}

void CharacterWindow::SwitchPage(CharPage page, bool checkCurrent) {
    const CharPage current = LastOpenedPage();
    if (checkCurrent && page == current) return;
    if (const Ref<SceneObject> shown = pages.GetOrDefault(current)) shown->SetActive(false);
    for (const auto& [tabPage, tab] : pagesButtons) tab->UpdateState(tabPage == page);
    DrawPage(page);
    UpdateGamepadNavigationMaxDistanceBetweenElements(page);
    if (charPageTabButtonParent) UIExtensions::RefreshContentFitter(Ref<RectTransform>(charPageTabButtonParent));
    SetLastOpenedPage(page);
    if (page == CharPage::Inspiration) data->UpdateHasAvailableActionOnInspirationPageStatus();
    OnTabChanged(page);
    if (page == CharPage::Inspiration) TryShowInspirationTutorial();
}

void CharacterWindow::DrawPage(CharPage page) {
    if (page < CharPage::Main || page > CharPage::Map) throw std::out_of_range("page");
    if (const Ref<SceneObject> object = pages.GetOrDefault(page)) object->SetActive(true);
    if (page == CharPage::TechTree && techTreePageWidget) techTreePageWidget->DisplayLastTab({});
    if (page == CharPage::QuestTree && questTreePageWidget) questTreePageWidget->Display(data->focusOnQuest);
    const Ref<SceneObject> object = pages.GetOrDefault(page);
    if (!object) return;
    // A page whose layout cannot settle is still better shown than not.
    try {
        UIExtensions::RefreshContentFitter(object->GetTransform());
    } catch (const std::exception&) {
    }
}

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
    ShowTabHint(nextTabGamepadHelper, GameKey::NextTab);
    ShowTabHint(prevTabGamepadHelper, GameKey::PrevTab);
}

// The pad's bumper icons sit at the ends of the tab row, and only while the pad is what the player uses.
void CharacterWindow::ShowTabHint(const Weak<TextLabel>& hint, GameKey key) {
    if (!hint) return;
    const bool gamepad = MireInput::IsGamepadActive();
    hint->GetSceneObject()->SetActive(gamepad);
    if (!gamepad) return;
    hint->SetText(ControllerIconLibrary::GetIconId(key, {}, true));
    hint->GetTransform()->SetAsLastSibling();
}

void CharacterWindow::UpdatePageHasActionStatus(CharPage page, bool hasAction) {
    if (const Ref<CharPageTabButton> tab = pagesButtons.GetOrDefault(page)) tab->UpdateActionIndicatorStatus(hasAction);
}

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
    const auto isLocked = [&knowledge](CharPage page) { return knowledge && knowledge->IsCharTabLocked(page); };
    const CharPage page = CyclePage(LastOpenedPage(), step, isLocked);
    if (MireInput::IsGamepadActive()) PlayTabSound();
    SwitchPage(page, false);
    return true;
}

bool CharacterWindow::OnPressedNextTab() { return CycleTab(1); }

bool CharacterWindow::OnPressedPrevTab() { return CycleTab(-1); }

bool CharacterWindow::OnPressedNextSubTab() {
    if (!data || LastOpenedPage() != CharPage::TechTree || !techTreePageWidget) return false;
    if (!techTreePageWidget->OnPressedNextTechTab()) return false;
    PlayTabSound();
    return true;
}

bool CharacterWindow::OnPressedPrevSubTab() {
    if (!data || LastOpenedPage() != CharPage::TechTree || !techTreePageWidget) return false;
    if (!techTreePageWidget->OnPressedPrevTechTab()) return false;
    PlayTabSound();
    return true;
}

bool CharacterWindow::OnCharacterButtonPressed() { return !MireInput::IsGamepadActive() && OnPressedBack(); }

bool CharacterWindow::OnPressedBack() {
    if (!IsShownAndTop()) return false;
    if (!closeButton) return false;
    Close();
    return true;
}

GameKeyDelegates CharacterWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Add(GameKey::CharacterWindow, {this, &CharacterWindow::OnCharacterButtonPressed});
    keys.Add(GameKey::NextTab, {this, &CharacterWindow::OnPressedNextTab});
    keys.Add(GameKey::PrevTab, {this, &CharacterWindow::OnPressedPrevTab});
    keys.Add(GameKey::NextSubTab, {this, &CharacterWindow::OnPressedNextSubTab});
    keys.Add(GameKey::PrevSubTab, {this, &CharacterWindow::OnPressedPrevSubTab});
    keys.Add(GameKey::Inventory, {this, &CharacterWindow::TrySwitchPageToMain});
    keys.Add(GameKey::TechTree, {this, &CharacterWindow::TrySwitchPageToTechTree});
    keys.Add(GameKey::Map, {this, &CharacterWindow::TrySwitchPageToMap});
    keys.Add(GameKey::QuestTree, {this, &CharacterWindow::TrySwitchPageToQuestTree});
    keys.Add(GameKey::Inspirations, {this, &CharacterWindow::TrySwitchPageToInspirations});
    return keys;
}

void CharacterWindow::TestDraw() { Open(New<CharacterWindowData>(Progression::Save(), CharPage::Main)); }

}  // namespace hollowmere
