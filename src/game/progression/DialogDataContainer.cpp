/*
 * Looks up dialogue rows and speaker aliases in two assets that are loaded on first use and then
 * kept in static references. The static lookups go through the cached instance, and dialogue rows
 * are then found by a hash built on the first search.
 */
#include "game/progression/DialogDataContainer.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "game/localization/MireLocBase.h"

namespace hollowmere {
namespace {

bool HasMutedRow(std::string_view localeKey) {
    Ref<DialogData> row;
    return DialogDataContainer::TryGet(localeKey, row) && row->modificator == MireLoc::LocModificator::VoiceOverMuted;
}

}  // namespace

REFLECT(DialogData, Object) {
    FIELD(id);
    FIELD(speaker);
    FIELD(command);
    FIELD(modificator);
}

REFLECT(DialogDataContainer, Asset) { FIELD(dialogDataList); }

Ref<DialogData> DialogDataContainer::Get(std::string_view localeKey) {
    Ref<DialogData> row;
    if (!TryGet(localeKey, row)) Log::Error("Cannot find {0} for localeKey [{1}].", "DialogData", localeKey);
    return row;
}

bool DialogDataContainer::TryGet(std::string_view localeKey, Ref<DialogData>& row) {
    // A failed load leaves the reference empty, so the next call tries again and this one finds no
    // row.
    if (!cachedInstance) cachedInstance = Assets::Load<DialogDataContainer>("Locales/DialogData");
    row = cachedInstance ? cachedInstance->Find(localeKey) : nullptr;
    return row != nullptr;
}

bool DialogDataContainer::IsVoiceOverMuted(std::string localeKey) {
    // The resolved line is tried before the key itself, and either row is enough to mute. An empty
    // key is not muted.
    return !localeKey.empty() && (HasMutedRow(MireLocBase::ResolveAlias(localeKey)) || HasMutedRow(localeKey));
}

Ref<DialogData> DialogDataContainer::Find(std::string_view localeKey) {
    // The hash is filled once, so rows added to the list afterwards are not found. Of two rows
    // with the same id, the first is kept.
    if (hash.IsEmpty()) {
        for (const Ref<DialogData>& row : dialogDataList) hash.TryAdd(row->id, row);
    }
    return hash.GetOrDefault(localeKey);
}

REFLECT(SpeakerIdAliases::AliasElement) {
    FIELD(key);
    FIELD(value);
}

REFLECT(SpeakerIdAliases, Asset) { FIELD(aliases); }

bool SpeakerIdAliases::TryGetWgoId(std::string_view key, std::string& value) {
    if (!cachedInstance) cachedInstance = Assets::Load<SpeakerIdAliases>("Locales/SpeakerIdAliases");
    const auto hasKey = [key](const AliasElement& alias) { return alias.key == key; };
    value = cachedInstance ? cachedInstance->aliases.Find(hasKey).value : "";
    // A missing table or an alias with an empty value ends here as well.
    if (value.empty()) Log::Error("[SpeakerIdAliases]: there's no value for key '{}'", key);
    return !value.empty();
}

}  // namespace hollowmere
