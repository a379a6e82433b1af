/*
 * Fills the popup about one tech from a record, and supplies static helpers that build the buttons
 * and texts for such a record. Constructing the record turns text ids into localized text. Open
 * hands it to the base window and then draws price, texts, chips and buttons, asking the tech for
 * its state at that moment. The buttons are borrowed from the pool that UIDialogWindow gives out
 * and are tracked in activeButtons, which also settles the focused item and whether Back closes
 * the popup. A hidden tech takes the same path, but with substitute texts and with price and chips
 * switched off.
 */
#include "game/ui/windows/character/UITechTreeElementWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/TechDef.h"
#include "game/foundation/Pool.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/LinkedEntityWidget.h"
#include "game/ui/tooltips/Param.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"

namespace hollowmere {

REFLECT(UITechTreeElementWindowData, MireWidgetDataBase) {}

// activeButtons is not listed: it is run-time state that DrawButtons fills and ReleaseButtons
// empties.
REFLECT(UITechTreeElementWindow, MireWindowBase) {
    FIELD(header);
    FIELD(topLabel);
    FIELD(botLabel);
    FIELD(resourcesLabel);
    FIELD(enoughStyle);
    FIELD(notEnoughStyle);
    FIELD(linkedEntityWidgets);
    FIELD(buttonTemplate);
    FIELD(buttonsContent);
}

namespace {

constexpr std::string_view TEST_TECH = "wood_basic";

// An empty id stays an empty string without a lookup, because ShowText hides a label on empty
// text.
std::string LocalisedOrNone(const std::string& textId) {
    return textId.empty() ? std::string() : MireLocBase::L(textId);
}

}  // namespace

void UITechTreeElementWindowData::Construct(Ref<TechDef> tech, UIDialogWindowData::Buttons buttons,
                                            const std::string& botLabelLocale, const std::string& topLabelLocale) {
    techDef = std::move(tech);
    buttonsData = std::move(buttons);
    // The tech's own id serves as the text id of its name, so the tech must not be null. It is
    // read from the member because the parameter has just been moved from.
    headerText = MireLocBase::L(techDef->id);
    topText = LocalisedOrNone(topLabelLocale);
    botText = LocalisedOrNone(botLabelLocale);
}

void UITechTreeElementWindow::Init() {
    MireWindow::Init();
    if (buttonTemplate) buttonTemplate->GetSceneObject()->SetActive(false);
    GetGamepadNavigationController()->loopVerticalNavigation = true;
}

void UITechTreeElementWindow::Open(Ref<UITechTreeElementWindowData> record) {
    // The base Open comes first: the draw steps below read data, not the parameter.
    MireWindow::Open(record);
    if (header) header->SetText(record->headerText);
    DrawPrice();
    DrawTexts();
    DrawChips();
    // Buttons of the previous showing go back before new ones are drawn. Otherwise a second Open
    // would add to them, and the numbering taken from activeButtons.Count() would not start at 0.
    ReleaseButtons();
    DrawButtons();
    LightPreferredItem();
    // Comes after the drawing, when the texts, chips and buttons that decide the content's size
    // are settled.
    UIExtensions::RefreshContentFitter(GetTransform());
}

Ref<GamepadNavigationItem> UITechTreeElementWindow::GetFocusedNavigationItem() {
    return UIDialogWindowButton::SafeChoiceOf(activeButtons);
}

bool UITechTreeElementWindow::IsTechHidden() const { return data->techDef->GetTechState() == TechState::Hidden; }

void UITechTreeElementWindow::DrawPrice() {
    if (!resourcesLabel) return;
    // An unlocked or hidden tech leaves the label's old text in place but switches its object off,
    // so the price of the tech shown before cannot be seen.
    const bool priced = data->techDef->GetTechState() != TechState::Unlocked && !IsTechHidden();
    if (priced) {
        resourcesLabel->SetText(data->techDef->GetPriceLabel(enoughStyle, notEnoughStyle, GameResIconType::Common));
    }
    resourcesLabel->GetSceneObject()->SetActive(priced);
}

void UITechTreeElementWindow::DrawTexts() {
    ShowText(botLabel, data->botText);
    ShowText(topLabel, data->topText);
}

// Empty text switches the whole object off instead of writing a blank; the next text that is not
// empty switches it on again.
void UITechTreeElementWindow::ShowText(const Weak<TextLabel>& label, const std::string& text) {
    if (!label) return;
    label->GetSceneObject()->SetActive(!text.empty());
    if (!text.empty()) label->SetText(text);
}

// The popup has a fixed row of chips; a tech that unlocks more shows as many as fit.
void UITechTreeElementWindow::DrawChips() {
    // Every chip goes off first, so that none lingers from the tech shown before when this one
    // unlocks fewer things or is hidden.
    for (const Weak<LinkedEntityWidgetWithText>& chip : linkedEntityWidgets) {
        if (chip) chip->GetSceneObject()->SetActive(false);
    }
    if (IsTechHidden()) return;
    const List<Ref<LinkedEntityWidgetData>>& rewards = data->techDef->linkedEntityWidgetDatas;
    if (rewards.Count() > linkedEntityWidgets.Count()) {
        Log::Warning("Tech [{0}] unlocks {1} things, but its window shows only {2}", data->techDef->id, rewards.Count(),
                     linkedEntityWidgets.Count());
    }
    // The smaller count bounds the loop. With 6 rewards and 4 chips, rewards 0 to 3 are drawn and
    // the warning reports the mismatch; with 2 rewards, chips 2 and 3 stay off.
    const int shown = std::min(rewards.Count(), linkedEntityWidgets.Count());
    for (int index = 0; index < shown; ++index) {
        const Ref<LinkedEntityWidgetWithText> chip = linkedEntityWidgets[index];
        if (!chip) continue;
        chip->Draw(rewards[index]);
        chip->GetSceneObject()->SetActive(true);
        const Ref<MireButton> button = chip->Button();
        const Ref<GamepadNavigationItem> item = button ? button->GetComponent<GamepadNavigationItem>() : nullptr;
        // Cleared after Draw, so that select listeners added while drawing go as well.
        if (item) item->OnSelect().Clear();
    }
}

void UITechTreeElementWindow::ReleaseButtons() {
    const Ref<Pool> pool = UIDialogWindow::ButtonPool();
    for (const Ref<UIDialogWindowButton>& button : activeButtons) pool->ReleaseObject(button);
    activeButtons.Clear();
}

void UITechTreeElementWindow::DrawButtons() {
    const Ref<Pool> pool = UIDialogWindow::ButtonPool();
    for (const UIDialogWindowData::ButtonData& buttonData : data->buttonsData) {
        const Ref<UIDialogWindowButton> button = pool->GetOrCreateObject<UIDialogWindowButton>();
        // A pooled button can arrive with the parent, scale, name and order of an earlier use, so
        // all four are set afresh here.
        button->GetTransform()->SetParent(buttonsContent, Keep::Local);
        button->GetTransform()->SetLocalScale(Vector3::ONE);
        button->Draw(buttonData);
        // The button is not in activeButtons yet, so the count is its own index: the first becomes
        // Button0 at sibling 0, the second Button1 at sibling 1. Adding it to the list any earlier
        // would shift both by one.
        button->SetName(Format("Button{0}", activeButtons.Count()));
        button->GetTransform()->SetSiblingIndex(activeButtons.Count());
        activeButtons.Add(button);
    }
}

bool UITechTreeElementWindow::OnPressedBack() {
    // A button that stands for the Back key answers the press itself, so returning false leaves
    // the press to it. The cancel button from UnlockButtons carries that key; OkButton carries
    // Select, so a popup with OK alone goes on to Close.
    const bool backHasItsButton = activeButtons.Any([](const Ref<UIDialogWindowButton>& button) {
        return button->ReplaceForGamepad() && button->KeyToReplace() == GameKey::Back;
    });
    if (backHasItsButton) return false;
    // The popup has no close mark: with only its OK, as a learnt tech's has, Back leaves it as OK does.
    Close();
    return true;
}

GameKeyDelegates UITechTreeElementWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    // Return is the lit button's and the pad's A the button's that stands for it; the first Return lights a button.
    keys.Add(GameKey::Select, {this, [this] { return LightFirstItemWithKeyboard(); }});
    return keys;
}

// Return answers the lit button and Escape cancels, as in other windows that ask.
void UITechTreeElementWindow::PrintTips() { PrintSelectAndBackForTheKeyboard(); }

// Needs no window instance, so button callbacks can hold it freely: the window is looked up at the
// press, and nothing happens if there is none or it is not shown.
void UITechTreeElementWindow::CloseWindow() {
    const Ref<UITechTreeElementWindow> window = MireUI::GetWindow<UITechTreeElementWindow>();
    if (window && window->IsShown()) window->Close();
}

UIDialogWindowData::ButtonData UITechTreeElementWindow::OkButton() {
    return {{Unowned, &UITechTreeElementWindow::CloseWindow}, MireLocBase::L("btn_ok"), {}, true, GameKey::Select};
}

UIDialogWindowData::Buttons UITechTreeElementWindow::UnlockButtons(const Ref<TechDef>& tech, Callback<> unlock) {
    // A predicate and not a value worked out now, so each call sees the tech's current state and
    // the current resources. The tech is captured by copy because the parameter's reference may
    // not outlive this call.
    const Callback<bool()> canUnlock{
        Unowned, [tech] { return tech->GetTechState() == TechState::Available && tech->EnoughResources(); }};
    const UIDialogWindowData::ButtonData unlockButton{std::move(unlock), MireLocBase::L("btn_unlock"), canUnlock, true,
                                                      GameKey::Select};
    const UIDialogWindowData::ButtonData cancelButton{
        {Unowned, &UITechTreeElementWindow::CloseWindow}, MireLocBase::L("btn_cancel"), {}, true, GameKey::Back};
    // The order here is the order of the buttons in the popup, since DrawButtons gives the first
    // entry sibling index 0.
    return {unlockButton, cancelButton};
}

// A tech that waits for the techs before it says so; one that wants more of a colour says where that colour is got.
std::string UITechTreeElementWindow::BottomTextIdFor(const Ref<TechDef>& tech) {
    // Parents are checked before resources: while one is locked the popup speaks of that alone,
    // even if spheres are short too.
    if (!tech->ParentsUnlocked()) return "tech_not_all_techs_unlocked";
    return ShortfallTextIdFor(*tech);
}

std::string UITechTreeElementWindow::ShortfallTextIdFor(const TechDef& tech) {
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    // Without player data there is nothing to compare, and the answer is the same empty id as when
    // nothing is lacking.
    if (!keeper) return {};
    const GameRes price = tech.PriceRes();
    for (const char* colour :
         {MireConsts::TECH_RED_SPHERE, MireConsts::TECH_GREEN_SPHERE, MireConsts::TECH_BLUE_SPHERE}) {
        // The first short colour wins, in the order red, green, blue. With 5 red and no blue
        // against a price of 3 red, 0 green and 2 blue, red and green pass and the blue id with
        // its suffix is returned. Holding exactly the price is enough.
        if (keeper->GetRes(colour) < price.Get(colour)) return std::string(colour) + "_source";
    }
    return {};
}

std::string UITechTreeElementWindow::HowItComesToLight(const Ref<TechDef>& tech) {
    // An empty id means no quest is known to reveal the tech, and the general text is used.
    // Otherwise the quest's own id is localized and put into the sentence.
    const std::string quest = KnowledgeSystem::QuestThatRevealsTech(tech->id);
    return quest.empty() ? MireLocBase::L("tech_revealed_later")
                         : MireLocBase::L("tech_revealed_by_quest", MireLocBase::L(quest));
}

Ref<UITechTreeElementWindowData> UITechTreeElementWindow::HiddenTechRecord(const Ref<TechDef>& tech) {
    const Ref<UITechTreeElementWindowData> record =
        New<UITechTreeElementWindowData>(tech, UIDialogWindowData::Buttons{OkButton()}, std::string(), std::string());
    // Construct has just set the header to the tech's real name, so it must be overwritten here or
    // the popup would give the name away. The top text is assigned directly because it is already
    // localized, while the constructor's label arguments take ids.
    record->headerText = MireLocBase::L("tech_hidden_header");
    record->topText = HowItComesToLight(tech);
    return record;
}

// The preview's tech, or the first common one of a balance without it.
Ref<TechDef> UITechTreeElementWindow::TestTech() {
    const Ref<GameBalance> balance = GameBalance::Me();
    if (const Ref<TechDef> tech = balance->GetDataOrNull<TechDef>(TEST_TECH)) return tech;
    return balance->techDefs.Find([](const Ref<TechDef>& tech) { return tech->techDefType == TechDefType::Common; });
}

void UITechTreeElementWindow::TestDraw() {
    const Ref<TechDef> tech = TestTech();
    if (!tech) return;
    // The lambda keeps its own copy of the tech, since it runs on a press, after TestDraw has
    // returned.
    const Callback<> unlock{Unowned, [tech] {
                                tech->Unlock(false);
                                MireAudio::PlayAndForget("unlock");
                                CloseWindow();
                            }};
    Open(New<UITechTreeElementWindowData>(tech, UnlockButtons(tech, unlock), BottomTextIdFor(tech), std::string()));
}

}  // namespace hollowmere
