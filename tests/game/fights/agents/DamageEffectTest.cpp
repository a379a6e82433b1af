/*
 * Covers the blink shown on a hit fighter and the damage dealt by an area. Effect components
 * register under their owner's combat id, and hits are played through that id rather than on a
 * component. Blinks run on tweens, so the fixture's animation hook has to advance them as time is
 * stepped. The area test instead works by switching an object on and off and comparing hit points.
 */
#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/agents/AOEDamageSource.h"
#include "game/fights/agents/AttackContext.h"
#include "game/fights/agents/DamageEffectComponent.h"
#include "game/fights/agents/DamageEffectSettings.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/rendering/sprites/GenericSprite.h"
#include "game/world/objects/Wgo.h"
#include "support/game/FighterFixture.h"

namespace hollowmere {
namespace {

using Team = MireConsts::Fighting::TeamType;

class DamageEffectTest : public FighterFixture {
protected:
    // Moves the tweens along with the stepped time, which lets the tests read a blink partway
    // through.
    void Animate() override { Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

    Ref<DamageEffectComponent> Effects(const Ref<FightingAgent>& owner) {
        const Ref<SceneObject> object = New<SceneObject>("Effects");
        object->GetTransform()->SetParent(owner->GetTransform());
        const Ref<DamageEffectComponent> effects = object->AddComponent<DamageEffectComponent>();
        // Init ties the component to the owner's combat id. A second one for the same owner takes
        // over the entry.
        effects->Init(owner->GetWgo());
        return effects;
    }

    static Ref<DamageEffectSettings> Look(Color end) {
        const Ref<DamageEffectSettings> look = New<DamageEffectSettings>();
        look->colorGradient = Gradient::Between(Color::RED, end);
        // A linear ease makes the evaluation time grow evenly, so its value after a given time can
        // be bounded.
        look->blinkEase = Ease::Linear;
        return look;
    }

    static Ref<SpriteRenderer> Sprite(const Ref<DamageEffectComponent>& effects) {
        const Ref<SceneObject> object = New<SceneObject>("Sprite");
        object->GetTransform()->SetParent(effects->GetTransform());
        const Ref<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
        // The component tints the sprites in this list. The renderer is returned so that a test
        // can read the tint from its property block.
        effects->sprites.Add(object->AddComponent<GenericSprite>());
        return renderer;
    }

    // A solid body for the area to find.
    static void Body(const Ref<FightingAgent>& owner, Vector3 offset = {}) {
        const Ref<SceneObject> object = New<SceneObject>("Body");
        // Keeps the local pose while attaching, so the body lands on its owner and the offset is
        // measured from there.
        object->GetTransform()->SetParent(owner->GetTransform(), Keep::Local);
        object->GetTransform()->SetLocalPosition(offset);
        object->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    }
};

TEST_F(DamageEffectTest, HitsPlayOnTheLaterOfTwoRegisteredAndDestroyingTheEarlierLeavesItInPlace) {
    const Ref<FightingAgent> biter = Fighter("zmb_biter", {});
    const Ref<DamageEffectComponent> first = Effects(biter);
    const Ref<DamageEffectComponent> second = Effects(biter);
    second->SetSettings(Look(Color::WHITE));
    const SGuid id = biter->GetWgo()->CombatEntityUID();
    EXPECT_EQ(DamageEffectComponent::Registered(id), second);

    Destroy(first->GetSceneObject());
    // Gives the destruction a frame to take effect. The earlier component must then not clear an
    // entry that now belongs to the later one.
    StepFrames(1);
    EXPECT_EQ(DamageEffectComponent::Registered(id), second);
    // Goes through the id, so it shows which component the entry leads to.
    DamageEffectComponent::TryPlayEffect(id, {}, {1, 0, 0}, nullptr);
    EXPECT_TRUE(second->IsBlinking());

    Destroy(second->GetSceneObject());
    StepFrames(1);
    EXPECT_FALSE(DamageEffectComponent::Registered(id));
}

TEST_F(DamageEffectTest, ASecondHitRestartsTheBlinkAtFortyPercentWithTheLookItBeganWith) {
    const Ref<FightingAgent> biter = Fighter("zmb_biter", {});
    const Ref<DamageEffectComponent> effects = Effects(biter);
    const Ref<SpriteRenderer> sprite = Sprite(effects);
    effects->SetSettings(Look(Color::WHITE));
    const SGuid id = biter->GetWgo()->CombatEntityUID();

    DamageEffectComponent::TryPlayEffect(id, {}, {1, 0, 0}, nullptr);
    // Long enough for the blink to pass 0.2 but not 0.5, so it is still running when the second
    // hit comes.
    StepSeconds(0.1f);
    EXPECT_GT(effects->EvaluationTime(), 0.2f);
    EXPECT_LT(effects->EvaluationTime(), 0.5f);
    // The restart jumps to 0.4 instead of 0. The blue look passed here must be ignored while the
    // first blink is still running.
    DamageEffectComponent::TryPlayEffect(id, {}, {1, 0, 0}, Look(Color::BLUE));
    EXPECT_FLOAT_EQ(effects->EvaluationTime(), 0.4f);

    StepSeconds(0.5f);
    EXPECT_FALSE(effects->IsBlinking());
    EXPECT_FLOAT_EQ(effects->EvaluationTime(), 1);
    // The tint stays at the end of the gradient. White shows the first look was kept; the second
    // would have left blue.
    EXPECT_EQ(sprite->PropertyBlock().GetColor(DamageEffectComponent::TINT_COLOR), Color::WHITE);
}

TEST_F(DamageEffectTest, AnAreaHurtsEachFighterOfItsSideOnceForEveryTimeItIsSwitchedOn) {
    const Ref<FightingAgent> biter = Fighter("zmb_biter", {});
    const Ref<FightingAgent> guard = Fighter("npc_guard", {});
    Body(biter);
    // A second collider on the same fighter, well inside the radius of 2. It would double the
    // damage if the area counted colliders instead of fighters.
    Body(biter, {0.2f, 0, 0});
    Body(guard);
    biter->GetWgo()->SetIsActiveCombatant(true);
    guard->GetWgo()->SetIsActiveCombatant(true);
    const int biterHp = biter->GetWgo()->CombatEntityHpComponent()->Hp();
    const int guardHp = guard->GetWgo()->CombatEntityHpComponent()->Hp();

    const Ref<SceneObject> object = New<SceneObject>("Puddle");
    // Built while inactive, so the area does not come on before its collider, shape and damage are
    // set.
    object->SetActive(false);
    const Ref<AOEDamageSource> area = object->AddComponent<AOEDamageSource>();
    const Ref<SphereCollider> sphere = object->AddComponent<SphereCollider>();
    sphere->SetTrigger(true);
    sphere->SetRadius(2);
    area->col = sphere;
    area->colliderType = ColliderType::Sphere;
    area->damage = 2;
    object->SetActive(true);
    object->SetActive(false);
    // Two switch-ons at 2 damage each cost the biter 4. Counted by collider it would be 8.
    object->SetActive(true);

    EXPECT_EQ(biter->GetWgo()->CombatEntityHpComponent()->Hp(), biterHp - 4);
    // The guard stands on the same spot with a body of its own, so it is its side that spares it,
    // not its distance.
    EXPECT_EQ(guard->GetWgo()->CombatEntityHpComponent()->Hp(), guardHp);
}

}  // namespace
}  // namespace hollowmere
