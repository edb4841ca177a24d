#pragma once

// A range of parameters or values with its own tolerance. Each side may be unbounded. It stores what it is
// given: a lower bound above the upper one, infinities and the largest double are all kept as they are.
class ZyGeInterval {
public:
    static constexpr double kDefaultTolerance = 1e-12;

    // Unbounded on both sides.
    explicit ZyGeInterval(double tolerance = kDefaultTolerance);
    ZyGeInterval(double lower, double upper, double tolerance = kDefaultTolerance);
    // Bounded on one side only.
    static ZyGeInterval boundedBelow(double lower, double tolerance = kDefaultTolerance);
    static ZyGeInterval boundedAbove(double upper, double tolerance = kDefaultTolerance);

    ZyGeInterval& set(double lower, double upper);
    ZyGeInterval& set(); // unbounded
    // Bounds one side, leaving the other as it is.
    ZyGeInterval& setLower(double lower);
    ZyGeInterval& setUpper(double upper);
    ZyGeInterval& setBounds(double lower, double upper) { return set(lower, upper); }
    ZyGeInterval& setTolerance(double tolerance);

    double lowerBound() const { return mLower; }
    double upperBound() const { return mUpper; }
    void getBounds(double& lower, double& upper) const;
    // The middle of a bounded interval.
    double element() const;
    double tolerance() const { return mTolerance; }
    // Upper minus lower; 0 unless bounded on both sides.
    double length() const;

    bool isBounded() const { return mBoundedBelow && mBoundedAbove; }
    bool isBoundedBelow() const { return mBoundedBelow; }
    bool isBoundedAbove() const { return mBoundedAbove; }
    bool isUnBounded() const { return !mBoundedBelow && !mBoundedAbove; }
    bool isSingleton() const;

    bool contains(double value) const;
    bool contains(const ZyGeInterval& other) const;
    bool isDisjoint(const ZyGeInterval& other) const;
    bool overlaps(const ZyGeInterval& other) const { return !isDisjoint(other); }
    // The common part; false when there is none (then result is unchanged).
    bool intersectWith(const ZyGeInterval& other, ZyGeInterval& result) const;
    bool isEqualAtLower(double value) const;
    bool isEqualAtUpper(double value) const;
    bool isEqualTo(const ZyGeInterval& other) const;
    bool operator==(const ZyGeInterval& other) const;
    bool operator!=(const ZyGeInterval& other) const { return !(*this == other); }

private:
    double mLower = 0.0;
    double mUpper = 0.0;
    double mTolerance = kDefaultTolerance;
    bool mBoundedBelow = false;
    bool mBoundedAbove = false;
};
