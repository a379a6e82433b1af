#include "engine/reflect/AssetResolver.h"

#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

class NoAssets : public AssetResolver {
public:
    std::string AddressOf(const Object&) override { return {}; }
    Ref<Object> Load(std::string_view, const TypeInfo&) override { return {}; }
};

// Both are initialised at compile time, so other files' static initialisers can already ask.
constinit NoAssets noAssets;
constinit AssetResolver* currentResolver = nullptr;

}  // namespace

void SetAssetResolver(AssetResolver* resolver) { currentResolver = resolver; }

AssetResolver& GetAssetResolver() { return currentResolver ? *currentResolver : noAssets; }

bool IsShared(const Object& object) {
    return TypeOf(object).IsSharedByClones() || !GetAssetResolver().AddressOf(object).empty();
}

}  // namespace engine
