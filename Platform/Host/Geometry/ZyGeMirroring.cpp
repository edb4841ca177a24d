// Reflections in lines, which need the line classes and so live apart from the matrices.

#include <numbers>

#include "ZyGeLine2d.h"
#include "ZyGeLine3d.h"

ZyGeMatrix2d& ZyGeMatrix2d::setToMirroring(const ZyGeLine2d& line)
{
    // I - 2 n n^T about the line's point, n the unit normal of the line.
    setToIdentity();
    const ZyGeVector2d n = line.direction().perpVector();
    entry[0][0] = 1.0 - 2.0 * n.x * n.x;
    entry[0][1] = -2.0 * n.x * n.y;
    entry[1][0] = -2.0 * n.y * n.x;
    entry[1][1] = 1.0 - 2.0 * n.y * n.y;
    ZyGePoint2d image = line.pointOnLine();
    image.transformBy(*this);
    return setTranslation(line.pointOnLine() - image);
}

ZyGeMatrix2d ZyGeMatrix2d::mirroring(const ZyGeLine2d& line)
{
    return ZyGeMatrix2d().setToMirroring(line);
}

ZyGeMatrix3d& ZyGeMatrix3d::setToMirroring(const ZyGeLine3d& line)
{
    return setToRotation(std::numbers::pi, line.direction(), line.pointOnLine());
}

ZyGeMatrix3d ZyGeMatrix3d::mirroring(const ZyGeLine3d& line)
{
    return ZyGeMatrix3d().setToMirroring(line);
}

ZyGePoint2d& ZyGePoint2d::mirror(const ZyGeLine2d& line)
{
    return transformBy(ZyGeMatrix2d::mirroring(line));
}

ZyGeEntity2d& ZyGeEntity2d::mirror(const ZyGeLine2d& line)
{
    return transformBy(ZyGeMatrix2d::mirroring(line));
}
