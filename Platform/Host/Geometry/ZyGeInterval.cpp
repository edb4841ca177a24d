/*
 * Holds a numeric range whose sides may each be unbounded, and tests, compares and intersects such
 * ranges. A flag per side tells whether the stored bound counts, and the tests consult it before
 * the number. Bounds are stored as given, without sorting. Where two intervals meet, the tolerance
 * of the one called is used and the other's is ignored, so swapping them can change the answer.
 */
#include "ZyGeInterval.h"

#include <algorithm>
#include <cmath>

ZyGeInterval::ZyGeInterval(double tolerance) : mTolerance(tolerance) {}

ZyGeInterval::ZyGeInterval(double lower, double upper, double tolerance)
    : mLower(lower), mUpper(upper), mTolerance(tolerance), mBoundedBelow(true), mBoundedAbove(true)
{
}

ZyGeInterval ZyGeInterval::boundedBelow(double lower, double tolerance)
{
    return ZyGeInterval(tolerance).setLower(lower);
}

ZyGeInterval ZyGeInterval::boundedAbove(double upper, double tolerance)
{
    return ZyGeInterval(tolerance).setUpper(upper);
}

ZyGeInterval& ZyGeInterval::set(double lower, double upper)
{
    mLower = lower;
    mUpper = upper;
    mBoundedBelow = true;
    mBoundedAbove = true;
    return *this;
}

ZyGeInterval& ZyGeInterval::set()
{
    // Zeroing the bounds makes element() return 0 for an interval without limits. The tolerance is
    // kept.
    mBoundedBelow = false;
    mBoundedAbove = false;
    mLower = 0.0;
    mUpper = 0.0;
    return *this;
}

ZyGeInterval& ZyGeInterval::setLower(double lower)
{
    mLower = lower;
    mBoundedBelow = true;
    return *this;
}

ZyGeInterval& ZyGeInterval::setUpper(double upper)
{
    mUpper = upper;
    mBoundedAbove = true;
    return *this;
}

ZyGeInterval& ZyGeInterval::setTolerance(double tolerance)
{
    mTolerance = tolerance;
    return *this;
}

void ZyGeInterval::getBounds(double& lower, double& upper) const
{
    // An unbounded side yields just its stored number, so callers need to check the flags first.
    lower = mLower;
    upper = mUpper;
}

double ZyGeInterval::element() const
{
    // Gives the midpoint of a bounded interval, which ellipse parameters are brought near to, or
    // else the one bound that exists.
    if (isBounded())
        return 0.5 * (mLower + mUpper);
    return mBoundedBelow ? mLower : mUpper;
}

double ZyGeInterval::length() const
{
    // Zero can mean unbounded as well as empty of length; isSingleton tells them apart.
    return isBounded() ? mUpper - mLower : 0.0;
}

bool ZyGeInterval::isSingleton() const
{
    return isBounded() && std::fabs(mUpper - mLower) <= mTolerance;
}

bool ZyGeInterval::contains(double value) const
{
    if (mBoundedBelow && value < mLower - mTolerance)
        return false;
    if (mBoundedAbove && value > mUpper + mTolerance)
        return false;
    // NaN fails both comparisons above and would otherwise pass as contained.
    return !std::isnan(value);
}

bool ZyGeInterval::contains(const ZyGeInterval& other) const
{
    // A bounded side can never contain an unbounded one, whatever number the other has stored.
    if (mBoundedBelow && (!other.mBoundedBelow || other.mLower < mLower - mTolerance))
        return false;
    if (mBoundedAbove && (!other.mBoundedAbove || other.mUpper > mUpper + mTolerance))
        return false;
    return true;
}

bool ZyGeInterval::isDisjoint(const ZyGeInterval& other) const
{
    // The gap must exceed the tolerance: with 0.1, [0,1] and [1.05,2] are not disjoint.
    if (mBoundedAbove && other.mBoundedBelow && other.mLower > mUpper + mTolerance)
        return true;
    if (mBoundedBelow && other.mBoundedAbove && other.mUpper < mLower - mTolerance)
        return true;
    return false;
}

bool ZyGeInterval::intersectWith(const ZyGeInterval& other, ZyGeInterval& result) const
{
    if (isDisjoint(other))
        return false;
    // Working in a separate object lets result be either operand. On a false return result is left
    // untouched.
    ZyGeInterval common(mTolerance);
    if (mBoundedBelow || other.mBoundedBelow) {
        double lower = mBoundedBelow ? mLower : other.mLower;
        if (mBoundedBelow && other.mBoundedBelow)
            lower = std::max(mLower, other.mLower);
        common.setLower(lower);
    }
    if (mBoundedAbove || other.mBoundedAbove) {
        double upper = mBoundedAbove ? mUpper : other.mUpper;
        // Ranges that meet only within the tolerance give crossed bounds: [0,1] and [1.05,2] at
        // 0.1 become lower 1.05, upper 1, which isSingleton still accepts through its absolute
        // difference.
        if (mBoundedAbove && other.mBoundedAbove)
            upper = std::min(mUpper, other.mUpper);
        common.setUpper(upper);
    }
    result = common;
    return true;
}

bool ZyGeInterval::isEqualAtLower(double value) const
{
    return mBoundedBelow && std::fabs(value - mLower) <= mTolerance;
}

bool ZyGeInterval::isEqualAtUpper(double value) const
{
    return mBoundedAbove && std::fabs(value - mUpper) <= mTolerance;
}

bool ZyGeInterval::isEqualTo(const ZyGeInterval& other) const
{
    if (mBoundedBelow != other.mBoundedBelow || mBoundedAbove != other.mBoundedAbove)
        return false;
    // Written as a negated <= so that a NaN bound makes the intervals unequal.
    if (mBoundedBelow && !(std::fabs(mLower - other.mLower) <= mTolerance))
        return false;
    if (mBoundedAbove && !(std::fabs(mUpper - other.mUpper) <= mTolerance))
        return false;
    return true;
}

bool ZyGeInterval::operator==(const ZyGeInterval& other) const
{
    // Equality is within the left operand's tolerance, so it is not transitive.
    return isEqualTo(other);
}
