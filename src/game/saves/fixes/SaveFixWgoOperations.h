/*
 * Declares the steps of a fix asset that work on world objects, each holding the ids and values it
 * needs. A step is given its target through a setter, describes itself for the log and changes the
 * save in Apply. Steps with one target name it through TryGetTargetUniqueId, while the removal
 * step holds a list and answers through ContainsUniqueId. The tag and resource steps do not claim
 * their object, so they can stand beside another step for it.
 */
#pragma once

#include "engine/assets/AssetReference.h"
#include "game/foundation/GameRes.h"
#include "game/saves/fixes/SaveFixOperation.h"

namespace hollowmere {

class WgoData;
class ZombieWgoData;

// Puts back an object that the scene's authored content has and the save lacks.
class AddWgoFromContentOperation : public SaveFixWgoOperation {
public:
    static constexpr float OCCUPIED_GRAVE_MODULE_RADIUS = 0.05f;

    std::string Info() const override { return "add wgo"; }
    std::string SummaryBody() const override;
    void Apply(SaveFixContext& context) override;
    bool TryGetTargetUniqueId(SGuid& uniqueId) const override;

    void SetTarget(AssetReference contentRef, SGuid uniqueId, std::string label);
    const std::string& DebugLabel() const { return debugLabel; }
    const AssetReference& ContentDataRef() const { return contentDataRef; }
    SGuid WgoUniqueId() const { return wgoUniqueId; }

private:
    REFLECTED(AddWgoFromContentOperation);

    bool IsOccupied(SaveFixContext& context, const Ref<WgoData>& created) const;

    std::string debugLabel;
    AssetReference contentDataRef;  // the authored content part that holds the object
    SGuid wgoUniqueId;
};

// Sets the custom tag of one object, which is found by wgoUniqueId; wgoId only makes the messages
// readable.
class ModifyWgoCustomTagOperation : public SaveFixWgoOperation {
public:
    std::string Info() const override { return "wgo custom tag"; }
    std::string SummaryBody() const override;
    void Apply(SaveFixContext& context) override;
    // Leaves the object unclaimed, so SaveFixData::ContainsWgoOperationFor does not count this
    // step.
    bool OccupiesUniqueId() const override { return false; }
    bool TryGetTargetUniqueId(SGuid& uniqueId) const override;

    void SetTarget(SGuid uniqueId, std::string id, std::string tag);
    SGuid WgoUniqueId() const { return wgoUniqueId; }
    const std::string& WgoId() const { return wgoId; }
    const std::string& CustomTag() const { return customTag; }

private:
    REFLECTED(ModifyWgoCustomTagOperation);

    std::string wgoId;
    std::string customTag;
    SGuid wgoUniqueId;
};

// Sets one or more resource values on a single object; Apply writes only the types that gameRes
// lists.
class ModifyWgoGameResOperation : public SaveFixWgoOperation {
public:
    std::string Info() const override { return "wgo gameres"; }
    // Counts the values and not the step, so an empty set gives 0.
    int InfoCount() const override { return gameRes.GetList().Count(); }
    std::string SummaryBody() const override;
    void Apply(SaveFixContext& context) override;
    bool OccupiesUniqueId() const override { return false; }
    bool TryGetTargetUniqueId(SGuid& uniqueId) const override;

    void SetTarget(SGuid uniqueId, std::string id);
    SGuid WgoUniqueId() const { return wgoUniqueId; }
    const std::string& WgoId() const { return wgoId; }
    const GameRes& GetGameRes() const { return gameRes; }
    // SetTarget does not take the values, so code that builds a step fills them in through this
    // reference.
    GameRes& GetGameRes() { return gameRes; }

private:
    REFLECTED(ModifyWgoGameResOperation);

    std::string wgoId;
    GameRes gameRes;  // the values to set
    SGuid wgoUniqueId;
};

// Moves one object and the workers beside it. When the lookup by id does not lead to a move, an
// object near fromPosition may be moved instead.
class MoveWgoOperation : public SaveFixWgoOperation {
public:
    // Matters only for the search around fromPosition, not for the lookup by id.
    static constexpr float DEFAULT_SEARCH_RADIUS = 0.01f;

    std::string Info() const override { return "move wgo"; }
    std::string SummaryBody() const override;
    void Apply(SaveFixContext& context) override;
    bool TryGetTargetUniqueId(SGuid& uniqueId) const override;

    void SetTarget(SGuid uniqueId, Vector3 toPosition, std::string id);
    // Also sets hasFromPosition, without which the step does not search by place.
    void SetFromPosition(Vector3 position);
    SGuid WgoUniqueId() const { return wgoUniqueId; }
    const std::string& DebugWgoId() const { return wgoId; }
    Vector3 FromPosition() const { return fromPosition; }
    bool HasFromPosition() const { return hasFromPosition; }
    Vector3 NewPosition() const { return newPosition; }
    float SearchRadius() const { return searchRadius; }

private:
    REFLECTED(MoveWgoOperation);

    bool TryMoveRelated(SaveFixContext& context) const;
    bool TryMoveWithItsWorkers(SaveFixContext& context, const Ref<WgoData>& station) const;
    // stationAt is the place before the move; by the time of the call the station already has its
    // new position.
    static List<Ref<ZombieWgoData>> WorkersStandingBy(const SaveFixContext& context, SGuid stationId,
                                                      Vector3 stationAt);

    // Decides more than a label here: it is the kind to look for near fromPosition, and an empty
    // one turns that search off.
    std::string wgoId;
    Vector3 fromPosition;  // where an object of this kind stood when the fix was written
    bool hasFromPosition = false;
    Vector3 newPosition;
    float searchRadius = DEFAULT_SEARCH_RADIUS;
    SGuid wgoUniqueId;
};

// Sets the tag and the hidden flag together and claims the object, unlike the step that sets the
// tag alone.
class RefreshWgoDataOperation : public SaveFixWgoOperation {
public:
    std::string Info() const override { return "refresh wgo"; }
    std::string SummaryBody() const override;
    void Apply(SaveFixContext& context) override;
    bool TryGetTargetUniqueId(SGuid& uniqueId) const override;

    void SetTarget(SGuid uniqueId, std::string id, std::string tag, bool hidden);
    SGuid WgoUniqueId() const { return wgoUniqueId; }
    const std::string& WgoId() const { return wgoId; }
    const std::string& CustomTag() const { return customTag; }
    bool IsHidden() const { return isHidden; }

private:
    REFLECTED(RefreshWgoDataOperation);

    std::string wgoId;
    std::string customTag;
    bool isHidden = false;
    SGuid wgoUniqueId;
};

// Removes a list of objects; an id that cannot be removed is warned about and the loop goes on to
// the next.
class RemoveWgoOperation : public SaveFixWgoOperation {
public:
    std::string Info() const override { return "remove wgo"; }
    // One per listed object, so an empty list counts as 0.
    int InfoCount() const override { return wgoUniqueIds.Count(); }
    std::string SummaryBody() const override;
    void Apply(SaveFixContext& context) override;
    bool ContainsUniqueId(SGuid uniqueId) const override;

    // Ignores an empty or repeated id. An empty wgoId is stored as the text of the id, so each
    // call adds to both lists or to neither.
    void AddTarget(SGuid uniqueId, std::string wgoId);
    const List<std::string>& DebugWgoIds() const { return debugWgoIds; }
    const List<SGuid>& WgoUniqueIds() const { return wgoUniqueIds; }

private:
    REFLECTED(RemoveWgoOperation);

    List<std::string> debugWgoIds;  // entry i names object i
    List<SGuid> wgoUniqueIds;
};

}  // namespace hollowmere
