#pragma once

#include "game/Prelude.h"
#include "game/ui/windows/character/CharPage.h"

namespace hollowmere {

class IWGOInteractionHandler;
class PlayerController;
class PlayerData;
class PlayerInteractionComponent;
class PlayerMouseCombatHandler;
class Wgo;

// Turns one frame's game keys into the player's actions: interactions, windows, attacks and the hot bar. The states
// call it; it never runs by itself.
class PlayerInputHandler : public Object {
public:
    enum class MeleeMode { WithStop, WithMove, WithFocus, Continuous };
    enum class RangedMode { Default, WithFocus, WithAim };
    // The interaction key and the action key.
    enum class InteractionType { Interaction1, Interaction2 };

    void Construct(const Ref<PlayerController>& controller);

    Ref<PlayerData> GetPlayerData() const;

    void UpdateInput();
    void UpdateInputInteractionOnly();
    // Whether a slot was used.
    bool UpdateHotBarInteraction();
    bool TryCallFireEvent(InteractionType type);
    void OpenCharacterWindow(CharPage page);
    bool HasPendingInspirationTutorial() const;
    // Whether the interaction key, pressed now, would put down what the keeper carries: he carries something and
    // nothing in reach answers the key, so that the screen can offer it before he presses.
    bool PutsDownCarriedAtTheKey() const;

    static bool IsAttackDown();
    static bool IsAttackFocusHeld();
    MeleeMode GetMeleeMode() const { return meleeMode; }
    RangedMode GetRangedMode() const { return rangedMode; }

private:
    // Each answers whether it handled the frame.
    bool HandleInteractionKey();
    static bool IsInTheMiddleOfATalk(const Ref<Wgo>& wgo);
    bool HandleActionKey();
    bool HandleMenuKey();
    static void OpenPauseWindow();
    bool HandleCharacterWindowKeys();
    bool HandleMeleeAttack();
    void HandleRangedAttack();
    bool CanStartWeaponAttack(bool ranged) const;
    bool IsTabOpen(CharPage page) const;
    static void TellWhatOpensTheTab(CharPage page);
    // Puts down what the keeper carries, except a zombie at a post that has no room for him: that he keeps, and
    // thinks why.
    void DropCarriedItem() const;
    bool KeepsZombieForAFullPost() const;
    std::string CarriedZombieRefusal() const;
    // The object takes the interaction key itself: a talk goes on, one of its events fires, or its handler acts.
    bool TakesTheInteractionKey(const Ref<Wgo>& wgo) const;
    bool RefusesToGuest(const Ref<Wgo>& wgo, InteractionType type) const;
    bool WouldAnswer(const Ref<Wgo>& wgo, InteractionType type) const;

    Weak<PlayerController> playerController;
    Weak<PlayerInteractionComponent> interactionComponent;
    Ref<IWGOInteractionHandler> curInteractionHandler;  // of the object last acted on
    Ref<PlayerMouseCombatHandler> mouseCombatHandler;
    MeleeMode meleeMode = MeleeMode::WithFocus;
    RangedMode rangedMode = RangedMode::WithFocus;
};

}  // namespace hollowmere
