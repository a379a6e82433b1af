/*
 * Goes through SDL's clipboard when the window has a display, and otherwise through a string held
 * in the process.
 */
#include "engine/platform/Clipboard.h"

#include "engine/platform/WindowState.h"

namespace engine {
namespace {

std::string privateText;

}  // namespace

std::string Clipboard::Text() {
    if (!TheWindow().HasDisplay()) return privateText;
    // SDL hands over a copy that the caller must free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    privateText = text;
    if (TheWindow().HasDisplay()) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
