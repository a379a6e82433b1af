/*
 * Passes on the engine's unscaled frame step unless an override is set, which then holds for all
 * callers until it is cancelled.
 */
#include "game/foundation/MireTime.h"

namespace MirelightTechnology::MireTime {
namespace {

std::optional<float> overrodeUnscaledDeltaTime;

}  // namespace

float GetUnscaledDeltaTime() { return overrodeUnscaledDeltaTime.value_or(Time::UnscaledDeltaTime()); }

void OverrideUnscaledDeltaTime(float value) { overrodeUnscaledDeltaTime = value; }

void CancelOverrideUnscaledDeltaTime() { overrodeUnscaledDeltaTime.reset(); }

}  // namespace MirelightTechnology::MireTime
