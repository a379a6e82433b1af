#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

std::optional<Json> loadedValues;
bool hasChanges = false;

std::string StorePath() { return Path::Combine(Application::DataFolder(), "preferences.json"); }

Json ReadStore() {
    const std::string path = StorePath();
    if (!File::Exists(path)) return Json::object();

    Json values = Json::parse(File::ReadText(path), nullptr, /*allow_exceptions=*/false);
    if (values.is_object() && std::ranges::all_of(values, &Json::is_primitive)) return values;

    // Set aside, or the next save would wipe out what the player might still repair.
    const std::string damagedPath = path + ".damaged";
    Log::Warning("The preferences can't be read and were moved to [{}]", damagedPath);
    File::Move(path, damagedPath, Overwrite::Yes);
    return Json::object();
}

Json& Values() {
    if (!loadedValues) loadedValues = ReadStore();
    return *loadedValues;
}

void Set(const std::string& key, Json value) {
    Json& stored = Values()[key];
    hasChanges |= stored != value;
    stored = std::move(value);
}

}  // namespace

bool Preferences::HasKey(const std::string& key) { return Values().contains(key); }

std::string Preferences::GetString(const std::string& key, std::string_view fallback) {
    const Json value = Values().value(key, Json());
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const Json value = Values().value(key, Json());
    return value.is_number_integer() ? value.get<int>() : fallback;
}

void Preferences::SetString(const std::string& key, std::string_view value) { Set(key, value); }

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }

void Preferences::DeleteKey(const std::string& key) { hasChanges |= Values().erase(key) > 0; }

void Preferences::Save() {
    if (!hasChanges) return;
    File::WriteTextAtomically(StorePath(), Values().dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
    hasChanges = false;
}

void Preferences::Reload() {
    loadedValues.reset();
    hasChanges = false;
}

}  // namespace engine
