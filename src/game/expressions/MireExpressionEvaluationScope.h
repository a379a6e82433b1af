#pragma once

#include "game/expressions/MireExpression.h"
#include "game/expressions/evaluator/FunctionContext.h"

namespace hollowmere {

// What the evaluation in progress is about, for the functions that rules call. Scopes do not nest.
class MireExpressionEvaluationScope {
public:
    // The parts of the scope that a function may say it reads alone.
    static constexpr ScopeReads READS_NOTHING = 0;
    static constexpr ScopeReads READS_WORLD_OBJECT = 1;

    // Sets up the scope for one evaluation, and ends it when it goes. A rule whose functions read only some parts of
    // the scope has only those set, and puts them back as they were; one that reads none leaves the scope alone.
    class Opening {
    public:
        Opening(const MireExpressionContext& about, const Callback<>& callback, ScopeReads reads) : reads(reads) {
            if (reads == READS_WHOLE_SCOPE) {
                Begin(about, callback);
            } else if (reads & READS_WORLD_OBJECT) {
                wgoDataBefore = std::move(context.wgoData);
                context.wgoData = about.wgoData;
            }
        }
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;
        ~Opening() {
            if (reads == READS_WHOLE_SCOPE) {
                End();
            } else if (reads & READS_WORLD_OBJECT) {
                context.wgoData = std::move(wgoDataBefore);
            }
        }

    private:
        ScopeReads reads;
        Ref<WgoData> wgoDataBefore;
    };

    static inline MireExpressionContext context;
    static inline Callback<> customCallback;
    // Stands in for the item that the player carries while a rule is tested for it.
    static inline Ref<Item> overheadCandidate;

    static void Begin(const MireExpressionContext& about, const Callback<>& callback);
    // Leaves `overheadCandidate` to whoever set it.
    static void End();

    static bool AnyOverheadItem(const std::function<bool(const Ref<Item>&)>& matches);
    static Ref<Item> GetOverheadItemForMutation();
};

}  // namespace hollowmere
