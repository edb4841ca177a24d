#include "Constraints/KalConstraintUtils.h"

#include "App/KalAppEditorServices.h"
#include "App/KalBaseServices.h"
#include "Objects/KalDbServices.h"

#include "ZyDbObject.h"
#include "ZyDbOpen.h"

#include <algorithm>
#include <utility>

namespace {

// The key under which the evaluation waits among the command-end steps.
constexpr const wchar_t* kEvaluationCallbackKey = L"KalConstraintUtils|DelayedEvaluation";
// Regenerations that keep recording regenerations would never let the command end; what is left after this
// many rounds waits for the next evaluation.
constexpr int kMaxRegenerationRounds = 64;

struct DelayedFunction {
    KalConstraintUtils::DelayCallbackFunc function = nullptr;
    int priority = 0;
};

// Process-wide, on the document thread, like the editor that runs them.
struct EvaluationState {
    std::vector<DelayedFunction> functions;
    std::vector<ZyDbObjectId> firstRound;
    std::vector<ZyDbObjectId> secondRound;
    bool inProgress = false;
};

EvaluationState& state()
{
    static EvaluationState evaluation;
    return evaluation;
}

void appendOnce(std::vector<ZyDbObjectId>& ids, ZyDbObjectId id)
{
    if (!id.isNull() && std::find(ids.begin(), ids.end(), id) == ids.end()) {
        ids.push_back(id);
    }
}

// Each object regenerates as its own delayed update would: opened for read, it upgrades itself.
void regenerate(const std::vector<ZyDbObjectId>& ids)
{
    for (const ZyDbObjectId id : ids) {
        const ZyDbObjectPointer<ZyDbObject> object(id, ZyDb::kForRead);
        if (auto* services = dynamic_cast<KalDbServices*>(object.object())) {
            services->recordForRegen();
        }
    }
}

// Clears the mark on every way out, so that a throwing function leaves no evaluation running.
class InProgress {
public:
    InProgress() { state().inProgress = true; }
    ~InProgress() { state().inProgress = false; }
    InProgress(const InProgress&) = delete;
    InProgress& operator=(const InProgress&) = delete;
};

} // namespace

void KalConstraintUtils::addDelayCallbackFunc(DelayCallbackFunc function, int priority)
{
    if (function == nullptr) {
        return;
    }
    std::vector<DelayedFunction>& functions = state().functions;
    std::erase_if(functions, [function](const DelayedFunction& entry) { return entry.function == function; });
    // After every entry of the same or a lower number, so that equal priorities keep the order given.
    const auto place = std::upper_bound(functions.begin(), functions.end(), priority,
                                        [](int value, const DelayedFunction& entry) { return value < entry.priority; });
    functions.insert(place, DelayedFunction{function, priority});
    KalBaseServices::editorServices()->addCommandEndCallback(
        kEvaluationCallbackKey, [](ZyDbDatabase* drawing) { runDelayedEvaluation(drawing); });
}

bool KalConstraintUtils::removeDelayCallbackFunc(DelayCallbackFunc function)
{
    std::vector<DelayedFunction>& functions = state().functions;
    const auto removed =
        std::erase_if(functions, [function](const DelayedFunction& entry) { return entry.function == function; });
    if (functions.empty()) {
        static_cast<void>(KalBaseServices::editorServices()->removeCommandEndCallback(kEvaluationCallbackKey));
    }
    return removed > 0;
}

bool KalConstraintUtils::hasDelayCallbackFunc(DelayCallbackFunc function)
{
    const std::vector<DelayedFunction>& functions = state().functions;
    return std::any_of(functions.begin(), functions.end(),
                       [function](const DelayedFunction& entry) { return entry.function == function; });
}

bool KalConstraintUtils::isActionEvaluationInProgress()
{
    return state().inProgress;
}

void KalConstraintUtils::recordForDelayRegen(ZyDbObjectId id)
{
    appendOnce(state().firstRound, id);
}

void KalConstraintUtils::recordForDelayRegen2ndRound(ZyDbObjectId id)
{
    appendOnce(state().secondRound, id);
}

void KalConstraintUtils::runDelayedEvaluation(ZyDbDatabase*)
{
    EvaluationState& evaluation = state();
    if (evaluation.inProgress) {
        return;
    }
    const InProgress running;
    // A function may add or remove functions; this evaluation runs those that were there when it began and
    // are still there when their turn comes.
    const std::vector<DelayedFunction> functions = evaluation.functions;
    for (const DelayedFunction& entry : functions) {
        if (hasDelayCallbackFunc(entry.function)) {
            entry.function();
        }
    }
    // A regeneration may record more objects; they still regenerate in this evaluation, those of the second
    // round only once the first round is empty.
    for (int round = 0; round < kMaxRegenerationRounds; ++round) {
        if (!evaluation.firstRound.empty()) {
            regenerate(std::exchange(evaluation.firstRound, {}));
        } else if (!evaluation.secondRound.empty()) {
            regenerate(std::exchange(evaluation.secondRound, {}));
        } else {
            break;
        }
    }
}

bool KalConstraintUtils::objectHasGeomDependency(ZyDbObjectId)
{
    return false;
}
