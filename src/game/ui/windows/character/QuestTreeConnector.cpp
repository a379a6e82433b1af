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

void QuestTreeConnectorElement::OnCreate() {
    if (const Ref<RectTransform> rect = GetRectTransform()) templateSize = rect->SizeDelta();
}

void QuestTreeConnectorElement::SetupAsActive(bool background) { ApplyLook(background, foregroundColorActive); }

void QuestTreeConnectorElement::SetupAsInactive(bool background) { ApplyLook(background, foregroundColorInactive); }

void QuestTreeConnectorElement::ApplyLook(bool background, Color foregroundColor) {
    if (!image) return;
    image->SetSprite(background ? backgroundTypeSprite : foregroundTypeSprite);
    image->SetColor(background ? colorBackground : foregroundColor);
}

Rect QuestTreeConnectorElement::CanvasRect() const {
    return image ? UIExtensions::GetWorldRect(image->GetRectTransform()) : Rect{};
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
    if (!from || !to) return;
    const Vector2Int parentCell = from->questData->Definition()->TreePos();
    const Vector2Int childCell = to->questData->Definition()->TreePos();
    const bool sameRow = parentCell.y == childCell.y;
    const Vector2 down = from->downConnectorPos;
    const Vector2 up = to->upConnectorPos;
    if (childCell.x > parentCell.x && !sameRow) {
        PlaceAngle(angleDownRight, down, {up.x - down.x, down.y - up.y});
    } else if (childCell.x > parentCell.x) {
        const float length = to->leftConnectorPos.x - from->rightConnectorPos.x;
        PlaceStraight(horizontalRight, from->rightConnectorPos, Axis::Horizontal, length);
    } else if (childCell.x < parentCell.x && !sameRow) {
        PlaceAngle(angleDownLeft, down, {down.x - up.x, down.y - up.y});
    } else if (childCell.x < parentCell.x) {
        const float length = from->leftConnectorPos.x - to->rightConnectorPos.x;
        PlaceStraight(horizontalLeft, from->leftConnectorPos, Axis::Horizontal, length);
    } else {
        PlaceStraight(verticalDown, down, Axis::Vertical, down.y - up.y);
    }
}

void QuestTreeConnector::PlaceAngle(const Weak<QuestTreeConnectorElement>& piece, Vector2 start, Vector2 span) {
    if (!piece) return;
    ShowOnly(piece);
    PlacePiece(piece, start, piece->ExtraSize() + span);
}

// A straight run keeps the thickness its template was drawn with; only its length follows the icons.
void QuestTreeConnector::PlaceStraight(const Weak<QuestTreeConnectorElement>& piece, Vector2 start, Axis along,
                                       float length) {
    if (!piece) return;
    ShowOnly(piece);
    Vector2 size = piece->TemplateSize();
    if (along == Axis::Horizontal) {
        size.x = length;
    } else {
        size.y = length;
    }
    PlacePiece(piece, start, size + piece->ExtraSize());
}

void QuestTreeConnector::PlacePiece(const Ref<QuestTreeConnectorElement>& piece, Vector2 start, Vector2 size) {
    const Ref<RectTransform> rect = piece->GetRectTransform();
    rect->SetAnchoredPosition(start);
    rect->SetSizeDelta(size);
}

void QuestTreeConnector::ShowOnly(const Ref<QuestTreeConnectorElement>& shown) {
    for (const Weak<QuestTreeConnectorElement>& piece :
         {angleDownLeft, angleDownRight, verticalDown, horizontalLeft, horizontalRight}) {
        if (!piece) continue;
        const bool active = piece == shown;
        if (piece->GetSceneObject()->IsActiveSelf() != active) piece->GetSceneObject()->SetActive(active);
    }
}

Ref<QuestTreeConnectorElement> QuestTreeConnector::ShownPiece() const {
    for (const Weak<QuestTreeConnectorElement>& piece :
         {angleDownLeft, angleDownRight, verticalDown, horizontalLeft, horizontalRight}) {
        if (piece && piece->GetSceneObject()->IsActiveSelf()) return piece;
    }
    return {};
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
        if (piece->GetImage()) piece->GetImage()->SetImageType(ImageType::Sliced);
    }
}

}  // namespace hollowmere
