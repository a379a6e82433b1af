#pragma once

namespace hollowmere {

// The display size that a handheld console reports. Desktops have none.
namespace SwitchDisplayResolution {

bool TryGet(int& width, int& height);

}  // namespace SwitchDisplayResolution

}  // namespace hollowmere
