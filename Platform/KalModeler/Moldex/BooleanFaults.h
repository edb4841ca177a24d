// Failures on demand, for trials of the modeler's callers: the n-th Boolean from the moment a fault is armed
// throws as a failing Boolean would, so that every way out of a caller can be walked in turn. A slice that
// cuts the body counts as a Boolean.
#pragma once

namespace Moldex {

// Makes the n-th Boolean from now (counting from 1) throw ErrorCode::kBooleanFailed; 0 disarms.
void armBooleanFault(long n);
// Makes the attempts of the n-th Boolean from now (counting from 1) that weld each body's own coincident
// vertices fail their checks, so that it goes on as it does where welding fails; 0 disarms.
void armWeldedAttemptFault(long n);
// Makes the attempts of the n-th Boolean from now (counting from 1) at its first tolerance fail their checks, so
// that it goes on as it does where they fail, at the wider tolerances of its retries; 0 disarms.
void armFirstToleranceFault(long n);
// How many Booleans have been asked for since the fault was last armed or disarmed.
long booleansSinceArmed();

namespace detail {
// Counts one Boolean, and throws when it is the armed one.
void countBoolean();
// Whether the welded attempts of the Boolean under way are to fail.
bool weldedAttemptFails();
// Whether the attempts at the first tolerance of the Boolean under way are to fail.
bool firstToleranceFails();
} // namespace detail

} // namespace Moldex
