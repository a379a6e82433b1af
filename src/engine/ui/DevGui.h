#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"

// Immediate-mode windows for developers. Unlike the canvases they count screen pixels from the top left.
// Controls stand one below the other, or side by side inside a `Row`. A size of 0 is the natural one.
namespace engine::DevGui {

// What is left unset keeps the look of the control.
struct Style {
    std::optional<Color> background;
    std::optional<Color> textColor;
    float fontSize = 0;
    bool bold = false;
    Vector2 fixedSize;
};

using Body = std::function<void()>;

// Raised once a frame while it has listeners. The functions below may only be called from one.
Event<>& OnGui();

// Without a title bar. Dragging its top `dragHeight` pixels moves `rect`, which is kept on the screen.
void Window(const std::string& id, Rect& rect, float dragHeight, const Style& style, const Body& body);
void Row(const Body& body);
// A column on a background. The id keeps the controls in it apart from equal ones elsewhere.
void Box(const std::string& id, const Style& style, const Body& body);
// A negative size leaves that much of the window free.
void ScrollView(const std::string& id, Vector2& scrollPosition, Vector2 size, const Body& body);

void Space(float pixels);
// In a row: moves on so that the last `width` pixels of the row are left.
void AlignRight(float width);

void Label(const std::string& text, Vector2 size = {}, const Style& style = {});
bool Button(const std::string& text, Vector2 size = {}, const Style& style = {});
// These give the new value.
float Slider(const std::string& id, float value, float min, float max, float width = 0);
std::string TextField(const std::string& id, std::string text, Vector2 size = {}, const Style& style = {});

bool WantsPointer();
bool WantsKeyboard();

// For the main loop.
void Update();
void Draw();

}  // namespace engine::DevGui
