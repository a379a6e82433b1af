/*
 * Gives the world object handlers their common ground: it binds to one view, remembers the player
 * who targets it, fires the interaction trigger and builds hint rows. Init has to come first;
 * OnInteractionTargetEnter then stores the interactor and the bubble id that
 * OnInteractionTargetExit clears. GetInteractionInfos drives the hint. It calls the virtual
 * FormInteractionInfo, whose base part puts destroy crafts, events and quests ahead of a
 * subclass's own rows, then replaces or adds notes and adjusts the spaces.
 */
#include "game/world/interactions/WGOInteractionHandlerBase.h"

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/TalentDef.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLoc.h"
#include "game/player/GuestUse.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/hud/UINpcWidget.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/world/data/InteractionEvent.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataEvents.h"
#include "game/world/interactions/CustomInteraction.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoBubbleDisplayHandler.h"

namespace hollowmere {

namespace {

constexpr const char* ZOMBIE_ITEM_GROUP = "zombie";
constexpr const char* ZOMBIE_STATION_TAKEN = "zombie_station_taken";
constexpr const char* SEED_MASTERY_LOCK = "seed_mastery_lock";

bool IsHandOrNone(ItemType toolType) { return toolType == ItemType::Hand || toolType == ItemType::None; }

// The definition of the craft that the object is on, or none when that is no plain craft.
Ref<CraftDef> CurrentCraftDef(const Ref<CraftComponent>& craft) {
    if (!craft) return {};
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    return current ? As<CraftDef>(current->Def()) : nullptr;
}

// In the hold before finishing, the tool is that of the first queued craft that could start now.
Ref<CraftDef> CraftDefForTool(const Ref<CraftComponent>& craft, const Ref<CraftDef>& currentDef) {
    // The craft is not tested for null, because the caller comes here only with a current
    // definition, which it can't have without a craft.
    if (!craft->HasPreFinishUpdate()) return currentDef;
    for (const Ref<CraftElementBase>& element : craft->CraftElementsQueue()) {
        if (craft->GetStartCraftStatus(element, {}) != CraftStatus::OK) continue;
        if (const Ref<CraftDef> def = As<CraftDef>(element->Def())) return def;
    }
    // With no plain craft in the queue ready to start, the current one still decides the tool.
    return currentDef;
}

void PutBubbleOnTop(SGuid target) {
    if (const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance())
        bubbles->SetPutOnTopTargetId(target);
}

Ref<QuestSystemData> Quests() {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game ? game->GetGameSave() : nullptr;
    return save ? save->questSystemData : nullptr;
}

}  // namespace

Ref<IWGOInteractionHandler> WGOInteractionHandlerBase::Init(const Ref<Wgo>& wgo) {
    assignedWgo = wgo;
    return this;
}

void WGOInteractionHandlerBase::OnInteractionTargetEnter(const Ref<PlayerController>& player) {
    // Set before the drawing, because the hint methods give fuller rows with an interactor than
    // without.
    interactor = player;
    assignedWgo->DrawWidgets();
    assignedWgo->TryDrawNpcWidget();
    if (const Ref<WgoData> data = Data()) {
        // The id is kept so that the exit releases this same one, even if the view's record has
        // changed by then.
        hintOnTopId = data->UniqueId();
        PutBubbleOnTop(hintOnTopId);
    }
}

void WGOInteractionHandlerBase::OnInteractionTargetExit() {
    // Cleared before the redraw below, so that hints formed from here on fall back to their forms
    // without a player.
    interactor = nullptr;
    WgoBubbleDisplayHandler::Hide(assignedWgo);
    if (const Ref<GUIElements> gui = GUIElements::Instance()) {
        if (const Ref<UINpcWidget> npcWidget = gui->NpcWidget()) npcWidget->Hide();
    }
    assignedWgo->DrawWidgets();
    if (const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance())
        bubbles->ReleasePutOnTopTargetId(hintOnTopId);
    hintOnTopId = SGuid::Empty();
}

// Returning false tells an override that the key is still unanswered, so it goes on with its own
// action. Without a definition the trigger is fired with an empty id.
bool WGOInteractionHandlerBase::Interact(const Ref<PlayerController>&) {
    const Ref<WGODef> definition = Definition();
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::Interaction,
                                    definition ? std::string_view(definition->id) : std::string_view());
    return false;
}

bool WGOInteractionHandlerBase::Interact2(const Ref<PlayerController>& player) {
    // The qualified call goes past any override: the second key fires the same trigger but must
    // not run a subclass's first-key action, such as opening the grave window.
    return WGOInteractionHandlerBase::Interact(player);
}

ItemType WGOInteractionHandlerBase::GetRequiredInteractionToolType() {
    const Ref<WgoData> data = Data();
    const Ref<CraftComponent> craft = data ? data->CraftComponentIfMade() : nullptr;
    if (const Ref<CraftDef> currentDef = CurrentCraftDef(craft)) {
        const Ref<CraftDef> def = CraftDefForTool(craft, currentDef);
        // The craft's own tool goes before the object's, unless it names none or the craft is
        // marked isAuto.
        if (def->customItemTypeAction != ItemType::None && !def->isAuto) return def->customItemTypeAction;
    }
    // The object must have a definition by this point.
    return Definition()->toolAction.actionableTool;
}

bool WGOInteractionHandlerBase::HasInteraction(const Ref<PlayerController>&) { return false; }

bool WGOInteractionHandlerBase::HasInteraction2(const Ref<PlayerController>&) { return false; }

InteractionInfos WGOInteractionHandlerBase::FormInteractionInfo() {
    const Ref<WgoData> data = Data();
    const Ref<CraftComponent> craft = data ? data->CraftComponentIfMade() : nullptr;
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
    // This comes before the HintsAreShown test, so the work row of a destroy craft is given even
    // while hints are switched off.
    if (const Ref<CraftElement> element = As<CraftElement>(current)) {
        const Ref<CraftDef> def = element->Definition();
        if (def && def->isObjDestroyCraft) return InteractionInfos(GetInteractionInfoByUsingTool(false));
    }
    if (!HintsAreShown() || !data) return {};
    // A pending event outranks a quest that is ready to finish, so the two never share the hint.
    if (!data->EventsIfMade().IsEmpty())
        return InteractionInfos(GetInteractionInfoByEvent(WgoEvents::PeekFirstAddedEvent(*data)));
    const Ref<QuestSystemData> quests = Quests();
    if (quests && quests->WgoHasReadyToFinishQuest(data->id))
        return InteractionInfos(GetInteractionInfoByQuestStatus());
    // An empty list leaves the hint to the subclass, which then adds its own rows.
    return {};
}

bool WGOInteractionHandlerBase::TryGetInsertableZombieOverhead(Ref<Item>& zombieItem) {
    // Cleared first, so each early return below leaves the caller with null.
    zombieItem = nullptr;
    const Ref<WgoData> data = Data();
    const Ref<WGODef> definition = Definition();
    // Asked while the keeper's reach weighs the station against its neighbours too, before it is his target.
    if (!assignedWgo || !data || !definition) return false;
    // A station with a worker or without dock points takes no zombie, whatever the player carries.
    if (!definition->canInsertZombie || data->Worker()) return false;
    const List<Weak<DockPoint>>* dockPoints = assignedWgo->DockPoints();
    if (!dockPoints || dockPoints->IsEmpty()) return false;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player) return false;
    return player->TryGetOverheadItem(
        [](const Ref<Item>& item) {
            const Ref<ItemDef> itemDefinition = item->Definition();
            return itemDefinition && itemDefinition->IsInGroup(ZOMBIE_ITEM_GROUP);
        },
        zombieItem);
}

// Passing null leaves the interactor unset, so the hints take their forms without a player.
void WGOInteractionHandlerBase::OnInteractionTargetEnter() { OnInteractionTargetEnter(nullptr); }

// Interact and Interact2 are passed null here, while the two HasInteraction questions get
// Interactor(). An override that needs the player must not count on the parameter of the first
// two.
bool WGOInteractionHandlerBase::Interact() { return Interact(nullptr); }

bool WGOInteractionHandlerBase::HasInteraction() { return HasInteraction(Interactor()); }

bool WGOInteractionHandlerBase::Interact2() { return Interact2(nullptr); }

bool WGOInteractionHandlerBase::HasInteraction2() { return HasInteraction2(Interactor()); }

// A guest is not offered what only the host may do: the hint says whose it is.
InteractionInfos WGOInteractionHandlerBase::GetInteractionInfos() {
    InteractionInfos infos = FormInteractionInfo();
    // A row with an empty text counts too, so a guest also gets the note where the handler had
    // only a blank row to give.
    if (!infos.list.IsEmpty() && GuestUse::IsHostsOnly(Data()))
        infos = InteractionInfos(InteractionInfo::Note(MireLoc::L(GuestUse::HOSTS_ONLY_HINT)));
    // Added after the guest test, so the refusal is not replaced with the other rows and comes
    // last.
    if (const std::string refusal = CarriedZombieRefusal(); !refusal.empty())
        infos.Add(InteractionInfo::Note(MireLoc::L(refusal)));
    // The spaces are adjusted at the end so that the notes added above are covered as well.
    for (int i = 0; i < infos.list.Count(); ++i) {
        InteractionInfo& info = infos.list[i];
        if (!info.text.empty()) info.text = FixSpace(info.text);
    }
    return infos;
}

// Looks at the player alone, without regard to the station. CarriedZombieRefusal needs this to
// tell a player without a zombie from one whose zombie has no place here.
bool WGOInteractionHandlerBase::CarriesAZombie() const {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    Ref<Item> carried;
    return player && player->TryGetOverheadItem(
                         [](const Ref<Item>& item) {
                             const Ref<ItemDef> itemDefinition = item->Definition();
                             return itemDefinition && itemDefinition->IsInGroup(ZOMBIE_ITEM_GROUP);
                         },
                         carried);
}

std::string WGOInteractionHandlerBase::CarriedZombieRefusal() {
    const Ref<WGODef> definition = Definition();
    if (!definition || !definition->canInsertZombie || !CarriesAZombie()) return {};
    Ref<Item> zombieItem;
    // The station accepts zombies and the player has one, so a failure here comes from the
    // station: it has a worker already, or no dock points.
    return TryGetInsertableZombieOverhead(zombieItem) ? std::string() : std::string(ZOMBIE_STATION_TAKEN);
}

bool WGOInteractionHandlerBase::HasInsertableZombieOverhead() {
    Ref<Item> zombieItem;
    return TryGetInsertableZombieOverhead(zombieItem);
}

// Replaces each plain space with the one MireLoc supplies, then puts back the one right after
// "sprite", which separates the tag from what follows it. If the supplied space were "_", "<sprite
// a> Go on" would become "<sprite_a>_Go_on" and then "<sprite a>_Go_on".
std::string WGOInteractionHandlerBase::FixSpace(std::string text) {
    const std::string space = MireLoc::GetSpace();
    std::string fixed = Strings::Replace(text, " ", space);
    return Strings::Replace(fixed, "sprite" + space, "sprite ");
}

Ref<WgoData> WGOInteractionHandlerBase::Data() const { return assignedWgo ? assignedWgo->Data() : nullptr; }

Ref<WGODef> WGOInteractionHandlerBase::Definition() const {
    const Ref<WgoData> data = Data();
    return data ? data->Definition() : nullptr;
}

std::string WGOInteractionHandlerBase::WorkHint() const {
    return LocalizeHintWithActionIcon("hint_work", GameKey::Action);
}

std::string WGOInteractionHandlerBase::LocalizeHintWithActionIcon(std::string_view hintId, GameKey gameKey) {
    return ControllerIconLibrary::GetIconId(gameKey) + MireLoc::L(hintId);
}

InteractionInfo WGOInteractionHandlerBase::AskForAZombie() const {
    std::string ask = MireLocBase::L("hint_bring_a_zombie");
    const Ref<WgoData> post = Data();
    // An object without a localized name gets the bare request.
    if (post && MireLocBase::HasL(post->id))
        ask = MireLocBase::L("hint_note_names_its_object", MireLocBase::L(post->id), ask);
    return InteractionInfo::Note(std::move(ask));
}

InteractionInfo WGOInteractionHandlerBase::GetInteractionInfoByUsingTool(bool isForCurrentCraft) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // With several items overhead the row stays blank, without text or icon, so the hint widget
    // doesn't show it.
    if (player && player->HasMultipleOverheadItems()) return {};
    // ToolRow asks the interactor for the mastery level, so without one the row ends at the plain
    // work hint.
    if (!interactor) return InteractionInfo(WorkHint());
    const Ref<WGODef> definition = Definition();
    const Ref<TalentDef> talent = GameBalance::Me()->GetDataOrNull<TalentDef>(definition->talent);
    ItemType toolType = GetRequiredInteractionToolType();
    // Hand and None both mean that no tool is needed. Without a talent there is nothing more to
    // show; with one, None becomes Hand, since None would mark the row as not being about a tool.
    if (IsHandOrNone(toolType)) {
        if (!talent) return InteractionInfo(WorkHint());
        toolType = ItemType::Hand;
    }
    int masteryLock = definition->MasteryLock();
    Ref<CraftDefBase> craftDef;
    if (isForCurrentCraft) {
        const Ref<WgoData> data = Data();
        const Ref<CraftComponent> craft = data ? data->CraftComponentIfMade() : nullptr;
        const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
        craftDef = current ? current->Def() : nullptr;
        // The craft's lock replaces the object's. A star or autopsy craft asks for level 1
        // whatever its talentLock; another craft with a talentLock of 3 asks for 3.
        if (craftDef) masteryLock = craftDef->isStarCraft || craftDef->isAutopsyCraft ? 1 : craftDef->talentLock;
    }
    return ToolRow(ControllerIconLibrary::GetIconId(GameKey::Action), {}, toolType, talent, masteryLock, craftDef);
}

InteractionInfo WGOInteractionHandlerBase::ToolRow(std::string text, std::string customIconId, ItemType toolType,
                                                   const Ref<TalentDef>& talent, int masteryLock,
                                                   const Ref<CraftDefBase>& craftDef) {
    const Ref<Inventory> toolBelt = MainGame::GetPlayerData()->toolBeltInventory;
    const Ref<Item> tool = toolBelt ? toolBelt->GetItemByType(toolType) : nullptr;
    const bool isEquipped = tool && !tool->IsEmpty();
    bool isEnoughMastery = true;
    // Mastery is measured just when there is a talent and the record's seed_mastery_lock is below
    // 1; otherwise it counts as enough. With a lock of 2, level 1 falls short and level 2 passes.
    if (talent && Data()->GetGameRes(SEED_MASTERY_LOCK) < 1) {
        isEnoughMastery = interactor->GetMasteryLevelForTalentBranch(talent->id, craftDef) >= masteryLock;
    }
    return InteractionInfo(std::move(text), std::move(customIconId), toolType, isEquipped, talent, masteryLock,
                           isEnoughMastery);
}

bool WGOInteractionHandlerBase::TryGetCustomInteractionStr(std::string& hint) const {
    hint.clear();
    const Ref<WGODef> definition = Definition();
    const Ref<CustomInteraction> first = definition->customInteraction;
    const Ref<CustomInteraction> second = definition->customInteraction2;
    const bool firstHasHint = first && !first->hint.empty();
    const bool secondHasHint = second && !second->hint.empty();
    Ref<CustomInteraction> chosen;
    // A usable first interaction with a hint wins outright. The branches below therefore deal with
    // a first one that is unusable or has no hint.
    if (firstHasHint && first->IsInteractable(Data())) {
        chosen = first;
    } else if (!secondHasHint) {
        if (!firstHasHint) return false;
        chosen = first;
    } else {
        // The second has a hint here. It is taken when it is usable or the first has none; if both
        // have hints and neither is usable, the first is shown, so the text doesn't vanish while
        // the conditions fail.
        chosen = second->IsInteractable(Data()) || !firstHasHint ? second : first;
    }
    // The icon is that of the Interaction key, whatever gameKey the chosen interaction has.
    hint = LocalizeHintWithActionIcon(chosen->hint, GameKey::Interaction);
    return true;
}

InteractionInfo WGOInteractionHandlerBase::GetInteractionInfoByEvent(const Ref<InteractionEvent>& interactionEvent) {
    const std::string icon = interactionEvent->CustomIcon();
    // Without an interactor the event shows its icon alone, with no key to press.
    if (!interactor) return InteractionInfo({}, icon);
    const Ref<WGODef> definition = Definition();
    const bool isWork = definition->interactionType == WGODef::InteractionType::Work;
    const std::string keyIcon = ControllerIconLibrary::GetIconId(isWork ? GameKey::Action : GameKey::Interaction);
    const ItemType toolType = GetRequiredInteractionToolType();
    const std::string hintId = interactionEvent->HintId();
    if (!isWork && !hintId.empty()) return InteractionInfo(keyIcon + MireLoc::L(hintId), icon);
    // An object that is worked without a tool shows the key and the icon, even if the event has a
    // hint text.
    if (!isWork || IsHandOrNone(toolType)) return InteractionInfo(keyIcon, icon);
    const Ref<TalentDef> talent = GameBalance::Me()->GetDataOrNull<TalentDef>(definition->talent);
    // No craft is passed, so the object's own lock applies and the mastery level is asked for
    // without one.
    return ToolRow(keyIcon, icon, toolType, talent, definition->MasteryLock(), {});
}

InteractionInfo WGOInteractionHandlerBase::GetInteractionInfoByQuestStatus() const {
    static constexpr const char* QUEST_ICON = "icon_speech_bubble";
    // The bubble shows from afar; the key joins it once a player targets the object.
    if (!interactor) return InteractionInfo({}, QUEST_ICON);
    return InteractionInfo(ControllerIconLibrary::GetIconId(GameKey::Interaction), QUEST_ICON);
}

bool WGOInteractionHandlerBase::HintsAreShown() const {
    // While nobody targets the object, the controller from MainGame decides. With no player at
    // all, hints are off.
    const Ref<PlayerController> player =
        interactor ? Ref<PlayerController>(interactor) : MainGame::GetPlayerController();
    return player && player->IsControlsEnabledForInteractionHints();
}

}  // namespace hollowmere
