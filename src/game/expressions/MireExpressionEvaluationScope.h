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

    // Sets up the scope for one evaluation, and ends it when it goes. A rule whose functions read only the world object
    // is lent the world object of its subjects, which must stay in place meanwhile; one that reads none leaves the
    // scope alone.
    class Opening {
    public:
        Opening(const MireExpressionContext& about, const Callback<>& callback, ScopeReads reads)
            : reads(reads), lentBefore(lentWgoData) {
            if (reads == READS_WHOLE_SCOPE) {
                lentWgoData = nullptr;
                Begin(about, callback);
            } else if (reads & READS_WORLD_OBJECT) {
                lentWgoData = &about.wgoData;
            }
        }
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;
        ~Opening() {
            if (reads == READS_WHOLE_SCOPE) End();
            lentWgoData = lentBefore;
        }

    private:
        ScopeReads reads;
        const Ref<WgoData>* lentBefore;
    };

    // The world object that the evaluation in progress is about, for the functions that say they read no more.
    static const Ref<WgoData>& WorldObject() { return lentWgoData ? *lentWgoData : context.wgoData; }

    static inline MireExpressionContext context;
    static inline Callback<> customCallback;
    // While a rule that reads only the world object runs: its subjects' world object, so that lending it costs no
    // owner count.
    static inline const Ref<WgoData>* lentWgoData = nullptr;
    // Stands in for the item that the player carries while a rule is tested for it.
    static inline Ref<Item> overheadCandidate;

    static void Begin(const MireExpressionContext& about, const Callback<>& callback);
    // Leaves `overheadCandidate` to whoever set it.
    static void End();

    static bool AnyOverheadItem(const std::function<bool(const Ref<Item>&)>& matches);
    static Ref<Item> GetOverheadItemForMutation();
};

}  // namespace hollowmere
