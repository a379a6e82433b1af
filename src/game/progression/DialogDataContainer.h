#pragma once

#include "engine/assets/Asset.h"
#include "game/localization/MireLoc.h"

namespace hollowmere {

// What is known of one line of dialogue besides its text.
class DialogData : public Object {
public:
    std::string id;  // the line's text id
    std::string speaker;
    std::string command;
    MireLoc::LocModificator modificator = MireLoc::LocModificator::None;
};

// The table of dialogue lines, loaded on first use.
class DialogDataContainer : public Asset {
public:
    List<Ref<DialogData>> dialogDataList;

    // Logs an error and gives none for a line without a row.
    static Ref<DialogData> Get(std::string_view localeKey);
    static bool TryGet(std::string_view localeKey, Ref<DialogData>& row);
    // An alias is muted by its own row or by that of the line it stands for.
    static bool IsVoiceOverMuted(std::string localeKey);

private:
    Ref<DialogData> Find(std::string_view localeKey);

    static inline Ref<DialogDataContainer> cachedInstance;

    OrderedMap<std::string, Ref<DialogData>> hash;
};

// The short names under which dialogues mention characters.
class SpeakerIdAliases : public Asset {
public:
    struct AliasElement {
        std::string key;
        std::string value;  // the id of a world object
    };

    List<AliasElement> aliases;

    // Logs an error for an unknown alias.
    static bool TryGetWgoId(std::string_view key, std::string& value);

private:
    static inline Ref<SpeakerIdAliases> cachedInstance;
};

}  // namespace hollowmere
