#pragma once

namespace hollowmere {

// A window that rules may close or ask about by the name of its type.
class IUIWindowCustomOperable {
public:
    virtual ~IUIWindowCustomOperable() = default;

    virtual void Close() = 0;
    virtual bool IsShown() const = 0;
};

}  // namespace hollowmere
