#pragma once

namespace hollowmere {

enum class UIWindowSizeType { Big, Small };

}  // namespace hollowmere
