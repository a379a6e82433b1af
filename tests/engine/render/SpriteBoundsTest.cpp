/*
 * Checks that a sprite renderer's bounds stay right through a chain of changes to its place,
 * sprite, flips, pose and the global pitch. After each change the bounds are compared with those
 * of a fresh twin that has nothing measured from before. The changes run in order on the same
 * renderer, so each one starts from what the earlier ones left.
 */
#include <functional>

#include "engine/render/Light.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

class SpriteBoundsTest : public SceneTest {
protected:
    static Ref<Sprite> Made(int width, int height, Vector2 pivot) {
        return New<Sprite>(Picture(width, height, Color32(255, 255, 255)), SpriteSettings{.pivot = pivot});
    }

    // What a renderer that never measured before finds for the same sprite in the same place.
    static Bounds Measured(const SpriteRenderer& renderer) {
        const Ref<SceneObject> twin = New<SceneObject>();
        // Switched off before the renderer is added, so the twin takes no part in the scene.
        twin->SetActive(false);
        const Ref<Transform> pose = renderer.GetTransform();
        twin->GetTransform()->SetPositionAndRotation(pose->Position(), pose->Rotation());
        // The twin has no parent, so world rotation and scale become its own. This matches as long
        // as the parents cause no shear, as with the even scale of 2 used below.
        twin->GetTransform()->SetLocalScale(pose->WorldScale());
        const Ref<SpriteRenderer> fresh = twin->AddComponent<SpriteRenderer>();
        fresh->sprite = renderer.sprite;
        // Whatever the bounds depend on has to be copied here; a setting left out would make the
        // twin differ for no fault of the renderer.
        fresh->pose = renderer.pose;
        fresh->flipX = renderer.flipX;
        fresh->flipY = renderer.flipY;
        return fresh->GetBounds();
    }

    static void ExpectNear(const Bounds& actual, const Bounds& expected, const std::string& what) {
        EXPECT_LT(Vector3::Distance(actual.center, expected.center), 1e-4f) << what;
        EXPECT_LT(Vector3::Distance(actual.extents, expected.extents), 1e-4f) << what;
    }
};

TEST_F(SpriteBoundsTest, BoundsFollowEveryChangeOfPlaceSpriteAndPose) {
    const Ref<SceneObject> parent = New<SceneObject>("Parent");
    const Ref<SceneObject> other = New<SceneObject>("Other");
    other->GetTransform()->SetPosition({-4, 0, 9});
    const Ref<SpriteRenderer> renderer =
        New<SceneObject>("Figure", parent->GetTransform())->AddComponent<SpriteRenderer>();
    renderer->sprite = Made(32, 48, {0.5f, 0});
    const Ref<Transform> transform = renderer->GetTransform();
    const float pitch = RenderSettings::spritePitch;

    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"the object moved", [&] { transform->SetLocalPosition({3, 1, 2}); }},
        {"the parent moved", [&] { parent->GetTransform()->SetPosition({-7, 0, 5}); }},
        {"the parent turned", [&] { parent->GetTransform()->SetEulerAngles({0, 30, 0}); }},
        {"the parent scaled", [&] { parent->GetTransform()->SetLocalScale({2, 2, 2}); }},
        {"another parent", [&] { transform->SetParent(other->GetTransform()); }},
        {"another sprite", [&] { renderer->sprite = Made(16, 64, {0, 0}); }},
        {"flipped across", [&] { renderer->flipX = true; }},
        {"flipped up", [&] { renderer->flipY = true; }},
        {"lying", [&] { renderer->pose = SpritePose::Ground; }},
        {"facing the camera", [&] { renderer->pose = SpritePose::Billboard; }},
        {"another pitch", [&] { RenderSettings::spritePitch = 40; }},
        {"the pitch back", [&] { RenderSettings::spritePitch = pitch; }},
        {"moved while off",
         [&] {
             renderer->SetEnabled(false);
             transform->SetLocalPosition({8, 0, -3});
             // Measuring between two moves while disabled leaves a result for x = 8, which must
             // not survive the move to x = 9.
             renderer->GetBounds();
             transform->SetLocalPosition({9, 0, -3});
             renderer->SetEnabled(true);
         }},
        {"its sprite destroyed", [&] { DestroyNow(renderer->sprite); }},
    };
    for (const auto& [what, change] : changes) {
        // Asking before the change gives the renderer a result to go stale. Without this, the
        // second check could pass by measuring for the first time.
        ExpectNear(renderer->GetBounds(), Measured(*renderer), "before: " + what);
        change();
        ExpectNear(renderer->GetBounds(), Measured(*renderer), what);
    }
    RenderSettings::spritePitch = pitch;
}

}  // namespace
}  // namespace engine
