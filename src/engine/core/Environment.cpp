#include "engine/core/Environment.h"

#include <cstdlib>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct Overrides {
    std::mutex mutex;  // a worker may read a variable while the main thread overrides one
    std::map<std::string, Environment::Value, std::less<>> values;
};

// Never destroyed, since destructors of statics may still read a variable.
Overrides& TheOverrides() {
    static auto* overrides = new Overrides;
    return *overrides;
}

}  // namespace

std::string Environment::Variable(const std::string& name) {
    if (const std::optional<Value> overridden = OverrideOf(name)) return overridden->value_or("");
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

void Environment::Override(const std::string& name, Value value) {
    Overrides& overrides = TheOverrides();
    const std::lock_guard lock(overrides.mutex);
    overrides.values[name] = std::move(value);
}

void Environment::ForgetOverride(const std::string& name) {
    Overrides& overrides = TheOverrides();
    const std::lock_guard lock(overrides.mutex);
    overrides.values.erase(name);
}

std::optional<Environment::Value> Environment::OverrideOf(const std::string& name) {
    Overrides& overrides = TheOverrides();
    const std::lock_guard lock(overrides.mutex);
    const auto found = overrides.values.find(name);
    if (found == overrides.values.end()) return std::nullopt;
    return found->second;
}

}  // namespace engine
