/*
 * Runs Dear ImGui inside the engine for developer windows. While OnGui has listeners, Update
 * passes the input on, opens a frame, raises the event and renders; Draw then turns the resulting
 * lists into screen geometry. The widget functions need that open frame, so they belong in a
 * listener, within the body of a Window. Containers run their bodies through RunBody, which keeps
 * the shared row state that BeginItem reads to place each item beside or below the last. ImGui
 * measures y downwards and the engine upwards, so positions are flipped on the way in and out.
 */
#include "engine/ui/DevGui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/input/Input.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasContents.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/text/SystemFonts.h"

namespace engine::DevGui {
namespace {

constexpr std::array FONT_SIZES = {13.0f, 15.0f, 20.0f};
// A style size of 13 asks for 14.95 and so gets the font of 15.
constexpr float FONT_SIZE_PER_EM = 1.15f;  // its sizes are line heights
// Room for what one frame can add to a text field, by typing or pasting, including the closing
// zero.
constexpr size_t TEXT_HEADROOM = 1024;
// Pairs of first and last character, ended by 0. Characters outside them have no glyph in the
// atlas.
constexpr ImWchar CHARACTER_RANGES[] = {0x20, 0x17F, 0x400, 0x45F, 0x2010, 0x2026, 0x25A0, 0x25FF, 0x2713, 0x2717, 0};

constexpr std::pair<ImGuiKey, KeyCode> KEYS[] = {
    {ImGuiKey_Tab, KeyCode::Tab},
    {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
    {ImGuiKey_RightArrow, KeyCode::RightArrow},
    {ImGuiKey_Home, KeyCode::Home},
    {ImGuiKey_End, KeyCode::End},
    {ImGuiKey_Delete, KeyCode::Delete},
    {ImGuiKey_Backspace, KeyCode::Backspace},
    {ImGuiKey_Enter, KeyCode::Return},
    {ImGuiKey_Escape, KeyCode::Escape},
    {ImGuiKey_A, KeyCode::A},
    {ImGuiKey_C, KeyCode::C},
    {ImGuiKey_V, KeyCode::V},
    {ImGuiKey_X, KeyCode::X},
};

Ref<Texture> fontTexture;
bool hasFrame = false;
bool hadKeyboard = false;
// True before the first item of a row, false after it.
std::optional<bool> isFirstInRow;  // unset outside a row

ImVec2 ToImGui(Vector2 vector) { return {vector.x, vector.y}; }

ImVec4 ToImGui(Color color) { return {color.r, color.g, color.b, color.a}; }

float ScreenHeight() { return static_cast<float>(Screen::Height()); }

// The regular fonts by size, then the bold ones.
void LoadFonts(ImFontAtlas& atlas) {
    for (const char* style : {"Book", "Bold"}) {
        const std::string path = SystemFonts::Locate("DejaVu Sans", style).path;
        for (const float size : FONT_SIZES) {
            // The default font stands in for a missing file, so that each style still adds one
            // font per size and the index computed in FontOf stays right.
            path.empty() ? atlas.AddFontDefault()
                         : atlas.AddFontFromFileTTF(path.c_str(), size, nullptr, CHARACTER_RANGES);
        }
    }
    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    Picture picture(width, height);
    // White with the coverage as alpha lets the vertex colour alone tint the glyphs.
    for (Color32& pixel : picture.pixels) pixel = {255, 255, 255, *coverage++};
    fontTexture = New<Texture>(std::move(picture));
    fontTexture->filterMode = FilterMode::Bilinear;
}

const char* ReadClipboard(void*) {
    // ImGui reads the text through the returned pointer, so it must outlive the call.
    static std::string text;
    text = Clipboard::Text();
    return text.c_str();
}

void Start() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving window settings to a file.
    io.IniFilename = nullptr;
    io.GetClipboardTextFn = ReadClipboard;
    io.SetClipboardTextFn = [](void*, const char* text) { Clipboard::SetText(text); };
    // ImGui looks a key up in KeysDown at the index given here, the same one that PassInput writes
    // to. The key codes must therefore be smaller than that array.
    for (const auto& [key, code] : KEYS) io.KeyMap[key] = static_cast<int>(code);
    LoadFonts(*io.Fonts);
    // The regular font of the middle size, the same that FontOf picks for a style without a size.
    io.FontDefault = io.Fonts->Fonts[1];
}

void PassInput(ImGuiIO& io) {
    io.DisplaySize = {static_cast<float>(Screen::Width()), ScreenHeight()};
    // ImGui requires a time step above 0, which a first or paused frame may not have.
    io.DeltaTime = Math::Max(Time::UnscaledDeltaTime(), 0.0001f);
    io.MousePos = {Input::MousePosition().x, ScreenHeight() - Input::MousePosition().y};
    io.MouseDown[0] = Input::IsHeld(KeyCode::Mouse0);
    io.MouseWheel = Input::WheelDelta().y;
    io.KeyCtrl = Input::IsControlHeld();
    io.KeyShift = Input::IsShiftHeld();
    for (const auto& [key, code] : KEYS) io.KeysDown[static_cast<int>(code)] = Input::IsHeld(code);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

ImFont* FontOf(const Style& style) {
    const float wanted = style.fontSize > 0 ? style.fontSize * FONT_SIZE_PER_EM : FONT_SIZES[1];
    const auto nearest = std::ranges::min_element(FONT_SIZES, {}, [&](float size) { return Math::Abs(size - wanted); });
    // The bold fonts follow the three regular ones: bold at 20 is 2 + 3 = 5.
    const auto index = nearest - FONT_SIZES.begin() + (style.bold ? std::ssize(FONT_SIZES) : 0);
    return ImGui::GetIO().Fonts->Fonts[static_cast<int>(index)];
}

// Applies a style for as long as it lives.
class StyleScope {
public:
    StyleScope(const Style& style, ImGuiCol background) {
        ImGui::PushFont(FontOf(style));
        // Without a colour in the style the present one is pushed again, so the destructor can pop
        // two in every case.
        ImGui::PushStyleColor(background, style.background ? ToImGui(*style.background) : Present(background));
        ImGui::PushStyleColor(ImGuiCol_Text, style.textColor ? ToImGui(*style.textColor) : Present(ImGuiCol_Text));
    }
    StyleScope(const StyleScope&) = delete;
    StyleScope& operator=(const StyleScope&) = delete;

    ~StyleScope() {
        ImGui::PopStyleColor(2);
        ImGui::PopFont();
    }

private:
    static ImVec4 Present(ImGuiCol color) { return ImGui::GetStyleColorVec4(color); }
};

void BeginItem() {
    if (!isFirstInRow) return;
    // ImGui starts a new line after each item; this takes the next one back beside it.
    if (!*isFirstInRow) ImGui::SameLine();
    isFirstInRow = false;
}

// A failing body must not leave its container open.
void RunBody(const Body& body, bool isRow) {
    // The outer state is put aside, so a box within a row stacks its own items downwards, and the
    // row goes on sideways after it.
    const std::optional<bool> outer = std::exchange(isFirstInRow, isRow ? std::optional(true) : std::nullopt);
    Guarded(body);
    isFirstInRow = outer;
}

Vector2 SizeOf(Vector2 size, const Style& style) {
    return {size.x > 0 ? size.x : style.fixedSize.x, size.y > 0 ? size.y : style.fixedSize.y};
}

void DragWindow(Rect& rect, float dragHeight) {
    const ImGuiIO& io = ImGui::GetIO();
    // Kept in the current window's storage, so each window has its own flag. This must run between
    // Begin and End.
    bool& isDragged = *ImGui::GetStateStorage()->GetBoolRef(ImGui::GetID("isDragged"));
    if (ImGui::IsMouseClicked(0)) {
        // Only the press decides: it must hit the window's top strip and no item. The drag then
        // lasts while the button is held, even if the pointer leaves the strip.
        isDragged = ImGui::IsWindowHovered() && !ImGui::IsAnyItemHovered() && io.MousePos.y < rect.y + dragHeight;
    } else if (isDragged && io.MouseDown[0]) {
        rect.SetPosition(rect.Position() + Vector2(io.MouseDelta.x, io.MouseDelta.y));
    }
}

void AppendList(ScreenGeometry& geometry, const ImDrawList& list) {
    const auto firstVertex = static_cast<uint32_t>(geometry.vertices.size());
    const auto firstIndex = static_cast<unsigned>(geometry.indices.size());
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        geometry.vertices.push_back({{vertex.pos.x, ScreenHeight() - vertex.pos.y},
                                     std::bit_cast<Color32>(vertex.col),
                                     {vertex.uv.x, vertex.uv.y}});
    }
    // Each list counts its vertices from 0. If 100 are already there, its index 3 becomes 103.
    for (const ImDrawIdx index : list.IdxBuffer) geometry.indices.push_back(firstVertex + index);
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const ImVec4 clip = command.ClipRect;
        geometry.batches.push_back(
            {.firstIndex = static_cast<int>(firstIndex + command.IdxOffset),
             .indexCount = static_cast<int>(command.ElemCount),
             .texture = fontTexture,
             .clip = Rect::FromMinMax({clip.x, ScreenHeight() - clip.w}, {clip.z, ScreenHeight() - clip.y})});
    }
}

}  // namespace

Event<>& OnGui() {
    static Event<> event;
    return event;
}

void Window(const std::string& id, Rect& rect, float dragHeight, const Style& style, const Body& body) {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // Zero is applied last, so a window larger than the screen keeps its top left corner, and with
    // it the drag strip, in view. The caller's rectangle is changed too.
    rect.SetPosition(Vector2::Max({}, Vector2::Min(rect.Position(), Vector2(screen.x, screen.y) - rect.Size())));
    ImGui::SetNextWindowPos(ToImGui(rect.Position()));
    ImGui::SetNextWindowSize(ToImGui(rect.Size()));
    const StyleScope scope(style, ImGuiCol_WindowBg);
    if (ImGui::Begin(id.c_str(), nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove)) {
        RunBody(body, false);
        DragWindow(rect, dragHeight);
    }
    // ImGui wants End after every Begin, also when that returned false. The same holds for
    // EndChild in ScrollView.
    ImGui::End();
}

void Row(const Body& body) {
    BeginItem();
    ImGui::BeginGroup();
    RunBody(body, true);
    ImGui::EndGroup();
}

// The background goes behind the contents, so it takes the height that they had in the last frame.
void Box(const std::string& id, const Style& style, const Body& body) {
    BeginItem();
    ImGui::PushID(id.c_str());
    // Taken after PushID, so every box id has a height of its own. In the first frame it is 0 and
    // no background shows.
    const ImGuiID heightKey = ImGui::GetID("height");
    if (style.background) {
        const ImVec2 corner = ImGui::GetCursorScreenPos();
        const ImVec2 end(corner.x + ImGui::GetContentRegionAvail().x,
                         corner.y + ImGui::GetStateStorage()->GetFloat(heightKey));
        ImGui::GetWindowDrawList()->AddRectFilled(corner, end, ImGui::GetColorU32(ToImGui(*style.background)));
    }
    ImGui::BeginGroup();
    RunBody(body, false);
    ImGui::EndGroup();
    // Must directly follow EndGroup, while the group still counts as the last item.
    ImGui::GetStateStorage()->SetFloat(heightKey, ImGui::GetItemRectSize().y);
    ImGui::PopID();
}

void ScrollView(const std::string& id, Vector2& scrollPosition, Vector2 size, const Body& body) {
    BeginItem();
    if (ImGui::BeginChild(id.c_str(), ToImGui(size))) {
        const ImGuiID reportedKey = ImGui::GetID("reportedScroll");
        // A value other than the one last reported means that the caller has moved the view. If 40
        // was reported and 40 comes back, the user's scrolling stands; if 0 comes back, the view
        // is sent to the top.
        if (scrollPosition.y != ImGui::GetStateStorage()->GetFloat(reportedKey)) ImGui::SetScrollY(scrollPosition.y);
        RunBody(body, false);
        scrollPosition = {ImGui::GetScrollX(), ImGui::GetScrollY()};
        ImGui::GetStateStorage()->SetFloat(reportedKey, scrollPosition.y);
    }
    ImGui::EndChild();
}

void Space(float pixels) {
    BeginItem();
    // Asks whether there is a row at all, not whether this is its first item: the gap is
    // horizontal in a row and vertical elsewhere.
    ImGui::Dummy(isFirstInRow ? ImVec2(pixels, 0) : ImVec2(0, pixels));
}

void AlignRight(float width) {
    BeginItem();
    // The next item follows after the item spacing, so that is taken off as well. With 300 pixels
    // left, a width of 80 and a spacing of 8, the gap is 212 and the item ends at 300.
    ImGui::Dummy({Math::Max(0, ImGui::GetContentRegionAvail().x - width - ImGui::GetStyle().ItemSpacing.x), 0});
}

void Label(const std::string& text, Vector2 size, const Style& style) {
    BeginItem();
    const StyleScope scope(style, ImGuiCol_FrameBg);
    size = SizeOf(size, style);
    const ImVec2 natural = ImGui::CalcTextSize(text.c_str());
    // Reserves the place first; the text is then painted into that rectangle, clipped, at the left
    // and centred in height. The least height is that of a framed widget, so that labels line up
    // with buttons.
    ImGui::Dummy(
        {size.x > 0 ? size.x : natural.x, size.y > 0 ? size.y : Math::Max(natural.y, ImGui::GetFrameHeight())});
    ImGui::RenderTextClipped(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), text.c_str(), nullptr, &natural,
                             {0, 0.5f});
}

// The place in the window tells buttons with one caption apart.
bool Button(const std::string& text, Vector2 size, const Style& style) {
    BeginItem();
    const StyleScope scope(style, ImGuiCol_Button);
    // ImGui takes only the part from ### on for the identity, so a caption may change while the
    // button is held. A button that moves becomes another one.
    const std::string label = Format("{0}###{1},{2}", text, ImGui::GetCursorPosX(), ImGui::GetCursorPosY());
    return ImGui::Button(label.c_str(), ToImGui(SizeOf(size, style)));
}

float Slider(const std::string& id, float value, float min, float max, float width) {
    BeginItem();
    if (width > 0) ImGui::SetNextItemWidth(width);
    // The format is empty to show no number, so rounding to it must be switched off.
    ImGui::SliderFloat(("##" + id).c_str(), &value, min, max, "",
                       ImGuiSliderFlags_NoRoundToFormat | ImGuiSliderFlags_NoInput);
    return value;
}

std::string TextField(const std::string& id, std::string text, Vector2 size, const Style& style) {
    BeginItem();
    const StyleScope scope(style, ImGuiCol_FrameBg);
    const float width = SizeOf(size, style).x;
    ImGui::SetNextItemWidth(width > 0 ? width : ImGui::GetContentRegionAvail().x);
    text.resize(text.size() + TEXT_HEADROOM);
    ImGui::InputText(("##" + id).c_str(), text.data(), text.size());
    // The headroom was filled with zeros and InputText ends its text with one, so a zero is always
    // found. A zero inside the given text would cut it there.
    text.resize(text.find('\0'));
    return text;
}

bool WantsPointer() { return hasFrame && ImGui::GetIO().WantCaptureMouse; }

// The first test also covers the time before Start, when there is no ImGui context to ask.
bool WantsKeyboard() { return hasFrame && ImGui::GetIO().WantTextInput; }

void Update() {
    hasFrame = OnGui().HasListeners();
    if (hasFrame) {
        if (!ImGui::GetCurrentContext()) Start();
        PassInput(ImGui::GetIO());
        ImGui::NewFrame();
        // A failing listener must not keep Render from closing the frame.
        Guarded(OnGui());
        ImGui::Render();
    }
    // Acts only on a change. It also runs without a frame, so that the keyboard is released when
    // the last listener goes.
    if (std::exchange(hadKeyboard, WantsKeyboard()) != WantsKeyboard()) {
        // A focused text field on a canvas still needs text input after this one lets go.
        Input::SetTextInputActive(WantsKeyboard() || engine::TextField::IsAnyFocused());
    }
}

void Draw() {
    // Without a frame the draw data would be that of an earlier one, or there would be no context
    // at all.
    if (!hasFrame) return;
    const ImDrawData& data = *ImGui::GetDrawData();
    ScreenGeometry geometry;
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) AppendList(geometry, *list);
    geometry.Draw();
}

}  // namespace engine::DevGui
