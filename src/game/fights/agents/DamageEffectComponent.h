#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace engine {
class Tween;
}

namespace hollowmere {

class DamageEffectSettings;
class GenericSprite;
class ICombatEntity;

struct AttackContext;

// Shows the hits that a combat entity takes: a blink of its sprites, an effect at the hit point, now and then blood on
// the ground. Registered by the entity's id, so that the damage rule finds it.
class DamageEffectComponent : public Behaviour {
public:
    static constexpr const char* TINT_COLOR = "_TintColor";
    static constexpr const char* ADDITIVE_TINT_COLOR = "_AdditiveTintColor";

    List<Ref<GenericSprite>> sprites;  // those that blink

    // Registers the effects for the entity, or for the one among the parents when none is given.
    void Init(const Ref<ICombatEntity>& combatEntity);

    // The blink, effect and blood of a hit on the entity, through its registered component.
    static void TryPlayEffect(const Ref<ICombatEntity>& target, const AttackContext& context);
    // The same with the values given; none as override keeps the entity's own look.
    static void TryPlayEffect(SGuid id, Vector3 position, Vector3 attackDirection,
                              const Ref<DamageEffectSettings>& effectOverride);
    // The one registered for the entity's id, or none.
    static Ref<DamageEffectComponent> Registered(SGuid id);

    // A blink already running starts again from 40 % of its time, with the look it began with.
    void PlayColorBlink(const Ref<DamageEffectSettings>& blinkSettings);

    float EvaluationTime() const { return evaluationTime; }
    bool IsBlinking() const;
    // The entity's own look of its hits; none for no effects.
    Ref<DamageEffectSettings> Settings() const { return settings; }
    void SetSettings(const Ref<DamageEffectSettings>& value) { settings = value; }

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    REFLECTED(DamageEffectComponent);

    static OrderedMap<SGuid, Weak<DamageEffectComponent>>& Cache();
    void PlayEffect(Vector3 position, Vector3 attackDirection, const Ref<DamageEffectSettings>& effectOverride);
    static void TrySpawnBlood(Vector3 position, Vector3 attackDirection);
    void ShowBlinkAt(float time);

    Ref<DamageEffectSettings> settings;
    bool initManually = false;  // the owner registers the effects itself, as the player's body does for each game
    SGuid attachedSguid;        // the id registered
    Ref<Tween> blinkTween;
    Ref<DamageEffectSettings> blinkSettings;  // of the running blink
    float evaluationTime = 0;                 // where the blink stands, from 0 to 1
};

}  // namespace hollowmere
