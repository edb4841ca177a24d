#pragma once

// A pair of tolerances: the point value decides whether two points coincide (a length), the vector value
// whether two directions agree (a sine or cosine, or the length of a vector that counts as zero).
class ZyGeTol {
public:
    // 100 times the rounding of a coordinate of 1e6, yet still small when multiplied by 1e6.
    static constexpr double kDefaultEqualPoint = 1e-8;
    static constexpr double kDefaultEqualVector = 1e-8;

    constexpr ZyGeTol() = default;
    constexpr ZyGeTol(double equalPoint, double equalVector) : mEqualPoint(equalPoint), mEqualVector(equalVector) {}

    double equalPoint() const { return mEqualPoint; }
    double equalVector() const { return mEqualVector; }
    void setEqualPoint(double value) { mEqualPoint = value; }
    void setEqualVector(double value) { mEqualVector = value; }

    bool operator==(const ZyGeTol&) const = default;

private:
    double mEqualPoint = kDefaultEqualPoint;
    double mEqualVector = kDefaultEqualVector;
};
