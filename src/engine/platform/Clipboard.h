#pragma once

#include <string>

namespace engine {

// The system's text clipboard. Without a display it is private to the program.
class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& text);
};

}  // namespace engine
