#pragma once

namespace engine::Navigation {

// Navigation's share of a frame, before the behaviours' `OnFrame`: follows moved cuts, advances scans, answers queued
// path requests and steps local avoidance.
void Update(float deltaTime);

}  // namespace engine::Navigation
