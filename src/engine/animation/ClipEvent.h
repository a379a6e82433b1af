#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Document.h"

namespace engine {

class ReadContext;
class SceneObject;

// A method called by name at one moment of a clip or a timeline.
struct ClipEvent {
    float time = 0;    // in seconds
    std::string path;  // from the animated object; empty is that object
    std::string method;
    Document argument;

    // Calls every component that has the method, enabled or not. Warns if there is none.
    void Send(const SceneObject& root) const;
};

// The time that is the key of a map's entry.
float ReadKeyTime(const Document& entry);

// In YAML a map from a time to one call or a list of calls.
struct ClipEvents {
    std::vector<ClipEvent> items;  // by time

    bool Read(const Document& node, ReadContext& context);
    float LastTime() const { return items.empty() ? 0 : items.back().time; }
};

}  // namespace engine
