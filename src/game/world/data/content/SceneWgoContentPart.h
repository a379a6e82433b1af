#pragma once

#include "engine/scene/Behaviour.h"
#include "game/world/data/content/AuthoredRecords.h"

namespace hollowmere {

class ConditionalLoadContentPart;
class WorldZoneBakedData;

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
    List<AuthoredWgo> wgos;
    List<AuthoredWso> wsos;
    List<AuthoredZone> zones;
    List<Ref<WorldZoneBakedData>> worldZones;  // any that were baked by hand, then those of `zones`

    bool isBaked = false;
    List<Ref<WgoData>> wgoTemplates;
    List<Ref<WsoData>> wsoTemplates;
    List<SGuid> wgoUniqueIds;
    List<SGuid> wsoUniqueIds;
};

// Marks the root of a content object, which also carries the part.
class SceneWgoContentData : public Behaviour {};

class SceneWgoContent : public Behaviour {};

}  // namespace hollowmere
