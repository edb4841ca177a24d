// How the host's own entities draw themselves into the graphics interface.
#include "ZyDb3dSolid.h"
#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbBodyShell.h"
#include "ZyDbCircularEntity.h"
#include "ZyDbDrawEntity.h"
#include "ZyDbLine.h"
#include "ZyDbOpen.h"
#include "ZyDbPoint.h"
#include "ZyDbPolyline.h"

#include "ZyGiDrawContext.h"

#include <algorithm>

namespace {

ZyGiArc giArcOf(const ZyDbCircularCurve& curve)
{
    ZyGiArc arc;
    arc.center = curve.center;
    arc.normal = curve.normal;
    arc.radius = curve.radius;
    arc.startVector = (curve.pointAtParam(curve.startAngle) - curve.center).normal();
    arc.sweep = curve.sweep;
    return arc;
}

} // namespace

bool ZyDbEntity::subWorldDraw(ZyGiDrawContext&) const
{
    return true;
}

void ZyDbEntity::subViewportDraw(ZyGiDrawContext&) const {}

void ZyDbEntity::draw(ZyGiDrawContext& context) const
{
    assertReadEnabled();
    if (mVisibility == ZyDb::kInvisible)
        return;
    if (!subWorldDraw(context))
        subViewportDraw(context);
}

bool ZyDbLine::subWorldDraw(ZyGiDrawContext& context) const
{
    context.line(mStart, mEnd);
    return true;
}

bool ZyDbCircularEntity::subWorldDraw(ZyGiDrawContext& context) const
{
    if (mCurve.isFullCircle())
        context.circle(mCurve.center, mCurve.normal, mCurve.radius);
    else
        context.arc(giArcOf(mCurve));
    return true;
}

bool ZyDbPolyline::subWorldDraw(ZyGiDrawContext& context) const
{
    for (int index = 0; index < mPath.numSegments(); ++index) {
        const SegType type = mPath.segType(index);
        if (type == ZyDbPolylinePath::kArc) {
            context.arc(giArcOf(arcCurveAt(index)));
        } else if (type == ZyDbPolylinePath::kLine) {
            const ZyDbBulgeSegment segment = mPath.segmentAt(index);
            context.line(toWorld(segment.start()), toWorld(segment.end()));
        }
    }
    return true;
}

bool ZyDbPoint::subWorldDraw(ZyGiDrawContext& context) const
{
    // A point is a dot: a line of no length, which a sink shows as the point itself.
    context.line(mPosition, mPosition);
    return true;
}

bool ZyDbBlockReference::subWorldDraw(ZyGiDrawContext& context) const
{
    // A block that holds a reference to itself would draw for ever; the path of references being drawn
    // stops it at the second visit of one reference.
    const ZyGiObjectId self = objectId().asRaw();
    const ZyGiBlockPath& path = context.blockPath();
    if (self != kZyGiNullId && std::find(path.begin(), path.end(), self) != path.end())
        return true;
    // Nor is a block entered again through another reference while it is being drawn.
    for (const ZyGiObjectId outer : path) {
        ZyDbObjectPointer<ZyDbBlockReference> outerReference(ZyDbObjectId::fromRaw(outer), ZyDb::kForRead);
        if (outerReference && outerReference->blockTableRecord() == mBlock)
            return true;
    }
    ZyGePoint3d blockOrigin;
    {
        ZyDbObjectPointer<ZyDbBlockTableRecord> block(mBlock, ZyDb::kForRead);
        if (!block)
            return true;
        blockOrigin = block->origin();
    }
    const ZyGiDrawContext::Depths depths = context.depths();
    // The block's origin is taken off first, since blockTransform leaves it out.
    context.pushModelTransform(blockTransform() * ZyGeMatrix3d::translation(ZyGePoint3d::kOrigin - blockOrigin));
    context.pushBlockReference(self);
    zydbDrawBlockContents(mBlock, context);
    context.restoreDepths(depths);
    return true;
}

bool ZyDb3dSolid::subWorldDraw(ZyGiDrawContext& context) const
{
    const ZyGiShell shell = zydbBodyShell(mBody);
    if (!shell.faceSizes.empty())
        context.shell(shell);
    return true;
}
