#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// The untyped half of the flags below. One requester that holds the deciding value makes that the result.
class RequesterFlags {
public:
    // False until `Init`, `Reset` or the first update.
    bool ResultFlag() const { return currentResultFlag; }

    // Stores the result as it is given, without a callback.
    void Init(Callback<void(bool)> onChanged, bool initialFlag);
    void Reset(bool initialFlag);

protected:
    explicit RequesterFlags(bool decidingValue) : decidingValue(decidingValue) {}

    bool DefaultValueForMissingFlag() const { return !decidingValue; }
    void Store(int requester, bool value);
    bool Combine(const std::function<bool(int requester)>& hasASay) const;

    OrderedMap<int, bool> flags;

private:
    void CalcResult();
    void SetResultFlagAndNotify(bool resultFlag);

    bool decidingValue;
    bool currentResultFlag = false;
    Callback<void(bool)> onChangedAction;
};

// A yes or no on which several requesters, named by the enum `T`, have a say. A plain member of its owner.
template <class T>
class MultiFlagBase : public RequesterFlags {
public:
    void UpdateFlag(T requester, bool newValue) { Store(static_cast<int>(requester), newValue); }
    bool HasFlag(T requester) const { return flags.Contains(static_cast<int>(requester)); }
    bool GetFlag(T requester) const {
        return flags.GetOrDefault(static_cast<int>(requester), DefaultValueForMissingFlag());
    }

    OrderedMap<T, bool> GetAllFlags() const {
        OrderedMap<T, bool> copy;
        for (const auto& [requester, value] : flags) copy.Add(static_cast<T>(requester), value);
        return copy;
    }

    // The result with these requesters left out.
    bool GetResultFlagExceptFlagTypes(const List<T>& ignored) const {
        return Combine([&](int requester) { return !ignored.Contains(static_cast<T>(requester)); });
    }
    bool GetResultFlagExceptFlagTypesNonAlloc(const List<T>& ignored) const {
        return GetResultFlagExceptFlagTypes(ignored);
    }
    // The result of these requesters alone.
    bool AreFlagsSet(const List<T>& compared) const {
        return Combine([&](int requester) { return compared.Contains(static_cast<T>(requester)); });
    }

protected:
    using RequesterFlags::RequesterFlags;
};

// True while no requester holds false.
template <class T>
class MultiFlagAND : public MultiFlagBase<T> {
public:
    MultiFlagAND() : MultiFlagBase<T>(false) {}
};

// True while any requester holds true.
template <class T>
class MultiFlagOR : public MultiFlagBase<T> {
public:
    MultiFlagOR() : MultiFlagBase<T>(true) {}
};

}  // namespace MirelightTechnology
