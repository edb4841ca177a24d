// The geometric tolerance of a drawing's profile work, and the scope guard that puts it in force.
//
// Given values are used as they are, never scaled by the drawing's units; a single value sets the point
// tolerance. Made from a drawing alone the tolerance is the initial host tolerance (1e-8, 1e-8), whatever is
// in force at the time.
#pragma once

#include "ZyGeTol.h"

class ZyDbDatabase;

class KalGeTol : public ZyGeTol {
public:
    KalGeTol() = default;
    explicit KalGeTol(const ZyDbDatabase* database);
    KalGeTol(const ZyDbDatabase* database, double equalPoint);
    KalGeTol(const ZyDbDatabase* database, double equalPoint, double equalVector);
    explicit KalGeTol(double equalPoint);
    KalGeTol(double equalPoint, double equalVector);
};

// Sets the host's global tolerance for its scope and restores the previous one on every way out. Guards nest.
class KalGeTolOverride {
public:
    explicit KalGeTolOverride(const ZyDbDatabase* database);
    KalGeTolOverride(const ZyDbDatabase* database, double equalPoint);
    KalGeTolOverride(const ZyDbDatabase* database, double equalPoint, double equalVector);
    explicit KalGeTolOverride(double equalPoint);
    KalGeTolOverride(double equalPoint, double equalVector);
    explicit KalGeTolOverride(const ZyGeTol& tolerance);
    ~KalGeTolOverride();
    KalGeTolOverride(const KalGeTolOverride&) = delete;
    KalGeTolOverride& operator=(const KalGeTolOverride&) = delete;

private:
    ZyGeTol m_previous;
};
