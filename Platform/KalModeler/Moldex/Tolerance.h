// The modeler's tolerances and numeric limits.
//
// gEpsAbs is the distance below which two points are one (millimetres in building drawings); gEpsNor is the
// same for unit vectors. They are read at the time of each call, so a caller may widen them for a while
// through ToleranceScope and every way out restores them.
#pragma once

namespace Moldex {

extern double gEpsAbs;
extern double gEpsAbsSqrd;
extern double gEpsNor;
extern double gEpsNorSqrd;

inline constexpr double kDefaultEpsAbs = 1e-6;
inline constexpr double kDefaultEpsNor = 1e-6;

// The bounds of every coordinate the modeler deals in; an empty interval runs from kMaxReal down to kMinReal.
inline constexpr double kMaxReal = 1e100;
inline constexpr double kMinReal = -1e100;

// Sets the point tolerance and its square together.
void setEpsAbs(double eps);
// Sets the direction tolerance and its square together.
void setEpsNor(double eps);

// Sets the point tolerance for its lifetime and restores the previous one on every way out.
class ToleranceScope {
public:
    explicit ToleranceScope(double eps);
    ~ToleranceScope();
    ToleranceScope(const ToleranceScope&) = delete;
    ToleranceScope& operator=(const ToleranceScope&) = delete;

private:
    double previous_;
};

} // namespace Moldex
