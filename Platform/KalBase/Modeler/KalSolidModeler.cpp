#include "Modeler/KalSolidModeler.h"

#include "Moldex/Body.h"
#include "Moldex/HostConversions.h"

#include "ZyGePoint3d.h"

#include <cmath>

const Moldex::Body& KalSolidModeler::nullBody()
{
    static const Moldex::Body empty;
    return empty;
}

std::unique_ptr<Moldex::Body> KalSolidModeler::Create::createPlanarSheet(const std::vector<ZyGePoint3d>& vertices,
                                                                         bool validate)
{
    std::vector<Moldex::Point3d> points;
    for (const ZyGePoint3d& vertex : vertices) {
        const Moldex::Point3d point = Moldex::toMoldex(vertex);
        if (points.empty() || !point.isEqual(points.back()))
            points.push_back(point);
    }
    while (points.size() > 1 && points.back().isEqual(points.front()))
        points.pop_back();
    if (points.size() < 3)
        return nullptr;
    auto sheet = std::make_unique<Moldex::Body>(Moldex::Body::face(points.data(), static_cast<int>(points.size())));
    if (validate) {
        const Moldex::Face* face = sheet->faceList();
        if (face->areaVector().length() <= Moldex::gEpsAbs * Moldex::gEpsAbs)
            return nullptr;
        for (const Moldex::Point3d& point : points)
            if (std::fabs(face->plane().distance(point)) > Moldex::gEpsAbs)
                return nullptr;
    }
    return sheet;
}

double KalSolidModeler::getPerimeterFromSheetBody(const Moldex::Body& sheet)
{
    double perimeter = 0;
    for (const Moldex::Face* face = sheet.faceList(); face; face = face->next()) {
        const Moldex::Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
            if (edge->isFree())
                perimeter += edge->vector().length();
    }
    return perimeter;
}
