// The base library's doorway to the solid modeler: the one shared empty body, sheets made from points, and
// measures of sheets.
#pragma once

#include <memory>
#include <vector>

class ZyGePoint3d;

namespace Moldex {
class Body;
}

class KalSolidModeler {
public:
    // An empty body that every caller may hand out by reference; it never changes.
    static const Moldex::Body& nullBody();

    struct Create {
        // A sheet of one planar face through the points in order; a closing repeat of the first point and
        // repeated neighbours are dropped. With validate, points that span no area or leave the plane of the
        // others by more than the point tolerance give null instead of a face.
        static std::unique_ptr<Moldex::Body> createPlanarSheet(const std::vector<ZyGePoint3d>& vertices, bool validate);
    };

    // The length of the sheet's boundary: the sum of its free edges, each counted once. Edges that two faces
    // share, stitched or not, lie inside the sheet.
    static double getPerimeterFromSheetBody(const Moldex::Body& sheet);
};
