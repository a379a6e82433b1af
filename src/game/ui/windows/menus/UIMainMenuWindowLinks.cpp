/*
 * Builds the row of round link buttons beside the main column and ties it into the pad and
 * keyboard navigation. Init spawns a template, takes the buttons from its holder, binds their
 * clicks and lays out the row, adding a Mods button cloned from the twitter one where mods are
 * enabled. Each opening of the window then only decides which links show. When the focus moves in
 * the main column, the directions between column and row are linked anew. The template's handle is
 * held as long as the window lives and is released after the spawned instance is destroyed.
 */
#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gameflow/GameShutdown.h"
#include "game/localization/MireLocBase.h"
#include "game/mods/ModsFeatures.h"
#include "game/mods/UIModsAttentionBadge.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/windows/menus/UIMainMenuSteamDemoButtons.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"

namespace hollowmere {
namespace {

// Used when there is no discord button to measure the distance from.
constexpr float ROUND_BUTTON_SPACING_WITHOUT_CHAT = 22;
constexpr float ROUND_ROW_LEFT_INSET = 4;

// Overrides whatever placement the template came with. Anchors at opposite corners and a zero size
// delta make the rect as large as its parent: in a parent of 400 by 300 it is 400 by 300.
void StretchToParent(const Ref<RectTransform>& rect) {
    rect->SetLocalScale({1, 1, 1});
    rect->SetLocalRotation(Quaternion::IDENTITY);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
}

void DeactivateNavigationItemsUnder(const Ref<MireButton>& button) {
    // Inactive objects are included, so that a button hidden at the moment does not bring its old
    // navigation back when it is shown.
    for (const auto& item : button->GetComponentsInChildren<GamepadNavigationItem>(Inactive::Include)) {
        item->SetActive(false);
    }
}

void SetShown(const Ref<MireButton>& button, bool shown) {
    if (button) button->GetSceneObject()->SetActive(shown);
}

float AnchoredX(const Ref<MireButton>& button) { return RectTransform::Of(button)->AnchoredPosition().x; }

void MoveAnchoredX(const Ref<MireButton>& button, float delta) {
    if (!button) return;
    const Ref<RectTransform> rect = RectTransform::Of(button);
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2{delta, 0});
}

}  // namespace

void UIMainMenuWindow::SetupSteamDemoButtons() {
    // Without the template the menu simply has no round row; the rest of the window works as
    // before.
    if (!TrySpawnSteamDemoButtons()) return;
    BindStorefrontButtons();
    UpdateSteamDemoButtonsVisibility();
}

bool UIMainMenuWindow::TrySpawnSteamDemoButtons() {
    if (steamDemoButtonsInstance) return true;
    const Ref<SceneObject> buttonsTemplate = LoadSteamDemoButtonsTemplate();
    if (!buttonsTemplate) return false;

    const Ref<Transform> parent = steamDemoButtonsParent ? Ref<Transform>(steamDemoButtonsParent) : GetTransform();
    const Ref<SceneObject> instance = Instantiate(buttonsTemplate, parent);
    StretchToParent(RectTransform::Of(instance));
    const Ref<UIMainMenuSteamDemoButtons> holder = instance->GetComponent<UIMainMenuSteamDemoButtons>();
    // The instance is stored only once its holder is found, so a broken template is destroyed and
    // leaves no half-bound row behind.
    if (!holder) {
        Log::Error("UIMainMenuWindow: the link buttons have no UIMainMenuSteamDemoButtons");
        Destroy(instance);
        return false;
    }
    steamDemoButtonsInstance = instance;
    preorderButton = holder->PreorderButton();
    leaveReviewButton = holder->LeaveReviewButton();
    discordButton = holder->DiscordButton();
    twitterButton = holder->TwitterButton();
    bilibiliButton = holder->BilibiliButton();
    return true;
}

Ref<SceneObject> UIMainMenuWindow::LoadSteamDemoButtonsTemplate() {
    // No load is started while the game is quitting, and the caller takes the null as no buttons.
    if (GameShutdown::IsQuitting()) return {};
    // A handle from an earlier call is used again if it still has its result; otherwise it is
    // released before a new load replaces it.
    if (steamDemoButtonsTemplateHandle.IsValid()) {
        if (const Ref<SceneObject> loaded = steamDemoButtonsTemplateHandle.Result<SceneObject>()) return loaded;
        steamDemoButtonsTemplateHandle.Release();
    }
    steamDemoButtonsTemplateHandle = Assets::LoadAsync<SceneObject>(ButtonsDemoSteamAddress);
    // Waits for the load on the spot, because Init binds the buttons straight after.
    steamDemoButtonsTemplateHandle.WaitForCompletion();
    const Ref<SceneObject> loaded = steamDemoButtonsTemplateHandle.Result<SceneObject>();
    if (!loaded) {
        Log::Error("UIMainMenuWindow: cannot load the link buttons [{0}]", ButtonsDemoSteamAddress);
        steamDemoButtonsTemplateHandle.Release();
        steamDemoButtonsTemplateHandle = {};
    }
    return loaded;
}

void UIMainMenuWindow::OnDestroy() {
    // The instance goes first, since it was made from the template that the handle keeps loaded.
    if (steamDemoButtonsInstance) Destroy(steamDemoButtonsInstance);
    steamDemoButtonsTemplateHandle.Release();
    MireWindow::OnDestroy();
}

void UIMainMenuWindow::BindStorefrontButtons() {
    SetupSocialSteamDemoButton(discordButton, &UIMainMenuWindow::OnDiscordButtonClicked);
    SetupSocialSteamDemoButton(twitterButton, &UIMainMenuWindow::OnTwitterButtonClicked);
    SetupSocialSteamDemoButton(bilibiliButton, &UIMainMenuWindow::OnBilibiliButtonClicked);
    // Comes after the social buttons are bound and their own navigation is switched off, as the
    // Mods button is cloned from one of them.
    CreateRoundMenuButtons();
}

void UIMainMenuWindow::SetupSocialSteamDemoButton(const Ref<MireButton>& button, void (UIMainMenuWindow::*handler)()) {
    if (!button) return;
    button->onClick.Add(this, handler);
    // The template's own navigation is replaced by the round row's.
    DeactivateNavigationItemsUnder(button);
}

// Runs at each opening, so a change of language shows up at the next one. Only visibility changes:
// the places in the row were fixed when it was built, so a hidden button leaves its place empty.
void UIMainMenuWindow::UpdateSteamDemoButtonsVisibility() {
    SetShown(preorderButton, false);
    SetShown(leaveReviewButton, false);
    // A link without a page to open would be a button that does nothing.
    SetShown(discordButton, !discordAddress.empty());
    SetShown(twitterButton, !twitterAddress.empty());
    SetShown(bilibiliButton, IsChineseLanguageSelected() && !bilibiliAddress.empty());
}

bool UIMainMenuWindow::IsChineseLanguageSelected() {
    const std::string language = MireLocBase::CurrentLang();
    return language == "zh_cn" || language == "zh_cht";
}

void UIMainMenuWindow::OpenPage(const std::string& address) {
    if (!address.empty()) Application::OpenUrl(address);
}

void UIMainMenuWindow::OnDiscordButtonClicked() { OpenPage(discordAddress); }

void UIMainMenuWindow::OnTwitterButtonClicked() { OpenPage(twitterAddress); }

void UIMainMenuWindow::OnBilibiliButtonClicked() { OpenPage(bilibiliAddress); }

void UIMainMenuWindow::CreateRoundMenuButtons() {
    // The twitter button is both the measure for the row and the model for the clone, so without
    // it no row is laid out.
    if (!twitterButton) return;
    // Measured before anything moves. Both buttons then shift by the same amount, so the distance
    // stays valid for the places after them.
    const float spacing =
        discordButton ? AnchoredX(twitterButton) - AnchoredX(discordButton) : ROUND_BUTTON_SPACING_WITHOUT_CHAT;

    // Puts the first button's left edge a little right of its anchor.
    const Ref<RectTransform> microblog = RectTransform::Of(twitterButton);
    const float width = microblog->SizeDelta().x * std::abs(microblog->LocalScale().x);
    const float firstX = discordButton ? AnchoredX(discordButton) : AnchoredX(twitterButton);
    // Example: with discord at 10, twitter at 32, a width of 20 and a centred pivot, the shift is
    // 10 + 4 - 10 = 4. Discord lands at 14 with its left edge at 4, twitter at 36, and with a
    // spacing of 22 Mods goes to 58 and bilibili to 80.
    const float delta = microblog->Pivot().x * width + ROUND_ROW_LEFT_INSET - firstX;
    MoveAnchoredX(discordButton, delta);
    MoveAnchoredX(twitterButton, delta);

    Vector2 next = microblog->AnchoredPosition() + Vector2{spacing, 0};
    Ref<MireButton> modsButton;
    if (ModsFeatures::ModsWindowEnabled()) {
        modsButton = CloneRoundButton("ModsButton", next.x, next.y, modsButtonSprite, modsButtonOverSprite,
                                      &UIMainMenuWindow::OnModsButtonClicked, "ui_mods");
        if (const Ref<Image> image = modsButton->GetComponent<Image>()) image->SetPreserveAspect(true);
        UIModsAttentionBadge::Attach(modsButton, modsAttentionSprite);
        next.x += spacing;
    }
    // Takes the place after Mods, or the place of Mods itself when that button was not made.
    if (bilibiliButton) RectTransform::Of(bilibiliButton)->SetAnchoredPosition(next);

    // Done after the cloning, so that the Mods button does not start out with a copy of the focus
    // rect made for twitter.
    for (const Ref<MireButton>& button : {Ref<MireButton>(discordButton), Ref<MireButton>(twitterButton), modsButton,
                                          Ref<MireButton>(bilibiliButton)}) {
        if (button) AddRoundNavigationItem(button);
    }
}

Ref<MireButton> UIMainMenuWindow::CloneRoundButton(std::string name, float x, float y, const Ref<Sprite>& sprite,
                                                   const Ref<Sprite>& overSprite, void (UIMainMenuWindow::*onClick)(),
                                                   std::string tooltipId) {
    // A missing sprite does not stop the button from being made; it keeps the picture of the
    // button it was cloned from.
    if (!sprite) Log::Warning("UIMainMenuWindow: the round button [{0}] has no sprite", name);
    const Ref<MireButton> clone = Instantiate(Ref<MireButton>(twitterButton), twitterButton->GetTransform()->Parent());
    clone->GetSceneObject()->SetName(name);
    clone->GetTransform()->SetLocalScale(twitterButton->GetTransform()->LocalScale());
    RectTransform::Of(clone)->SetAnchoredPosition({x, y});

    if (const Ref<Image> image = clone->GetComponent<Image>()) {
        image->SetColor({1, 1, 1, 1});
        if (sprite) image->SetSprite(sprite);
    }
    if (sprite || overSprite) {
        // Starts from the states the clone came with, so that those without a replacement stay as
        // they are. With only an over sprite given, for example, the disabled state is untouched.
        StateSprites states = clone->Sprites();
        if (overSprite) {
            states.highlighted = overSprite;
            states.pressed = overSprite;
            states.selected = overSprite;
        }
        if (sprite) states.disabled = sprite;
        clone->SetSprites(states);
    }
    // Emptied before the new handler goes in, so that a click on the clone cannot also open the
    // page of the button it was cloned from.
    clone->onClick.Clear();
    clone->onClick.Add(this, onClick);
    UIMouseTooltip::Attach(clone->GetSceneObject(), std::move(tooltipId));
    clone->GetSceneObject()->SetActive(true);
    return clone;
}

void UIMainMenuWindow::AddRoundNavigationItem(const Ref<MireButton>& button) {
    // The old items are switched off first; the button's own item may be among them and is
    // switched on again below.
    DeactivateNavigationItemsUnder(button);
    const Ref<GamepadNavigationItem> item = button->GetSceneObject()->GetOrAddComponent<GamepadNavigationItem>();
    item->group = RoundButtonsNavigationGroup;
    item->SetActive(true);
    item->ResetCustomDirections();
    item->SetFocusRect(CreateRoundFocusRect(button));
    button->SetCallbacksIntoGamepadNavigationItem();
    // Kept in a list because the links to the main column are rewritten whenever the focus moves
    // there.
    roundNavigationItems.Add(item);
}

Ref<RectTransform> UIMainMenuWindow::CreateRoundFocusRect(const Ref<MireButton>& button) {
    const Ref<RectTransform> buttonRect = RectTransform::Of(button);
    const Ref<RectTransform> focus = RectTransform::Create("GamepadFocusRect", buttonRect);
    focus->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    focus->SetPivot({0.5f, 0.5f});
    focus->SetAnchoredPosition({0, 0});

    Vector2 size = buttonRect->Size();
    const Ref<Image> image = button->GetComponent<Image>();
    // Shrinks the frame to the part of the button that the picture fills when it keeps its
    // proportions. A button of 40 by 20 with a square sprite has 2 > 1, so the width becomes 20 *
    // 1 = 20 and the frame is 20 by 20. A height of zero is left out, as it would be divided by.
    if (image && image->GetSprite() && size.y > 0) {
        const Vector2 spriteSize = image->GetSprite()->Size();
        const float aspect = spriteSize.x / spriteSize.y;
        if (size.x / size.y > aspect) {
            size.x = size.y * aspect;
        } else {
            size.y = size.x / aspect;
        }
    }
    const Vector3 scale = buttonRect->LocalScale();
    focus->SetSizeDelta({size.x * std::abs(scale.x), size.y * std::abs(scale.y)});
    return focus;
}

Ref<GamepadNavigationItem> UIMainMenuWindow::RightmostActiveRoundItem() const {
    Ref<GamepadNavigationItem> rightmost;
    for (const Ref<GamepadNavigationItem> item : roundNavigationItems) {
        // Items that are gone or cannot be focused now are passed over, so the answer follows
        // which links are showing.
        if (!item || !item->IsAvailable()) continue;
        if (!rightmost || item->GetTransform()->Position().x > rightmost->GetTransform()->Position().x) {
            rightmost = item;
        }
    }
    return rightmost;
}

void UIMainMenuWindow::OnFocusedItemChanged(Ref<GamepadNavigationItem> item) {
    MireWindow::OnFocusedItemChanged(item);
    // Moving within the row changes no links, so the row keeps leading back to the column item
    // that was lit last.
    if (!item || item->group == RoundButtonsNavigationGroup) return;
    const Ref<GamepadNavigationItem> rightmost = RightmostActiveRoundItem();
    if (!rightmost) return;
    // Left from the column enters the row at its nearest end, and Right from that end returns to
    // the same item.
    item->SetCustomDirectionItem(GUIDirection::Left, rightmost);
    rightmost->SetCustomDirectionItem(GUIDirection::Right, item);
    for (const Ref<GamepadNavigationItem> round : roundNavigationItems) {
        // Down leads back to the column from every button of the row, not just from the rightmost.
        if (round) round->SetCustomDirectionItem(GUIDirection::Down, item);
    }
}

}  // namespace hollowmere
