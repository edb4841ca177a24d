/*
 * Walks a body's faces and their edge loops once and writes them as an indexed shell. A map from
 * modeler vertex to index lets faces share points, while sizes, indices and visibilities are
 * appended in step.
 */
#include "ZyDbBodyShell.h"

#include "Moldex/Body.h"
#include "Moldex/Edge.h"
#include "Moldex/Face.h"
#include "Moldex/HostConversions.h"
#include "Moldex/Vertex.h"

#include <map>

ZyGiShell zydbBodyShell(const Moldex::Body& body, const ZyDbShellFaceFilter& hidesEdges,
                        const ZyDbShellFaceFilter& keepsFace)
{
    ZyGiShell shell;
    std::map<const Moldex::Vertex*, std::uint32_t> indices;
    for (const Moldex::Face* face = body.faceList(); face != nullptr; face = face->next()) {
        const Moldex::Edge* first = face->edgeLoop();
        if (first == nullptr || (keepsFace && !keepsFace(*face)))
            continue;
        const bool edgesHidden = hidesEdges && hidesEdges(*face);
        std::uint32_t size = 0;
        const Moldex::Edge* edge = first;
        do {
            // The map's size before insertion is the next free index, equal to the new point's
            // place in shell.vertices. Two triangles sharing an edge may give 0,1,2 and 2,1,3 with
            // four points.
            const auto [found, isNew] = indices.try_emplace(edge->vertex(), static_cast<std::uint32_t>(indices.size()));
            if (isNew)
                shell.vertices.push_back(Moldex::toHost(edge->startPoint()));
            shell.faceVertices.push_back(found->second);
            // One entry per face vertex, for the edge starting there; hidden faces and bridges
            // take precedence over silhouettes.
            shell.edgeVisibility.push_back(edgesHidden || edge->isBridge() ? kZyGiInvisible
                                           : edge->isApprox()              ? kZyGiSilhouette
                                                                           : kZyGiVisible);
            ++size;
            edge = edge->next();
        } while (edge != first && edge != nullptr);
        shell.faceSizes.push_back(size);
    }
    return shell;
}
