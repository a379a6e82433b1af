/*
 * Draws one line between two tree nodes by choosing one of five prepared pieces, sizing it and
 * switching the others off. Draw stores the two nodes; UpdateState then sets sprites and colours
 * from the parent, and CalculateAndDisplayLine places the line by the port positions in the nodes'
 * data. Both steps read the stored nodes, so either can run again after a Draw without new
 * arguments.
 */
#include "game/ui/windows/character/TechTreeConnector.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/definitions/TechDef.h"
#include "game/progression/QuestData.h"
#include "game/ui/framework/controls/MireScrollRect.h"
#include "game/ui/windows/character/TechTreeElementWidget.h"

namespace hollowmere {

REFLECT(TechTreeConnectorElement, UIBehaviour) {
    FIELD(image);
    FIELD(extraSize);
    FIELD(backgroundTypeSprite);
    FIELD(foregroundTypeSprite);
    FIELD(backgroundTypeSpriteRepWidgetSource);
    FIELD(foregroundTypeSpriteRepWidgetSource);
    FIELD(colorBackground);
    FIELD(foregroundColorActive);
    FIELD(foregroundColorInactive);
}

REFLECT(TechTreeConnector, UIBehaviour) {
    FIELD(angleDownUp);
    FIELD(angleUpDown);
    FIELD(horizontal);
    FIELD(verticalDown);
    FIELD(verticalUp);
}

void TechTreeConnectorElement::SetupAsActive(bool background, bool useRepWidgetSourceSprites) {
    ApplyLook(background, foregroundColorActive, useRepWidgetSourceSprites);
}

void TechTreeConnectorElement::SetupAsInactive(bool background, bool useRepWidgetSourceSprites) {
    ApplyLook(background, foregroundColorInactive, useRepWidgetSourceSprites);
}

// A background piece has one colour whether the line is active or not; just the foreground colour
// follows the state. A reputation sprite that is not set falls back to the plain one.
void TechTreeConnectorElement::ApplyLook(bool background, Color foregroundColor, bool useRepWidgetSourceSprites) {
    if (!image) return;
    const Ref<Sprite>& plain = background ? backgroundTypeSprite : foregroundTypeSprite;
    const Ref<Sprite>& underReputation =
        background ? backgroundTypeSpriteRepWidgetSource : foregroundTypeSpriteRepWidgetSource;
    image->SetSprite(useRepWidgetSourceSprites && underReputation ? underReputation : plain);
    image->SetColor(background ? colorBackground : foregroundColor);
    // A sliced sprite keeps its borders unstretched, which matters as one piece is drawn at many
    // lengths.
    image->SetImageType(ImageType::Sliced);
}

// Read once and then kept, because later drawings overwrite the real size. Without the stored
// copy, a vertical piece 6 wide with an extra width of 2 would be 8 wide after one drawing and 10
// after the next.
Vector2 TechTreeConnectorElement::TemplateSize() {
    if (!templateSize) templateSize = GetRectTransform()->SizeDelta();
    return *templateSize;
}

void TechTreeConnectorElement::SetSize(Vector2 size) {
    // Called for its side effect: the template's size must be stored before the next line replaces
    // it.
    TemplateSize();
    GetRectTransform()->SetSizeDelta(size);
}

void TechTreeConnector::Draw(const Ref<MireScrollableElement>& parentElement,
                             const Ref<MireScrollableElement>& childElement, bool background) {
    parent = parentElement;
    child = childElement;
    isBackground = background;
    // The parent alone decides this; a reputation node at the child's end leaves the plain
    // sprites.
    useRepWidgetSourceSprites = Is<TechTreeCharReputationWidgetData>(DataOf(parentElement));
    UpdateState();
    CalculateAndDisplayLine();
    GetSceneObject()->SetActive(true);
}

Ref<TreeElementBaseWidgetData> TechTreeConnector::DataOf(const Ref<MireScrollableElement>& element) const {
    return element ? As<TreeElementBaseWidgetData>(element->Data()) : nullptr;
}

// Pieces that are not set are left out, so loops over the result can use each entry without a
// test.
List<Ref<TechTreeConnectorElement>> TechTreeConnector::Pieces() const {
    List<Ref<TechTreeConnectorElement>> pieces;
    for (const auto& piece : {angleDownUp, angleUpDown, horizontal, verticalDown, verticalUp}) {
        if (piece) pieces.Add(piece);
    }
    return pieces;
}

// A line from a learnt tech, or from a finished quest, takes the active look.
void TechTreeConnector::UpdateState() {
    const Ref<TreeElementBaseWidgetData> from = DataOf(parent);
    if (from && from->questData) {
        isConnectorActive = from->questData->ViewStatus() == QuestViewStatus::Completed;
        SetupPieces(true);
        return;
    }
    isConnectorActive = from && from->techDef && from->techDef->GetTechState() == TechState::Unlocked;
    SetupPieces(isConnectorActive);
}

void TechTreeConnector::SetupPieces(bool active) {
    for (const Ref<TechTreeConnectorElement>& piece : Pieces()) {
        if (active) {
            piece->SetupAsActive(isBackground, useRepWidgetSourceSprites);
        } else {
            piece->SetupAsInactive(isBackground, useRepWidgetSourceSprites);
        }
    }
}

void TechTreeConnector::CalculateAndDisplayLine() {
    const Ref<TreeElementBaseWidgetData> from = DataOf(parent);
    const Ref<TreeElementBaseWidgetData> to = DataOf(child);
    if (!from || !to) {
        // With either end's data gone there is nothing to measure, so the line is blank instead of
        // keeping its last shape.
        ShowOnly(nullptr);
        return;
    }
    const Vector2 start = from->rightConnectorPos;
    const Vector2 end = to->leftConnectorPos;
    // Nodes of one column are joined by a straight run, even where their side ports do not line up.
    const bool oneColumn = start.x == end.x || from->upConnectorPos.x == to->downConnectorPos.x;
    const Ref<RectTransform> rect = GetRectTransform();
    if (!oneColumn) {
        rect->SetAnchoredPosition(start);
        const float width = end.x - start.x;
        if (start.y == end.y) {
            // The thickness comes from the template, and the extra size is not added here, unlike
            // for the other shapes.
            horizontal->SetSize({width, horizontal->TemplateSize().y});
            ShowOnly(horizontal);
            return;
        }
        const Ref<TechTreeConnectorElement> elbow = start.y < end.y ? angleDownUp : angleUpDown;
        const Vector2 extra = elbow->ExtraSize();
        // From (100, 40) to (180, 100) with an extra size of (4, 6), the rising elbow is picked
        // and becomes 84 by 66.
        elbow->SetSize({width + extra.x, std::abs(end.y - start.y) + extra.y});
        ShowOnly(elbow);
    } else if (from->upConnectorPos.y < to->downConnectorPos.y) {
        rect->SetAnchoredPosition(from->upConnectorPos);
        const Vector2 extra = verticalUp->ExtraSize();
        // Runs from the parent's upper port to the child's lower one: 50 to 90 with an extra 4
        // gives a length of 44.
        verticalUp->SetSize(
            {verticalUp->TemplateSize().x + extra.x, to->downConnectorPos.y - from->upConnectorPos.y + extra.y});
        ShowOnly(verticalUp);
    } else if (from->downConnectorPos.y > to->upConnectorPos.y) {
        // The mirrored case, with the child below. The line hangs from the parent's lower port,
        // and the subtraction is turned round to keep the length positive.
        rect->SetAnchoredPosition(from->downConnectorPos);
        const Vector2 extra = verticalDown->ExtraSize();
        verticalDown->SetSize(
            {verticalDown->TemplateSize().x + extra.x, from->downConnectorPos.y - to->upConnectorPos.y + extra.y});
        ShowOnly(verticalDown);
    } else {
        // The nodes overlap in height, so no gap is left to bridge: a parent spanning 10 to 50 and
        // a child spanning 30 to 70 fail both tests.
        ShowOnly(nullptr);
    }
}

// Null switches every piece off, since no entry of Pieces is null.
void TechTreeConnector::ShowOnly(const Ref<TechTreeConnectorElement>& shown) {
    for (const Ref<TechTreeConnectorElement>& piece : Pieces()) {
        const bool show = piece == shown;
        if (piece->GetSceneObject()->IsActiveSelf() != show) piece->GetSceneObject()->SetActive(show);
    }
}

// Relies on ShowOnly having run; before that, the template's own active flags decide the answer.
Ref<TechTreeConnectorElement> TechTreeConnector::ShownPiece() const {
    for (const Ref<TechTreeConnectorElement>& piece : Pieces()) {
        if (piece->GetSceneObject()->IsActiveSelf()) return piece;
    }
    return nullptr;
}

}  // namespace hollowmere
