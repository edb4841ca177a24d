/*
 * Moves a body in place by a matrix, with translation, rotation and scaling all passing through
 * transform, which also updates what depends on the points: cached face data, the direction of the
 * cycles and the surfaces.
 */
#include "Moldex/Body.h"

#include <unordered_map>

namespace Moldex {

void Body::reverseCycles()
{
    for (Face* face = firstFace_; face; face = face->next_)
        face->reverseCycle();
}

void Body::negate()
{
    reverseCycles();
}

void Body::transform(const Transf3d& matrix)
{
    for (Vertex* vertex = firstVertex_; vertex; vertex = vertex->next_)
        vertex->point_ = matrix * vertex->point_;
    geometryChanged();
    for (Face* face = firstFace_; face; face = face->next_)
        face->invalidateCache();
    // A mirroring matrix, such as scaling by (-1, 1, 1), turns the faces inside out, so their
    // cycles are reversed.
    if (matrix.determinant() < 0)
        reverseCycles();
    // A cylinder that the matrix does not keep round becomes an unspecified smooth surface.
    std::unordered_map<const Surface*, Surface*> replaced;
    for (auto& surface : surfaces_)
        if (!surface->transform(matrix)) {
            auto unspecified = std::make_unique<UnspecifiedSurface>();
            // The old address serves only as a key, since the surface itself is destroyed by the
            // next line.
            replaced[surface.get()] = unspecified.get();
            surface = std::move(unspecified);
        }
    if (!replaced.empty())
        for (Face* face = firstFace_; face; face = face->next_)
            if (const auto found = replaced.find(face->surface_); found != replaced.end())
                face->surface_ = found->second;
}

void Body::translate(const Vector3d& offset)
{
    transform(Transf3d::translation(offset));
}

void Body::rotate(double angle, const Vector3d& axis, const Point3d& origin)
{
    transform(Transf3d::rotation(angle, axis, origin));
}

void Body::scale(double sx, double sy, double sz, const Point3d& origin)
{
    transform(Transf3d::scaling(sx, sy, sz, origin));
}

} // namespace Moldex
