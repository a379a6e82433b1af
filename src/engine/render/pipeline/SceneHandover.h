#pragma once

#include <functional>

// A software device draws nothing until it is handed what it was given, and then draws on threads of its own. So the
// frame's work that needs no picture waits for the first scene that a camera's effects read: the scene is handed over
// and the work is done meanwhile, where the main thread would otherwise wait in the first effect.
namespace engine::SceneHandover {

// Holds the work for the cameras about to draw, until `HandOver` or `Finish`.
void Expect(const std::function<void()>& work);

// A camera's call, once its scene is submitted and before its effects read it.
void HandOver();

// Does the work that is still waiting, when no camera read its scene.
void Finish();

}  // namespace engine::SceneHandover
