#pragma once

#include "engine/core/Log.h"
#include "game/scripting/nodes/CustomFlowNode.h"

namespace hollowmere {

class PlayerData;
class WgoData;
class WorldData;

// The base of nearly every game node.
class HMCustomFlowNode : public CustomFlowNode {
public:
    void TerminateScript() override;
    // In an editor's canvas; -1 for no minimum.
    virtual float MinWidth() const { return -1; }

protected:
    static Ref<PlayerData> PlayerData();
    static Ref<WorldData> WorldData();

    // The world object of the script that runs this node; none, with an error, in a script of no world object.
    Ref<WgoData> SelfWgoData() const;
    Ref<WgoData> WgoDataParamOrSelf(const ValueInput<Ref<WgoData>>& input) const;
    Ref<SceneObject> ParamValueOrSelf(const ValueInput<Ref<SceneObject>>& input) const;

    template <class T>
    Ref<T> ParamValueOrSelf(const ValueInput<Ref<T>>& input) const {
        if (Ref<T> given = input ? input.Value() : nullptr) return given;
        Ref<T> own = GetComponentFromNode<T>(*this);
        if (!own) Log::Error("HMCustomFlowNode: Not Found Object {0}", TypeOf<T>().Name());
        return own;
    }

    template <class T>
    bool TryGetParamValue(const ValueInput<Ref<T>>& input, Ref<T>& value) const {
        value = nullptr;
        if (!input) {
            Log::Error("{0}: null ValueInput for type {1}", "HMCustomFlowNode", TypeOf<T>().Name());
            return false;
        }
        value = input.Value();
        if (!value) Log::Error("{0}: Not Found Object {1}", "HMCustomFlowNode", TypeOf<T>().Name());
        return static_cast<bool>(value);
    }

private:
    REFLECTED(HMCustomFlowNode);
};

// A node that works on one world object: the one given, the one named by its id, or else the script's own.
class HMCustomFlowNodeWithWgoData : public HMCustomFlowNode {
public:
    bool findById = false;

protected:
    // Derived nodes call this first, so that these ports come before theirs.
    void RegisterPorts() override;
    Ref<WgoData> GetWgoData() const;
    // The definition id that the input names with `findById`; empty otherwise.
    std::string GivenWgoId() const;

private:
    REFLECTED(HMCustomFlowNodeWithWgoData);

    ValueInput<std::string> wgoId;
    ValueInput<Ref<WgoData>> wgoDataInput;
};

}  // namespace hollowmere
