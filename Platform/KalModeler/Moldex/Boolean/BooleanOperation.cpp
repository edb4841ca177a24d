// The Boolean of two bodies: cull, then the phases of the working model, then checks; on failure the whole
// operation runs again with a wider tolerance, and throws when the widest fails too.
#include "Moldex/Boolean/BooleanModel.h"
#include "Moldex/ErrorCode.h"

#include <algorithm>
#include <cmath>

namespace Moldex {

namespace {

// The tolerance grows with the coordinates, as rounding does: 2^-48 of the largest one.
constexpr double kRelativeTolerance = 0x1p-48;
// Each retry widens the tolerance by this factor; the last try uses 16 times the first.
constexpr double kRetryFactor = 4;
constexpr int kTries = 3;
// Rounding allowed in the volume check, relative to the operands' volumes.
constexpr double kVolumeRounding = 1e-9;

void requireUsable(const Body& body)
{
    for (const Face* face = body.faceList(); face; face = face->next()) {
        const Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
            if (!edge->startPoint().isFinite())
                throw ErrorCode(ErrorCode::kInvalidInput);
    }
    if (!boolean::isClosed(body))
        throw ErrorCode(ErrorCode::kOpenBody);
}

// Whether the result's volume lies where the operation puts it.
bool plausibleVolume(BoolOperType operation, const Body& a, const Body& b, const Body& result, double tolerance)
{
    const double va = a.volume(), vb = b.volume(), v = result.volume();
    if (va < 0 || vb < 0)
        return true; // bounds hold for outward solids only
    const double slack = 4 * tolerance * (a.surfaceArea() + b.surfaceArea()) + kVolumeRounding * (va + vb);
    switch (operation) {
    case kBoolOperUnite:
        return v >= std::max(va, vb) - slack && v <= va + vb + slack;
    case kBoolOperSubtract:
        return v >= va - vb - slack && v <= va + slack;
    case kBoolOperIntersect:
        return v >= -slack && v <= std::min(va, vb) + slack;
    }
    return false;
}

bool tryBoolean(const Body& a, const Body& b, BoolOperType operation, double tolerance, Body& result)
{
    boolean::Model model(a, b, tolerance);
    boolean::runPhases(model);
    if (!boolean::assemble(model, boolean::keepFor(operation), result))
        return false;
    return plausibleVolume(operation, a, b, result, tolerance);
}

} // namespace

Body Body::boolOper(const Body& other, BoolOperType operation) const
{
    if (operation != kBoolOperUnite && operation != kBoolOperSubtract && operation != kBoolOperIntersect)
        throw ErrorCode(ErrorCode::kInvalidInput);
    requireUsable(*this);
    requireUsable(other);

    const bool intersecting = operation == kBoolOperIntersect;
    if (isEmpty() || other.isEmpty()) {
        if (intersecting || (isEmpty() && operation == kBoolOperSubtract))
            return Body();
        return isEmpty() ? Body(other) : Body(*this);
    }
    const Interval3d boxA = interval(), boxB = other.interval();
    const double largest = std::max(boxA.largestCoordinate(), boxB.largestCoordinate());
    const double firstTolerance = std::max(gEpsAbs, kRelativeTolerance * largest);
    if (!Interval3d(boxA).inflate(firstTolerance).intersects(boxB)) {
        if (intersecting)
            return Body();
        Body result(*this);
        if (operation == kBoolOperUnite)
            result.combine(other);
        return result;
    }

    double tolerance = firstTolerance;
    for (int attempt = 0; attempt < kTries; ++attempt, tolerance *= kRetryFactor) {
        Body result;
        if (tryBoolean(*this, other, operation, tolerance, result))
            return result;
    }
    throw ErrorCode(ErrorCode::kBooleanFailed);
}

Body& Body::operator+=(const Body& other)
{
    return *this = boolOper(other, kBoolOperUnite);
}

Body& Body::operator-=(const Body& other)
{
    return *this = boolOper(other, kBoolOperSubtract);
}

Body& Body::operator*=(const Body& other)
{
    return *this = boolOper(other, kBoolOperIntersect);
}

} // namespace Moldex
