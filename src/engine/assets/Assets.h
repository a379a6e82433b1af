#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Exception.h"
#include "engine/core/List.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

struct AssetNotFoundException : Exception {
    using Exception::Exception;
};

// An asset as the catalog knows it, without loading it.
struct AssetLocation {
    std::string address;  // as the game would spell it, with the prefix of its folder
    std::string id;
    std::string name;
};

// The asset store. An address is whatever content/catalog.yaml can resolve: see docs/engine/assets.md.
//
// `T` is a type of asset; for a template it is `SceneObject` or a component of its root. Each file is read once and
// stays loaded until it is unloaded, so every load of it gives the same object.
class Assets {
public:
    // Raised with the address and the reason when a load through a handle fails.
    static Event<std::string, std::string> OnLoadFailed;

    // The content folder: the one given, else the one beside the program, else that of the source tree.
    // Empty if there is none.
    static const std::string& ContentFolder();
    static void SetContentFolder(std::string folder);
    // Which content folder the program reads and why, for the log.
    static std::string DescribeContentFolder();

    // Blocking. None if there is no such asset, which is not logged, or if its file is faulty, which is.
    template <class T>
    static Ref<T> Load(std::string_view address) {
        return As<T>(Load(address, TypeOf<T>()));
    }

    // The asset whose address is the name of its type.
    template <class T>
    static Ref<T> LoadByTypeName() {
        return Load<T>(TypeOf<T>().Name());
    }

    // Blocking: the assets of a label, or of a folder given by its address, in the order of their paths.
    template <class T>
    static List<Ref<T>> LoadAll(std::string_view label) {
        List<Ref<T>> assets;
        for (const AssetLocation& location : Locations<T>(label)) {
            if (Ref<T> asset = Load<T>(location.id)) assets.Add(asset);
        }
        return assets;
    }

    // Done at once if the asset is loaded already, else in the next frame. A missing asset is a failed handle.
    template <class T>
    static AssetHandle LoadAsync(std::string address) {
        return LoadAsync(std::move(address), TypeOf<T>());
    }

    // An empty or unknown label succeeds with no results.
    template <class T>
    static AssetHandle LoadAllAsync(std::string_view label) {
        return LoadAllAsync(Locations<T>(label), TypeOf<T>());
    }

    template <class T>
    static AssetHandle LoadAllAsync(const List<AssetLocation>& locations) {
        return LoadAllAsync(locations, TypeOf<T>());
    }

    template <class T = Object>
    static List<AssetLocation> Locations(std::string_view label) {
        return Locations(label, TypeOf<T>());
    }

    template <class T = Object>
    static bool Exists(std::string_view address) {
        return Exists(address, TypeOf<T>());
    }

    static Ref<Object> Load(std::string_view address, const TypeInfo& type);
    // As `Load`, but throws the reason.
    static Ref<Object> Require(std::string_view address, const TypeInfo& type);
    // As `Require`, and raises `OnLoadFailed` before it throws: for the work of a handle.
    static Ref<Object> RequireOrReport(const std::string& address, const TypeInfo& type);
    static AssetHandle LoadAsync(std::string address, const TypeInfo& type);
    static AssetHandle LoadAllAsync(const List<AssetLocation>& locations, const TypeInfo& type);
    static List<AssetLocation> Locations(std::string_view label, const TypeInfo& type);
    static bool Exists(std::string_view address, const TypeInfo& type);
    static List<AssetLocation> AllLocations();

    // The id that an address stands for; empty if there is no such asset.
    static std::string IdOf(std::string_view address);
    // How many unreleased handles hold the asset.
    static int HandleCount(std::string_view address);
    // How many files are loaded, each of which stays until it is unloaded.
    static int LoadedCount();

    // Destroys the asset; the next load reads its file anew.
    static void Unload(const Ref<Asset>& asset);
    static void UnloadAll();

    // Loads every file of the content folder and gives one message for each fault.
    static List<std::string> Verify();
};

}  // namespace engine
