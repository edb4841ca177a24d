#include "Modeler/KalBrepFacets.h"

#include "Objects/KalFiling.h"

#include "Moldex/Body.h"

#include "ZyDbPmfFiler.h"

#include <algorithm>
#include <vector>

namespace {

constexpr auto kFacetsSpec =
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1);

// The least bytes of a filed facet and of one of its points.
constexpr std::size_t kFacetBytes = 2 * sizeof(std::uint32_t) + sizeof(std::int16_t);
constexpr std::size_t kPointBytes = 3 * sizeof(double);
// A facet spans a polygon: a record of fewer corners, like one of a point that is not a number, is damaged.
constexpr std::uint32_t kFewestCorners = 3;

} // namespace

KAL_DEFINE_MEMBERS(KalBrepFacets, KalImpObj, kFacetsSpec);

KalBrepFacets::KalBrepFacets() : m_body(std::make_unique<Moldex::Body>()) {}

KalBrepFacets::KalBrepFacets(const Moldex::Body& body) : m_body(std::make_unique<Moldex::Body>(body)) {}

KalBrepFacets::KalBrepFacets(const KalBrepFacets& other)
    : KalImpObj(other), m_body(std::make_unique<Moldex::Body>(*other.m_body))
{
}

KalBrepFacets::~KalBrepFacets() = default;

void KalBrepFacets::setBody(const Moldex::Body& body)
{
    *m_body = body;
}

Hosk::ErrorStatus KalBrepFacets::copyFrom(const ZyRxObject* source)
{
    const auto* other = KalBrepFacets::cast(source);
    if (other == nullptr)
        return Hosk::eWrongClass;
    const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
    if (status == Hosk::eOk)
        *m_body = *other->m_body;
    return status;
}

Hosk::ErrorStatus KalBrepFacets::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        filer->writeUInt32(static_cast<std::uint32_t>(m_body->faceCount()));
        for (const Moldex::Face* face = m_body->faceList(); face; face = face->next()) {
            filer->writeUInt32(static_cast<std::uint32_t>(face->edgeCount()));
            filer->writeUInt32(face->materialMark());
            filer->writeInt16(face->color());
            const Moldex::Edge* edge = face->edgeLoop();
            for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next()) {
                filer->writeDouble(edge->startPoint().x);
                filer->writeDouble(edge->startPoint().y);
                filer->writeDouble(edge->startPoint().z);
            }
        }
    });
}

Hosk::ErrorStatus KalBrepFacets::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) {
        Moldex::Body facets;
        std::uint32_t count = 0;
        filer->readCount(&count, kFacetBytes);
        for (std::uint32_t f = 0; f < count && filer->filerStatus() == Hosk::eOk; ++f) {
            std::uint32_t corners = 0, mark = 0;
            std::int16_t color = 0;
            filer->readCount(&corners, kPointBytes);
            filer->readUInt32(&mark);
            filer->readInt16(&color);
            std::vector<Moldex::Point3d> points(corners);
            for (Moldex::Point3d& point : points) {
                filer->readDouble(&point.x);
                filer->readDouble(&point.y);
                filer->readDouble(&point.z);
            }
            const bool damaged =
                corners < kFewestCorners || std::any_of(points.begin(), points.end(),
                                                        [](const Moldex::Point3d& point) { return !point.isFinite(); });
            if (damaged && filer->filerStatus() == Hosk::eOk)
                filer->setFilerStatus(Hosk::eEndOfData);
            if (filer->filerStatus() != Hosk::eOk)
                return;
            std::vector<Moldex::Vertex*> cycle;
            for (const Moldex::Point3d& point : points)
                cycle.push_back(facets.addVertex(point));
            Moldex::Face* face = facets.addFace(cycle);
            face->setMaterialMark(mark);
            face->setColor(color);
        }
        if (filer->filerStatus() != Hosk::eOk)
            return;
        facets.stitchFaces();
        *m_body = std::move(facets);
    });
}
