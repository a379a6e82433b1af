/*
 * Turns the service's replies, the combined save text and the stored settings into values the
 * client uses. The reply's fields are listed for reflection and its result word becomes a
 * CloudResult; the settings go to the preferences, with the password sealed on the way in and
 * opened on the way out.
 */
#include "engine/platform/Preferences.h"
#include "engine/reflect/Reflect.h"
#include "engine/web/SecretBox.h"
#include "game/saves/cloud/MireCloudSync.h"
#include "game/saves/cloud/MireCloudSyncServerReply.h"

namespace MirelightTechnology {

REFLECT(MireCloudSyncServerReply) {
    FIELD(debugRequest);
    FIELD(result);
    FIELD(auth);
    FIELD(overwrite);
    FIELD(query);
    FIELD(error);
    FIELD(serverId);
    FIELD(password);
    FIELD(code);
    FIELD(file);
    FIELD(lifetime);
}

CloudResult MireCloudSyncServerReply::GetCloudResult() const {
    if (result == "ok") return CloudResult::OK;
    if (result == "not_found") return CloudResult::WrongSyncCode;
    if (result == "same_id") return CloudResult::CantLinkToSameDevice;
    if (result == "auth_error") return CloudResult::AuthenticationError;
    // Any other word, or none, ends here; the match is exact, so "OK" would be Unknown.
    return CloudResult::Unknown;
}

MireCloudSyncSaveData::MireCloudSyncSaveData(std::string_view combinedBody) {
    const size_t separator = combinedBody.find(HEADER_BODY_SEPARATOR);
    if (separator == std::string_view::npos) {
        Log::Error("MRCloudSyncSaveData constructor error -- separator character not found!");
        return;
    }
    // "a|b|c" gives the header "a" and the data "b|c", so the data may contain the separator but a
    // header may not.
    header = std::string(combinedBody.substr(0, separator));
    data = std::string(combinedBody.substr(separator + 1));
}

namespace {

bool IsCredential(const std::string& key) { return key == MireCloudSync::PASSWORD_KEY; }

}  // namespace

// The credential is kept sealed; every other value as its text.
void MireCloudSyncPreferenceSettings::SetValue(const std::string& key, const std::string& value) {
    Preferences::SetString(key, IsCredential(key) ? SecretBox::Seal(value) : value);
    Preferences::Save();
}

std::string MireCloudSyncPreferenceSettings::GetValue(const std::string& key) {
    const std::string stored = Preferences::GetString(key);
    if (!IsCredential(key) || stored.empty()) return stored;
    // A seal that does not open reads as empty, like a missing value, though HasValue still finds
    // the key.
    return SecretBox::Open(stored).value_or(std::string());
}

bool MireCloudSyncPreferenceSettings::HasValue(const std::string& key) { return Preferences::HasKey(key); }

void MireCloudSyncPreferenceSettings::DeleteValue(const std::string& key) {
    Preferences::DeleteKey(key);
    Preferences::Save();
}

}  // namespace MirelightTechnology
