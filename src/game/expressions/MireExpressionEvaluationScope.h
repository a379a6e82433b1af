#pragma once

#include "game/expressions/MireExpression.h"

namespace hollowmere {

// What the evaluation in progress is about, for the functions that rules call. Scopes do not nest.
class MireExpressionEvaluationScope {
public:
    static inline MireExpressionContext context;
    static inline Callback<> customCallback;
    // Stands in for the item that the player carries while a rule is tested for it.
    static inline Ref<Item> overheadCandidate;

    static void Begin(const MireExpressionContext& about, const Callback<>& callback) {
        context = about;
        // Most rules run without one. A callback whose owner is gone acts as none, so it may wait here.
        if (callback || customCallback) customCallback = callback;
    }
    // Leaves `overheadCandidate` to whoever set it.
    static void End();

    static bool AnyOverheadItem(const std::function<bool(const Ref<Item>&)>& matches);
    static Ref<Item> GetOverheadItemForMutation();
};

}  // namespace hollowmere
