#pragma once

namespace hollowmere {

// The settings file holds these by number: never reorder them.
enum class ScreenMode { Borderless, Windowed, ExclusiveFullScreen };
enum class VSyncMode { Disabled, Enabled };
enum class TargetFrameRate { Fps30, Fps60, Fps120, Unlimited, Fps90 };
enum class VoiceOverMode { VoiceOver, Mumbling };
enum class GameCursorMode { Hardware, Software100, Software150 };
enum class GraphicsTier { High, Medium, Low, Lowest };

}  // namespace hollowmere
