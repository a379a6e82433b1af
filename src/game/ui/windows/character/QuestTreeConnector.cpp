/*
 * Draws the line between two quest icons by stretching one of five pieces from the parent's port
 * to the child's and switching the others off. Draw remembers both ends, picks and places the
 * piece from the quests' tree cells, then styles the downward pieces by the parent's display
 * status. The port positions and that status are read from the icons' data records, so both must
 * be filled in before Draw is called. A piece can be unset, and the placing and styling code
 * allows for that.
 */
#include "game/ui/windows/character/QuestTreeConnector.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/definitions/QuestDef.h"
#include "game/ui/framework/controls/MireScrollRect.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/windows/character/QuestTreeElementWidget.h"

namespace hollowmere {

REFLECT(QuestTreeConnectorElement, UIBehaviour) {
    FIELD(image);
    FIELD(extraSize);
    FIELD(backgroundTypeSprite);
    FIELD(foregroundTypeSprite);
    FIELD(colorBackground);
    FIELD(foregroundColorActive);
    FIELD(foregroundColorInactive);
}

REFLECT(QuestTreeConnector, UIBehaviour) {
    FIELD(angleDownLeft);
    FIELD(angleDownRight);
    FIELD(verticalDown);
    FIELD(horizontalLeft);
    FIELD(horizontalRight);
}

void QuestTreeConnectorElement::SetupAsActive(bool background) { ApplyLook(background, foregroundColorActive); }

void QuestTreeConnectorElement::SetupAsInactive(bool background) { ApplyLook(background, foregroundColorInactive); }

// A background piece takes colorBackground whatever colour is passed, so a shadow looks the same
// for an active and an inactive line.
void QuestTreeConnectorElement::ApplyLook(bool background, Color foregroundColor) {
    if (!image) return;
    image->SetSprite(background ? backgroundTypeSprite : foregroundTypeSprite);
    image->SetColor(background ? colorBackground : foregroundColor);
}

void QuestTreeConnectorElement::PlaceAngle(Vector2 start, Vector2 span) { Place(start, span + extraSize); }

void QuestTreeConnectorElement::PlaceStraight(Vector2 start, Axis along, float length) {
    // A piece fresh from its template still has the template's size; that is the thickness kept from then on.
    if (!templateSize) templateSize = GetRectTransform()->SizeDelta();
    // Starting from the template, not from the current size, keeps repeated drawings from adding
    // extraSize again. With a template thickness of 6 and an extra of 2, a horizontal run is 8
    // thick on the first drawing and on the tenth.
    Vector2 size = *templateSize;
    if (along == Axis::Horizontal) {
        size.x = length;
    } else {
        size.y = length;
    }
    Place(start, size + extraSize);
}

void QuestTreeConnectorElement::Place(Vector2 start, Vector2 size) {
    const Ref<RectTransform> rect = GetRectTransform();
    rect->SetAnchoredPosition(start);
    rect->SetSizeDelta(size);
}

void QuestTreeConnectorElement::ShowOnly(const List<Ref<QuestTreeConnectorElement>>& pieces,
                                         const Ref<QuestTreeConnectorElement>& shown) {
    // A null shown piece matches none in the list, as AllPieces leaves out unset ones, so
    // everything is switched off.
    for (const Ref<QuestTreeConnectorElement>& piece : pieces) {
        const bool active = piece == shown;
        if (piece->GetSceneObject()->IsActiveSelf() != active) piece->GetSceneObject()->SetActive(active);
    }
}

Ref<QuestTreeElementWidgetData> QuestTreeConnector::ParentData() const {
    return parent ? As<QuestTreeElementWidgetData>(parent->Data()) : nullptr;
}

Ref<QuestTreeElementWidgetData> QuestTreeConnector::ChildData() const {
    return child ? As<QuestTreeElementWidgetData>(child->Data()) : nullptr;
}

void QuestTreeConnector::Draw(const Ref<MireScrollableElement>& parentElement,
                              const Ref<MireScrollableElement>& childElement, bool background) {
    parent = parentElement;
    child = childElement;
    isBackground = background;
    CalculateAndDisplayLine();
    UpdateState();
}

void QuestTreeConnector::UpdateState() { UpdateTechState(); }

// Lines run from the parent's bottom down into the child's top, or straight across between two icons of a row.
void QuestTreeConnector::CalculateAndDisplayLine() {
    const Ref<QuestTreeElementWidgetData> from = ParentData();
    const Ref<QuestTreeElementWidgetData> to = ChildData();
    // With either end missing, the pieces stay as the last drawing left them.
    if (!from || !to) return;
    const Vector2Int parentCell = from->questData->Definition()->TreePos();
    const Vector2Int childCell = to->questData->Definition()->TreePos();
    const bool sameRow = parentCell.y == childCell.y;
    const Vector2 down = from->downConnectorPos;
    const Vector2 up = to->upConnectorPos;
    Ref<QuestTreeConnectorElement> piece;
    // Cells choose the shape, ports give the measures. The differences are ordered to give
    // positive sizes: a parent port at (100, -200) and a child port at (300, -320) give a span of
    // (200, 120).
    if (childCell.x > parentCell.x && !sameRow) {
        piece = angleDownRight;
        if (piece) piece->PlaceAngle(down, {up.x - down.x, down.y - up.y});
    } else if (childCell.x > parentCell.x) {
        piece = horizontalRight;
        const float length = to->leftConnectorPos.x - from->rightConnectorPos.x;
        if (piece) piece->PlaceStraight(from->rightConnectorPos, Axis::Horizontal, length);
    } else if (childCell.x < parentCell.x && !sameRow) {
        piece = angleDownLeft;
        // The x difference is turned round here, since the child's port lies to the left: from 300
        // down to 100 is a width of 200.
        if (piece) piece->PlaceAngle(down, {down.x - up.x, down.y - up.y});
    } else if (childCell.x < parentCell.x) {
        piece = horizontalLeft;
        const float length = from->leftConnectorPos.x - to->rightConnectorPos.x;
        if (piece) piece->PlaceStraight(from->leftConnectorPos, Axis::Horizontal, length);
    } else {
        // Reached when both quests share a column; the length counts on the child lying below the
        // parent.
        piece = verticalDown;
        if (piece) piece->PlaceStraight(down, Axis::Vertical, down.y - up.y);
    }
    // If the chosen piece is unset, this hides the rest and no line is seen.
    QuestTreeConnectorElement::ShowOnly(AllPieces(), piece);
}

Ref<QuestTreeConnectorElement> QuestTreeConnector::ShownPiece() const {
    // The object's own flag is read, so a piece is found even while something above it in the
    // scene is switched off.
    return AllPieces().Find(
        [](const Ref<QuestTreeConnectorElement>& piece) { return piece->GetSceneObject()->IsActiveSelf(); });
}

List<Ref<QuestTreeConnectorElement>> QuestTreeConnector::AllPieces() const {
    List<Ref<QuestTreeConnectorElement>> pieces;
    for (const Weak<QuestTreeConnectorElement>& piece :
         {angleDownLeft, angleDownRight, verticalDown, horizontalLeft, horizontalRight}) {
        if (piece) pieces.Add(piece);
    }
    return pieces;
}

List<Ref<QuestTreeConnectorElement>> QuestTreeConnector::DownPieces() const {
    List<Ref<QuestTreeConnectorElement>> pieces;
    for (const Weak<QuestTreeConnectorElement>& piece : {angleDownLeft, angleDownRight, verticalDown}) {
        if (piece) pieces.Add(piece);
    }
    return pieces;
}

// A line turns to the active look once the quest it leaves is done.
void QuestTreeConnector::UpdateTechState() {
    const Ref<QuestTreeElementWidgetData> from = ParentData();
    // A missing parent counts as Hidden, and Hidden leaves both the look and connectorType as they
    // were.
    const QuestViewStatus status = from ? from->displayViewStatus : QuestViewStatus::Hidden;
    const List<Ref<QuestTreeConnectorElement>> pieces = DownPieces();
    if (status == QuestViewStatus::Completed) {
        for (const Ref<QuestTreeConnectorElement>& piece : pieces) piece->SetupAsActive(isBackground);
        connectorType = QuestTreeConnectorType::Active;
    } else if (status != QuestViewStatus::Hidden) {
        for (const Ref<QuestTreeConnectorElement>& piece : pieces) piece->SetupAsInactive(isBackground);
        connectorType = QuestTreeConnectorType::Inactive;
    }
    for (const Ref<QuestTreeConnectorElement>& piece : pieces) {
        // Sliced drawing keeps a sprite's borders undistorted while the piece is stretched to its
        // length.
        if (piece->GetImage()) piece->GetImage()->SetImageType(ImageType::Sliced);
    }
}

}  // namespace hollowmere
