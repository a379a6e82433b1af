#pragma once

#include "game/expressions/MireExpression.h"
#include "game/expressions/evaluator/FunctionContext.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

// What the evaluation in progress is about, for the functions that rules call. Scopes do not nest.
class MireExpressionEvaluationScope {
public:
    // The parts of the scope that a function may say it reads alone.
    static constexpr ScopeReads READS_NOTHING = 0;
    static constexpr ScopeReads READS_WORLD_OBJECT = 1;

    // Sets up the scope for one evaluation, and ends it when it goes. A rule whose functions read only the world object
    // is lent the world object of its subjects, which must stay in place meanwhile, and its values; one that reads none
    // leaves the scope alone.
    class Opening {
    public:
        Opening(const MireExpressionContext& about, const Callback<>& callback, ScopeReads reads) : reads(reads) {
            if (reads == READS_WHOLE_SCOPE) {
                lentWgoData = nullptr;
                lentWorldObjectValues = nullptr;
                Begin(about, callback);
            } else if (reads & READS_WORLD_OBJECT) {
                lentWgoData = &about.wgoData;
                lentWorldObjectValues = ValuesOf(about.wgoData);
            }
        }
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;
        // Written out on the path a throwing rule takes as well, so that the evaluation keeps the scope it found in
        // registers rather than on the stack for a destructor called there.
        // Nothing is lent outside a rule that reads only the world object, and such a rule runs no other rule, so the
        // end puts back no lend but clears it: the evaluation keeps nothing of the scope it found across its steps.
        [[gnu::always_inline]] ~Opening() {
            if (reads == READS_WHOLE_SCOPE) End();
            lentWgoData = nullptr;
            lentWorldObjectValues = nullptr;
        }

    private:
        ScopeReads reads;
    };

    // The world object that the evaluation in progress is about, for the functions that say they read no more.
    static const Ref<WgoData>& WorldObject() { return lentWgoData ? *lentWgoData : context.wgoData; }

    static inline MireExpressionContext context;
    static inline Callback<> customCallback;
    // While a rule that reads only the world object runs: its subjects' world object, so that lending it costs no
    // owner count.
    static inline const Ref<WgoData>* lentWgoData = nullptr;
    // Meanwhile also the values of that world object, null for none, so that rules read them without a call. Nothing
    // that such a rule runs makes a world object's values anew. Null outside such a rule, where the world object may
    // change while a rule runs.
    static inline const GameRes* lentWorldObjectValues = nullptr;
    // Stands in for the item that the player carries while a rule is tested for it.
    static inline Ref<Item> overheadCandidate;

    static void Begin(const MireExpressionContext& about, const Callback<>& callback);
    // The values of a world object as rules read them: none for none, empty ones where it has made none.
    static const GameRes* ValuesOf(const Ref<WgoData>& wgoData) {
        return wgoData ? &wgoData->GameResIfMade() : nullptr;
    }
    // Leaves `overheadCandidate` to whoever set it.
    static void End();

    static bool AnyOverheadItem(const std::function<bool(const Ref<Item>&)>& matches);
    static Ref<Item> GetOverheadItemForMutation();
};

}  // namespace hollowmere
