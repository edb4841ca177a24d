// The base library's side of geometric constraints. The host keeps no constraints of building objects, so every
// question about them answers "none"; what remains real is the end of the constraint evaluation: functions that
// other libraries hand in run there after each command, and the objects recorded meanwhile regenerate.
//
// The evaluation runs once per command, among the command-end steps, while at least one delayed function is
// registered: first the functions, lowest priority number first and in the order given among equal ones, then
// the objects recorded for a regeneration, then those recorded for the second round. Each regenerates once per
// round; objects that the regenerations record regenerate in the same evaluation, the second round's after
// the first round's. While it runs, isActionEvaluationInProgress is true.
#pragma once

#include "ZyDbObjectId.h"

#include <vector>

class ZyDbDatabase;

class KalConstraintUtils {
public:
    using DelayCallbackFunc = void (*)();

    // Adds the function with its priority; one added again takes the new priority and keeps one entry.
    static void addDelayCallbackFunc(DelayCallbackFunc function, int priority);
    // Takes the function back; false when it was not there.
    static bool removeDelayCallbackFunc(DelayCallbackFunc function);
    static bool hasDelayCallbackFunc(DelayCallbackFunc function);

    // True while the evaluation at the end of a command runs its functions and regenerations.
    static bool isActionEvaluationInProgress();
    // Records the object for a regeneration at the end of the running evaluation, or of the next one.
    static void recordForDelayRegen(ZyDbObjectId id);
    // The same, after every object of the first round.
    static void recordForDelayRegen2ndRound(ZyDbObjectId id);

    // Runs the evaluation now: what the end of a command does. Outside the editor only tests call it.
    static void runDelayedEvaluation(ZyDbDatabase* drawing);

    // No object depends on constrained geometry.
    static bool objectHasGeomDependency(ZyDbObjectId id);
};
