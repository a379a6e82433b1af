#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace MirelightTechnology {
class MireScrollableElement;
}  // namespace MirelightTechnology

namespace hollowmere {

class TreeElementBaseWidgetData;

// One shape of a line between two nodes: an elbow, a straight run up or down, or one across.
class TechTreeConnectorElement : public UIBehaviour {
public:
    void SetupAsActive(bool background, bool useRepWidgetSourceSprites);
    void SetupAsInactive(bool background, bool useRepWidgetSourceSprites);
    // The size that the line needs, plus the template's overlap at the ends.
    void SetSize(Vector2 size);

    Ref<Image> GetImage() const { return image; }
    Vector2 ExtraSize() const { return extraSize; }
    // The thickness that the template gives the line; a drawing never grows it.
    Vector2 TemplateSize();

private:
    REFLECTED(TechTreeConnectorElement);

    void ApplyLook(bool background, Color foregroundColor, bool useRepWidgetSourceSprites);

    Weak<Image> image;
    Vector2 extraSize;
    Ref<Sprite> backgroundTypeSprite;
    Ref<Sprite> foregroundTypeSprite;
    Ref<Sprite> backgroundTypeSpriteRepWidgetSource;
    Ref<Sprite> foregroundTypeSpriteRepWidgetSource;
    Color colorBackground = Color::WHITE;
    Color foregroundColorActive = Color::WHITE;
    Color foregroundColorInactive = Color::WHITE;
    std::optional<Vector2> templateSize;
};

// The line from a node to one of its children, in the active look once the parent is learnt (or, for a quest,
// done). A background line lies under it as its shadow.
class TechTreeConnector : public UIBehaviour {
public:
    void Draw(const Ref<MireScrollableElement>& parentElement, const Ref<MireScrollableElement>& childElement,
              bool background);
    void UpdateState();
    void CalculateAndDisplayLine();

    bool IsConnectorActive() const { return isConnectorActive; }
    bool IsBackground() const { return isBackground; }
    Ref<MireScrollableElement> Parent() const { return parent; }
    Ref<MireScrollableElement> Child() const { return child; }
    // The one piece that is switched on, or none.
    Ref<TechTreeConnectorElement> ShownPiece() const;

private:
    REFLECTED(TechTreeConnector);

    Ref<TreeElementBaseWidgetData> DataOf(const Ref<MireScrollableElement>& element) const;
    List<Ref<TechTreeConnectorElement>> Pieces() const;
    void SetupPieces(bool active);
    void ShowOnly(const Ref<TechTreeConnectorElement>& shown);

    Weak<TechTreeConnectorElement> angleDownUp;
    Weak<TechTreeConnectorElement> angleUpDown;
    Weak<TechTreeConnectorElement> horizontal;
    Weak<TechTreeConnectorElement> verticalDown;
    Weak<TechTreeConnectorElement> verticalUp;
    Weak<MireScrollableElement> parent;
    Weak<MireScrollableElement> child;
    bool isConnectorActive = false;
    bool isBackground = false;
    bool useRepWidgetSourceSprites = false;
};

}  // namespace hollowmere
