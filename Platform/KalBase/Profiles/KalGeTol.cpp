#include "Profiles/KalGeTol.h"

#include "ZyGeContext.h"

KalGeTol::KalGeTol(const ZyDbDatabase*) : ZyGeTol(kDefaultEqualPoint, kDefaultEqualVector) {}

KalGeTol::KalGeTol(const ZyDbDatabase*, double equalPoint) : ZyGeTol(equalPoint, kDefaultEqualVector) {}

KalGeTol::KalGeTol(const ZyDbDatabase*, double equalPoint, double equalVector) : ZyGeTol(equalPoint, equalVector) {}

KalGeTol::KalGeTol(double equalPoint) : ZyGeTol(equalPoint, kDefaultEqualVector) {}

KalGeTol::KalGeTol(double equalPoint, double equalVector) : ZyGeTol(equalPoint, equalVector) {}

KalGeTolOverride::KalGeTolOverride(const ZyGeTol& tolerance) : m_previous(ZyGeContext::gTol)
{
    ZyGeContext::gTol = tolerance;
}

KalGeTolOverride::KalGeTolOverride(const ZyDbDatabase* database) : KalGeTolOverride(KalGeTol(database)) {}

KalGeTolOverride::KalGeTolOverride(const ZyDbDatabase* database, double equalPoint)
    : KalGeTolOverride(KalGeTol(database, equalPoint))
{
}

KalGeTolOverride::KalGeTolOverride(const ZyDbDatabase* database, double equalPoint, double equalVector)
    : KalGeTolOverride(KalGeTol(database, equalPoint, equalVector))
{
}

KalGeTolOverride::KalGeTolOverride(double equalPoint) : KalGeTolOverride(KalGeTol(equalPoint)) {}

KalGeTolOverride::KalGeTolOverride(double equalPoint, double equalVector)
    : KalGeTolOverride(KalGeTol(equalPoint, equalVector))
{
}

KalGeTolOverride::~KalGeTolOverride()
{
    ZyGeContext::gTol = m_previous;
}
