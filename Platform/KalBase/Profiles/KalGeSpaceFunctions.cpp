#include "Profiles/KalGeSpaceFunctions.h"

#include "ZyDbEntityFrame.h"
#include "ZyGeBoundBlock3d.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

namespace Kal {

bool pointAbovePlane(const ZyGePoint3d& point, const ZyGePlane& plane)
{
    return plane.signedDistanceTo(point) > 0.0;
}

bool isLeftHanded(const ZyGeVector3d& xAxis, const ZyGeVector3d& yAxis, const ZyGeVector3d& zAxis)
{
    return xAxis.crossProduct(yAxis).dotProduct(zAxis) < 0.0;
}

ZyGeMatrix3d getEcsMatrixFromVectorAndPoint(const ZyGeVector3d& normal, const ZyGePoint3d& origin)
{
    const ZyDbEntityFrame frame(normal);
    ZyGeMatrix3d matrix;
    matrix.setCoordSystem(origin, frame.xAxis, frame.yAxis, frame.normal);
    return matrix;
}

void boundBlockToDims(const ZyGeBoundBlock3d& block, double& x, double& y, double& z)
{
    x = block.edge(0).length();
    y = block.edge(1).length();
    z = block.edge(2).length();
}

} // namespace Kal
