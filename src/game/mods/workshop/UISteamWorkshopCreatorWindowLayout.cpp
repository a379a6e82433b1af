/*
 * Builds the creator window's whole object tree in code: a header, the item tiles, the console
 * below them and a hidden pop-up for a new item. BorrowLook takes text styles and a button picture
 * from the settings window and has to run before BuildInterface, since the labels and buttons read
 * those fields as they are made. BuildInterface then calls BuildCreatePopup, which calls
 * BuildTagSelector. The small Create helpers set common defaults, and their callers override size,
 * wrapping or pointer handling afterwards. What other methods need later, such as the console text
 * or the tile list, is kept in weak fields.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "game/mods/workshop/UISteamWorkshopCreatorWindow.h"
#include "game/ui/framework/LocalizedComponents.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UISlider.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"

// How the creator window looks: built in code, in the styles of the game's settings window and its red buttons.

namespace hollowmere {

namespace {

// Components are red, green, blue and opacity, so this backdrop still lets 8 percent of the game
// show through.
constexpr Color WINDOW_COLOR{0.05f, 0.03f, 0.02f, 0.92f};
constexpr Color FRAME_COLOR{0.16f, 0.11f, 0.08f, 0.98f};
constexpr Color HEADER_COLOR{0.22f, 0.14f, 0.10f, 1};
constexpr Color TILES_COLOR{0.12f, 0.08f, 0.06f, 1};
constexpr Color CONSOLE_COLOR{0.07f, 0.06f, 0.05f, 1};
constexpr Color OVERLAY_COLOR{0, 0, 0, 0.55f};
constexpr Color POPUP_COLOR{0.18f, 0.12f, 0.09f, 1};
constexpr Color POPUP_HEADER_COLOR{0.24f, 0.15f, 0.11f, 1};
constexpr Color INPUT_COLOR{0.08f, 0.06f, 0.05f, 1};
// Used just for buttons that found no sprite to borrow.
constexpr Color PLAIN_BUTTON_COLOR{0.72f, 0.16f, 0.12f, 1};
constexpr Color SCROLL_BACKGROUND{0, 0, 0, 0.15f};
// White at 2 percent opacity: nearly invisible, but it gives the viewport an image that can
// receive the pointer.
constexpr Color VIEWPORT_BACKGROUND{1, 1, 1, 0.02f};
constexpr float SCROLL_SENSITIVITY = 24;
constexpr float POPUP_WIDTH = 520;
// The strips in BuildCreatePopup are placed by hand within this height. The lowest ends at 264,
// and the 26 pixel create button, 16 above the bottom edge, starts at 360 - 16 - 26 = 318.
constexpr float POPUP_HEIGHT = 360;

// A bare node that draws nothing, for grouping or for a component added afterwards.
Ref<RectTransform> Child(const std::string& name, const Ref<RectTransform>& parent) {
    return RectTransform::Create(name, parent);
}

// Anchored to the top edge of its parent, across its width, from `top` to `bottom` pixels down.
void PlaceStrip(const Ref<RectTransform>& rect, float top, float bottom, float left = 0, float right = 0) {
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    // Offsets count upwards from the top edge, so distances down are negated. Top 232, bottom 264,
    // left 16 and right 56 give (16, -264) and (-56, -232): a strip 32 high, inset 16 on the left
    // and 56 on the right.
    rect->SetOffsets({left, -bottom}, {-right, -top});
}

}  // namespace

// Fills the style fields in steps: first from the live settings window, then from named assets for
// whatever is still empty. The button sprite and the disabled style have no asset to fall back on
// and may stay null, which CreateRedButton allows for.
void UISteamWorkshopCreatorWindow::BorrowLook() {
    Ref<UIGameSettingsWindow> settings;
    // A lookup that throws counts the same as having no settings window, so the creator can still
    // be built from the assets.
    try {
        settings = MireUI::GetWindow<UIGameSettingsWindow>();
    } catch (const std::exception&) {
        settings = nullptr;
    }
    // The language row supplies both looks: its value label serves for headings and its caption
    // label for body text.
    if (const Ref<UISwitchButton> row = settings ? settings->LanguageButton() : nullptr) {
        headerSource = row->AmountLabel();
        bodySource = row->HeaderLabel();
    }
    // Passes a missing label or a label without a style component on as null, which triggers the
    // asset fallback below.
    const auto styleOf = [](const Weak<TextLabel>& label) -> Ref<TextStyle> {
        const Ref<TextStyleComponent> style = label ? label->GetComponent<TextStyleComponent>() : nullptr;
        return style ? style->CurrentTextStyle() : nullptr;
    };
    headerStyle = styleOf(headerSource);
    bodyStyle = styleOf(bodySource);
    if (!headerStyle) headerStyle = Assets::Load<TextStyle>("style_title");
    if (!bodyStyle) bodyStyle = Assets::Load<TextStyle>("style_cream");
    const Ref<UIDialogWindowButton> dialogButton = settings ? settings->DialogButton() : nullptr;
    const Ref<MireButton> template_ = dialogButton ? dialogButton->GetMireButton() : nullptr;
    if (template_) {
        // The cast yields null when the button's target graphic is not an image, and the sprite
        // then stays empty.
        if (const Ref<Image> image = As<Image>(template_->TargetGraphic())) buttonSprite = image->GetSprite();
        // Index 0 is read below, so a button without text transitions has to be skipped.
        if (!template_->textTransitions.IsEmpty()) {
            buttonStyle = template_->textTransitions[0].defaultStyle;
            buttonDisabledStyle = template_->textTransitions[0].disabledStyle;
        }
    }
    // Covers a missing settings window, a missing dialog button and one without a default text
    // style alike.
    if (!buttonStyle) buttonStyle = Assets::Load<TextStyle>(ButtonTextStyleName);
}

// Panels ignore the pointer by default, so decoration does not take clicks from what lies under
// it. Callers turn raycasts back on where a panel has to catch the pointer: scroll viewports, the
// pop-up overlay and the name field.
Ref<RectTransform> UISteamWorkshopCreatorWindow::CreatePanel(const Ref<RectTransform>& parent, const std::string& name,
                                                             Color color) {
    const Ref<RectTransform> rect = Child(name, parent);
    const Ref<Image> image = rect->GetSceneObject()->AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return rect;
}

// Makes a single-line label that ends in an ellipsis when too long; callers that want wrapping or
// free overflow change that on the result. The look comes from the text style if there is one,
// else straight from the borrowed label's font, colour and margin.
Ref<TextLabel> UISteamWorkshopCreatorWindow::CreateLabel(const Ref<RectTransform>& parent, const std::string& name,
                                                         const std::string& text, bool header, Alignment alignment) {
    const Ref<RectTransform> rect = Child(name, parent);
    const Ref<TextLabel> label = rect->GetSceneObject()->AddComponent<TextLabel>();
    // Body text takes the header look when no body style was found. The source label below is
    // chosen by the same test, so style and font size come from the same row.
    const Ref<TextStyle> style = header || !bodyStyle ? headerStyle : bodyStyle;
    const Weak<TextLabel>& source = header || !bodyStyle ? headerSource : bodySource;
    // The label must not catch the pointer, or it would cover the button it captions.
    label->SetRaycastTarget(false);
    label->SetAlignment(alignment);
    label->SetAutoSize(false);
    // A missing source label or a size of zero gives the default of 16.
    label->SetFontSize(source && source->FontSize() > 0 ? source->FontSize() : FontSize);
    label->SetWrap(false);
    label->SetOverflow(TextOverflow::Ellipsis);
    label->SetText(text);
    rect->GetSceneObject()->AddComponent<StaticFontLabel>();
    if (style) {
        rect->GetSceneObject()->AddComponent<TextStyleComponent>()->SetTextStyle(style);
    } else if (source) {
        label->SetFont(source->GetFont());
        label->SetColor(source->GetColor());
        label->SetMargin(source->Margin());
    }
    return label;
}

// Builds image, button, gamepad item and caption on one new object, sized to fit its caption.
// Callers may resize or move it afterwards. The caption child is named Label, and
// CreateCloseButton finds it by that name.
Ref<MireButton> UISteamWorkshopCreatorWindow::CreateRedButton(const Ref<RectTransform>& parent, const std::string& name,
                                                              const std::string& text, Callback<> onPressed) {
    const Ref<RectTransform> rect = Child(name, parent);
    const Ref<Image> image = rect->GetSceneObject()->AddComponent<Image>();
    if (buttonSprite) {
        image->SetSprite(buttonSprite);
        // Sliced drawing keeps the sprite's borders unstretched, so one picture serves buttons of
        // many widths.
        image->SetImageType(ImageType::Sliced);
    } else {
        image->SetColor(PLAIN_BUTTON_COLOR);
    }
    const Ref<MireButton> button = rect->GetSceneObject()->AddComponent<MireButton>();
    button->SetTargetGraphic(image);
    button->onClick.Add(this, [action = std::move(onPressed)] { action(); });
    rect->GetSceneObject()->AddComponent<GamepadNavigationItem>();
    button->SetCallbacksIntoGamepadNavigationItem();
    const Ref<TextLabel> caption = CreateLabel(rect, "Label", text, false, Alignment::Center);
    // Undoes the ellipsis from CreateLabel, so a short caption such as the cross is not cut down
    // to dots.
    caption->SetOverflow(TextOverflow::Overflow);
    RectTransform::Of(caption)->Stretch({10, 0, 10, 0});
    if (buttonStyle) {
        // The same style fills the first four states and only the last, the disabled one, may
        // differ. Without a borrowed disabled style the caption looks the same in all five.
        button->textTransitions.Add({caption, buttonStyle, buttonStyle, buttonStyle, buttonStyle,
                                     buttonDisabledStyle ? buttonDisabledStyle : buttonStyle});
        button->RefreshTextTransitions();
    }
    // Adds room for the 10 pixel insets on both sides and 4 to spare, but never goes below 48: a
    // caption 60 wide gives 84, one 12 wide gives 48 rather than 36. Measured after the styles are
    // set, since they can change the text's width.
    const float width = std::max(48.0f, caption->PreferredWidth() + 24);
    rect->SetSizeDelta({width, ButtonHeight});
    return button;
}

// A square red button at the right end of a header; its cross takes the whole square.
Ref<MireButton> UISteamWorkshopCreatorWindow::CreateCloseButton(const Ref<RectTransform>& header,
                                                                const std::string& name, Callback<> onPressed) {
    const Ref<MireButton> close = CreateRedButton(header, name, "X", std::move(onPressed));
    const Ref<RectTransform> rect = close->GetRectTransform();
    rect->SetAnchors({1, 0.5f}, {1, 0.5f});
    rect->SetPivot({1, 0.5f});
    // Replaces the caption-based width, which is at least 48, with a square.
    rect->SetSizeDelta({CloseButtonSize, CloseButtonSize});
    rect->SetAnchoredPosition({-6, 0});
    // The usual insets of 10 on each side would leave the cross only 6 of the 26 pixels.
    RectTransform::Of(rect->Find("Label")->GetSceneObject())->Stretch({0, 0, 0, 0});
    return close;
}

// Nests list, viewport and content, and returns the content, to which callers add their children.
// The outer list is reached through the scroll parameter, which callers use to place the view in
// its area. The content needs a layout group from the caller, as the fitter takes its height from
// that.
Ref<RectTransform> UISteamWorkshopCreatorWindow::CreateScrollView(const Ref<RectTransform>& parent,
                                                                  const std::string& name, Weak<ScrollRect>& scroll) {
    const Ref<RectTransform> list = CreatePanel(parent, name, SCROLL_BACKGROUND);
    const Ref<ScrollRect> scrollRect = list->GetSceneObject()->AddComponent<ScrollRect>();
    const Ref<RectTransform> viewport = CreatePanel(list, "Viewport", VIEWPORT_BACKGROUND);
    viewport->Stretch();
    // CreatePanel switched this off; the viewport needs it so that the pointer is also caught in
    // the gaps between the children.
    viewport->GetSceneObject()->GetComponent<Image>()->SetRaycastTarget(true);
    viewport->GetSceneObject()->AddComponent<RectMask>();
    const Ref<RectTransform> content = Child("Content", viewport);
    // Pinned to the top edge with the pivot there too, so the content grows downwards as children
    // are added and its first row stays in place.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetOffsets({0, 0}, {0, 0});
    content->GetSceneObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::Preferred);
    scrollRect->SetContent(content);
    scrollRect->SetViewport(viewport);
    scrollRect->SetHorizontal(false);
    scrollRect->SetVertical(true);
    scrollRect->SetMovementType(ScrollMovement::Clamped);
    scrollRect->SetScrollSensitivity(SCROLL_SENSITIVITY);
    scroll = scrollRect;
    return content;
}

// Lays out the window from the outside in. The header takes the top 40 pixels of the frame and the
// body starts at 48; inside the body the tiles get the upper 70 percent and the console the lower
// 30.
void UISteamWorkshopCreatorWindow::BuildInterface() {
    const Ref<RectTransform> window = GetRectTransform();
    window->Stretch();
    const Ref<Image> background = GetSceneObject()->AddComponent<Image>();
    background->SetColor(WINDOW_COLOR);
    // The backdrop covers the full window and catches the pointer, so clicks do not reach the
    // interface behind it.
    background->SetRaycastTarget(true);

    const Ref<RectTransform> frame = CreatePanel(window, "Frame", FRAME_COLOR);
    frame->Stretch({16, 16, 16, 16});
    const Ref<RectTransform> header = CreatePanel(frame, "Header", HEADER_COLOR);
    PlaceStrip(header, 0, 40);
    const Ref<TextLabel> title = CreateLabel(header, "Title", HeaderTitle, true, Alignment::Left);
    // The right inset of 48 keeps the title clear of the close button, which takes 26 plus a
    // margin of 6.
    RectTransform::Of(title)->Stretch({16, 0, 48, 0});
    closeButton = CreateCloseButton(header, "CloseButton", {this, [this] { Close(); }});

    const Ref<RectTransform> body = Child("Body", frame);
    body->Stretch({12, 48, 12, 12});
    const Ref<RectTransform> tilesArea = CreatePanel(body, "TilesArea", TILES_COLOR);
    // The 0.3 here and the 0.3 of the console area are the same dividing line and have to change
    // together.
    tilesArea->SetAnchors({0, 0.3f}, {1, 1});
    tilesArea->SetOffsets({0, 0}, {0, 0});
    Weak<ScrollRect> tilesScroll;
    const Ref<RectTransform> tiles = CreateScrollView(tilesArea, "TilesScroll", tilesScroll);
    RectTransform::Of(tilesScroll)->Stretch({8, 8, 8, 8});
    const Ref<VerticalLayoutGroup> stack = tiles->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    stack->SetPadding({8, 8, 8, 8});
    stack->SetSpacing(6);
    stack->SetChildAlignment(Alignment::Top);
    stack->SetControlWidth(true);
    // Tiles keep the height they set themselves, while the width follows the list.
    stack->SetControlHeight(false);
    stack->SetExpandWidth(true);
    stack->SetExpandHeight(false);
    tilesContent = tiles->GetSceneObject();

    const Ref<RectTransform> consoleArea = CreatePanel(body, "ConsoleArea", CONSOLE_COLOR);
    consoleArea->SetAnchors({0, 0}, {1, 0.3f});
    consoleArea->SetOffsets({0, 0}, {0, 0});
    const Ref<TextLabel> consoleHeader = CreateLabel(consoleArea, "ConsoleHeader", "Console", true, Alignment::Left);
    PlaceStrip(RectTransform::Of(consoleHeader), 0, 28, 12, 12);
    Weak<ScrollRect> scroll;
    const Ref<RectTransform> consoleContent = CreateScrollView(consoleArea, "ConsoleScroll", scroll);
    // The top inset of 32 leaves room for the console heading, which ends at 28.
    RectTransform::Of(scroll)->Stretch({8, 32, 8, 8});
    consoleScroll = scroll;
    const Ref<TextLabel> text = CreateLabel(consoleContent, "ConsoleText", "", false, Alignment::TopLeft);
    // Console lines wrap and run on downwards instead of ending in an ellipsis, so the text can
    // grow past the view and be scrolled.
    text->SetWrap(true);
    text->SetOverflow(TextOverflow::Overflow);
    const Ref<RectTransform> textRect = RectTransform::Of(text);
    PlaceStrip(textRect, 0, 0, 4, 0);
    textRect->GetSceneObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::Preferred);
    const Ref<VerticalLayoutGroup> consoleLayout =
        consoleContent->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    consoleLayout->SetPadding({4, 0, 0, 0});
    consoleLayout->SetControlWidth(true);
    // Unlike the tile list, this group sets its child's height, so the content becomes as tall as
    // the wrapped text.
    consoleLayout->SetControlHeight(true);
    consoleLayout->SetExpandWidth(true);
    consoleText = text;

    // Comes last so that the overlay follows the frame among the window's children and lies over
    // it.
    BuildCreatePopup();
}

// Builds the pop-up once and leaves it hidden. Its rows are strips measured down from the pop-up's
// top edge, with the type selector between 116 and 176, so moving one row means checking its
// neighbours.
void UISteamWorkshopCreatorWindow::BuildCreatePopup() {
    const Ref<RectTransform> overlay = CreatePanel(GetRectTransform(), "CreateOverlay", OVERLAY_COLOR);
    overlay->Stretch();
    // The dimmed overlay takes the pointer, so the tiles and buttons behind it cannot be pressed
    // while the pop-up is shown.
    overlay->GetSceneObject()->GetComponent<Image>()->SetRaycastTarget(true);
    createOverlay = overlay->GetSceneObject();

    const Ref<RectTransform> popup = CreatePanel(overlay, "CreatePopup", POPUP_COLOR);
    popup->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    popup->SetPivot({0.5f, 0.5f});
    popup->SetSizeDelta({POPUP_WIDTH, POPUP_HEIGHT});
    const Ref<RectTransform> header = CreatePanel(popup, "PopupHeader", POPUP_HEADER_COLOR);
    PlaceStrip(header, 0, 40);
    const Ref<TextLabel> title = CreateLabel(header, "PopupTitle", "Create workshop item", true, Alignment::Left);
    RectTransform::Of(title)->Stretch({12, 0, 44, 0});
    CreateCloseButton(header, "PopupClose", {this, [this] { HideCreatePopup(); }});

    const Ref<TextLabel> nameLabel = CreateLabel(popup, "NameLabel", "Name", false, Alignment::Left);
    PlaceStrip(RectTransform::Of(nameLabel), 48, 72, 16, 16);
    const Ref<RectTransform> inputRect = CreatePanel(popup, "NameInput", INPUT_COLOR);
    PlaceStrip(inputRect, 76, 108, 16, 16);
    inputRect->GetSceneObject()->GetComponent<Image>()->SetRaycastTarget(true);
    const Ref<TextLabel> inputText = CreateLabel(inputRect, "Text", "", false, Alignment::Left);
    // Text and placeholder share the same insets, so the placeholder sits exactly where typing
    // will appear.
    RectTransform::Of(inputText)->Stretch({6, 4, 6, 4});
    const Ref<TextLabel> placeholder = CreateLabel(inputRect, "Placeholder", "", false, Alignment::Left);
    placeholder->SetAlpha(0.45f);
    RectTransform::Of(placeholder)->Stretch({6, 4, 6, 4});
    const Ref<TextField> field = inputRect->GetSceneObject()->AddComponent<TextField>();
    field->SetLabel(inputText);
    field->SetPlaceholder(placeholder);
    // Each edit updates the create button, so its state follows the name as it is typed.
    field->onValueChanged.Add(this, [this](const std::string&) { RefreshCreateButton(); });
    nameInput = field;

    BuildTagSelector(popup);

    const Ref<TextLabel> help = CreateLabel(
        popup, "FolderHelp",
        "Linked folder: Steam uploads this directory as the workshop item content. Pick the folder that contains "
        "your files.",
        false, Alignment::TopLeft);
    help->SetWrap(true);
    // Wrapped text that does not fit these 52 pixels still ends in an ellipsis, as only the
    // wrapping was changed.
    PlaceStrip(RectTransform::Of(help), 176, 228, 16, 16);
    const Ref<TextLabel> path = CreateLabel(popup, "FolderPath", "No folder selected", false, Alignment::Left);
    PlaceStrip(RectTransform::Of(path), 232, 264, 16, 56);
    folderPathLabel = path;
    const Ref<RectTransform> browse =
        CreateRedButton(popup, "BrowseButton", "...", {this, [this] { PickFolder(); }})->GetRectTransform();
    browse->SetAnchors({1, 1}, {1, 1});
    browse->SetPivot({1, 1});
    browse->SetSizeDelta({std::max(26.0f, browse->SizeDelta().x), ButtonHeight});
    // Its top edge is level with that of the folder path, 232 down.
    browse->SetAnchoredPosition({-16, -232});

    const Ref<MireButton> create = CreateRedButton(popup, "CreateButton", "Create", {this, [this] { PressCreate(); }});
    const Ref<RectTransform> createRect = create->GetRectTransform();
    createRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    createRect->SetPivot({0.5f, 0});
    // A fixed width in place of the one measured from the caption.
    createRect->SetSizeDelta({280, ButtonHeight});
    createRect->SetAnchoredPosition({0, 16});
    createSubmitButton = create;
    // Hidden only after everything is built; showing the pop-up later needs no rebuilding.
    overlay->GetSceneObject()->SetActive(false);
}

// Offers the item type in one of two ways: a copy of the settings window's language row, or a
// plain button that steps through the options when that row cannot be had. Just one of tagSwitch
// and tagValueLabel is set here, so code that uses them has to check which. Both report through
// SetTagIndex and start at option 0.
void UISteamWorkshopCreatorWindow::BuildTagSelector(const Ref<RectTransform>& popup) {
    Ref<UIGameSettingsWindow> settings;
    try {
        settings = MireUI::GetWindow<UIGameSettingsWindow>();
    } catch (const std::exception&) {
        settings = nullptr;
    }
    const Ref<UISwitchButton> source = settings ? settings->LanguageButton() : nullptr;
    if (source) {
        const Ref<UISwitchButton> copy = Instantiate(source, popup->GetTransform());
        copy->GetSceneObject()->SetName("TagSwitch");
        copy->GetSceneObject()->SetActive(true);
        // The copied labels still carry the language row's localisation, which could put its
        // wording back over the type texts. Inactive children are included because they may be
        // shown later.
        for (const Ref<LocalizedLabel>& localized : copy->GetComponentsInChildren<LocalizedLabel>(Inactive::Include)) {
            localized->SetIgnoreLocalize(true);
        }
        for (const Ref<TextLabel>& label : copy->GetComponentsInChildren<TextLabel>(Inactive::Include)) {
            label->GetSceneObject()->GetOrAddComponent<StaticFontLabel>();
        }
        const Ref<RectTransform> rect = RectTransform::Of(copy);
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 0.5f});
        rect->SetSizeDelta({330, 16});
        // The pivot is at half height, so the row is centred 148 down and covers 140 to 156.
        rect->SetAnchoredPosition({16, -148});
        copy->Initialize({this, [this](int index) { SetTagIndex(index); }}, TagOptions(), 0, "Type", {}, {}, true);
        tagSwitch = copy;
        return;
    }
    const Ref<TextLabel> label = CreateLabel(popup, "TagLabel", "Type", false, Alignment::Left);
    PlaceStrip(RectTransform::Of(label), 116, 140, 16, 16);
    // Each press moves on one option and wraps at the end: with two options the index goes 0, 1,
    // 0. Both the caption and the remainder need TagOptions to hold at least one entry.
    const Ref<MireButton> button = CreateRedButton(
        popup, "TagButton", TagOptions()[0], {this, [this] { SetTagIndex((tagIndex + 1) % TagOptions().Count()); }});
    PlaceStrip(button->GetRectTransform(), 144, 176, 16, 16);
    // The button's own caption doubles as the display of the chosen type.
    tagValueLabel = button->GetComponentInChildren<TextLabel>();
}

}  // namespace hollowmere
