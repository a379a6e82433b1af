/*
 * Assembles a window at run time from parts borrowed from the settings window, with plain coloured
 * parts wherever one can't be had. BuildWindow drives it: ResolveTemplates gathers the templates,
 * CloneCommonLayout or else BuildPlainLayout yields the content rect, and BuildBody fills it. The
 * helpers for labels, buttons, cells and scroll lists lean on those templates, so they give the
 * borrowed look only once ResolveTemplates has run. CreateScroll also starts a sprite load, whose
 * handle the window holds until OnDestroy.
 */
#include "game/mods/UIWindowBuiltInCode.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "game/ui/framework/LocalizedComponents.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/controls/UISlider.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/GenericWindowLayout.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"

namespace MirelightTechnology {

using hollowmere::GenericWindowLayout;
using hollowmere::GUIElements;
using hollowmere::ResolutionConfig;
using hollowmere::UIDialogWindowButton;
using hollowmere::UIGameSettingsWindow;
using hollowmere::UISwitchButton;

namespace {

constexpr Color DIMMER_COLOR{0, 0, 0, 0.4f};
constexpr Color PLAIN_FRAME_COLOR{0.12f, 0.13f, 0.2f, 0.98f};
constexpr float SCROLL_SENSITIVITY = 24;
constexpr float BODY_SPACING = 4;
// Room above a list's first line, whose heading would otherwise touch the line above the list.
constexpr float LIST_TOP_PADDING = 4;
constexpr Vector2 PLAIN_BUTTON_SIZE{80, 26};
constexpr Color PLAIN_BUTTON_COLOR{0.55f, 0.18f, 0.12f, 1};
constexpr Color PLAIN_CELL_COLOR{0.08f, 0.09f, 0.14f, 1};

Ref<RectTransform> CreateChild(std::string name, const Ref<RectTransform>& parent) {
    return RectTransform::Create(std::move(name), parent);
}

// An item the button already has is returned as it is. Otherwise one is added first, because the
// button then sets its callbacks into it.
Ref<GamepadNavigationItem> NavigationItemOf(const Ref<MireButton>& button) {
    if (const Ref<GamepadNavigationItem> item = button->GetComponent<GamepadNavigationItem>()) return item;
    button->GetSceneObject()->AddComponent<GamepadNavigationItem>();
    button->SetCallbacksIntoGamepadNavigationItem();
    return button->GetComponent<GamepadNavigationItem>();
}

// The label of the header, wherever the frame keeps it.
Ref<TextLabel> HeaderLabelOf(const Ref<Transform>& header) {
    if (const Ref<TextLabel> own = header->GetComponent<TextLabel>()) return own;
    return header->GetComponentInChildren<TextLabel>(Inactive::Include);
}

// Tests a child, then that child's whole subtree, before the next sibling: a match deep under the
// first child wins over a second child of that name. The root itself is not tested, and null means
// no match.
Ref<Transform> FindDepthFirst(const Ref<Transform>& root, std::string_view name) {
    for (const Ref<Transform>& child : root->Children()) {
        if (child->GetSceneObject()->Name() == name) return child;
        if (const Ref<Transform> found = FindDepthFirst(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

REFLECT(UIWindowBuiltInCode, MireWindowBase) {
    FIELD(windowFrame);
    FIELD(windowTitle);
    FIELD(listScroll);
    FIELD(listContent);
}

// Under the interface root the window is one nested canvas among others. Without that root it
// stands alone, so it has to outlive scene changes by itself and needs its own scaler to follow
// the UI scale.
Ref<SceneObject> UIWindowBuiltInCode::CreateWindowObject(std::string name, int sortingOrder) {
    const Ref<RectTransform> rect = RectTransform::Create(std::move(name));
    const Ref<SceneObject> object = rect->GetSceneObject();
    const Ref<GUIElements> interfaceRoot = GUIElements::Instance();
    if (interfaceRoot) {
        rect->SetParent(interfaceRoot->Root(), Keep::Local);
    } else {
        KeepAcrossScenes(object);
    }
    const Ref<Canvas> canvas = object->AddComponent<Canvas>();
    // The window's own sorting order counts inside the interface root only with the override set.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    canvas->SetReceivesPointer(true);
    if (!interfaceRoot) object->AddComponent<CanvasScaler>()->SetScaleFactor(ResolutionConfig::GetUiScaleFactor());
    object->AddComponent<GamepadNavigationController>();
    return object;
}

void UIWindowBuiltInCode::OnDestroy() {
    // The handle goes before the base class tears the window down, as the load it stands for
    // reports back to this window.
    edgeFadeHandle.Release();
    MireWindow::OnDestroy();
}

void UIWindowBuiltInCode::Relabel(const Ref<GamepadNavigationItem>& button, const std::string& text) {
    // CreateButton can return null, so its result may be passed here unchecked.
    if (!button) return;
    if (const Ref<TextLabel> caption = button->GetComponentInChildren<TextLabel>()) caption->SetText(text);
}

// A borrowed sprite is tinted white to keep its own colours and sliced so that its borders don't
// stretch with the cell. Without one the cell is a flat dark colour.
Ref<Image> UIWindowBuiltInCode::AddCellImage(const Ref<SceneObject>& object) const {
    const Ref<Image> image = object->AddComponent<Image>();
    if (cellSprite) {
        image->SetSprite(cellSprite);
        image->SetImageType(ImageType::Sliced);
        image->SetColor({1, 1, 1, 1});
    } else {
        image->SetColor(PLAIN_CELL_COLOR);
    }
    return image;
}

// Last first, and out of the layout at once: the objects themselves go at the end of the frame.
void UIWindowBuiltInCode::ClearList() {
    // listContent is set by CreateScroll, which has to run before the list is first cleared.
    const List<Ref<Transform>> children = listContent->Children();
    for (int index = children.Count() - 1; index >= 0; --index) {
        children[index]->GetSceneObject()->SetActive(false);
        Destroy(children[index]->GetSceneObject());
    }
}

// Forces the layout now, so that the frame's size is right within the same frame after the body
// has changed. Does nothing while there is no frame.
void UIWindowBuiltInCode::RefitFrame() {
    if (windowFrame) Layout::RebuildNow(windowFrame);
}

// The size is stored twice because parents differ: a layout group that controls its children goes
// by the preferred size, while one that doesn't leaves the size delta standing. Setting just one
// would make the result depend on where the rect is placed.
void UIWindowBuiltInCode::SetFixedSize(const Ref<RectTransform>& rect, Vector2 size) {
    rect->SetSizeDelta(size);
    const Ref<LayoutElement> element = rect->GetSceneObject()->GetOrAddComponent<LayoutElement>();
    element->SetPreferredWidth(size.x);
    element->SetPreferredHeight(size.y);
}

// Returns the emptied content rect of a cloned frame, or null when there is no template or the
// clone lacks a content or a header label; BuildWindow then takes the plain layout. The fields for
// the title, close button and frame are set only after those checks.
Ref<RectTransform> UIWindowBuiltInCode::CloneCommonLayout() {
    if (!layoutTemplate) return nullptr;
    const Ref<RectTransform> holder = CreateChild("LayoutHolder", GetRectTransform());
    // An inactive parent keeps the clone's components from waking until the frame has been
    // stripped and refitted.
    holder->GetSceneObject()->SetActive(false);
    const Ref<SceneObject> frame = Instantiate(Ref<SceneObject>(layoutTemplate), holder->GetTransform());
    frame->SetName("GenericWindowLayout");

    const Ref<Transform> contentTransform = frame->GetTransform()->Find("Content");
    Ref<Transform> header = frame->GetTransform()->Find("Frame/HeaderGroup/Header");
    // The known path comes first; a frame built differently is searched for the first descendant
    // of that name.
    if (!header) header = FindDepthFirst(frame->GetTransform(), "Header");
    const Ref<TextLabel> headerLabel = header ? HeaderLabelOf(header) : nullptr;
    if (!contentTransform || !headerLabel) {
        // Takes the rejected clone along, as it is still a child of the holder.
        DestroyNow(holder->GetSceneObject());
        return nullptr;
    }

    const Ref<RectTransform> content = RectTransform::Of(contentTransform);
    // Removed at once rather than at the end of the frame, so the borrowed rows neither count in
    // the layout nor mix with what BuildBody adds.
    for (const Ref<Transform>& child : content->Children()) DestroyNow(child->GetSceneObject());
    FitFrameAround(RectTransform::Of(frame), content, header);
    SetUpContent(content);
    // With these gone, the title's text is left to this window and no longer tied to the borrowed
    // frame's localization.
    for (const Ref<LocalizedLabel>& localized : header->GetComponentsInChildren<LocalizedLabel>(Inactive::Include)) {
        DestroyNow(localized);
    }
    // The same label is the visible title and the section template, so restyling the title also
    // changes what later copies take from it.
    windowTitle = headerLabel;
    sectionTemplate = headerLabel;
    Ref<Transform> close = frame->GetTransform()->Find("Frame/HeaderGroup/CloseButton");
    if (!close) close = header->Find("Close");
    if (close) {
        // The close button may be switched off in the borrowed frame. A frame without one is still
        // accepted.
        close->GetSceneObject()->SetActive(true);
        closeButton = close->GetComponent<MireButton>();
    }

    // Leaving the inactive holder is what lets the clone wake. The holder must be destroyed after
    // this move, or the frame would go with it.
    frame->GetTransform()->SetParent(GetTransform(), Keep::Local);
    DestroyNow(holder->GetSceneObject());
    windowFrame = RectTransform::Of(frame);
    return content;
}

// Fixes the width and lets the height follow the rows. The group doesn't control its children, so
// each row keeps the size SetFixedSize gave it. Either component may be absent, and is then
// skipped.
void UIWindowBuiltInCode::SetUpContent(const Ref<RectTransform>& content) {
    content->SetSize(Axis::Horizontal, ContentWidth);
    if (const Ref<ContentSizeFitter> fitter = content->GetComponent<ContentSizeFitter>()) {
        fitter->SetHorizontalFit(FitMode::Unconstrained);
        fitter->SetVerticalFit(FitMode::Preferred);
    }
    if (const Ref<VerticalLayoutGroup> layout = content->GetComponent<VerticalLayoutGroup>()) {
        layout->SetPadding({0, 2, 0, 0});
        layout->SetSpacing(BODY_SPACING);
        layout->SetChildAlignment(Alignment::Top);
        layout->SetControlWidth(false);
        layout->SetControlHeight(false);
    }
}

// A frame that was drawn for a fixed size grows around the body instead: its content keeps the margins it had.
void UIWindowBuiltInCode::FitFrameAround(const Ref<RectTransform>& frame, const Ref<RectTransform>& content,
                                         const Ref<Transform>& header) {
    // A frame with a vertical group of its own already arranges its content and is left alone.
    if (frame->GetComponent<VerticalLayoutGroup>()) return;
    // In the order left, top, right, bottom. For stretched content the maximum offsets are
    // negative inwards: a minimum of (10, 12) and a maximum of (-14, -30) give 10, 30, 14 and 12.
    // They must be read before AddBodyLayout changes the anchors.
    const Insets margins{content->OffsetMin().x, -content->OffsetMax().y, -content->OffsetMax().x,
                         content->OffsetMin().y};
    const Ref<VerticalLayoutGroup> frameLayout = frame->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    frameLayout->SetPadding(margins);
    frameLayout->SetChildAlignment(Alignment::Top);
    // Sized by what the body asks for, not by the size the content had in the borrowed frame.
    frameLayout->SetControlWidth(true);
    frameLayout->SetControlHeight(true);
    const Ref<ContentSizeFitter> frameFitter = frame->GetSceneObject()->AddComponent<ContentSizeFitter>();
    frameFitter->SetHorizontalFit(FitMode::Preferred);
    frameFitter->SetVerticalFit(FitMode::Preferred);
    // As a direct child the header would become a row of the new group and push the body down;
    // ignoring the layout keeps it where it was drawn. A header nested deeper is not a row of this
    // group.
    if (header->Parent() == frame->GetTransform()) {
        header->GetSceneObject()->GetOrAddComponent<LayoutElement>()->SetIgnoreLayout(true);
    }
    AddBodyLayout(content);
}

// Hangs the content from the top centre, so that it grows downwards. Whether the group controls
// its children's size is settled in SetUpContent, which CloneCommonLayout calls next.
void UIWindowBuiltInCode::AddBodyLayout(const Ref<RectTransform>& content) {
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    const Ref<VerticalLayoutGroup> layout = content->GetSceneObject()->GetOrAddComponent<VerticalLayoutGroup>();
    layout->SetPadding({0, 2, 0, 0});
    layout->SetSpacing(BODY_SPACING);
    layout->SetChildAlignment(Alignment::Top);
}

// Frame and content are one rect here: the title is its first row and BuildBody adds the others
// below, in the same group. The fitter makes the frame as large as these rows plus the padding.
Ref<RectTransform> UIWindowBuiltInCode::BuildPlainLayout() {
    const Ref<RectTransform> frame = CreateChild("Frame", GetRectTransform());
    frame->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    frame->SetPivot({0.5f, 0.5f});
    frame->GetSceneObject()->AddComponent<Image>()->SetColor(PLAIN_FRAME_COLOR);
    const Ref<VerticalLayoutGroup> layout = frame->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetPadding({12, 8, 12, 12});
    layout->SetSpacing(BODY_SPACING);
    layout->SetChildAlignment(Alignment::Top);
    const Ref<ContentSizeFitter> fitter = frame->GetSceneObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(FitMode::Preferred);
    fitter->SetVerticalFit(FitMode::Preferred);

    const Ref<TextLabel> header = CreateLabel(frame, "Header", DefaultTitle(), Alignment::Center, titleTemplate);
    // The fixed width also keeps the frame at least this wide, however narrow the body is.
    SetFixedSize(RectTransform::Of(header), {ContentWidth, LineHeight});
    windowTitle = header;
    windowFrame = frame;
    return frame;
}

void UIWindowBuiltInCode::CreateScroll(const Ref<RectTransform>& parent, Vector2 size) {
    const Ref<RectTransform> list = CreateChild("List", parent);
    const Ref<SceneObject> listObject = list->GetSceneObject();
    // Kept inactive while it is put together, so that the scroll wakes with its content and
    // viewport already set.
    listObject->SetActive(false);
    SetFixedSize(list, size);
    const Ref<ScrollRect> scroll = listObject->AddComponent<ScrollRect>();

    const Ref<RectTransform> viewport = CreateChild("Viewport", list);
    viewport->Stretch();
    // Fully transparent, yet still there for the pointer, so that the gaps between rows belong to
    // the list too.
    viewport->GetSceneObject()->AddComponent<Image>()->SetColor({1, 1, 1, 0});
    viewport->GetSceneObject()->AddComponent<RectMask>();

    const Ref<RectTransform> content = CreateChild("Content", viewport);
    // Pinned to the viewport's top edge at full width with the pivot on top: added rows extend it
    // downwards and the first line stays in place.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetOffsets({0, 0}, {0, 0});
    const Ref<VerticalLayoutGroup> layout = content->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    // Ten rows of height 20 make the content 4 + 10 * 20 + 9 * 4 = 240 high.
    layout->SetSpacing(BODY_SPACING);
    layout->SetPadding({0, LIST_TOP_PADDING, 0, 0});
    layout->SetChildAlignment(Alignment::Top);
    layout->SetControlWidth(true);
    layout->SetControlHeight(true);
    layout->SetExpandWidth(true);
    layout->SetExpandHeight(false);
    content->GetSceneObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::Preferred);

    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(ScrollMovement::Clamped);
    scroll->SetInertia(false);
    scroll->SetScrollSensitivity(SCROLL_SENSITIVITY);
    // These fields hold one list: a second call points them at the newer one, which ClearList then
    // empties.
    listScroll = scroll;
    listContent = content;
    // Created after the viewport, so the fades are later siblings and draw over the rows.
    CreateEdgeFades(list);

    listObject->SetActive(true);
    // Following the focused item makes sense only with a navigation controller; without one the
    // list scrolls by pointer alone.
    if (const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController()) {
        const Ref<AutoScroll> autoScroll = listObject->AddComponent<AutoScroll>();
        autoScroll->Follow(content, navigation);
        listAutoScroll = autoScroll;
    }
}

// Both strips start with their pivot on an edge and rise from it. The top one is mirrored around
// that pivot, so a strip of height 10 covers the 10 units below the top edge instead of standing
// above the list.
void UIWindowBuiltInCode::CreateEdgeFades(const Ref<RectTransform>& list) {
    const auto makeFade = [&](std::string name, float edge) {
        const Ref<RectTransform> rect = CreateChild(std::move(name), list);
        rect->SetAnchors({0, edge}, {1, edge});
        rect->SetPivot({0.5f, 0});
        rect->SetSizeDelta({0, EdgeFadeHeight});
        rect->GetSceneObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
        const Ref<Image> image = rect->GetSceneObject()->AddComponent<Image>();
        image->SetRaycastTarget(false);
        // Hidden until the sprite arrives, as an image without a sprite would draw a solid block.
        image->SetEnabled(false);
        return image;
    };
    fadeTop = makeFade("FadeTop", 1);
    fadeTop->GetTransform()->SetLocalScale({1, -1, 1});
    fadeBottom = makeFade("FadeBottom", 0);

    edgeFadeHandle = Assets::LoadAsync<Sprite>(EdgeFadeGuid);
    edgeFadeHandle.OnCompleted({this, &UIWindowBuiltInCode::OnEdgeFadeLoaded});
}

void UIWindowBuiltInCode::OnEdgeFadeLoaded(AssetHandle handle) {
    const Ref<Sprite> sprite = handle.Succeeded() ? handle.Result<Sprite>() : nullptr;
    // The load may end after the fades are gone. If it fails they stay disabled, and the list
    // works without them.
    if (!sprite || !fadeTop || !fadeBottom) return;
    for (const Ref<Image>& fade : {Ref<Image>(fadeTop), Ref<Image>(fadeBottom)}) {
        fade->SetSprite(sprite);
        fade->SetEnabled(true);
    }
}

// Copies the look of the template property by property instead of cloning its object, so none of
// the template's children or other components come along. A null template gives the default size
// and leaves the rest as the label has it.
Ref<TextLabel> UIWindowBuiltInCode::CreateLabel(const Ref<RectTransform>& parent, const std::string& name,
                                                const std::string& text, Alignment alignment,
                                                const Ref<TextLabel>& labelTemplate) {
    const Ref<RectTransform> rect = CreateChild(name, parent);
    const Ref<TextLabel> label = rect->GetSceneObject()->AddComponent<TextLabel>();
    label->SetText(text);
    label->SetAlignment(alignment);
    if (labelTemplate) {
        // An auto-sized template may be shrunk to fit its own text at the moment: one with a
        // maximum of 20 showing at 14 gives 20 here.
        label->SetFontSize(labelTemplate->AutoSize() ? labelTemplate->FontSizeMax() : labelTemplate->FontSize());
        label->SetFont(labelTemplate->GetFont());
        label->SetColor(labelTemplate->GetColor());
        label->SetMargin(labelTemplate->Margin());
        label->SetCharacterSpacing(labelTemplate->CharacterSpacing());
        label->SetWordSpacing(labelTemplate->WordSpacing());
        label->SetEffects(labelTemplate->Effects());
    } else {
        label->SetFontSize(DefaultFontSize);
    }
    // For templated and plain labels alike, the text stays on one line at a fixed size, and what
    // doesn't fit ends in an ellipsis.
    label->SetAutoSize(false);
    label->SetRichText(true);
    label->SetWrap(false);
    label->SetOverflow(TextOverflow::Ellipsis);
    label->SetRaycastTarget(false);
    const Ref<TextStyleComponent> style = labelTemplate ? labelTemplate->GetComponent<TextStyleComponent>() : nullptr;
    // The style travels as a component of its own, and only when the template has one with a style
    // set.
    if (style && style->CurrentTextStyle()) {
        label->GetSceneObject()->AddComponent<TextStyleComponent>()->SetTextStyle(style->CurrentTextStyle());
    }
    return label;
}

void UIWindowBuiltInCode::Init() {
    MireWindow::Init();
    // Finds the copy of the tips line that BuildWindow instantiates, so the window has to be built
    // before this for the keys to appear. It is cleared of the text it was copied with, and stays
    // null when there was no template.
    mireButtonTips = FindKeyTips(this);
    if (mireButtonTips) mireButtonTips->Clear();
}

// Looked for quietly: without an interface to load it into, the window does with plain parts.
Ref<UIGameSettingsWindow> UIWindowBuiltInCode::FindSettingsWindow() {
    // Asks for the window only when one could be loaded. A standard exception from the request
    // ends the same way, as null, and the caller goes on with plain parts.
    if (!MireUI::IsInitialized() || !MireUI::CanLoadWindows()) return nullptr;
    try {
        return MireUI::GetWindow<UIGameSettingsWindow>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Each template is optional by itself: one that isn't found stays unset, and the code that would
// use it takes its plain form. Inactive children count as well, since the settings window need not
// be open.
void UIWindowBuiltInCode::ResolveTemplates() {
    const Ref<UIGameSettingsWindow> settings = FindSettingsWindow();
    if (!settings) return;
    const Ref<GenericWindowLayout> layout = settings->GetComponentInChildren<GenericWindowLayout>(Inactive::Include);
    if (layout) layoutTemplate = layout->GetSceneObject();
    buttonTemplate = settings->DialogButton();
    tipsTemplate = FindKeyTips(settings);

    const Ref<UISwitchButton> languageRow = settings->LanguageButton();
    if (!languageRow) return;
    // The row's value label lends its look to titles, its heading to body text.
    titleTemplate = languageRow->AmountLabel();
    bodyTemplate = languageRow->HeaderLabel();
    const Ref<Transform> back = languageRow->GetTransform()->Find("Back");
    if (const Ref<Image> backImage = back ? back->GetComponent<Image>() : nullptr) cellSprite = backImage->GetSprite();
    // The background is asked first, then the row itself, as either may carry the selectable.
    Ref<Selectable> selectable = back ? back->GetComponent<Selectable>() : nullptr;
    if (!selectable) selectable = languageRow->GetComponent<Selectable>();
    if (selectable && selectable->Transition() == StateTransition::SpriteSwap) {
        const StateSprites& states = selectable->Sprites();
        // Only a sprite-swapping selectable has state sprites to lend. The selected one is
        // preferred, and the highlighted one stands in when it is missing.
        cellFocusSprite = states.selected ? states.selected : states.highlighted;
    }
}

// The order matters: templates come before the layout and body that read them, and the tips line
// is added last, so it lies above the rest.
void UIWindowBuiltInCode::BuildWindow() {
    const Ref<RectTransform> rect = GetRectTransform();
    rect->Stretch();
    const Ref<Image> dimmer = GetSceneObject()->AddComponent<Image>();
    dimmer->SetColor(DIMMER_COLOR);
    // Takes the clicks that miss the frame, so they don't reach what lies behind the window.
    dimmer->SetRaycastTarget(true);

    ResolveTemplates();
    Ref<RectTransform> content = CloneCommonLayout();
    if (!content) content = BuildPlainLayout();
    BuildBody(content);
    // A pad player learns the keys from the same line the settings window shows them on.
    if (tipsTemplate) Instantiate(Ref<SceneObject>(tipsTemplate->GetSceneObject()), GetTransform());
}

// The first key-tips label of `window` that belongs to no dialog button.
Ref<MireButtonTipsStr> UIWindowBuiltInCode::FindKeyTips(const Ref<MireWidgetBase>& window) {
    for (const Ref<MireButtonTipsStr>& tips : window->GetComponentsInChildren<MireButtonTipsStr>(Inactive::Include)) {
        // A dialog button can hold a tips label for its own key, which is not the line for the
        // whole window. Null means that no other label was found.
        if (!tips->GetComponentInParent<UIDialogWindowButton>(Inactive::Include)) return tips;
    }
    return nullptr;
}

// Makes a button that runs onPressed and returns its navigation item. The result is null when a
// cloned button has neither an item nor a MireButton, so callers have to allow for that.
Ref<GamepadNavigationItem> UIWindowBuiltInCode::CreateButton(const Ref<RectTransform>& parent, const std::string& name,
                                                             const std::string& text, Callback<> onPressed) {
    if (!buttonTemplate) return CreatePlainButton(parent, name, text, std::move(onPressed));
    const Ref<UIDialogWindowButton> button = Instantiate(Ref<UIDialogWindowButton>(buttonTemplate), parent);
    button->GetSceneObject()->SetName(name);
    // The clone takes over the template's active state, which may be off.
    button->GetSceneObject()->SetActive(true);
    for (const Ref<LocalizedLabel>& localized : button->GetComponentsInChildren<LocalizedLabel>(Inactive::Include)) {
        // Set before Draw, so that localization doesn't replace the text handed in.
        localized->SetIgnoreLocalize(true);
    }
    button->Draw({std::move(onPressed), text, {}, false, GameKey::Select, ""});
    if (const Ref<GamepadNavigationItem> item = button->GetComponentInChildren<GamepadNavigationItem>()) return item;
    const Ref<MireButton> mireButton = button->GetMireButton();
    return mireButton ? NavigationItemOf(mireButton) : nullptr;
}

// Gives the same result as the templated path from an image, a MireButton and a label, and still
// takes the font from bodyTemplate if there is one.
Ref<GamepadNavigationItem> UIWindowBuiltInCode::CreatePlainButton(const Ref<RectTransform>& parent,
                                                                  const std::string& name, const std::string& text,
                                                                  Callback<> onPressed) {
    const Ref<RectTransform> rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta(PLAIN_BUTTON_SIZE);
    const Ref<LayoutElement> element = rect->GetSceneObject()->AddComponent<LayoutElement>();
    // Matches the size delta set above, so the button keeps its size in groups that control their
    // children as well as in those that don't.
    element->SetPreferredWidth(PLAIN_BUTTON_SIZE.x);
    element->SetPreferredHeight(PLAIN_BUTTON_SIZE.y);
    const Ref<Image> image = rect->GetSceneObject()->AddComponent<Image>();
    image->SetColor(PLAIN_BUTTON_COLOR);
    const Ref<MireButton> button = rect->GetSceneObject()->AddComponent<MireButton>();
    button->SetTargetGraphic(image);
    // The closure owns the callback, since the parameter ends with this call.
    button->onClick.Add(this, [action = std::move(onPressed)] { action(); });
    const Ref<TextLabel> caption = CreateLabel(rect, "Label", text, Alignment::Center, bodyTemplate);
    // Insets of 4 left and right leave 72 of the button's 80 units to the text; a longer caption
    // ends in an ellipsis. CreateLabel turns raycasts off, so presses on the text reach the
    // button.
    RectTransform::Of(caption)->Stretch({4, 0, 4, 0});
    return NavigationItemOf(button);
}

}  // namespace MirelightTechnology
