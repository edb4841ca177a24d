#include "Moldex/Tolerance.h"

namespace Moldex {

double gEpsAbs = kDefaultEpsAbs;
double gEpsAbsSqrd = kDefaultEpsAbs * kDefaultEpsAbs;
double gEpsNor = kDefaultEpsNor;
double gEpsNorSqrd = kDefaultEpsNor * kDefaultEpsNor;

void setEpsAbs(double eps)
{
    gEpsAbs = eps;
    gEpsAbsSqrd = eps * eps;
}

void setEpsNor(double eps)
{
    gEpsNor = eps;
    gEpsNorSqrd = eps * eps;
}

ToleranceScope::ToleranceScope(double eps) : previous_(gEpsAbs)
{
    setEpsAbs(eps);
}

ToleranceScope::~ToleranceScope()
{
    setEpsAbs(previous_);
}

} // namespace Moldex
