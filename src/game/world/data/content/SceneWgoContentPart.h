#pragma once

#include "engine/scene/Behaviour.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class ConditionalLoadContentPart;
class WgoData;
class WorldZoneBakedData;
class WsoData;

// A zone of a content part, to be baked from the template of that id.
struct AuthoredZone {
    std::string id;
    List<std::string> prebuilt;  // the tags of objects whose after-building rules run when the zone is added
};

// One authored piece of a scene: the objects, structures and zones that it brings into a world. See docs/world.md.
class SceneWgoContentPart : public Behaviour {
public:
    static constexpr std::string_view WORLD_ZONE_DATA_FOLDER = "Assets/AddressableAssets/WorldZones/Data";
    static inline bool IS_BAKING_IN_PROGRESS = false;

    bool AutoLoadContent() const { return autoLoadContent; }
    bool KeepLoaded() const { return keepLoaded; }
    const std::string& ExplicitWorldId() const { return explicitWorldId; }
    Ref<ConditionalLoadContentPart> ConditionalLoad() const;
    virtual bool ShouldLoad();

    // The scene's id: the explicit one, or the object's name up to "_ContentPart".
    std::string WorldId() const;

    // The first read of any of these lists bakes the part.
    const List<Ref<WgoData>>& Wgos();
    const List<Ref<WsoData>>& Wsos();
    const List<SGuid>& WgoUniqueIds();
    const List<SGuid>& WsoUniqueIds();
    const List<Ref<WorldZoneBakedData>>& WorldZones();

private:
    REFLECTED(SceneWgoContentPart);

    void Bake();
    void BakeZone(const AuthoredZone& zone);

    bool autoLoadContent = true;
    bool keepLoaded = false;
    Ref<ConditionalLoadContentPart> conditionalLoad;
    bool explicitSetWorldId = false;
    std::string explicitWorldId;
    List<Ref<WgoData>> wgos;
    List<SGuid> wgoUniqueIds;
    List<SGuid> wsoUniqueIds;
    List<Ref<WsoData>> wsos;
    List<Ref<WorldZoneBakedData>> worldZones;
    List<AuthoredZone> zones;
    bool isBaked = false;
};

// Marks the root of a content object, which also carries the part.
class SceneWgoContentData : public Behaviour {};

class SceneWgoContent : public Behaviour {};

}  // namespace hollowmere
