#pragma once

#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/ui/framework/controls/UIBasicBubble.h"

namespace hollowmere {

// Whose part of a multi-element node this is: a special id below, or a world object's definition id.
class Element : public Object {
public:
    std::string wgoId;

private:
    REFLECTED(Element);
};

// A line of a dialogue node.
class TalkElement : public Element {
public:
    std::string text;
    ForceCornerPosition forceCornerPosition = ForceCornerPosition::Auto;

    void Construct(std::string speakerId, std::string line) {
        wgoId = std::move(speakerId);
        text = std::move(line);
    }

private:
    REFLECTED(TalkElement);
};

// The part of a multi-element node that does not depend on the kind of its elements.
class MultiElementFlowNodeBase : public HMCustomFlowNode {
public:
    static constexpr char ID_PLAYER[] = "[Player]";
    static constexpr char ID_WISP[] = "[Wisp]";
    static constexpr char ID_SELF[] = "[Self]";
    static const Color CLR_PLAYER;
    static const Color CLR_WISP;
    static const Color CLR_SELF;

    static bool IsSpecialId(std::string_view id);

    void AddNewWgo(std::string id);
    // Refuses the wisp and the script's own object, which need no entry.
    void AddNewWgoIfAbsent(std::string id);
    List<std::string> WgoIds() const;

    List<std::string> wgoIdsArray;  // for editors only

protected:
    void RegisterWgoIdsList();
    void SetWgoIds(List<std::string> ids);

private:
    REFLECTED(MultiElementFlowNodeBase);

    ValueInput<List<std::string>> wgosIds;
};

// A node that holds a list of elements in order, each belonging to a world object.
template <class T>
class HMMultiElementFlowNode : public MultiElementFlowNodeBase {
public:
    List<Ref<T>> Elements() const { return elements.StoredValue(); }
    void AddNewElement(const Ref<T>& element) {
        List<Ref<T>> list = Elements();
        list.Add(element);
        elements.SetStoredValue(list);
    }

    // Keeps only the world-object ids that some element uses.
    void RemoveUnusedWGOs() {
        const List<Ref<T>> list = Elements();
        SetWgoIds(WgoIds().FindAll([&](const std::string& id) {
            return !IsSpecialId(id) && list.Any([&](const Ref<T>& element) { return element->wgoId == id; });
        }));
    }

    // Moves the elements after `index` to a new node of the same kind beside this one.
    void SeparateNode(int index) {
        Ref<HMMultiElementFlowNode> separated = As<HMMultiElementFlowNode>(TypeOf(*this).Create());
        separated->position = position + Vector2(200, 0);
        Graph()->AddNode(separated);
        for (const std::string& id : WgoIds()) separated->AddNewWgoIfAbsent(id);
        List<Ref<T>> kept = Elements();
        while (kept.Count() > index + 1) {
            separated->AddNewElement(kept[index + 1]);
            kept.RemoveAt(index + 1);
        }
        elements.SetStoredValue(kept);
        RemoveUnusedWGOs();
        separated->RemoveUnusedWGOs();
    }

protected:
    void RegisterWgoIdsPorts() {
        RegisterWgoIdsList();
        elements = AddValueInput<List<Ref<T>>>("Elements");
    }

    ValueInput<List<Ref<T>>> elements;
};

}  // namespace hollowmere
