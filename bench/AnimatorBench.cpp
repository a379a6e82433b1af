/*
 * Times one update of a thousand animators that share a controller parsed from a short YAML text.
 * The walkers hang under one parent, so destroying it after the timed loop clears the whole crowd.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

constexpr std::string_view WALKER = R"(
parameters: {State: int, Direction: float}
clipDefaults: {fps: 10, loop: true}
states:
  Idle: {when: State == 0, clip: {sprites: {.: "1001_bdy_idle_{dir}_01..02"}}}
  Walk: {when: State == 1, clip: {sprites: {.: "1001_bdy_walk_{dir}_01..06"}}}
)";

// The goal is 0.3 ms.
void ThousandSpriteAnimators(benchmark::State& state) {
    const auto controller = Read<Ref<AnimatorController>>(ParseYaml(WALKER, "walker.yaml"));
    const Ref<SceneObject> crowd = New<SceneObject>("Crowd");
    for (int i = 0; i < 1000; ++i) {
        const Ref<SceneObject> walker = New<SceneObject>("Walker", crowd->GetTransform());
        walker->AddComponent<SpriteRenderer>();
        const Ref<Animator> animator = walker->AddComponent<Animator>();
        animator->SetController(controller);
        animator->SetInteger("State", 1);
        // Gives walkers 0 to 3 the directions 0, 90, 180 and 270, and walker 4 starts again at 0.
        animator->SetFloat("Direction", static_cast<float>(i % 4) * 90);
        // Each walker starts at its own time, number 250 at 2.5 s, so the crowd does not change
        // sprites all in the same update.
        animator->Update(static_cast<float>(i) / 100);
    }
    for (auto _ : state) Animator::UpdateAll(1.0f / 60, 1.0f / 60);
    DestroyNow(crowd);
}
BENCHMARK(ThousandSpriteAnimators)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
