#pragma once

#include <optional>
#include <string>

namespace engine {

// The process environment's variables, and values that the program sets for itself in their place.
//
// Once other threads run, the process environment itself must not change: the graphics driver's threads and the web
// requests' threads read it at any moment, and the C library frees the table they are reading when a variable is
// added to it. Whatever the program wants to set while it runs, such as a test's home folder or language, is an
// override instead, which only this program's own reading sees.
class Environment {
public:
    using Value = std::optional<std::string>;  // none: reads as not set, whatever the environment holds

    // The override when there is one, else the environment's own value; empty when the variable is not set.
    static std::string Variable(const std::string& name);

    static void Override(const std::string& name, Value value);
    // The environment's own value is read again.
    static void ForgetOverride(const std::string& name);
    // None when the name has no override.
    static std::optional<Value> OverrideOf(const std::string& name);
};

}  // namespace engine
