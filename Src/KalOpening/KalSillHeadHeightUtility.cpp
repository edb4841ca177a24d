/*
 * Reads and writes how high an opening sits, as the height of its bottom or of its top. Reading
 * goes through sillOf, which prefers the vertical placement of a curve anchor; the head is that
 * sill plus the opening's height. Writing goes through putHeight, which follows the same split and
 * then updates the opening's coordinate system. The selection queries run one getter over many
 * openings, and a change of alignment is a read of the height followed by a write of it.
 */
#include "KalOpening/KalSillHeadHeightUtility.h"

#include "KalOpening/KalDbOpeningBase.h"

#include "Anchors/KalDbAnchorPointer.h"

#include "ZyDbOpen.h"

namespace {

// The sill as the opening keeps it: the anchor's vertical placement, else the location's Z.
double sillOf(const KalDbOpeningBase& opening)
{
    // Narrowed to curve anchors, so an opening held by another kind of anchor yields null here and
    // falls through to its location.
    const KalDbAnchorPointer<KalDbAnchorEntToCurve> opened(opening);
    if (const KalDbAnchorEntToCurve* anchor = opened.object()) {
        const KalImpAnchorEntToCurve* placement = anchor->curveImp();
        // The anchor may hold its distance to another part than the bottom, so the sill is worked
        // out from the curve's thickness and the opening's height rather than read directly.
        return placement->anchorZ().calcZOffset(placement->curveThickness(anchor->openReferencedCurve()),
                                                opening.height(), 0.0);
    }
    return opening.location().z;
}

} // namespace

Hosk::ErrorStatus KalSillHeadHeightUtility::getSillHeight(const KalDbOpeningBase* opening, double& sill)
{
    sill = 0.0;
    if (opening == nullptr) {
        return Hosk::eInvalidInput;
    }
    sill = sillOf(*opening);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalSillHeadHeightUtility::getHeadHeight(const KalDbOpeningBase* opening, double& head)
{
    if (opening == nullptr) {
        return Hosk::eInvalidInput;
    }
    head = sillOf(*opening) + opening->height();
    return Hosk::eOk;
}

Hosk::ErrorStatus KalSillHeadHeightUtility::putSillHeight(KalDbOpeningBase* opening, double sill)
{
    return putHeight(opening, sill, false);
}

Hosk::ErrorStatus KalSillHeadHeightUtility::putHeadHeight(KalDbOpeningBase* opening, double head)
{
    return putHeight(opening, head, true);
}

Hosk::ErrorStatus KalSillHeadHeightUtility::putHeight(KalDbOpeningBase* opening, double height, bool toTop)
{
    if (opening == nullptr || !opening->hasAnchor()) {
        return Hosk::eInvalidInput;
    }
    Hosk::ErrorStatus status = Hosk::eOk;
    {
        // The inner block ends this pointer's life before the coordinate system is updated below,
        // so the method no longer holds the anchor by then.
        const KalDbAnchorPointer<> opened(*opening);
        KalDbAnchor* anchor = opened.object();
        if (anchor == nullptr) {
            return Hosk::eInvalidInput;
        }
        const Hosk::ErrorStatus upgrade = anchor->upgradeOpen();
        // An anchor that was already open for write can be changed just as well as one upgraded
        // here.
        if (upgrade == Hosk::eOk || upgrade == Hosk::eWasOpenForWrite) {
            if (KalDbAnchorEntToCurve* curveAnchor = KalDbAnchorEntToCurve::cast(anchor)) {
                KalAnchorToCurveZ& vertical = curveAnchor->anchorZ();
                // The distance has a meaning only together with its two reference points, so all
                // three are set. A head of 2100 is stored as 2100 to the top, without subtracting
                // the opening's height.
                vertical.setDistance(height);
                vertical.setOffsetTo(toTop ? KalCurveAnchor::kZToTop : KalCurveAnchor::kZToBottom);
                vertical.setOffsetFrom(KalCurveAnchor::kZFromBase);
            } else {
                ZyGePoint3d location = opening->location();
                // The location's Z is the bottom, so a head comes down by the opening's height:
                // head 2100 with height 2000 gives Z 100, which getHeadHeight reads back as 2100.
                location.z = toTop ? height - opening->height() : height;
                status = opening->setLocation(location);
            }
        } else {
            // Nothing changed: say so rather than report success.
            status = upgrade;
        }
    }
    opening->setEcsDirty();
    const Hosk::ErrorStatus placed = opening->updateEcs(false);
    // An error from the write wins; the status of the update is answered only when the write
    // succeeded.
    return status != Hosk::eOk ? status : placed;
}

// Compares later openings with the first and stops at the first difference. The value is written
// only along with a false answer: for heights 900, 900 and 2100 the third ends the loop with true,
// and the caller's value stays as it was.
bool KalSillHeadHeightUtility::sillHeadHeightVaries(const std::vector<ZyDbObjectId>& ids, HeightGetter getter,
                                                    double& value)
{
    if (ids.empty()) {
        value = 0.0;
        return false;
    }
    double first = 0.0;
    {
        ZyDbObjectPointer<KalDbOpeningBase> opening(ids.front(), ZyDb::kForRead);
        if (!opening || getter(opening.object(), first) != Hosk::eOk) {
            return true;
        }
    }
    for (std::size_t index = 1; index < ids.size(); ++index) {
        ZyDbObjectPointer<KalDbOpeningBase> opening(ids[index], ZyDb::kForRead);
        // An opening that cannot be read may well differ.
        if (!opening) {
            return true;
        }
        double height = 0.0;
        // A NaN on either side compares unequal, so it differs.
        if (getter(opening.object(), height) == Hosk::eOk && !(height == first)) {
            return true;
        }
    }
    value = first;
    return false;
}

bool KalSillHeadHeightUtility::sillHeightVaries(const std::vector<ZyDbObjectId>& ids, double& value)
{
    return sillHeadHeightVaries(ids, &getSillHeight, value);
}

bool KalSillHeadHeightUtility::headHeightVaries(const std::vector<ZyDbObjectId>& ids, double& value)
{
    return sillHeadHeightVaries(ids, &getHeadHeight, value);
}

std::int32_t KalSillHeadHeightUtility::getVerticalAlignment(const KalDbOpeningBase* opening)
{
    if (opening == nullptr || !opening->hasAnchor()) {
        return KalCurveAnchor::kZToBottom;
    }
    const KalDbAnchorPointer<KalDbAnchorEntToCurve> opened(*opening);
    if (const KalDbAnchorEntToCurve* anchor = opened.object()) {
        return anchor->curveImp()->anchorZ().offsetTo();
    }
    // There is an anchor, but no curve anchor could be had from it.
    return KalCurveAnchor::kZToMiddle;
}

Hosk::ErrorStatus KalSillHeadHeightUtility::putVerticalAlignment(KalDbOpeningBase* opening, std::int32_t alignment)
{
    if (opening == nullptr) {
        return Hosk::eInvalidInput;
    }
    // The inner statuses are not passed on: an opening that cannot be measured keeps its alignment.
    double height = 0.0;
    // The height is measured to the new part before it is written back, which keeps the opening in
    // place. With sill 900 and height 1200, aligning to the top reads head 2100 and stores 2100 to
    // the top, so the bottom is still at 900.
    if (alignment == KalCurveAnchor::kZToTop) {
        if (getHeadHeight(opening, height) == Hosk::eOk) {
            static_cast<void>(putHeadHeight(opening, height));
        }
    } else if (getSillHeight(opening, height) == Hosk::eOk) {
        static_cast<void>(putSillHeight(opening, height));
    }
    return Hosk::eOk;
}

bool KalSillHeadHeightUtility::isAnchored(const KalDbOpeningBase* opening)
{
    if (opening == nullptr || !opening->hasAnchor()) {
        return false;
    }
    // Having an anchor is not enough: the typed pointer must also get hold of a curve anchor.
    const KalDbAnchorPointer<KalDbAnchorEntToCurve> opened(*opening);
    return static_cast<bool>(opened);
}
