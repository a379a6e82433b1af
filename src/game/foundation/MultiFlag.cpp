/*
 * Folds the values that requesters hold into one flag. Each store or reset computes the result
 * anew from the whole map, and the callback runs only when it differs from the last one.
 */
#include "game/foundation/MultiFlag.h"

namespace MirelightTechnology {

void RequesterFlags::Init(Callback<void(bool)> onChanged, bool initialFlag) {
    onChangedAction = std::move(onChanged);
    currentResultFlag = initialFlag;
}

void RequesterFlags::Reset(bool initialFlag) {
    flags.Clear();
    currentResultFlag = initialFlag;
    // With no requesters left the result is the opposite of the deciding value, so an
    // `initialFlag` that differs from that is replaced at once and the callback runs.
    CalcResult();
}

void RequesterFlags::Store(int requester, bool value) {
    flags.Set(requester, value);
    CalcResult();
}

bool RequesterFlags::Combine(const std::function<bool(int requester)>& hasASay) const {
    // With false as the deciding value, {1: true, 2: false} gives false, and true once requester 2
    // is left out.
    for (const auto& [requester, value] : flags) {
        if (value == decidingValue && hasASay(requester)) return decidingValue;
    }
    return !decidingValue;
}

void RequesterFlags::CalcResult() {
    SetResultFlagAndNotify(Combine([](int) { return true; }));
}

void RequesterFlags::SetResultFlagAndNotify(bool resultFlag) {
    if (resultFlag == currentResultFlag) return;
    currentResultFlag = resultFlag;
    onChangedAction(resultFlag);
}

}  // namespace MirelightTechnology
