/*
 * Shows the body lying at a station: its skulls, its picture or zombie face and collar, and a
 * button with a key tip. One of the two Construct overloads fills the record, for an empty place
 * or for a body, and Redraw then picks RedrawEmpty or RedrawBody from IsEmpty. Button presses and
 * hovers are passed on to the record's callbacks. Between redraws, a change of input device
 * refreshes just the key tip.
 */
#include "game/ui/windows/stations/UICorpseWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/tooltips/TooltipLines.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/UIWorkerIcon.h"
#include "game/ui/windows/inventory/UIFixedTypeItemCell.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieSkinHelper.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

// Stands in wherever a body has no icon of its own, and is the icon of an empty record.
constexpr std::string_view BODY_ICON = "i_body";
constexpr std::string_view ZOMBIE_PRESET = "zombie_worker";

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const Weak<TextLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

REFLECT(UICorpseWidgetData, MireWidgetDataBase) {}

REFLECT(UICorpseWidget, MireWidgetBase) {
    FIELD(bodyImage);
    FIELD(zombieImage);
    FIELD(activeStyle);
    FIELD(inactiveStyle);
    FIELD(exhumeButton);
    FIELD(headerLabel);
    FIELD(noBodyObj);
    FIELD(buttonLabel);
    FIELD(gameKeyTipLabel);
    FIELD(descriptionLabel);
    FIELD(redSkullsValue);
    FIELD(whiteSkullsValue);
    FIELD(collarCell);
}

// The record

void UICorpseWidgetData::Construct(GameKey gameKeyToExhume) {
    // A negative limit means that none is shown. Both overloads write -1, so a limit has to be set
    // after Construct.
    CollarRedSkullsLimit = -1;
    IsEmpty = true;
    HeaderText = MireLocBase::L("ui_grave_corpse_widget_header");
    DescriptionText = MireLocBase::L("ui_put_body");
    ButtonText = MireLocBase::L("btn_take_body_two_lines");
    IconId = BODY_ICON;
    GameKeyToExhume = gameKeyToExhume;
}

void UICorpseWidgetData::Construct(Ref<Item> body, Ref<hollowmere::WgoData> station, Callback<> onButtonPressed,
                                   bool buttonInteractable, GameKey gameKeyToExhume, std::string headerText,
                                   std::string descriptionText, std::string buttonText,
                                   Callback<void(Ref<MireButton>)> onNonInteractableButtonOver) {
    CollarRedSkullsLimit = -1;
    IsEmpty = false;
    Body = std::move(body);
    WgoData = std::move(station);
    OnButtonPressed = std::move(onButtonPressed);
    ButtonInteractable = buttonInteractable;
    GameKeyToExhume = gameKeyToExhume;
    HeaderText = std::move(headerText);
    DescriptionText = std::move(descriptionText);
    ButtonText = std::move(buttonText);
    OnNonInteractableButtonOver = std::move(onNonInteractableButtonOver);
    // A null or empty body has no definition and falls back to BODY_ICON, as does a definition
    // without an icon.
    const Ref<ItemDef> definition = Body && !Body->IsEmpty() ? Body->Definition() : nullptr;
    IconId = definition && !definition->iconId.empty() ? definition->iconId : std::string(BODY_ICON);
    SumSkulls(Body, RedSkulls, WhiteSkulls);
    // The zombie is found by the unique id of the body item. A body without a match is drawn as a
    // plain corpse.
    if (Body) ZombieWgoData = MainGame::GetZombieSystemData()->GetZombie(Body->UniqueId());
    IsZombie = static_cast<bool>(ZombieWgoData);
}

// Adds up the skulls of the items inside the body, each times its count; the body's own definition
// is not counted. An item with 2 red skulls and a count of 3 gives 6, and another with -1 brings
// that to 5. The clamp comes after the loop so that negative values can offset positive ones in
// whatever order the items lie.
void UICorpseWidgetData::SumSkulls(const Ref<Item>& body, int& red, int& white) {
    red = 0;
    white = 0;
    if (!body) return;
    for (const Ref<Item>& item : body->GetInventory()) {
        const Ref<ItemDef> definition = item && !item->IsEmpty() ? item->Definition() : nullptr;
        if (!definition) continue;
        red += definition->redSkulls * item->Count();
        white += definition->whiteSkulls * item->Count();
    }
    red = std::clamp(red, 0, MAX_SKULLS);
    white = std::clamp(white, 0, MAX_SKULLS);
}

// The widget

void UICorpseWidget::Init() {
    MireWidget::Init();
    if (exhumeButton) {
        exhumeButton->onClick.Add(this, [this] { OnButtonPressed(); });
        exhumeButton->onNotInteractableEnter.Add(this, [this] { OnNonInteractableOver(); });
        exhumeButton->onNotInteractableExit.Add(this, [this] { OnOut(); });
    }
    if (redSkullsValue) {
        // The tooltip is attached to the label's parent, not to the label itself, which
        // RedrawEmpty switches off.
        const Ref<Transform> holder = redSkullsValue->GetSceneObject()->GetTransform()->Parent();
        UIMouseTooltip::Attach(holder ? holder->GetSceneObject() : nullptr, "tt_grave_2", {}, false, false,
                               UIMouseTooltipEdges{0, 0, -20, -20}, Vector2(0, -62));
    }
}

// The input events are static and outlive the widget's time on screen, so each subscription made
// here needs its matching removal in OnDisable.
void UICorpseWidget::OnEnable() {
    MireWidget::OnEnable();
    MireInput::OnInputChanged.Add(this, &UICorpseWidget::OnInputChanged);
    MireInput::OnActiveGamepadChangedEvent.Add(this, &UICorpseWidget::OnInputChanged);
}

void UICorpseWidget::OnDisable() {
    MireInput::OnInputChanged.Remove(this, &UICorpseWidget::OnInputChanged);
    MireInput::OnActiveGamepadChangedEvent.Remove(this, &UICorpseWidget::OnInputChanged);
    MireWidget::OnDisable();
}

// The button state, the key tip and the hover callback all ask here, so they agree on whether the
// body can be taken.
bool UICorpseWidget::IsButtonInteractable() const { return data && data->ButtonInteractable && !data->IsEmpty; }

void UICorpseWidget::Redraw() {
    MireWidget::Redraw();
    if (!data) return;
    RedrawSkulls();
    if (exhumeButton) exhumeButton->SetInteractable(IsButtonInteractable());
    // Both pictures are hidden first and RedrawBody shows the one that fits. RedrawEmpty relies on
    // this, as it does not touch them, and a widget going from a zombie to a plain corpse would
    // otherwise show both.
    SetActive(bodyImage ? bodyImage->GetSceneObject() : nullptr, false);
    SetActive(zombieImage ? zombieImage->GetSceneObject() : nullptr, false);
    RedrawGameKeyTip();
    RedrawTexts();
    if (data->IsEmpty) {
        RedrawEmpty();
    } else {
        RedrawBody();
    }
}

void UICorpseWidget::RedrawSkulls() {
    const std::string redIcon = TooltipLines::Icon("rskull");
    // With 3 red skulls and a limit of 5 the label reads 3/5 after the icon; without a limit it
    // reads just 3. A limit of 0 is still a limit and is shown.
    if (data->CollarRedSkullsLimit >= 0) {
        SetText(redSkullsValue, Format("{0}{1}/{2}", redIcon, data->RedSkulls, data->CollarRedSkullsLimit));
    } else {
        SetText(redSkullsValue, Format("{0}{1}", redIcon, data->RedSkulls));
    }
    SetText(whiteSkullsValue, Format("{0}{1}", TooltipLines::Icon("skull"), data->WhiteSkulls));
}

// The caption is localised already, so the tip does not translate it. The tip is one line, even where the
// button's caption takes two.
void UICorpseWidget::RedrawGameKeyTip() {
    // Data is checked here again because input events call this directly, possibly before a record
    // has been set.
    if (!gameKeyTipLabel || !data) return;
    // Without a pad, a key that has no keyboard binding cannot be pressed, so no tip is offered
    // for it.
    if (data->IsEmpty || (!MireInput::IsGamepadActive() && !MireInput::HasKeyboardKey(data->GameKeyToExhume))) {
        gameKeyTipLabel->SetText({});
        return;
    }
    // The caption is a copy, so the button keeps its line break while the tip turns "Take\nbody"
    // into "Take body".
    std::string caption = data->ButtonText;
    std::replace(caption.begin(), caption.end(), '\n', ' ');
    gameKeyTipLabel->SetText(
        MireGameKeyTip::Get(data->GameKeyToExhume, std::move(caption), IsButtonInteractable(), false, false));
}

void UICorpseWidget::RedrawTexts() {
    SetText(headerLabel, data->HeaderText);
    SetText(descriptionLabel, data->DescriptionText);
    SetText(buttonLabel, data->ButtonText);
}

// With no body on the table there is nothing to take, so neither the button nor its key is offered.
void UICorpseWidget::RedrawEmpty() {
    // Whatever is switched off here must be switched on again by RedrawBody, since the same widget
    // can go from one kind of record to the other.
    if (inactiveStyle && headerLabel) inactiveStyle->ApplyStyle(headerLabel);
    SetActive(exhumeButton ? exhumeButton->GetSceneObject() : nullptr, false);
    SetActive(redSkullsValue ? redSkullsValue->GetSceneObject() : nullptr, false);
    SetActive(whiteSkullsValue ? whiteSkullsValue->GetSceneObject() : nullptr, false);
    SetActive(noBodyObj, true);
    SetActive(collarCell ? collarCell->GetSceneObject() : nullptr, false);
}

void UICorpseWidget::RedrawBody() {
    if (activeStyle && headerLabel) activeStyle->ApplyStyle(headerLabel);
    SetActive(exhumeButton ? exhumeButton->GetSceneObject() : nullptr, true);
    SetActive(redSkullsValue ? redSkullsValue->GetSceneObject() : nullptr, true);
    SetActive(whiteSkullsValue ? whiteSkullsValue->GetSceneObject() : nullptr, true);
    SetActive(noBodyObj, false);
    // The zombie branch returns early: the corpse picture stays hidden, as Redraw left it, and the
    // collar cell is not switched off below.
    if (data->IsZombie && data->ZombieWgoData) {
        RedrawZombieBody();
        return;
    }
    if (bodyImage) {
        bodyImage->SetSprite(EasySpritesCollection::Instance()->GetSprite(data->IconId, BODY_ICON));
        bodyImage->GetSceneObject()->SetActive(true);
    }
    SetActive(collarCell ? collarCell->GetSceneObject() : nullptr, false);
}

// A zombie's body shows the collar it wears, which cannot be taken off here, and the zombie's own face.
void UICorpseWidget::RedrawZombieBody() {
    const Ref<ZombieWgoData> zombie = data->ZombieWgoData;
    if (collarCell) {
        const Ref<Item> collar = zombie->Collar();
        if (collar && !collar->IsEmpty()) {
            collarCell->Draw(collar, ItemRelatedWidgetState::Default, true);
        } else {
            // A zombie is expected to wear a collar. If it has none, the cell is drawn empty and
            // the error logged, and the rest of the body is still drawn.
            collarCell->DrawEmpty();
            Log::Error("No collar on the zombie:[{0}]", zombie->ToString());
        }
        // This comes after the drawing, so that callbacks set while the cell is drawn are removed
        // too.
        if (const Ref<UIItemCell> cell = collarCell->ItemCell()) cell->ClearCallbacks();
        collarCell->GetSceneObject()->SetActive(true);
    }
    if (zombieImage) {
        zombieImage->ShowWithoutTalent({}, ZombieSkinHelper::GetPresetForWgoData(zombie, ZOMBIE_PRESET));
        zombieImage->GetSceneObject()->SetActive(true);
    }
}

void UICorpseWidget::OnInputChanged() { RedrawGameKeyTip(); }

void UICorpseWidget::OnButtonPressed() {
    if (!data || !data->OnButtonPressed) return;
    // The callback is called through a local copy, because it may replace or release the record
    // that holds it while it is still running.
    const Callback<> pressed = data->OnButtonPressed;
    pressed();
}

void UICorpseWidget::OnNonInteractableOver() {
    // Only a body that is present but may not be taken gets this far. The callback receives the
    // button, and leaving the button hides the tooltip through OnOut.
    if (!data || data->IsEmpty || IsButtonInteractable()) return;
    if (data->OnNonInteractableButtonOver) data->OnNonInteractableButtonOver(exhumeButton);
}

void UICorpseWidget::OnOut() { UITooltip::Hide(); }

}  // namespace hollowmere
