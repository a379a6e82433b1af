#pragma once

#include "game/foundation/SGuid.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/world/interactions/IInteractionHandler.h"
#include "game/world/interactions/IWGOInteractionHandler.h"
#include "game/world/interactions/InteractionInfo.h"

namespace hollowmere {

class CraftDefBase;
class InteractionEvent;
class Item;
class WGODef;
class WgoData;

// What every world object handler shares: the hints for queued events, quests and tools, and the global
// `Interaction` event that each press fires before the handler's own effect. By itself it handles no press.
//
// A subclass that overrides `Interact` calls the base first and returns at once when it answered true:
//
//     bool Interact(const Ref<PlayerController>& interactor) override {
//         if (WGOInteractionHandlerBase::Interact(interactor)) return true;
//         OpenWindow();
//         return true;
//     }
class WGOInteractionHandlerBase : public Object, public IInteractionHandler, public IWGOInteractionHandler {
public:
    Ref<IWGOInteractionHandler> Init(const Ref<Wgo>& wgo) override;
    void OnInteractionTargetEnter(const Ref<PlayerController>& interactor) override;
    void OnInteractionTargetExit() override;
    bool Interact(const Ref<PlayerController>& interactor) override;
    bool Interact2(const Ref<PlayerController>& interactor) override;
    ItemType GetRequiredInteractionToolType() override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    bool HasInteraction2(const Ref<PlayerController>& interactor) override;
    virtual InteractionInfos FormInteractionInfo();
    // Whether the player carries a zombie that may be put onto this object.
    virtual bool TryGetInsertableZombieOverhead(Ref<Item>& zombieItem);
    // Where the object puts zombies to work but has no room for the one the keeper carries, the text id of his
    // thought that says why; empty where it takes him, or carries nothing of the kind.
    virtual std::string CarriedZombieRefusal();
    bool CarriesAZombie() const;

    // The forms without a player, for callers that hold the handler as a plain `IInteractionHandler`. Only the
    // `HasInteraction` pair passes on the player that targets the object now.
    void OnInteractionTargetEnter() final;
    bool Interact() final;
    bool HasInteraction() final;
    bool Interact2() final;
    bool HasInteraction2() final;

    // The rows of `FormInteractionInfo` with their blanks fitted to the language.
    InteractionInfos GetInteractionInfos() final;
    bool HasInsertableZombieOverhead();

    Ref<Wgo> AssignedWgo() const { return assignedWgo; }
    // None while the player does not target the object.
    Ref<PlayerController> Interactor() const { return interactor; }

    // Each blank becomes the language's space, except the one inside a sprite tag.
    static std::string FixSpace(std::string text);

protected:
    Ref<WgoData> Data() const;
    Ref<WGODef> Definition() const;

    std::string WorkHint() const;
    // The icon of the key, a blank, then the localized text.
    static std::string LocalizeHintWithActionIcon(std::string_view hintId, GameKey gameKey);
    // What an empty post says to a keeper with empty hands. Several posts stand close in the yard, so it names the
    // post it is said over.
    InteractionInfo AskForAZombie() const;
    // The row for working the object with a tool; with the current craft's mastery lock when asked.
    InteractionInfo GetInteractionInfoByUsingTool(bool isForCurrentCraft);
    // The hint of the custom interaction that the definition offers now, always on the `Interaction` key.
    bool TryGetCustomInteractionStr(std::string& hint) const;
    InteractionInfo GetInteractionInfoByEvent(const Ref<InteractionEvent>& interactionEvent);
    InteractionInfo GetInteractionInfoByQuestStatus() const;

private:
    InteractionInfo ToolRow(std::string text, std::string customIconId, ItemType toolType, const Ref<TalentDef>& talent,
                            int masteryLock, const Ref<CraftDefBase>& craftDef);
    bool HintsAreShown() const;

    Weak<Wgo> assignedWgo;  // set by Init, never cleared; weak, since the object holds its handler
    Weak<PlayerController> interactor;
    SGuid hintOnTopId;  // the object whose hint was put over the others' when the keeper turned to it
};

}  // namespace hollowmere
