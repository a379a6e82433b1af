/*
 * Turns the preprocessor names of a language pack into component types and keeps the components on
 * a label in step with them. `ResolvePreprocessors` looks up and checks the names, logging and
 * dropping the unusable ones, and `GetPreprocessorTypes` hands out the list stored with a pack.
 * `SyncPackPreprocessors` applies such a list to a label's object. Lookups and the record of
 * components added for packs are shared through `LanguageModState`, and that record decides what
 * may be removed later.
 */
#include "engine/core/text/Strings.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "game/mods/languages/LanguageModState.h"

namespace MirelightTechnology {

namespace {

constexpr char NAMESPACE_PREFIX[] = "MirelightTechnology.";

// The name is tried as written first, then without the namespace: "MirelightTechnology.Foo" is
// looked up again as "Foo". A name without that prefix gets one lookup.
const TypeInfo* FindTypeNamed(const std::string& name) {
    if (const TypeInfo* type = FindType(name)) return type;
    if (name.starts_with(NAMESPACE_PREFIX)) return FindType(Strings::RemovePrefix(name, NAMESPACE_PREFIX));
    return nullptr;
}

const TypeInfo* CachedType(const std::string& name) {
    OrderedMap<std::string, const TypeInfo*>& cache = LanguageModState::Get().preprocessorTypeCache;
    const std::string key = Strings::ToLower(name);
    // A stored null is a hit too, so a name that was not found is not searched for again while its
    // entry remains.
    if (const TypeInfo* const* cached = cache.Find(key)) return *cached;
    const TypeInfo* type = FindTypeNamed(name);
    cache.Set(key, type);
    return type;
}

bool IsUsablePreprocessor(const TypeInfo& type, const std::string& packId, const std::string& name) {
    if (!type.IsA(TypeOf<Component>()) || !type.CanCreate()) {
        Log::Warning("[LanguageMod] '{}' preprocessor '{}' is no component that can be added to a label.", packId,
                     name);
        return false;
    }
    // The text interface is checked by a cast on a live instance, so one is created just for this
    // test. The check above must come first, as it rules out types that cannot be created.
    const Ref<Object> probe = type.Create();
    if (!dynamic_cast<ITextPreprocessor*>(probe.Get())) {
        Log::Warning("[LanguageMod] '{}' preprocessor '{}' does not preprocess text.", packId, name);
        return false;
    }
    return true;
}

bool WasAddedByPack(const Ref<Component>& component) {
    return LanguageModState::Get().addedPreprocessors.Any(
        [&](const Weak<Component>& added) { return added.Get() == component.Get(); });
}

void RemoveUnwanted(SceneObject& object, const List<const TypeInfo*>& wanted) {
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        // Components missing from the added list belong to the label itself and stay, even when
        // the pack does not want them.
        if (!WasAddedByPack(component) || wanted.Contains(&TypeOf(*component))) continue;
        DestroyNow(component);
    }
}

}  // namespace

List<const TypeInfo*> LanguageModState::ResolvePreprocessors(const PackSource& source) {
    List<const TypeInfo*> types;
    for (const std::string& entry : source.manifest.preprocessors.Items()) {
        const std::string name = Strings::Trim(entry);
        if (name.empty()) continue;
        const TypeInfo* type = CachedType(name);
        if (!type) {
            Log::Warning("[LanguageMod] '{}' preprocessor '{}' was not found.", source.id, name);
            continue;
        }
        // A type named twice in the manifest is listed once, at its first position.
        if (IsUsablePreprocessor(*type, source.id, name)) types.AddUnique(type);
    }
    return types;
}

List<const TypeInfo*> LanguageModLoader::GetPreprocessorTypes(std::string_view lang) {
    const PackedLanguage* pack = LanguageModState::Get().FindPack(lang);
    return pack ? pack->preprocessorTypes : LanguageModState::NoPreprocessorTypes;
}

void SyncPackPreprocessors(TextLabel& label, const List<const TypeInfo*>& wanted) {
    const Ref<SceneObject> object = label.GetSceneObject();
    if (!object) return;
    // An empty `wanted` list ends here in effect: every component added for a pack goes and
    // nothing is added.
    RemoveUnwanted(*object, wanted);
    for (const TypeInfo* type : wanted.Items()) {
        // A component already present is switched on rather than doubled. It is not recorded here,
        // so one that the label had on its own survives a later change of language.
        if (const Ref<Behaviour> existing = As<Behaviour>(object->GetComponent(*type))) {
            existing->SetEnabled(true);
            continue;
        }
        LanguageModState::Get().addedPreprocessors.Add(object->AddComponent(*type));
    }
}

}  // namespace MirelightTechnology
