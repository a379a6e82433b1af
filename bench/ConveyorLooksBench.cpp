#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "engine/app/App.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/MireAudio.h"
#include "game/conveyors/animation/ConveyorAnimator.h"
#include "game/conveyors/animation/ConveyorSoundSystem.h"
#include "game/conveyors/animation/ConveyorSystemAnimationOrchestrator.h"

namespace hollowmere {
namespace {

constexpr float FRAME_SECONDS = 1.0f / 60;
constexpr int FRAMES_PER_STEP = 12;  // a transfer step every 0.2 s
constexpr int PIECES_PER_ROW = 100;

// Belt pieces of the shipped template in rows, with their sound, in a game without a world: the frame holds nothing
// else. On the clock, each piece's animator is driven by the belts' clock as a piece of a laid line is in the game;
// off it, each runs by itself, as a piece that no line lists.
struct BeltYard {
    BeltYard(int pieceCount, bool onTheClock) {
        StartHeadlessApp();
        Instantiate(Assets::Load<SceneObject>("main/conveyor_belts"));
        const Ref<SceneObject> piece = Assets::Load<SceneObject>("wgos/conveyor_cell");
        for (int i = 0; i < pieceCount; ++i) {
            const Ref<SceneObject> laid = Instantiate(piece);
            const float column = static_cast<float>(i % PIECES_PER_ROW);
            const float row = static_cast<float>(i / PIECES_PER_ROW);
            laid->GetTransform()->SetPosition({column * 0.64f, 0, row * -0.6f});
            if (onTheClock) laid->GetComponentInChildren<ConveyorAnimator>()->TryRegister();
        }
        // One whole step first: the sound groups are found and the frames of the rollers looked up once, as in a
        // yard that has been running.
        for (int i = 0; i < FRAMES_PER_STEP; ++i) RunFrame();
    }
    ~BeltYard() { App::Stop(); }

    void RunFrame() {
        if (++frame % FRAMES_PER_STEP == 0) {
            ConveyorSystemAnimationOrchestrator::Registered()->SetState(
                ConveyorSystemAnimationOrchestrator::OUT_STATE_NAME);
            ConveyorSoundSystem::Instance()->PauseSounds();
            ConveyorSoundSystem::Instance()->PlaySounds();
        }
        App::RunFrame(FRAME_SECONDS, Drawing::Skipped);
    }

    int frame = 0;
};

void RunBeltYard(benchmark::State& state, bool onTheClock) {
    BeltYard yard(static_cast<int>(state.range(0)), onTheClock);
    for (auto _ : state) yard.RunFrame();
    state.counters["pieces"] = static_cast<double>(state.range(0));
}

// The goal is under 1 ms a frame at 5,000 pieces, for the animation and the sound together. The frame of a yard
// without belts is the baseline to take off.
void ConveyorBeltsFrame(benchmark::State& state) { RunBeltYard(state, true); }
BENCHMARK(ConveyorBeltsFrame)->Arg(0)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void ConveyorBeltsFrameOffTheClock(benchmark::State& state) { RunBeltYard(state, false); }
BENCHMARK(ConveyorBeltsFrameOffTheClock)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hollowmere
