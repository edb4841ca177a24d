/*
 * Gives a wall modification a solid of its own by owning one mass element and deriving the body
 * from it on demand. The element comes in from a plain body, from a mass-element entity, from
 * another record or from a file, and the record becomes its parent on each of these ways, so that
 * edits inside it surface in parameterChanged. Older files hold facets, which are turned into an
 * element while reading, so the remaining methods meet one form. Having no element is a valid
 * state that the methods using it allow for.
 */
#include "KalWallCustomGeometry/KalWallCustomGeometryBody.h"

#include "MassElements/KalDbMassElem.h"
#include "Modeler/KalBrepFacets.h"
#include "Modeler/KalMaterialUtils.h"
#include "Objects/KalFiling.h"
#include "Objects/KalObjectFiling.h"
#include "Objects/KalParamInfo.h"
#include "Objects/KalScaleInfo.h"

#include "Moldex/Body.h"

#include "ZyDbPmfFiler.h"
#include "ZyGeMatrix3d.h"

namespace {

constexpr std::int16_t kBirthVersion = 30;
// From this version on the solid is filed as a mass element; before, as loose facets.
constexpr std::int16_t kMassElementVersion = 40;
// The change flag of an edit of the solid: no particular part of the record.
constexpr std::int32_t kPlainChange = 0;

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallCustomGeometryBody, KalWallCustomGeometry,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

// Constructor and destructor are defined here because the header merely declares KalImpMassElem,
// and deleting it through the unique_ptr needs the complete type.
KalWallCustomGeometryBody::KalWallCustomGeometryBody() = default;

KalWallCustomGeometryBody::KalWallCustomGeometryBody(const KalWallCustomGeometryBody& other)
    : KalWallCustomGeometry(other)
{
    // The owned element cannot be copied memberwise, so the member starts null and copyFrom clones
    // the source's element into it.
    static_cast<void>(copyFrom(&other));
}

KalWallCustomGeometryBody::~KalWallCustomGeometryBody() = default;

Hosk::ErrorStatus KalWallCustomGeometryBody::getBody(Moldex::Body& body) const
{
    // Clearing first means a caller's old body cannot pass for the result: without an element the
    // body stays empty and the test below yields eInvalidInput.
    body = Moldex::Body();
    if (m_massElement != nullptr) {
        static_cast<void>(m_massElement->getBody(body));
    }
    return body.isEmpty() ? Hosk::eInvalidInput : Hosk::eOk;
}

Hosk::ErrorStatus KalWallCustomGeometryBody::getBody(Moldex::Body& body, const KalDbWall*, const KalDbWallStyle*) const
{
    return getBody(body);
}

Hosk::ErrorStatus KalWallCustomGeometryBody::setBody(const Moldex::Body& body, bool recordChange)
{
    assertParentWriteEnabled();
    if (recordChange) {
        recordParameterChanged(kBodyParam, desc(), kPlainChange);
    }
    auto element = std::make_unique<KalImpMassElemBRep>();
    static_cast<void>(element->setBody(body, KalImpMassElemBRep::kLocalBody));
    element->setParent(this);
    m_massElement = std::move(element);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallCustomGeometryBody::setBodyFromMassElement(const KalDbMassElem& entity,
                                                                    const ZyGeMatrix3d& transform)
{
    assertParentWriteEnabled();
    recordParameterChanged(kMassElementFromEntityParam, desc(), kPlainChange);
    m_massElement = KalMassElem::ImpMassElemFromDbMassElem(entity, transform);
    if (m_massElement != nullptr) {
        m_massElement->setParent(this);
        if (!entity.styleId().isNull()) {
            static_cast<void>(m_massElement->setStyleId(entity.styleId()));
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallCustomGeometryBody::getBodyAsMassElement(std::unique_ptr<KalDbMassElem>& entity) const
{
    // Emptied at once, so that the caller holds no stale entity when a failure is returned.
    entity.reset();
    if (m_massElement == nullptr) {
        return Hosk::eInvalidInput;
    }
    entity = KalMassElem::DbMassElemFromImpMassElem(*m_massElement);
    if (entity == nullptr) {
        return Hosk::eInvalidInput;
    }
    if (!m_massElement->styleId().isNull()) {
        static_cast<void>(entity->setStyleId(m_massElement->styleId()));
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallCustomGeometryBody::transformBy(const ZyGeMatrix3d& transform)
{
    if (m_massElement == nullptr) {
        return Hosk::eInvalidInput;
    }
    return m_massElement->transformBy(transform);
}

Hosk::ErrorStatus KalWallCustomGeometryBody::copyFrom(const ZyRxObject* source)
{
    // The type is checked before anything is touched, so a source of another class leaves this
    // record as it was.
    const auto* other = cast(source);
    if (other == nullptr) {
        return Hosk::eInvalidInput;
    }
    static_cast<void>(KalWallCustomGeometry::copyFrom(source));
    m_massElement.reset();
    if (other->m_massElement != nullptr) {
        m_massElement = KalMassElem::copy(*other->m_massElement);
        if (m_massElement != nullptr) {
            m_massElement->setParent(this);
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallCustomGeometryBody::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalWallCustomGeometry>(this, filer,
                                                   [&] { return Kal::writeObject(filer, m_massElement.get()); });
}

Hosk::ErrorStatus KalWallCustomGeometryBody::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalWallCustomGeometry>(this, filer, [&](std::int16_t version) {
        // Dropping the old element first matters when the file holds none: an old record with null
        // facets then ends up without a solid.
        m_massElement.reset();
        if (version >= kMassElementVersion) {
            return Kal::readObjectAs(filer, m_massElement, KalOwner(this));
        }
        std::unique_ptr<KalBrepFacets> facets;
        if (const Hosk::ErrorStatus status = Kal::readObjectAs(filer, facets, KalOwner(this)); status != Hosk::eOk) {
            return status;
        }
        if (facets != nullptr) {
            Moldex::Body body = facets->getBody();
            KalMaterialUtils::markBRepTopBottomAndOtherFacesForMaterials(body, ZyGeMatrix3d::kIdentity, false);
            // From here on the old solid is an ordinary element, and the next save files it as
            // one, since pmfOutFields has no other form to write.
            static_cast<void>(setBody(body, false));
        }
        return Hosk::eOk;
    });
}

Hosk::ErrorStatus KalWallCustomGeometryBody::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalWallCustomGeometry::audit(info));
    return Hosk::eOk;
}

void KalWallCustomGeometryBody::getReferencedObjects(KalObjReferenceMap& references) const
{
    if (m_massElement != nullptr) {
        m_massElement->getReferencedObjects(references);
    }
}

Hosk::ErrorStatus KalWallCustomGeometryBody::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalWallCustomGeometry::scaleBy(scale);
    if (status != Hosk::eOk || m_massElement == nullptr) {
        return status;
    }
    // Moving the element by the scaling about the wall's origin moves its origin and hands the factor to the
    // element's own scaling, which grows the solid about that origin.
    const double factor = scale.xFactor();
    // With factor 2 an element whose origin lies at (3, 0, 0) goes to (6, 0, 0), and its solid
    // doubles in size about that new origin.
    ZyGeMatrix3d uniform;
    uniform.setToScaling(factor, ZyGePoint3d::kOrigin);
    static_cast<void>(m_massElement->transformBy(uniform));
    return status;
}

void KalWallCustomGeometryBody::parameterChanged(KalParamContainer& records)
{
    // The latest record tells where the change began. If the mass element raised it, a record of
    // this class is appended and the base handler is not called.
    const KalParamInfo* last = records.last();
    if (last != nullptr && last->comesFrom(KalImpMassElem::desc())) {
        records.append(kMassElementParam, desc(), kPlainChange, this);
        return;
    }
    KalWallCustomGeometry::parameterChanged(records);
}
