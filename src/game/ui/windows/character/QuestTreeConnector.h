#pragma once

#include <optional>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Geometry.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace MirelightTechnology {
class MireScrollableElement;
}  // namespace MirelightTechnology

namespace hollowmere {

class QuestTreeElementWidgetData;

enum class QuestTreeConnectorType { Active = 0, Inactive = 1 };

// One shape of line: an elbow, a straight run down or a straight run sideways.
class QuestTreeConnectorElement : public UIBehaviour {
public:
    void SetupAsActive(bool background);
    void SetupAsInactive(bool background);

    Ref<Image> GetImage() const { return image; }
    Vector2 ExtraSize() const { return extraSize; }
    // The size the line was made with, whose thickness every drawing starts from.
    std::optional<Vector2> TemplateSize() const { return templateSize; }

    // An elbow spans both axes; a straight run keeps its template's thickness and only takes its length.
    void PlaceAngle(Vector2 start, Vector2 span);
    void PlaceStraight(Vector2 start, Axis along, float length);
    // Switches on only the shown piece, touching only the pieces whose state changes.
    static void ShowOnly(const List<Ref<QuestTreeConnectorElement>>& pieces,
                         const Ref<QuestTreeConnectorElement>& shown);

private:
    REFLECTED(QuestTreeConnectorElement);

    void ApplyLook(bool background, Color foregroundColor);
    void Place(Vector2 start, Vector2 size);

    Weak<Image> image;
    Vector2 extraSize;  // added to the size the line needs, so that its ends overlap the icons' frames
    Ref<Sprite> backgroundTypeSprite;
    Ref<Sprite> foregroundTypeSprite;
    Color colorBackground = Color::WHITE;
    Color foregroundColorActive = Color::WHITE;
    Color foregroundColorInactive = Color::WHITE;
    std::optional<Vector2> templateSize;  // none until the piece is first drawn
};

// The line from a quest to one of its children, in the active look once the parent is done.
class QuestTreeConnector : public UIBehaviour {
public:
    void Draw(const Ref<MireScrollableElement>& parentElement, const Ref<MireScrollableElement>& childElement,
              bool background);
    void UpdateState();
    void CalculateAndDisplayLine();
    void UpdateTechState();

    Ref<QuestTreeElementWidgetData> ParentData() const;
    Ref<QuestTreeElementWidgetData> ChildData() const;
    QuestTreeConnectorType ConnectorType() const { return connectorType; }
    bool IsBackground() const { return isBackground; }
    // The one piece that is switched on, or none.
    Ref<QuestTreeConnectorElement> ShownPiece() const;

private:
    REFLECTED(QuestTreeConnector);

    List<Ref<QuestTreeConnectorElement>> AllPieces() const;
    List<Ref<QuestTreeConnectorElement>> DownPieces() const;

    Weak<QuestTreeConnectorElement> angleDownLeft;
    Weak<QuestTreeConnectorElement> angleDownRight;
    Weak<QuestTreeConnectorElement> verticalDown;
    Weak<QuestTreeConnectorElement> horizontalLeft;
    Weak<QuestTreeConnectorElement> horizontalRight;
    Weak<MireScrollableElement> parent;
    Weak<MireScrollableElement> child;
    QuestTreeConnectorType connectorType = QuestTreeConnectorType::Inactive;
    bool isBackground = false;
};

}  // namespace hollowmere
