/*
 * Checks how the weather's wind reaches its followers, and how an animal takes fright. Each test
 * gets its own scene with a weather and a directional light. Cloth is tested by setting the wind
 * and stepping frames, since its material is written during a frame, while the sound's intensity
 * and the animal's trigger are called directly.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/environment/WeatherSystem.h"
#include "game/environment/WindFollowers.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class WindFollowersTest : public SceneTest {
protected:
    Ref<WeatherSystem> weather = Spawn("WeatherSystem: {}")->GetComponent<WeatherSystem>();
    Ref<SceneObject> sun = Spawn("{Light: {type: Directional}, DirectionalSoftShadows: {}}");
};

TEST_F(WindFollowersTest, AClothTouchesItsMaterialOnlyWhenTheWindChanges) {
    const Ref<SceneObject> flag = Spawn(R"(
MeshFilter: {mesh: {shapes: [{kind: Quad}]}}
MeshRenderer: {material: lit_mesh}
WindDependentObject: {WindModificator: 2}
)");
    const Ref<Material> own = flag->GetComponent<WindDependentObject>()->windClothMaterial;
    ASSERT_TRUE(own);
    StepFrames();
    // A marker value: had the cloth written its material again while the wind stayed the same, the
    // marker would be gone.
    own->SetFloat(WindDependentObject::WIND_STRENGTH_PROPERTY, -1);
    StepFrames();
    EXPECT_FLOAT_EQ(own->GetFloat(WindDependentObject::WIND_STRENGTH_PROPERTY), -1) << "left alone";

    weather->SetWindValue(0.3f);
    StepFrames();
    // The wind of 0.3 times the cloth's WindModificator of 2.
    EXPECT_FLOAT_EQ(own->GetFloat(WindDependentObject::WIND_STRENGTH_PROPERTY), 0.6f);
    EXPECT_EQ(flag->GetComponent<MeshRenderer>()->SharedMaterial(), own);
}

TEST_F(WindFollowersTest, TheWindSoundsIntensityIsTheWeathersWindHeldWithinOne) {
    weather->SetWindValue(1.7f);
    EXPECT_FLOAT_EQ(WindDependentSound::GetWindIntensity(), 1);
    weather->SetWindValue(0.25f);
    EXPECT_FLOAT_EQ(WindDependentSound::GetWindIntensity(), 0.25f);
}

TEST_F(WindFollowersTest, AnAnimalFleesFromThePlayerOnceUntilItIsEnabledAgain) {
    const Ref<SceneObject> hare = Spawn("FrightenedAnimalBehaviour: {trigger: flee}");
    const Ref<FrightenedAnimalBehaviour> fright = hare->GetComponent<FrightenedAnimalBehaviour>();
    ITriggerListener& listener = *fright;
    // The two colliders differ only in their layer: 8 is ignored, 10 counts as the player.
    const Ref<Collider> stranger = Spawn("{layer: 8, BoxCollider: {}}")->GetComponent<Collider>();
    const Ref<Collider> player = Spawn("{layer: 10, BoxCollider: {}}")->GetComponent<Collider>();

    listener.OnTriggerEnter(stranger);
    EXPECT_FALSE(fright->IsHidden());
    listener.OnTriggerEnter(player);
    EXPECT_TRUE(fright->IsHidden());
    fright->SetEnabled(false);
    fright->SetEnabled(true);
    // The animal has to be out of hiding here, or the last check could not tell whether an empty
    // trigger stops it.
    EXPECT_FALSE(fright->IsHidden());

    fright->trigger.clear();
    log.ExpectError("[FrightenedAnimalBehaviour]: Trigger field is empty");
    listener.OnTriggerEnter(player);
    EXPECT_FALSE(fright->IsHidden());
}

}  // namespace
}  // namespace hollowmere
