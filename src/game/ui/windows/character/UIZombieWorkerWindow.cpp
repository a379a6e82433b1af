/*
 * Draws a zombie worker's window from its record and keeps it current while it is open. Init
 * connects the tab buttons and subscribes to static events for body items, talent purchases and
 * tech points. Redraw paints the parts common to both pages and then one page, picked by
 * lastOpenedPerksTab. That flag is static, so the page chosen for one zombie carries over to the
 * next until a game starts or the program stops. The event handlers can run at times when there is
 * nothing to update, so they test for what they need first.
 */
#include "game/ui/windows/character/UIZombieWorkerWindow.h"

#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/screens/TalentTabButtonsContainer.h"
#include "game/progression/screens/TalentWidget.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/widgets/UIWorkerIcon.h"
#include "game/ui/windows/character/ZombieEquipmentInventoryWidget.h"
#include "game/ui/windows/character/ZombieProgressionWidget.h"
#include "game/ui/windows/character/ZombieWindowTabButton.h"
#include "game/ui/windows/character/ZombieWorkNeedText.h"
#include "game/ui/windows/inventory/BodyInventoryWidgets.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieSkinHelper.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(UIZombieWorkerWindow, MireWindowBase) {
    FIELD(contentCanvas);
    FIELD(workerIcon);
    FIELD(talentWidgets);
    FIELD(talents);
    FIELD(nameLabel);
    FIELD(whiteSkullsLabel);
    FIELD(redSkullsLabel);
    FIELD(mainTabWidget);
    FIELD(nextTabGamepadHelper);
    FIELD(prevTabGamepadHelper);
    FIELD(nextSubTabGamepadHelper);
    FIELD(prevSubTabGamepadHelper);
    FIELD(perksSkullsStyle);
    FIELD(characterTabButton);
    FIELD(perksTabButton);
    FIELD(bodyOrgansInventoryWidget);
    FIELD(bodyPocketInventoryWidget);
    FIELD(zombieEquipmentInventoryWidget);
    FIELD(zombieProgressionWidget);
    FIELD(redSpheresLabel);
    FIELD(greenSpheresLabel);
    FIELD(blueSpheresLabel);
    FIELD(workNeedLabel);
}

namespace {

constexpr const char* BARRACKS_ZONE_ID = "town_guard_barracks";

std::string IconAndNumber(std::string_view icon, int value) {
    return UIExtensions::FontIcon(icon) + std::to_string(value);
}

void SetText(const Weak<TextLabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// A missing component and one without a parent both give null.
Ref<SceneObject> ParentObjectOf(const Ref<Component>& component) {
    if (!component) return {};
    const Ref<Transform> parent = component->GetTransform()->Parent();
    return parent ? parent->GetSceneObject() : nullptr;
}

}  // namespace

void UIZombieWorkerWindow::Init() {
    MireWindow::Init();
    // The callback is the page's redraw itself, so a press both draws the page and records it in
    // lastOpenedPerksTab.
    if (characterTabButton) characterTabButton->Init({this, &UIZombieWorkerWindow::RedrawCharacterTab});
    if (perksTabButton) perksTabButton->Init({this, &UIZombieWorkerWindow::RedrawPerksTab});
    // The event is static and is raised by whichever record's body inventory changes, so a handler
    // may run while this window is closed; RedrawTalentIcons tests IsShown for that. The second
    // handler serves the barracks and draws nothing in the window.
    UIZombieWorkerWindowData::OnBodyItemAddOrRemove.Add(this, &UIZombieWorkerWindow::RedrawTalentIcons);
    UIZombieWorkerWindowData::OnBodyItemAddOrRemove.Add(this, &UIZombieWorkerWindow::RedrawMilitaryBaseWorldZoneWidget);
    ZombieWgoData::OnTalentLevelUpPurchased.Add(this, &UIZombieWorkerWindow::OnTalentLevelUpPurchased);
    ZombieWgoData::OnTechPointsAddedToZombie.Add(this, &UIZombieWorkerWindow::OnTechPointsChanged);
    ListenForTheEndOfTheLastGamesPages();
    AttachHoverTooltips();
}

// The pages are remembered for the whole run, not by one window: a window made only after its game has started, or
// in the run's next start of the program, must still find them forgotten, so this listens once, for the run.
void UIZombieWorkerWindow::ListenForTheEndOfTheLastGamesPages() {
    // The initializer of a local static runs only on the first call, so Init of a later window
    // adds no second pair of listeners. The value itself is not used. The listeners are static
    // functions, so they do not depend on the life of the window that happened to add them.
    [[maybe_unused]] static const bool isListening = [] {
        MainGame::OnGameStarted.Add(Unowned, &UIZombieWorkerWindow::ForgetTheLastGamesPages);
        Application::OnStopped.Add(Unowned, &UIZombieWorkerWindow::ForgetTheLastGamesPages);
        return true;
    }();
}

void UIZombieWorkerWindow::ForgetTheLastGamesPages() {
    lastOpenedPerksTab = false;
    ZombieProgressionWidgetData::lastShownTalentId.clear();
}

void UIZombieWorkerWindow::AttachHoverTooltips() {
    // The tooltip goes on the parent of the first widget, so there is one tooltip however many
    // talent widgets there are.
    if (!talentWidgets.IsEmpty() && talentWidgets[0]) {
        UIMouseTooltip::Attach(ParentObjectOf(talentWidgets[0]), "tt_zombie_mastery_levels", {}, true, false,
                               {0, 0, 10, 12});
    }
    UIMouseTooltip::Attach(ParentObjectOf(redSpheresLabel.Get()), "tt_zombie_2", {}, true, true);
    UIMouseTooltip::Attach(ParentObjectOf(whiteSkullsLabel.Get()), "tt_zombie_3", {}, true, true, {0, 0, 19, 20});
    // The perks tab counts the perks taken against the room the red skulls give.
    if (perksTabButton) UIMouseTooltip::Attach(perksTabButton->GetSceneObject(), "tt_zombie_perks_tab", {}, true);
}

// The gamepad items are set up again only when the keyboard lit no first item. Both steps follow
// the base Open, when the window has its record.
void UIZombieWorkerWindow::Open(Ref<UIZombieWorkerWindowData> record) {
    MireWindow::Open(std::move(record));
    // Opened from the keyboard, the window shows at once where the arrow keys start.
    if (!LightFirstItemWithKeyboard()) ReinitGamepadItemsIfActive();
}

void UIZombieWorkerWindow::Redraw() {
    MireWindow::Redraw();
    // The record can hold no zombie: building it from a drop leaves null when no zombie has the
    // drop's id. The window's own parts are then left undrawn.
    if (!data || !data->zombieWgoData) return;
    if (characterTabButton) characterTabButton->UpdateText(MireLocBase::L("ui_zombie_wndw_char"));
    RedrawWorkerIcon();
    RedrawTalentIcons();
    RedrawSkulls();
    RedrawPerksTabLabel();
    RedrawName();
    RedrawSpheres();
    // Both branches use the same methods as the tab buttons, so reopening brings back the last
    // page with its tab states, and the flag is rewritten with the value it already has.
    if (lastOpenedPerksTab) {
        RedrawPerksTab();
    } else {
        RedrawCharacterTab();
    }
    // Set relative to the window's own canvas, so the content stays above it wherever the window
    // lies in the stack: a window at order 20 puts its content at 25. It is worked out at each
    // Redraw because the window's order may have changed since.
    if (contentCanvas && canvas) contentCanvas->SetSortingOrder(canvas->SortingOrder() + 5);
}

void UIZombieWorkerWindow::RedrawWorkerIcon() {
    if (!workerIcon || !data || !data->zombieWgoData) return;
    const Ref<ZombieWgoData> zombie = data->zombieWgoData;
    workerIcon->ShowWithoutTalent(
        zombie, ZombieSkinHelper::GetPresetForWgoData(zombie, ZombieSkinHelper::ZOMBIE_WORKER_DATA_ID));
}

void UIZombieWorkerWindow::RedrawTalentIcons() {
    if (!IsShown() || !data || !data->zombieWgoData) return;
    const Ref<ZombieWgoData> zombie = data->zombieWgoData;
    // The two lists are filled separately, so the shorter one sets the limit: with 4 widgets and 3
    // talents, indexes 0 to 2 are drawn and the fourth widget is left as it was.
    const int count = std::min(talentWidgets.Count(), talents.Count());
    for (int i = 0; i < count; ++i) {
        if (!talentWidgets[i]) continue;
        const int mastery = zombie->GetMasteryLevelForTalentBranch(talents[i], nullptr);
        talentWidgets[i]->Draw(New<TalentWidgetData>(talents[i], mastery));
    }
    // Body item changes and talent purchases both arrive through this method, so the work need is
    // refreshed here too; otherwise its text would go stale while the window is open.
    RedrawWorkNeed();
}

void UIZombieWorkerWindow::RedrawSkulls() {
    const Ref<ZombieWgoData> zombie = data ? data->zombieWgoData : nullptr;
    if (!zombie) return;
    SetText(whiteSkullsLabel, IconAndNumber("skull-zombie_window", zombie->WhiteSkulls()));
    SetText(redSkullsLabel, IconAndNumber("rskull-zombie_window", zombie->RedSkulls()));
}

void UIZombieWorkerWindow::RedrawPerksTabLabel() {
    const Ref<ZombieWgoData> zombie = data ? data->zombieWgoData : nullptr;
    if (!zombie || !perksTabButton) return;
    // Shows perks used over red skulls, followed by the skull icon: 2 perks with 5 red skulls
    // reads 2/5. The style is applied to this part alone, before it is joined to the tab's name.
    std::string used =
        Format("{0}/{1}{2}", zombie->GetUsedPerksCount(), zombie->RedSkulls(), UIExtensions::FontIcon("rskull"));
    if (perksSkullsStyle) used = perksSkullsStyle->ApplyStyleToString(used);
    perksTabButton->UpdateText(MireLocBase::L("ui_zombie_wndw_perks") + " " + used);
}

// The record keeps a text id or a name made up already.
void UIZombieWorkerWindow::RedrawName() {
    if (data && data->zombieWgoData) SetText(nameLabel, MireLocBase::L(data->zombieWgoData->Name()));
}

void UIZombieWorkerWindow::RedrawSpheres() {
    const Ref<ZombieWgoData> zombie = data ? data->zombieWgoData : nullptr;
    if (!zombie) return;
    SetText(redSpheresLabel, IconAndNumber("tech_red", zombie->techRed));
    SetText(greenSpheresLabel, IconAndNumber("tech_green", zombie->techGreen));
    SetText(blueSpheresLabel, IconAndNumber("tech_blue", zombie->techBlue));
}

void UIZombieWorkerWindow::RedrawCharacterTab() {
    if (!data) return;
    if (mainTabWidget) mainTabWidget->SetActive(true);
    if (zombieProgressionWidget) zombieProgressionWidget->Hide();
    if (bodyOrgansInventoryWidget) bodyOrgansInventoryWidget->Draw(data->BodyOrgansInventoryWidgetData);
    if (bodyPocketInventoryWidget) bodyPocketInventoryWidget->Draw(data->BodyPocketInventoryWidgetData);
    if (zombieEquipmentInventoryWidget) zombieEquipmentInventoryWidget->Draw(data->ZombieEquipmentInventoryWidgetData);
    // Each page sets the state of both tab buttons, since it may be called from Redraw or from a
    // press and does not know which one was lit before.
    if (characterTabButton) characterTabButton->UpdateState(true, canvas.Get());
    if (perksTabButton) perksTabButton->UpdateState(false, canvas.Get());
    lastOpenedPerksTab = false;
    RedrawWorkNeed();
    // Comes after RedrawWorkNeed, which may have switched its label on or off and so changed the
    // layout.
    RefreshContentFitters();
}

void UIZombieWorkerWindow::RedrawWorkNeed() {
    if (!workNeedLabel || !data) return;
    const std::string need = ZombieWorkNeedText::Describe(ZombieWorkNeed::ForPost(data->zombieWgoData),
                                                          ZombieWorkNeedText::Where::InItsWindow);
    workNeedLabel->SetText(need);
    workNeedLabel->GetSceneObject()->SetActive(!need.empty());
}

void UIZombieWorkerWindow::RedrawPerksTab() {
    if (!data) return;
    // The body page is put away through this one object. The inventory widgets are not hidden one
    // by one here, and RedrawCharacterTab draws them again on the way back.
    if (mainTabWidget) mainTabWidget->SetActive(false);
    if (characterTabButton) characterTabButton->UpdateState(false, canvas.Get());
    if (perksTabButton) perksTabButton->UpdateState(true, canvas.Get());
    if (zombieProgressionWidget) zombieProgressionWidget->Draw(data->ZombieProgressionWidgetData);
    lastOpenedPerksTab = true;
    RefreshContentFitters();
}

// Asks the widget's own object and not lastOpenedPerksTab, because the flag keeps its value after
// Hide has put the widget away.
bool UIZombieWorkerWindow::IsPerksTabShown() const {
    return zombieProgressionWidget && zombieProgressionWidget->GetSceneObject()->IsActiveSelf();
}

void UIZombieWorkerWindow::RefreshContentFitters() { UIExtensions::RefreshContentFitter(GetTransform()); }

// Goes from the save to the barracks zone and raises that zone's change notice. It paints nothing
// here, so it has no IsShown test. Any missing link, be it the zombie, the save, the base, the
// world or the zone, ends it quietly, as does a zombie that is not among the fighters.
void UIZombieWorkerWindow::RedrawMilitaryBaseWorldZoneWidget() {
    const Ref<ZombieWgoData> zombie = data ? data->zombieWgoData : nullptr;
    const Ref<GameSave> save = MainGame::Instance() ? MainGame::Instance()->GetGameSave() : nullptr;
    if (!zombie || !save || !save->militaryBaseData) return;
    if (!save->militaryBaseData->ContainsFighter(zombie, false)) return;
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (const Ref<WorldZoneData> barracks = world ? world->GetWorldZoneDataById(BARRACKS_ZONE_ID) : nullptr)
        barracks->NotifyWgoDataChanged();
}

// The event names no zombie, so any purchase while the window is shown redraws these parts from
// the window's own record. RedrawTalentIcons brings the work need up to date as well.
void UIZombieWorkerWindow::OnTalentLevelUpPurchased() {
    if (!IsShown()) return;
    RedrawPerksTabLabel();
    RedrawSpheres();
    RedrawTalentIcons();
}

void UIZombieWorkerWindow::OnTechPointsChanged(Ref<WgoData>, Ref<ZombieWgoData> zombie, std::string, int) {
    // The event covers every zombie that gains points, so one other than the zombie on show is
    // ignored.
    if (!IsShown() || !data || zombie != data->zombieWgoData) return;
    RedrawSpheres();
    // Drawing the progression widget also brings it up, as RedrawPerksTab relies on, so it is
    // redrawn only while its page is showing; otherwise it would appear over the body page.
    if (IsPerksTabShown() && data->ZombieProgressionWidgetData)
        zombieProgressionWidget->Draw(data->ZombieProgressionWidgetData);
}

// The widgets of both pages are hidden whichever page is up, since switching to the perks page
// does not hide the inventory widgets themselves.
void UIZombieWorkerWindow::Hide() {
    if (zombieProgressionWidget) zombieProgressionWidget->Hide();
    if (bodyOrgansInventoryWidget) bodyOrgansInventoryWidget->Hide();
    if (bodyPocketInventoryWidget) bodyPocketInventoryWidget->Hide();
    if (zombieEquipmentInventoryWidget) zombieEquipmentInventoryWidget->Hide();
    MireWindow::Hide();
}

}  // namespace hollowmere
