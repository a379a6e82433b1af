#pragma once

#include "engine/input/KeyCode.h"
#include "game/ui/framework/input/GameKey.h"

namespace MirelightTechnology {

class GameKeyIconType;

// A key's icon with its caption.
class MireGameKeyTip {
public:
    static constexpr std::string_view INACTIVE_TIP_COLOR = "#d7d7d7";

    GameKey key;
    std::string text;
    bool active = true;       // whether the action is available
    bool gamepadOnly = true;  // prints as nothing while the keyboard is in use
    bool translate = true;    // `text` is a text id
    // With the keyboard, the key named in place of the game key's first binding: one of its other keys, such as an
    // arrow that the screen pictures. None, or a key no longer bound to it, names the first binding.
    KeyCode keyboardKey = KeyCode::None;
    // With the keyboard, the four arrows are named together in place of the key: they pan what the tip is for.
    bool namesTheFourArrows = false;

    // Only the first call counts.
    static void InitSelectAndBackLocales(std::string selectLocale, std::string backLocale);
    static MireGameKeyTip Select(bool active = true, bool gamepadOnly = true, bool translate = true);
    static MireGameKeyTip Back(bool active = true, bool gamepadOnly = true, bool translate = true);
    // Stepping a value or a choice to the left or the right, shown with the keyboard too. The keyboard's tip names
    // the arrow key by its arrow ("[←]"): the key a player presses first, pictured by the arrows beside such a value.
    static MireGameKeyTip StepLeft(GameKey key, std::string text, bool active = true, bool translate = true);
    static MireGameKeyTip StepRight(GameKey key, std::string text, bool active = true, bool translate = true);
    // The same for a count stepped up and down: "[↑]" and "[↓]".
    static MireGameKeyTip StepUp(GameKey key, std::string text, bool active = true, bool translate = true);
    static MireGameKeyTip StepDown(GameKey key, std::string text, bool active = true, bool translate = true);
    // Panning a picture larger than its view: "[↑][↓][←][→]" with the keyboard, the second stick with a pad.
    static MireGameKeyTip Pan(std::string text, bool translate = true);

    static std::string Get(GameKey key, std::string text, bool active = true, bool gamepadOnly = true,
                           bool translate = true);
    static std::string GetIcon(GameKey key, GameKeyIconType iconType);
    // The key alone, as a sentence names it: "[Enter]" at the keyboard, the button's picture with a pad.
    static std::string KeyName(GameKey key);

    // In a row that reads from the right, marks keep each key before its caption and the tips in reading order.
    std::string ToString(bool rightToLeft = false) const;
};

}  // namespace MirelightTechnology
