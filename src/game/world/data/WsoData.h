#pragma once

#include "game/foundation/ObjectLinkedToDefinition.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class WSODef;
class WsoRepairablePartData;

// One aspect of a structure's saved state: its repair stages, its bounds, its chunks.
class WsoComponentDataBase : public Object {
public:
    virtual void PrepareForGame() {}
    virtual void Cleanup() {}

protected:
    explicit WsoComponentDataBase(std::string componentType) : componentType(std::move(componentType)) {}

private:
    REFLECTED(WsoComponentDataBase);

    std::string componentType;
};

// The saved record of one static structure: a house, a ruin, a wall. It can be hidden and repaired, but has no
// inventory, crafts or interactions.
class WsoData : public ObjectLinkedToDefinition<WSODef> {
public:
    Event<bool> OnHiddenStateChanged;
    Event<> OnRepairStateChanged;

    // An empty `newUniqueId` stands for a fresh one.
    void Construct(const Ref<WSODef>& wsoDef, SGuid newUniqueId = {}, Vector3 position = {}, std::string worldId = {});
    // The copy shares nothing with its source.
    void Construct(const Ref<WsoData>& source, SGuid newUniqueId);
    Ref<WsoData> CreateDataFromMe(Vector3 globalOffset, std::string gameSceneId, bool copySGuid);

    SGuid UniqueId() const { return uniqueId; }
    Vector3 Position() const { return position; }
    void SetPosition(Vector3 value) { position = value; }
    Vector3 Scale() const { return scale; }
    void SetScale(Vector3 value) { scale = value; }
    const std::string& WorldId() const { return worldId; }
    void SetWorldId(std::string value) { worldId = std::move(value); }
    const std::string& CustomTag() const { return customTag; }
    void SetCustomTag(std::string value) { customTag = std::move(value); }
    bool IsHidden() const { return isHidden; }
    void SetIsHidden(bool value);

    const List<Ref<WsoComponentDataBase>>& ComponentData() const { return componentData; }
    void AddComponentData(Ref<WsoComponentDataBase> data);
    bool RemoveComponentData(const Ref<WsoComponentDataBase>& data);
    template <class T>
    Ref<T> GetComponentData() const {
        return As<T>(componentData.Find([](const auto& data) { return Is<T>(data); }));
    }
    template <class T>
    List<Ref<T>> GetAllComponentData() const {
        List<Ref<T>> found;
        for (const auto& data : componentData) {
            if (Ref<T> typed = As<T>(data)) found.Add(typed);
        }
        return found;
    }
    Ref<WsoRepairablePartData> GetOrCreateRepairablePartData();
    bool HasRepairablePartData() const;

    void PrepareForGame();
    void Cleanup();
    void NotifyRepairStateChanged();

private:
    REFLECTED(WsoData);

    SGuid uniqueId = SGuid::NewGuid();
    Vector3 position;
    Vector3 scale{1, 1, 1};
    std::string worldId;
    bool isHidden = false;
    std::string customTag;
    List<Ref<WsoComponentDataBase>> componentData;
};

}  // namespace hollowmere
