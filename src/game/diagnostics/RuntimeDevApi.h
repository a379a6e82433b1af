#pragma once

namespace hollowmere {

// The switches of the developer mode, which shipped builds leave off.
class RuntimeDevApi {
public:
    static bool IsGodMode() { return false; }
};

}  // namespace hollowmere
