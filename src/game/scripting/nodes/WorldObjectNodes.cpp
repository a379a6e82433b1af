// Nodes that change the world objects of a scene.

#include "engine/reflect/Reflect.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

class Flow_DestroyWgoData final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_DestroyWgoData);

public:
    std::string Name() const override { return destroyList ? "Destroy WgoData List" : "Destroy WgoData"; }

private:
    void RegisterPorts() override {
        AddAction([this] { Destroy(); });
        if (destroyList) {
            wgoDataList = AddValueInput<List<Ref<WgoData>>>("wgoDataList");
        } else {
            HMCustomFlowNodeWithWgoData::RegisterPorts();
        }
    }

    // The list is copied first: the world's own tag list shrinks with every removal, and a list of another node
    // does not, and both must lose every record exactly once.
    void Destroy() const {
        if (!destroyList) {
            if (const Ref<WgoData> record = GetWgoData()) WorldData()->RemoveWgoDataFromGameScene(record, true);
            return;
        }
        const List<Ref<WgoData>> records = wgoDataList.Value().Snapshot();
        for (const Ref<WgoData>& record : records) {
            if (record) WorldData()->RemoveWgoDataFromGameScene(record, true);
        }
    }

    bool destroyList = false;
    ValueInput<List<Ref<WgoData>>> wgoDataList;
};
REFLECT(Flow_DestroyWgoData, HMCustomFlowNodeWithWgoData) { FIELD(destroyList); }

}  // namespace hollowmere
