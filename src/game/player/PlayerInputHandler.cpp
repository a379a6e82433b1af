/*
 * Offers the frame's key presses to a fixed line of handlers, and the first that answers true ends
 * the frame. For the interaction and action keys a big drop in reach comes before a world object,
 * and an object's events come before its handler. Those steps share curInteractionHandler, which
 * has to be set from the object in reach before the guest check and the event check read it. An
 * interaction key that nothing takes puts down what the player carries. PutsDownCarriedAtTheKey
 * walks the same path as a mere question, so a change to the order of one has to be made in the
 * other.
 */
#include "game/player/PlayerInputHandler.h"

#include "game/diagnostics/RuntimeDevApi.h"
#include "game/diagnostics/bugreport/BugReportScreenshot.h"
#include "game/diagnostics/bugreport/BugReporterPlatform.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/DropView.h"
#include "game/net/proxies/NetworkedWorld.h"
#include "game/player/AttackPlayerStates.h"
#include "game/player/GuestUse.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerMouseCombatHandler.h"
#include "game/player/SSM.h"
#include "game/player/StaminaSystem.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/PhraseData.h"
#include "game/progression/Progression.h"
#include "game/progression/TalentSystemData.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/speech/UIDialogBubble.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/menus/UIGamePauseWindow.h"
#include "game/world/data/InteractionEvent.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataEvents.h"
#include "game/world/interactions/IInteractionHandler.h"
#include "game/world/interactions/IWGOInteractionHandler.h"
#include "game/world/interactions/WGOInteractionHandlerBase.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

// The keys that open the character window, with the page each one opens.
struct PageKey {
    // A reference, so the key named here must outlive the entry.
    const GameKey& key;
    CharPage page;
    // When false, the page opens without asking IsTabOpen.
    bool mayBeLocked = true;
};

// Null when no big drop is in reach, so callers test the result before they use it.
Ref<IInteractionHandler> BigDropHandler(const Ref<PlayerInteractionComponent>& interaction) {
    const Ref<DropView> drop = interaction->BigDropUnderInteraction();
    return drop ? drop->InteractionHandler() : nullptr;
}

}  // namespace

// The controller and its interaction component are held weakly, while the mouse combat handler
// belongs to this object. Nearly every other method goes through the controller, so this must run
// before them.
void PlayerInputHandler::Construct(const Ref<PlayerController>& controller) {
    playerController = controller;
    interactionComponent = controller->GetPlayerInteractionComponent();
    mouseCombatHandler = New<PlayerMouseCombatHandler>(controller);
}

Ref<PlayerData> PlayerInputHandler::GetPlayerData() const { return playerController->GetPlayerData(); }

// Each key that acts ends the frame's handling, so that one press never does two things.
void PlayerInputHandler::UpdateInput() {
    if (MireInput::GetKeyDown(GameKey::Interaction)) {
        HandleInteractionKey();
        return;
    }
    // The order decides who wins when several keys go down in one frame, since evaluation stops at
    // the first true. A handler that finds its key pressed but nothing to do answers false and
    // leaves the frame to the next one.
    if (HandleActionKey() || HandleMenuKey() || HandleCharacterWindowKeys() || HandleMeleeAttack()) return;
    // Gives no answer, so the mouse handler and the hot bar get their turn even after a shot has
    // begun.
    HandleRangedAttack();
    mouseCombatHandler->Update();
    UpdateHotBarInteraction();
}

bool PlayerInputHandler::HandleInteractionKey() {
    if (const Ref<IInteractionHandler> drop = BigDropHandler(interactionComponent); drop && drop->HasInteraction()) {
        drop->Interact();
        return true;
    }
    if (const Ref<Wgo> wgo = interactionComponent->WgoUnderInteraction()) {
        // The key that moves a line on: while the object says a line of a talk that goes on, it would start the talk
        // over, and its question and answers would come twice.
        if (IsInTheMiddleOfATalk(wgo)) return true;
        // Set before the next two calls, which judge the object by this handler and would
        // otherwise go by the one last acted on.
        curInteractionHandler = wgo->InteractionHandler();
        if (RefusesToGuest(wgo, InteractionType::Interaction1)) return true;
        if (TryCallFireEvent(InteractionType::Interaction1)) return true;
        // A handler whose Interact answers false has not used the press, which then goes on to put
        // down the carried item.
        if (curInteractionHandler && curInteractionHandler->HasInteraction(playerController) &&
            curInteractionHandler->Interact(playerController))
            return true;
    }
    DropCarriedItem();
    return true;
}

bool PlayerInputHandler::IsInTheMiddleOfATalk(const Ref<Wgo>& wgo) {
    const Ref<WgoData> speaker = wgo->Data();
    // With the last word on the screen the talk no longer holds the key, so the same press may act
    // on the object again.
    return UIDialogBubble::IsSpeakerOnScreen(speaker) && !UIDialogBubble::IsLastWordOnScreen(speaker);
}

bool PlayerInputHandler::HandleActionKey() {
    if (!MireInput::GetKeyDown(GameKey::Action)) return false;
    if (const Ref<IInteractionHandler> drop = BigDropHandler(interactionComponent); drop && drop->HasInteraction2()) {
        drop->Interact2();
        return true;
    }
    const Ref<Wgo> wgo = interactionComponent->WgoUnderInteraction();
    // Unlike the interaction key, this one has no fallback: with nothing to act on, the frame
    // passes to the menu, window and attack keys.
    if (!wgo) return false;
    curInteractionHandler = wgo->InteractionHandler();
    if (RefusesToGuest(wgo, InteractionType::Interaction2)) return true;
    if (TryCallFireEvent(InteractionType::Interaction2)) return true;
    if (!curInteractionHandler || !curInteractionHandler->HasInteraction2(playerController)) return false;
    curInteractionHandler->Interact2(playerController);
    return true;
}

// Where reports are offered, the screen is taken first, so a report from the pause window shows the game without it.
bool PlayerInputHandler::HandleMenuKey() {
    if (!MireInput::GetKeyDown(GameKey::InGameMenu)) return false;
    // The debug overlay is asked before the talk, and the talk before the pause window, so one
    // press closes or hurries the foremost thing and does not also pause the game.
    if (RuntimeDevApi::TryHandleDebugOverlayEscape()) return true;
    // Over a talk, Escape is the talk's: it hurries the line as the skip keys do, and the question after it leaves.
    if (UIDialogBubble::HurryLinesOfATalk()) return true;
    if (BugReporterPlatform::IsSupported()) {
        // The pause window opens from the callback, not here; opened directly, it could get into
        // the picture.
        BugReportScreenshot::Capture({Unowned, &PlayerInputHandler::OpenPauseWindow});
    } else {
        OpenPauseWindow();
    }
    return true;
}

void PlayerInputHandler::OpenPauseWindow() { MireUI::GetWindow<UIGamePauseWindow>()->Open(nullptr); }

bool PlayerInputHandler::HandleCharacterWindowKeys() {
    // Built anew at each call because the first entry follows the page that was opened last. That
    // entry alone skips the lock check.
    const PageKey pageKeys[] = {
        {GameKey::CharacterWindow, GetPlayerData()->lastOpenedPage, false},
        {GameKey::Inventory, CharPage::Main},
        {GameKey::TechTree, CharPage::TechTree},
        {GameKey::QuestTree, CharPage::QuestTree},
        {GameKey::Map, CharPage::Map},
        {GameKey::Inspirations, CharPage::Inspiration},
    };
    for (const PageKey& pageKey : pageKeys) {
        if (!MireInput::GetKeyDown(pageKey.key)) continue;
        if (pageKey.mayBeLocked && !IsTabOpen(pageKey.page)) {
            TellWhatOpensTheTab(pageKey.page);
            // A locked page does not use up the frame: the remaining keys are still tried, and if
            // none opens a page, the attack handlers get their turn.
            continue;
        }
        OpenCharacterWindow(pageKey.page);
        return true;
    }
    return false;
}

// A key that seems to do nothing leaves a new keeper guessing; the map at least can say what opens it.
void PlayerInputHandler::TellWhatOpensTheTab(CharPage page) {
    // The other locked pages stay silent.
    if (page == CharPage::Map) UINotificator::Instance()->ShowSimpleTextNotification("notice_map_locked");
}

// The character window itself and its main page are always open; the other tabs may still be locked.
bool PlayerInputHandler::IsTabOpen(CharPage page) const {
    const bool lockable = page == CharPage::TechTree || page == CharPage::QuestTree || page == CharPage::Map ||
                          page == CharPage::Inspiration;
    if (!lockable) return true;
    const bool unlocked = !Progression::Knowledge()->IsCharTabLocked(page);
    // A locked inspiration page counts as open while its tutorial is pending. OpenCharacterWindow
    // then unlocks the tab before it shows the page.
    if (page == CharPage::Inspiration) return unlocked || HasPendingInspirationTutorial();
    return unlocked;
}

bool PlayerInputHandler::CanStartWeaponAttack(bool ranged) const {
    const Ref<AttackComponent> attack = playerController->GetAttackComponent();
    if (!playerController->IsControlsEnabled() || !playerController->IsWeaponAttackAllowed()) return false;
    if (!attack || !attack->HasEquippedWeapon()) return false;
    // The weapon's kind must match the question, so the melee and the ranged handler do not both
    // start an attack with the same weapon.
    return attack->IsRangedWeapon() == ranged;
}

bool PlayerInputHandler::HandleMeleeAttack() {
    if (!CanStartWeaponAttack(false)) return false;
    const Ref<SSM> ssm = playerController->Ssm();
    // Holding focus enters the focused state but does not end the method: the state check below
    // then sees the new state and keeps a press from replacing it with a plain attack.
    if (MireInput::GetKey(GameKey::AttackFocus) && meleeMode == MeleeMode::WithFocus)
        ssm->ForceEnterState<AttackSwordFocusedPlayerState>();
    if (!MireInput::GetKeyDown(GameKey::Attack) || Is<AttackSwordFocusedPlayerState>(ssm->CurState())) return false;
    // Too little stamina answers false, so the press does not end the frame.
    if (!GetPlayerData()->staminaSystem->CanPerformAttack()) return false;
    switch (meleeMode) {
        case MeleeMode::WithStop: ssm->ForceEnterState<AttackSwordPlayerState>(); break;
        // In focus mode a press without focus held gives the same attack as the moving mode.
        case MeleeMode::WithMove:
        case MeleeMode::WithFocus: ssm->ForceEnterState<AttackSwordDefaultPlayerState>(); break;
        case MeleeMode::Continuous: ssm->ForceEnterState<AttackSwordContinuousPlayerState>(); break;
    }
    return true;
}

void PlayerInputHandler::HandleRangedAttack() {
    if (!CanStartWeaponAttack(true)) return;
    const Ref<SSM> ssm = playerController->Ssm();
    if (MireInput::GetKey(GameKey::AttackFocus) && rangedMode == RangedMode::WithFocus)
        ssm->ForceEnterState<AttackBowFocusedPlayerState>();
    if (!MireInput::GetKeyDown(GameKey::Attack) || Is<AttackBowFocusedPlayerState>(ssm->CurState())) return;
    if (!GetPlayerData()->staminaSystem->CanPerformAttack()) return;
    // Only the aiming mode takes the automatic shot; Default and WithFocus share the plain one.
    if (rangedMode == RangedMode::WithAim) {
        ssm->ForceEnterState<AttackBowAutoPlayerState>();
    } else {
        ssm->ForceEnterState<AttackBowDefaultPlayerState>();
    }
}

// The narrow form of UpdateInput: it reads the interaction key and the hot bar, but no action,
// menu, window or attack keys. The hot bar is looked at only in a frame without an interaction
// press.
void PlayerInputHandler::UpdateInputInteractionOnly() {
    if (!MireInput::GetKeyDown(GameKey::Interaction)) {
        UpdateHotBarInteraction();
        return;
    }
    if (const Ref<IInteractionHandler> drop = BigDropHandler(interactionComponent); drop && drop->HasInteraction()) {
        drop->Interact();
        return;
    }
    if (const Ref<Wgo> wgo = interactionComponent->WgoUnderInteraction()) {
        curInteractionHandler = wgo->InteractionHandler();
        if (RefusesToGuest(wgo, InteractionType::Interaction1)) return;
        if (curInteractionHandler && curInteractionHandler->HasInteraction(playerController)) {
            // The answer of Interact is not looked at here: a handler that offers an interaction
            // ends the frame, and the carried item stays in hand.
            curInteractionHandler->Interact(playerController);
            return;
        }
    }
    DropCarriedItem();
}

bool PlayerInputHandler::UpdateHotBarInteraction() {
    const GameKey* slotKeys[] = {&GameKey::UseHotBarItem1, &GameKey::UseHotBarItem2, &GameKey::UseHotBarItem3,
                                 &GameKey::UseHotBarItem4};
    // HOT_BAR_SIZE must not exceed the number of keys listed above, since it bounds the index into
    // them. With two slot keys down at once, the lower slot wins.
    for (int slot = 0; slot < PlayerData::HOT_BAR_SIZE; slot++) {
        if (!MireInput::GetKeyDown(*slotKeys[slot])) continue;
        const Ref<PlayerData> data = GetPlayerData();
        data->TryUseHotBarItem(data->pinnedItems[slot]);
        // True means that a slot key was pressed, whatever came of using the item.
        return true;
    }
    return false;
}

// Relies on curInteractionHandler belonging to the object in reach, which the key handlers see to
// just before the call. True means that an event has used the press, so the handler's own
// interaction must not follow.
bool PlayerInputHandler::TryCallFireEvent(InteractionType type) {
    const Ref<Wgo> wgo = interactionComponent->WgoUnderInteraction();
    if (!wgo || !wgo->Data() || wgo->Data()->EventsIfMade().IsEmpty()) return false;
    const Ref<IWGOInteractionHandler> handler = curInteractionHandler;
    const bool offersFirst = handler && handler->HasInteraction(playerController);
    const bool offersSecond = handler && handler->HasInteraction2(playerController);
    // With a handler that offers nothing, either key fires the event. Otherwise the event goes
    // only with a key that the handler offers: if it offers just the second, the interaction key
    // fires nothing and the action key fires the event.
    if (!offersFirst && !offersSecond) return WgoEvents::FireInteractionEvent(*wgo->Data());
    const bool offersThisOne = type == InteractionType::Interaction1 ? offersFirst : offersSecond;
    return offersThisOne && WgoEvents::FireInteractionEvent(*wgo->Data());
}

// A guest's press that would be done on his machine alone is turned away before anything answers it.
bool PlayerInputHandler::RefusesToGuest(const Ref<Wgo>& wgo, InteractionType type) const {
    // WouldAnswer comes first so that a guest is not refused at an object that would do nothing;
    // his press can then still put down what he carries.
    if (!NetworkedWorld::IsGuest() || !WouldAnswer(wgo, type)) return false;
    return GuestUse::RefusesPress(wgo);
}

// Whether the object would do something at this key: fire one of its events or answer through its handler.
bool PlayerInputHandler::WouldAnswer(const Ref<Wgo>& wgo, InteractionType type) const {
    // Events count for both keys here, even where TryCallFireEvent would keep them to one.
    if (wgo->Data() && !wgo->Data()->EventsIfMade().IsEmpty()) return true;
    if (!curInteractionHandler) return false;
    return type == InteractionType::Interaction1 ? curInteractionHandler->HasInteraction(playerController)
                                                 : curInteractionHandler->HasInteraction2(playerController);
}

void PlayerInputHandler::DropCarriedItem() const {
    const Ref<PlayerData> data = GetPlayerData();
    // The order matters: the second check may show a thought bubble, which must not appear when
    // nothing is carried.
    if (!data->HasOverheadItem() || KeepsZombieForAFullPost()) return;
    data->DropOverheadItem();
}

bool PlayerInputHandler::KeepsZombieForAFullPost() const {
    const std::string refusal = CarriedZombieRefusal();
    // An empty refusal means that there is no reason to keep the load.
    if (refusal.empty()) return false;
    Bubble::Talk(PhraseData{.isPlayer = true, .text = refusal, .speechType = SpeechBubbleType::Think});
    return true;
}

std::string PlayerInputHandler::CarriedZombieRefusal() const {
    const Ref<Wgo> wgo = interactionComponent->WgoUnderInteraction();
    const Ref<WGOInteractionHandlerBase> handler =
        wgo ? As<WGOInteractionHandlerBase>(wgo->InteractionHandler()) : nullptr;
    // Only gives the text and shows nothing, so PutsDownCarriedAtTheKey can ask as well without a
    // bubble appearing. No object, or a handler of another kind, gives an empty text.
    return handler ? handler->CarriedZombieRefusal() : std::string();
}

// Follows the interaction key's own way through HandleInteractionKey without pressing it.
bool PlayerInputHandler::PutsDownCarriedAtTheKey() const {
    // Nothing on this path may call Interact, fire an event or speak, because asking must leave
    // the game as it was.
    if (!GetPlayerData()->HasOverheadItem()) return false;
    if (const Ref<IInteractionHandler> drop = BigDropHandler(interactionComponent); drop && drop->HasInteraction())
        return false;
    const Ref<Wgo> wgo = interactionComponent->WgoUnderInteraction();
    if (wgo && TakesTheInteractionKey(wgo)) return false;
    return CarriedZombieRefusal().empty();
}

bool PlayerInputHandler::TakesTheInteractionKey(const Ref<Wgo>& wgo) const {
    if (IsInTheMiddleOfATalk(wgo)) return true;
    // Kept in a local, not in curInteractionHandler, so that asking does not change which object
    // was last acted on.
    const Ref<IWGOInteractionHandler> handler = wgo->InteractionHandler();
    const bool offersFirst = handler && handler->HasInteraction(playerController);
    if (offersFirst) return true;
    // An event fires unless the handler offers only the other key; a fake one fires its trigger and lets the key
    // go on.
    const Ref<WgoData> data = wgo->Data();
    // Peeks at the event where TryCallFireEvent would fire it.
    const Ref<InteractionEvent> event = data ? WgoEvents::PeekFirstAddedEvent(*data) : nullptr;
    const bool offersSecond = handler && handler->HasInteraction2(playerController);
    return event && !event->isFake && !offersSecond;
}

void PlayerInputHandler::OpenCharacterWindow(CharPage page) {
    const Ref<GameSave> save = MainGame::Instance()->GetGameSave();
    const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>();
    std::string talentId;
    // The tutorial test comes first, so the talent is looked up only while the tutorial is unseen;
    // the lookup fills talentId for the window.
    const bool pointsAtInspirations = !GetPlayerData()->sawInspirationTutorialOnce &&
                                      Progression::Talents()->TryGetTalentIdWithTwoZeroFaithInspirationsToBuy(talentId);
    if (!pointsAtInspirations) {
        window->Open(New<CharacterWindowData>(save, page));
        return;
    }
    // This replaces the page that was asked for: until the tutorial has been seen, even the map
    // key leads to the inspirations once two free ones can be bought. The tab is unlocked before
    // the window opens on it.
    Progression::Knowledge()->TryUnlockInspirationTab();
    window->Open(New<CharacterWindowData>(save, CharPage::Inspiration, talentId));
}

bool PlayerInputHandler::HasPendingInspirationTutorial() const {
    if (GetPlayerData()->sawInspirationTutorialOnce) return false;
    return Progression::Talents()->HasTwoZeroFaithInspirationsToBuyInSameBranch();
}

bool PlayerInputHandler::IsAttackDown() {
    return MireInput::GetKeyDown(GameKey::Attack) ||
           (MireInput::GetKeyDown(GameKey::LeftClick) && !MouseAimHelper::IsPointerOverUI());
}

bool PlayerInputHandler::IsAttackFocusHeld() {
    return MireInput::GetKey(GameKey::AttackFocus) || MireInput::GetKey(GameKey::RightClick);
}

}  // namespace hollowmere
