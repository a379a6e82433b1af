#pragma once

#include "game/foundation/Pool.h"
#include "game/streaming/pools/ViewPoolBase.h"

namespace hollowmere {

// A view pool that keeps one pool of copies for each path, made from the path's template on first use.
class PathViewPoolBase : public ViewPoolBase {
public:
    Ref<Pool> GetPool(std::string_view path) const;
    int IdleCount(std::string_view path) const override;
    bool HasPool(std::string_view path) const override { return static_cast<bool>(GetPool(path)); }
    // Destroys the idle copies and forgets every path and its template.
    void Clear();

protected:
    List<std::string> PoolPaths() const override { return poolsDict.Keys(); }
    int TrimIdleToSize(const std::string& path, int keep) override;
    // How many idle copies the path's pool starts with.
    int InitialSizeFor(const std::string& path) const;
    // Makes the path's pool of copies of `root`; every copy it makes later loses its editor-only parts.
    Ref<Pool> RegisterPool(const std::string& path, const Ref<Component>& root, int initialSize);

    OrderedMap<std::string, Ref<Pool>> poolsDict;

private:
    REFLECTED(PathViewPoolBase);
};

}  // namespace hollowmere
