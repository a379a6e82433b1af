/*
 * Plays the look of a hit: a named effect, a chance of blood on the ground and a colour blink of
 * the sprites. Components register under their entity's id in one shared map, so a hit is routed
 * by id alone and the caller needs no reference to the component. TryPlayEffect finds the
 * component, PlayEffect picks the look and starts the three parts, and a tween then drives
 * ShowBlinkAt until the blink ends. A hit on an id without an entry shows nothing.
 */
#include "game/fights/agents/DamageEffectComponent.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fights/FightEffectsManager.h"
#include "game/fights/FightPerfDebug.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingGlobal.h"
#include "game/fights/agents/AttackContext.h"
#include "game/fights/agents/DamageEffectSettings.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/rendering/WorldFX.h"
#include "game/rendering/decals/GroundDecalsCollection.h"
#include "game/rendering/sprites/GenericSprite.h"
#include "game/world/objects/GlobalResources.h"

namespace hollowmere {

namespace {

// A share of the blink's duration, so a blink of 0.3 s that is hit again goes on from 0.12 s.
constexpr float BLINK_RESTART_SHARE = 0.4f;
constexpr float BLOOD_MAX_TURN = 15;  // degrees either way from the blow's direction
constexpr float BLOOD_MIN_DISTANCE = 0.8f;
constexpr float BLOOD_MAX_DISTANCE = 1.2f;
constexpr float ZERO_DIRECTION = 1e-5f;

float BloodChance() {
    // Without the global resources or their fight settings the chance falls back to one half.
    const Ref<GlobalResources> resources = GlobalResources::Instance();
    const Ref<FightingGlobal> fighting = resources ? resources->fighting : nullptr;
    return fighting ? fighting->bloodDecalSpawnProbability : 0.5f;
}

Ref<GroundDecalsCollection> BloodDecals() {
    const Ref<FightingGameController> controller = FightingGameController::Registered();
    const Ref<FightEffectsManager> effects = controller ? controller->GetFightEffectsManager() : nullptr;
    return effects ? Ref<GroundDecalsCollection>(effects->bloodDecalsCollection) : nullptr;
}

}  // namespace

REFLECT(DamageEffectSettings, Asset) {
    FIELD(fxName);
    FIELD(useAdditiveTintColor);
    FIELD(colorGradient);
    FIELD(blinkDuration);
    FIELD(blinkEase);
    FIELD(spawnBloodPaddle);
    FIELD(spawnGutsDecals);
    FIELD(spawnBonesDecals);
}

REFLECT(DamageEffectComponent, Behaviour) {
    FIELD(settings);
    FIELD(sprites);
    FIELD(initManually);
}

OrderedMap<SGuid, Weak<DamageEffectComponent>>& DamageEffectComponent::Cache() {
    // Built on the first call, so registering does not depend on the order in which statics are
    // initialised.
    static OrderedMap<SGuid, Weak<DamageEffectComponent>> cache;
    return cache;
}

Ref<DamageEffectComponent> DamageEffectComponent::Registered(SGuid id) {
    return Cache().Contains(id) ? Ref<DamageEffectComponent>(Cache()[id]) : nullptr;
}

// Registration

void DamageEffectComponent::OnFirstFrame() {
    if (!initManually) Init(nullptr);
}

void DamageEffectComponent::Init(const Ref<ICombatEntity>& combatEntity) {
    const Ref<ICombatEntity> entity =
        combatEntity ? combatEntity : GetComponentInParent<ICombatEntity>(Inactive::Include);
    if (!entity) {
        Log::Error("DamageEffectComponent: combatEntity is null");
        return;
    }
    // The id is kept so that OnDestroy can find the entry without asking the entity, which may be
    // gone by then.
    attachedSguid = entity->CombatEntityUID();
    Cache().Set(attachedSguid, this);
}

void DamageEffectComponent::OnDestroy() {
    // Another component may have registered under the same id since; its entry must outlive this
    // one.
    if (Registered(attachedSguid) == Ref<DamageEffectComponent>(this)) Cache().Remove(attachedSguid);
    attachedSguid = {};
    // The local reference holds the tween while it completes, because its kill handler clears
    // blinkTween.
    if (const Ref<Tween> running = blinkTween) running->Complete();
    blinkTween = nullptr;
}

// Hits

void DamageEffectComponent::TryPlayEffect(const Ref<ICombatEntity>& target, const AttackContext& context) {
    if (!target) return;
    TryPlayEffect(target->CombatEntityUID(), context.hitPosition, context.direction, context.damageEffectOverride);
}

void DamageEffectComponent::TryPlayEffect(SGuid id, Vector3 position, Vector3 attackDirection,
                                          const Ref<DamageEffectSettings>& effectOverride) {
    if (const Ref<DamageEffectComponent> component = Registered(id))
        component->PlayEffect(position, attackDirection, effectOverride);
}

void DamageEffectComponent::PlayEffect(Vector3 position, Vector3 attackDirection,
                                       const Ref<DamageEffectSettings>& effectOverride) {
    // An override replaces the whole look, not single fields of it.
    const Ref<DamageEffectSettings> look = effectOverride ? effectOverride : settings;
    if (!look) return;
    if (!look->fxName.empty() && FightPerfDebug::HitWorldFxEnabled) WorldFX::Spawn(position, look->fxName);
    if (look->spawnBloodPaddle && Random::Value() < BloodChance()) TrySpawnBlood(position, attackDirection);
    PlayColorBlink(look);
}

// Blood falls behind the struck entity, a little to either side of the blow.
void DamageEffectComponent::TrySpawnBlood(Vector3 position, Vector3 attackDirection) {
    const float turn = Random::Range(-BLOOD_MAX_TURN, BLOOD_MAX_TURN);
    Vector3 direction = Quaternion::AngleAxis(turn, Vector3{0, 1, 0}) * attackDirection;
    // A blow without direction cannot be normalised, so it becomes zero and the blood lands at the
    // hit position itself. A blow along (0, 0, 2) with a turn of 0 becomes (0, 0, 1), and a
    // distance of 1 puts the blood one unit further on.
    direction = direction.Magnitude() > ZERO_DIRECTION ? direction.Normalized() : Vector3{};
    const float distance = Random::Range(BLOOD_MIN_DISTANCE, BLOOD_MAX_DISTANCE);
    if (const Ref<GroundDecalsCollection> decals = BloodDecals())
        decals->SpawnDecal(position + direction * distance, Direction::None, {});
}

// The blink

bool DamageEffectComponent::IsBlinking() const { return blinkTween && blinkTween->IsActive(); }

void DamageEffectComponent::PlayColorBlink(const Ref<DamageEffectSettings>& look) {
    if (!look) return;
    // blinkSettings is set together with the tween, so it is there whenever one runs. The look
    // passed in is not used in this case.
    if (IsBlinking()) {
        evaluationTime = BLINK_RESTART_SHARE;
        blinkTween->Seek(BLINK_RESTART_SHARE * blinkSettings->blinkDuration, true);
        return;
    }
    blinkSettings = look;
    evaluationTime = 0;
    // The tween runs from 0 to 1 rather than over seconds, so one gradient fits every duration.
    blinkTween = Tweens::Value(0.0f, 1.0f, look->blinkDuration, {this, &DamageEffectComponent::ShowBlinkAt});
    blinkTween->SetEase(look->blinkEase);
    blinkTween->SetTarget(this);
    // With the reference cleared on kill, the next hit starts a fresh tween instead of seeking in
    // a finished one.
    blinkTween->OnKill({this, [this] { blinkTween = nullptr; }});
}

void DamageEffectComponent::ShowBlinkAt(float time) {
    evaluationTime = time;
    const Ref<DamageEffectSettings> look = blinkSettings;
    if (!look) return;
    const Color color = look->colorGradient.Evaluate(time);
    const ShaderProperty property = look->useAdditiveTintColor ? ADDITIVE_TINT_COLOR : TINT_COLOR;
    // Empty entries and sprites without a renderer are passed over, so the others still blink.
    for (const Ref<GenericSprite>& sprite : sprites) {
        const Ref<SpriteRenderer> renderer = sprite ? sprite->GetSpriteRenderer() : nullptr;
        if (renderer) renderer->PropertyBlock().SetColor(property, color);
    }
}

}  // namespace hollowmere
