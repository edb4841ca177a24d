/*
 * Obtains one body from the collected ones and slices it with the plane given at construction.
 */
#include "Display/KalStreamSlice.h"

#include "Modeler/KalModelerUtils.h"
#include "Profiles/KalGeProfile.h"

#include "Moldex/ErrorCode.h"

ZYRX_DEFINE_MEMBERS(KalStreamSlice, KalStreamCollectBodies, ZyRxClassSpec::shortForm());

KalStreamSlice::KalStreamSlice(ZyDbDatabase* database, const ZyGePlane& plane)
    : KalStreamCollectBodies(database), m_plane(plane)
{
}

KalStreamSlice::~KalStreamSlice() = default;

bool KalStreamSlice::getProfile(std::unique_ptr<KalGeProfile>& profile)
{
    // Cleared first, so that a failure leaves null and not the caller's earlier profile.
    profile.reset();
    Moldex::Body united;
    if (!getBody(united, true))
        return false;
    try {
        profile = KalModelerUtils::getBodySliceInPlane(united, m_plane);
    } catch (const Moldex::ErrorCode&) {
        // Only Moldex::ErrorCode turns into false; other exceptions reach the caller.
        return false;
    }
    return true;
}
