#pragma once

// The scene's share of a frame, in the order in which the main loop calls it. None of these throws.
namespace engine::SceneLoop {

// Finishes the asynchronous asset and scene loads begun before this call. Comes first in the frame.
void FinishLoads();

// `OnPhysicsStep`: once for each fixed step, before the simulation.
void RunPhysicsStepHooks();

// `OnFrame`. This and the two other passes begin with every outstanding `OnFirstFrame`.
void RunFrameHooks();

// `OnAfterFrame`.
void RunAfterFrameHooks();

// Carries out the `Destroy` calls that are due. Comes just before `FreeUnreferenced`.
void DestroyPending();

// Destroys every scene and unloads every asset.
void Shutdown();

}  // namespace engine::SceneLoop
