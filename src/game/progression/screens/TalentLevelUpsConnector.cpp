/*
 * Draws the line between a parent node and a child node by choosing one of five pieces and sizing
 * it from the nodes' connector positions. Draw stores both ends, sets the look from the parent's
 * state, then lays out and shows the piece. The ends are weak references read again on each call,
 * so UpdateTechState can refresh the look later without a new layout, using the stored background
 * flag.
 */
#include "game/progression/screens/TalentLevelUpsConnector.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/definitions/TalentLevelUpDef.h"
#include "game/progression/screens/TalentLevelUpWidget.h"

namespace hollowmere {

REFLECT(TalentLevelUpsConnectorElement, QuestTreeConnectorElement) {}

REFLECT(TalentLevelUpsConnector, UIBehaviour) {
    FIELD(angleDownLeft);
    FIELD(angleDownRight);
    FIELD(verticalDown);
    FIELD(horizontalLeft);
    FIELD(horizontalRight);
}

using State = TalentLevelUpDef::State;

// Null when the node is gone as well as when it has no data, so callers need only one check.
Ref<TalentLevelUpWidgetData> TalentLevelUpsConnector::ParentData() const { return parent ? parent->Data() : nullptr; }

Ref<TalentLevelUpWidgetData> TalentLevelUpsConnector::ChildData() const { return child ? child->Data() : nullptr; }

void TalentLevelUpsConnector::Draw(const Ref<TalentLevelUpWidget>& parentNode,
                                   const Ref<TalentLevelUpWidget>& childNode, bool background) {
    parent = parentNode;
    child = childNode;
    // Has to be stored before UpdateTechState, which passes it to the pieces.
    isBackground = background;
    UpdateTechState();
    LayOutPieces();
    GetSceneObject()->SetActive(true);
}

// Down to a lower row, or straight across when the child's top is level with the parent's bottom.
void TalentLevelUpsConnector::LayOutPieces() {
    const Ref<TalentLevelUpWidgetData> from = ParentData();
    const Ref<TalentLevelUpWidgetData> to = ChildData();
    // With either end missing, the pieces keep whatever placement and visibility they had.
    if (!from || !to) return;
    const Vector2 up = to->upConnectorPos;
    const Vector2 down = from->downConnectorPos;
    // Positive when the child lies lower, with y growing upwards. For a parent bottom at (0, -50)
    // and a child top at (80, -120), dy is 70 and the right angle piece gets the size (80, 70).
    const float dy = down.y - up.y;
    Ref<QuestTreeConnectorElement> piece;
    // The comparison is exact: the slightest difference in height gives an angle piece, and only
    // equal heights give a straight horizontal one.
    if (up.x > down.x && up.y != down.y) {
        piece = angleDownRight;
        if (piece) piece->PlaceAngle(down, {up.x - down.x, dy});
    } else if (up.x > down.x) {
        piece = horizontalRight;
        // A horizontal line runs between facing sides, not from bottom to top: a parent's right
        // side at 30 and a child's left side at 100 give a length of 70.
        const float length = to->leftConnectorPos.x - from->rightConnectorPos.x;
        if (piece) piece->PlaceStraight(from->rightConnectorPos, Axis::Horizontal, length);
    } else if (up.x < down.x && up.y != down.y) {
        piece = angleDownLeft;
        if (piece) piece->PlaceAngle(down, {down.x - up.x, dy});
    } else if (up.x < down.x) {
        piece = horizontalLeft;
        // Mirrors the case above with the sides swapped, so the length is still positive when the
        // child is to the left.
        const float length = from->leftConnectorPos.x - to->rightConnectorPos.x;
        if (piece) piece->PlaceStraight(from->leftConnectorPos, Axis::Horizontal, length);
    } else {
        // Equal x values end up here whatever the heights are.
        piece = verticalDown;
        if (piece) piece->PlaceStraight(down, Axis::Vertical, dy);
    }
    QuestTreeConnectorElement::ShowOnly(AllPieces(), piece);
}

// A line turns to the active look once the level-up it leaves is bought.
void TalentLevelUpsConnector::UpdateTechState() {
    const Ref<TalentLevelUpWidgetData> from = ParentData();
    // A missing parent counts as Hidden, which matches neither branch below, so the look and
    // connectorType stay as they were.
    const State state = from ? from->State : State::Hidden;
    List<Ref<QuestTreeConnectorElement>> down;
    // The horizontal pieces are not collected, so nothing below changes their look.
    for (const Weak<TalentLevelUpsConnectorElement>& piece : {angleDownLeft, angleDownRight, verticalDown}) {
        if (piece) down.Add(piece);
    }
    if (state == State::Unlocked) {
        for (const Ref<QuestTreeConnectorElement>& piece : down) piece->SetupAsActive(isBackground);
        connectorType = TalentConnectorType::Active;
    } else if (state != State::Hidden) {
        for (const Ref<QuestTreeConnectorElement>& piece : down) piece->SetupAsInactive(isBackground);
        connectorType = TalentConnectorType::Inactive;
    }
    for (const Ref<QuestTreeConnectorElement>& piece : down) {
        // Done after the active or inactive setup so that the sliced type is the one that remains.
        // It applies for a hidden parent too.
        if (piece->GetImage()) piece->GetImage()->SetImageType(ImageType::Sliced);
    }
}

Ref<QuestTreeConnectorElement> TalentLevelUpsConnector::ShownPiece() const {
    return AllPieces().Find(
        [](const Ref<QuestTreeConnectorElement>& piece) { return piece->GetSceneObject()->IsActiveSelf(); });
}

List<Ref<QuestTreeConnectorElement>> TalentLevelUpsConnector::AllPieces() const {
    List<Ref<QuestTreeConnectorElement>> pieces;
    for (const Weak<TalentLevelUpsConnectorElement>& piece :
         {angleDownLeft, angleDownRight, verticalDown, horizontalLeft, horizontalRight}) {
        // Skips pieces that are not assigned, so the list may be shorter than five and positions
        // in it are not fixed.
        if (piece) pieces.Add(piece);
    }
    return pieces;
}

}  // namespace hollowmere
