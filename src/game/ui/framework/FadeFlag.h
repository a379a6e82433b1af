#pragma once

namespace hollowmere {

// Who holds the screen dark. It clears only when no cause holds it any more.
enum class FadeFlag { Common, FlowScript, All };

}  // namespace hollowmere
