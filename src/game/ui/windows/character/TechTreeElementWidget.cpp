/*
 * Draws the nodes of the tech tree: cards that open a tech when clicked, and reputation nodes that
 * only show what they wait for. Both kinds share the selection frame, link nubs and state markers
 * of a common base. A Redraw first puts the node back to a neutral look, then fills it from the
 * tech, and lets the tech's state switch parts off last, so one widget can be redrawn for any
 * state. Cards also borrow reward icons from the page's pool, which have to go back before the
 * next drawing or on Hide.
 */
#include "game/ui/windows/character/TechTreeElementWidget.h"

#include <string>
#include <vector>

#include "engine/core/math/Math.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/PerkDef.h"
#include "game/definitions/TechDef.h"
#include "game/definitions/WGODef.h"
#include "game/foundation/Pool.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/ImageExtensions.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/tooltips/LinkedEntityWidget.h"
#include "game/ui/tooltips/Param.h"
#include "game/ui/tooltips/TooltipLines.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/character/TechTreePageWidget.h"
#include "game/ui/windows/character/UITechTreeElementWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

REFLECT(TechTreeElementBaseWidgetData, TreeElementBaseWidgetData) {}
REFLECT(TechTreeElementWidgetData, TechTreeElementBaseWidgetData) {}
// The type itself carries meaning: TechTreeConnector::Draw tests for it to choose the sprites of a
// line that starts here.
REFLECT(TechTreeCharReputationWidgetData, TechTreeElementBaseWidgetData) {}

REFLECT(TechTreeElementBaseWidget, MireWidgetBase) {
    FIELD(selection);
    FIELD(hiddenObj);
    FIELD(visibleObj);
    FIELD(availableObj);
    FIELD(unlockedObj);
    FIELD(button);
}

REFLECT(TechTreeElementWidget, TechTreeElementBaseWidget) {
    FIELD(content);
    FIELD(background);
    FIELD(priceNormalStyle);
    FIELD(priceNotEnoughStyle);
    FIELD(priceDisabledStyle);
    FIELD(priceLabel);
    FIELD(revealLabel);
    FIELD(headers);
}

REFLECT(TechTreeCharReputationWidget, TechTreeElementBaseWidget) {
    FIELD(icon);
    FIELD(idLabel);
    FIELD(repLabel);
    FIELD(repEnough);
    FIELD(repNotEnough);
    FIELD(toReplace);
}

REFLECT(TechTreeDisRepurationWidget, Behaviour) {}

namespace {

// Scene objects need this overload of their own, as the template below goes through a component to
// reach its object. Both ignore a part that is not set.
void SetShown(const Weak<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class Component>
void SetShown(const Weak<Component>& component, bool shown) {
    if (component) component->GetSceneObject()->SetActive(shown);
}

// Switches the holder of a part, so whatever sits beside the part under the same parent goes with
// it. A part at the root is left alone.
template <class Component>
void ShowParentOf(const Weak<Component>& component, bool shown) {
    if (!component) return;
    if (const Ref<Transform> parent = component->GetTransform()->Parent()) parent->GetSceneObject()->SetActive(shown);
}

// A tech made up for a preview: the first of the balance, or none.
Ref<TechDef> SampleTech(TechDefType type) {
    for (const Ref<TechDef>& tech : GameBalance::Me()->techDefs) {
        if (tech->techDefType == type) return tech;
    }
    return nullptr;
}

// The reputation a node waits for: a character's for a character node, else the district's.
const GameResAtom* FirstReputationLock(const Ref<TechDef>& tech) {
    const GameRes& lock =
        tech->techDefType == TechDefType::CharRep ? tech->CharReputationLock() : tech->districtReputationLock;
    // Just the first entry is used, however many the lock holds. Null stands for an empty lock,
    // and callers test for it before reading a value.
    return lock.GetList().IsEmpty() ? nullptr : &lock.GetList().First();
}

}  // namespace

void TechTreeElementBaseWidgetData::Construct(Ref<TechDef> tech,
                                              Callback<void(Ref<TechTreeElementBaseWidgetData>)> onClicked) {
    techDef = std::move(tech);
    // May be left empty; a click tests it first.
    onTechClicked = std::move(onClicked);
}

// Asks the tech each time, so a node holds no copy of the state that could go stale. It needs a
// tech to be set.
TechState TechTreeElementBaseWidgetData::VisualTechState() const { return techDef->GetTechState(); }

void TechTreeElementBaseWidget::Init() {
    MireWidget::Init();
    Deselect();
}

// The common first step of both node kinds. The nubs depend on the tech's links and tab, not on
// its state, so they are settled before any state is looked at.
void TechTreeElementBaseWidget::Redraw() {
    MireWidget::Redraw();
    ShowLinkNubs();
}

// The short ends at a node's sides show only where a line of its tab meets them: the left one where a line comes in
// from a parent, the right one where one goes out to a child.
void TechTreeElementBaseWidget::ShowLinkNubs() {
    const Ref<TechDef> tech = data ? data->techDef : nullptr;
    if (!tech) return;
    const auto inTheSameTab = [&tech](const Ref<TechDef>& other) { return other && other->tab == tech->tab; };
    const bool linkedIn = tech->parentDefinitionList.Any(inTheSameTab);
    const bool linkedOut = tech->childDefinitionList.Any(inTheSameTab);
    // Inactive parts must be searched too: a nub switched off by an earlier drawing could
    // otherwise not be found and switched on again.
    for (const Ref<Transform>& part : GetComponentsInChildren<Transform>(Inactive::Include)) {
        const Ref<SceneObject> object = part->GetSceneObject();
        // The nubs are found by object name, so renaming them in the template would leave them as
        // they stand there.
        if (object->Name() == "NubLeft") object->SetActive(linkedIn);
        if (object->Name() == "NubRight") object->SetActive(linkedOut);
    }
}

// A reputation node cannot be pressed, but shows where the pointer or the pad's focus is all the same.
void TechTreeElementBaseWidget::BindButton(Callback<> onClicked) {
    if (!button) return;
    // Each Redraw binds again, so this widget's earlier handlers are removed first; otherwise a
    // node drawn three times would answer one click three times. The non-interactable events are
    // bound as well, because a button that cannot be pressed reports hovering through those.
    for (MireUIEvent* hover : {&button->onEnter, &button->onNotInteractableEnter}) {
        hover->RemoveAll(this);
        hover->Add(this, &TechTreeElementBaseWidget::Select);
    }
    for (MireUIEvent* leave : {&button->onExit, &button->onNotInteractableExit}) {
        leave->RemoveAll(this);
        leave->Add(this, &TechTreeElementBaseWidget::Deselect);
    }
    button->onClick.RemoveAll(this);
    button->onClick.Add(this, std::move(onClicked));
}

// The frame's own active flag is the record of the selection, so there is no second flag to keep
// in step. A node without a frame counts as not selected.
bool TechTreeElementBaseWidget::IsSelected() const { return selection && selection->GetSceneObject()->IsActiveSelf(); }

void TechTreeElementBaseWidget::Select() { SetShown(selection, true); }

void TechTreeElementBaseWidget::Deselect() { SetShown(selection, false); }

// The pad's focus has the popup's words instead: a tooltip never stands while the pad drives the game.
void TechTreeElementBaseWidget::OnLit() {
    if (button) button->ForceOnEnter();
    if (!MireInput::IsGamepadActive()) ShowTooltip();
}

// The mouse that takes the light away may have come to rest on this very node, whose hover look and tooltip stay. The
// tooltip goes at once, as a fading one would swallow the one the pointer puts up in the same frame.
void TechTreeElementBaseWidget::OnLightLeft() {
    const Ref<SceneObject> hovered = EventSystem::HoveredObject();
    // The pointer may rest on a part inside the node, so the hovered object's ancestry is tested,
    // not just its identity.
    if (hovered && hovered->GetTransform()->IsChildOf(GetTransform())) return;
    if (button) button->ForceOnExit();
    // The tooltip may already belong to another node, and then it must stay.
    if (UITooltip::IsTooltipShowingAtTarget(GetRectTransform())) UITooltip::HideImmediately();
}

// By the tech and its state, so that a node can be told apart in the hierarchy.
void TechTreeElementBaseWidget::NameAfterTech(TechState state) {
    SetName(Format("{0}({1})", data->techDef->id, state));
}

void TechTreeElementBaseWidget::HideStateMarkers() {
    for (const auto& marker : {hiddenObj, visibleObj, availableObj, unlockedObj}) SetShown(marker, false);
}

// Switches one marker on and leaves the others alone, so HideStateMarkers has to run first.
// Without it, a node going from Available to Unlocked would wear both markers.
void TechTreeElementBaseWidget::ShowStateMarker(TechState state) {
    switch (state) {
        case TechState::Hidden: SetShown(hiddenObj, true); break;
        case TechState::Visible: SetShown(visibleObj, true); break;
        case TechState::Available: SetShown(availableObj, true); break;
        case TechState::Unlocked: SetShown(unlockedObj, true); break;
    }
}

void TechTreeElementWidget::Init() {
    TechTreeElementBaseWidget::Init();
    // Attached once: the handler reads the node's data when it runs, so it serves whichever tech
    // the card shows by then.
    UIMouseTooltip::AttachCustom(GetSceneObject(), {this, &TechTreeElementWidget::ShowHowToLearnTooltip}, true);
    Deselect();
}

// A new keeper learns here what a card is for: what it gives, how it is learnt, and where its price comes from.
void TechTreeElementWidget::ShowHowToLearnTooltip() {
    const Ref<TechDef> tech = data ? data->techDef : nullptr;
    if (!tech) return;
    const TechState state = data->VisualTechState();
    if (state == TechState::Hidden) return;
    // What it gives, if it says, and how it is learnt; a card behind another can't be chosen yet and says so first,
    // as its window does.
    std::vector<std::string> lines;
    if (state == TechState::Visible) lines.emplace_back("tech_not_all_techs_unlocked");
    if (const std::string gives = tech->id + "_d"; TooltipLines::HasText(gives)) lines.push_back(gives);
    // Added in every case, so the list has at least one entry and the front read below is valid.
    lines.emplace_back(state == TechState::Unlocked ? "tt_tech_card_learnt" : "tt_tech_card_learn");
    UITooltip::Records records =
        UITooltip::BuildSimpleTooltipWidgets(MireLocBase::L(lines.front()), MireLocBase::L(tech->id));
    // The first line is already the body of the tooltip. A Visible tech with a description has
    // three lines, so two follow here, each after a separator; an Available one without a
    // description has one, and the loop adds nothing.
    for (size_t i = 1; i < lines.size(); ++i) {
        TooltipLines::AddSeparator(records);
        TooltipLines::AddLine(records, MireLocBase::L(lines[i]), &UITooltip::smallDescriptionTextStyle);
    }
    UITooltip::Show(std::move(records), GetRectTransform(), ForceCornerPosition::Auto, true,
                    TooltipPlacementPriority::TopRight);
}

// A card switched off while selected would otherwise still show its frame when it returns.
void TechTreeElementWidget::OnDisable() {
    TechTreeElementBaseWidget::OnDisable();
    Deselect();
}

void TechTreeElementWidget::Redraw() {
    TechTreeElementBaseWidget::Redraw();
    BindButton({this, &TechTreeElementWidget::OnClicked});
    // Must come before DrawUnlocks, which appends to the same list; icons of the last drawing
    // would otherwise stand beside the new ones.
    ReleaseUnlocks();
    if (button) button->SetInteractable(false);
    // Undoes what ShowByState may have hidden in an earlier drawing. A card last drawn as Hidden
    // has its content off and would stay empty once revealed.
    SetShown(priceLabel, true);
    SetShown(content, true);
    HideStateMarkers();

    const Ref<TechDef> tech = data->techDef;
    const TechState state = data->VisualTechState();
    NameAfterTech(state);
    const std::string name = MireLocBase::L(tech->id);
    for (const Weak<TextLabel>& header : headers) {
        if (header) header->SetText(name);
    }
    DrawPrice(state);
    DrawRevealHint(state);
    DrawUnlocks();
    // Last, because it overrides the defaults above and hides parts that the drawing steps have
    // just filled.
    ShowByState(state);
}

// The text stays empty for Hidden and Unlocked, and setting it even then clears a price left from
// an earlier state. A Visible tech passes the disabled style where an Available one passes the
// normal style.
void TechTreeElementWidget::DrawPrice(TechState state) {
    if (!priceLabel) return;
    const Ref<TechDef> tech = data->techDef;
    const GameResIconType icons = GameResIconType::TechPointSmall;
    std::string text;
    if (state == TechState::Available) text = tech->GetPriceLabel(priceNormalStyle, priceNotEnoughStyle, icons);
    if (state == TechState::Visible) text = tech->GetPriceLabel(priceDisabledStyle, priceNotEnoughStyle, icons);
    priceLabel->SetText(text);
}

// A hidden tech names the quest that brings it to light, so that the keeper knows where to look.
void TechTreeElementWidget::DrawRevealHint(TechState state) {
    if (!revealLabel) return;
    if (state != TechState::Hidden) {
        // Clears the hint from the time when the tech was still hidden.
        revealLabel->SetText({});
        return;
    }
    revealLabel->SetText(UITechTreeElementWindow::HowItComesToLight(data->techDef));
}

void TechTreeElementWidget::DrawUnlocks() {
    const Ref<Pool> pool = TechTreePageWidget::UnlocksPool();
    if (!pool || !content) return;
    const bool gamepad = MireInput::IsGamepadActive();
    for (const Ref<LinkedEntityWidgetData>& reward : data->techDef->linkedEntityWidgetDatas) {
        const Ref<LinkedEntityWidget> unlock = pool->GetOrCreateObject<LinkedEntityWidget>();
        unlock->GetTransform()->SetParent(content, Keep::Local);
        // Selection frames are wanted only while the gamepad is in use. The flag is set before
        // Draw, which receives this record.
        reward->noSelectionFrames = !gamepad;
        unlock->Draw(reward);
        // Bound on the icon, not on the record, which the tech shares with its popup and every later node.
        if (const Ref<MireButton> button = unlock->Button())
            button->onClick.Add(this, &TechTreeElementWidget::OnClicked);
        // The list is the card's account of borrowed icons; ReleaseUnlocks hands back exactly what
        // stands here.
        shownUnlocks.Add(unlock);
    }
    // A pooled icon can bring the scale and sibling place of its last use, so both are set again.
    // The index follows the order of the tech's rewards.
    for (int index = 0; index < shownUnlocks.Count(); ++index) {
        shownUnlocks[index]->GetTransform()->SetLocalScale(Vector3::ONE);
        shownUnlocks[index]->GetTransform()->SetSiblingIndex(index);
    }
}

// The list is emptied even when there is no pool, so a second call in a row does nothing.
void TechTreeElementWidget::ReleaseUnlocks() {
    const Ref<Pool> pool = TechTreePageWidget::UnlocksPool();
    for (const Ref<LinkedEntityWidget>& unlock : shownUnlocks) {
        if (pool) pool->ReleaseObject(unlock);
    }
    shownUnlocks.Clear();
}

// Expects Redraw's defaults: price and content shown, markers off. Available and Visible keep both
// parts, Unlocked loses the price, and Hidden loses price and content. The button can be pressed
// in all four states.
void TechTreeElementWidget::ShowByState(TechState state) {
    ShowStateMarker(state);
    switch (state) {
        case TechState::Available:
        case TechState::Visible:
            if (button) button->SetInteractable(true);
            break;
        case TechState::Unlocked:
            if (button) button->SetInteractable(true);
            SetShown(priceLabel, false);
            break;
        case TechState::Hidden:
            // Asked, it says what brings it to light.
            if (button) button->SetInteractable(true);
            SetShown(priceLabel, false);
            SetShown(content, false);
            break;
    }
}

void TechTreeElementWidget::OnClicked() {
    // Held in a local, as the callback may lead back to this card and change its data while it
    // runs. For the same reason the data is tested again before the redraw, which picks up a state
    // changed by the click.
    const Ref<TechTreeElementBaseWidgetData> clicked = data;
    if (clicked && clicked->onTechClicked) clicked->onTechClicked(clicked);
    Deselect();
    if (data) Redraw();
}

void TechTreeElementWidget::Hide() {
    // Returns the icons to the pool, so that a hidden card does not keep them from others.
    ReleaseUnlocks();
    TechTreeElementBaseWidget::Hide();
}

void TechTreeElementWidget::TestDraw() {
    // The callback is empty, so a click on the preview just deselects and redraws.
    Draw(New<TechTreeElementWidgetData>(SampleTech(TechDefType::Common),
                                        Callback<void(Ref<TechTreeElementBaseWidgetData>)>()));
}

void TechTreeCharReputationWidget::Init() {
    TechTreeElementBaseWidget::Init();
    UIMouseTooltip::AttachCustom(GetSceneObject(), {this, &TechTreeCharReputationWidget::ShowReputationLockTooltip},
                                 true);
}

void TechTreeCharReputationWidget::Redraw() {
    TechTreeElementBaseWidget::Redraw();
    // There is no click action, but the call is still needed for the hover handlers that move the
    // selection frame.
    BindButton({});
    DrawIcon();
    if (button) button->SetInteractable(false);
    // ShowByState may have switched these holders off for an earlier state, so they come back on
    // before the new state is applied.
    ShowParentOf(repLabel, true);
    ShowParentOf(icon, true);
    HideStateMarkers();
    DrawReputation();
    const TechState state = data->VisualTechState();
    NameAfterTech(state);
    ShowByState(state);
    // Runs after DrawIcon, so the recolouring meets the picture of this drawing.
    if (icon) ImageExtensions::BlueColorReplace(icon, toReplace);
}

// A character's portrait, or the tech's own icon; the id stands in for a missing picture.
void TechTreeCharReputationWidget::DrawIcon() {
    const Ref<TechDef> tech = data->techDef;
    Ref<Sprite> sprite;
    // A character node with an empty lock, or whose character is unknown or has no portrait, falls
    // through to the tech's own icon.
    if (tech->techDefType == TechDefType::CharRep && !tech->wgoRepLock.GetList().IsEmpty()) {
        const Ref<WGODef> character = GameBalance::Me()->GetData<WGODef>(tech->wgoRepLock.GetList().First().type);
        if (character) sprite = character->Portrait();
    }
    if (!sprite) sprite = EasySpritesCollection::Instance()->GetSprite(tech->customIconId);
    if (icon) {
        icon->SetSprite(sprite);
        icon->GetSceneObject()->SetActive(sprite != nullptr);
        // Pictures differ in size, so the icon takes the size of the one just set.
        if (sprite) icon->SetNativeSize();
    }
    // The opposite of the test on the icon, so the picture and the id do not show together.
    SetShown(idLabel, sprite == nullptr);
}

void TechTreeCharReputationWidget::DrawReputation() {
    const Ref<TechDef> tech = data->techDef;
    if (repLabel) {
        // The style is chosen before the lock is read, so the label is styled even when no number
        // follows.
        const Ref<TextStyle> style = tech->EnoughResources() ? repEnough : repNotEnough;
        if (style) style->ApplyStyle(repLabel);
    }
    const GameResAtom* lock = FirstReputationLock(tech);
    if (!lock) return;
    if (idLabel) idLabel->SetText(MireLocBase::L(lock->type));
    if (repLabel) repLabel->SetText(Format("{0}", Math::ToInt(lock->value)));
}

void TechTreeCharReputationWidget::ShowReputationLockTooltip() {
    const Ref<TechDef> tech = data ? data->techDef : nullptr;
    const GameResAtom* lock = tech ? FirstReputationLock(tech) : nullptr;
    if (!lock) return;
    const bool learnt = data->VisualTechState() == TechState::Unlocked;
    // Read as the tooltip opens, so it shows the player's current standing.
    const int reached = MainGame::GetPlayerData()->GetNPCRep(lock->type);
    // The text receives the name, the needed amount and the reached amount, in that order: a lock
    // of 30 with 12 reached passes 30 and then 12. A translation has to keep to these positions.
    const std::string text = Format(MireLocBase::L(learnt ? "tt_tech_reputation_learnt" : "tt_tech_reputation_lock"),
                                    MireLocBase::L(lock->type), Math::ToInt(lock->value), reached);
    UITooltip::Records records = UITooltip::BuildSimpleTooltipWidgets(text, MireLocBase::L(tech->id));
    UITooltip::TryAddDescriptionWidget(records, lock->type);
    for (const std::string& perkId : tech->perksAfterUnlock) {
        UITooltip::AddPerkWidgets(records, GameBalance::Me()->GetData<PerkDef>(perkId), true,
                                  MireLocBase::L("ui_reward"));
    }
    UITooltip::Show(std::move(records), GetRectTransform(), ForceCornerPosition::Auto, true,
                    TooltipPlacementPriority::TopRight);
}

void TechTreeCharReputationWidget::ShowByState(TechState state) {
    // An Available node wears the Visible marker, so this kind does not light its available
    // marker. The object's name, set earlier, still carries the real state.
    ShowStateMarker(state == TechState::Available ? TechState::Visible : state);
    // A reached lock keeps the picture and drops the number; a hidden one drops both. In the other
    // two states both stay.
    if (state == TechState::Unlocked) ShowParentOf(repLabel, false);
    if (state == TechState::Hidden) {
        ShowParentOf(repLabel, false);
        ShowParentOf(icon, false);
    }
}

void TechTreeCharReputationWidget::TestDraw() {
    // A district sample takes the path of the district's lock and the tech's own icon, not that of
    // a character's portrait.
    Draw(New<TechTreeCharReputationWidgetData>(SampleTech(TechDefType::DisRep),
                                               Callback<void(Ref<TechTreeElementBaseWidgetData>)>()));
}

}  // namespace hollowmere
