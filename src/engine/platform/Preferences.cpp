/*
 * Holds the preferences as one JSON object in memory, read from disk at first use and written back
 * by Save. Reads and changes go through Values(), which fills loadedValues by way of ReadStore
 * while it is empty. Set and DeleteKey raise hasChanges, without which Save leaves the file alone.
 * This shared state has no lock, so threads must take turns.
 */
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The game keeps a few kilobytes here; a file of this size was not written by it, and reading it would hold the start
// for seconds and take hundreds of megabytes.
constexpr int64_t MAX_STORE_BYTES = 4 << 20;

std::optional<Json> loadedValues;
bool hasChanges = false;
bool wasSetAside = false;

std::string StorePath() { return Path::Combine(Application::DataFolder(), "preferences.json"); }

// Set aside, or the next save would wipe out what the player might still repair.
Json SetAside(const std::string& path) {
    const std::string damagedPath = path + ".damaged";
    Log::Warning("The preferences can't be read and were moved to [{}]", damagedPath);
    File::Move(path, damagedPath, Overwrite::Yes);
    wasSetAside = true;
    return Json::object();
}

Json ReadStore() {
    const std::string path = StorePath();
    if (!File::Exists(path)) return Json::object();
    const int64_t size = File::Size(path);
    if (size > MAX_STORE_BYTES) {
        Log::Warning("The preferences file has {} bytes, far more than the game ever writes; it is not read", size);
        return SetAside(path);
    }

    // With exceptions off, broken JSON gives a discarded value, which is no object and so is set
    // aside below. A nested value fails too: {"volume": 7} is accepted, {"volume": [7]} is not.
    Json values = Json::parse(File::ReadText(path), nullptr, /*allow_exceptions=*/false);
    if (values.is_object() && std::ranges::all_of(values, &Json::is_primitive)) return values;
    return SetAside(path);
}

Json& Values() {
    if (!loadedValues) loadedValues = ReadStore();
    return *loadedValues;
}

void Set(const std::string& key, Json value) {
    // A new key starts as null here, which differs from any text or number, so adding it counts as
    // a change; storing an equal value again does not.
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
    // Text that is not valid UTF-8 gets replacement characters, where dump would otherwise throw.
    // The flag falls only after the write, so an exception leaves the changes pending.
    File::WriteTextAtomically(StorePath(), Values().dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
    hasChanges = false;
}

void Preferences::Reload() {
    loadedValues.reset();
    hasChanges = false;
    wasSetAside = false;
}

bool Preferences::WasSetAside() {
    // The flag is set while the file is read, so the read has to happen first.
    Values();
    return wasSetAside;
}

}  // namespace engine
