#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace hollowmere {

class UISortComponent;

// The label of one world zone inside a map zone, shown once the player has been there.
class UIMapWorldZone : public Behaviour {
public:
    const std::string& WorldZoneId() const { return worldZoneId; }
    Ref<TextLabel> Label() const { return label; }

private:
    REFLECTED(UIMapWorldZone);

    std::string worldZoneId;
    Weak<TextLabel> label;
};

// One area of the map: clouds over it until the player knows it, then its name and those of the places visited.
class UIMapZone : public Behaviour {
public:
    void Init();
    void Draw(bool isHidden);

    const std::string& Id() const { return id; }
    const List<Weak<UISortComponent>>& SortComponents() const { return sortComponents; }
    // Hidden and not marked as always seen.
    bool CountsAsHidden() const { return isHidden && !alwaysVisible; }
    // The zone's own name, then those of its places.
    List<Ref<TextLabel>> NameLabels() const;
    Ref<TextLabel> NameLabel() const { return label; }

private:
    REFLECTED(UIMapZone);

    std::string id;
    Weak<TextLabel> label;
    Weak<SceneObject> cloudObject;
    bool alwaysVisible = false;
    List<Weak<UIMapWorldZone>> worldZones;
    List<Weak<UISortComponent>> sortComponents;  // the cloud pieces
    bool isHidden = false;
};

}  // namespace hollowmere
