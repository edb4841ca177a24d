/*
 * Holds what the kinds of wall modification share: the targeted style component and the way a
 * solid is combined with it. The setters for the component and the operation compare first, then
 * claim write access and record the change, and store the new value last. Reading branches on the
 * filed version, since older records give a position where newer ones give an identifier, and in
 * the older case it queues a wall update. Derived classes supply the solid.
 */
#include "KalWallCustomGeometry/KalWallCustomGeometry.h"

#include "App/QuintorApp.h"
#include "KalWallCustomGeometry/KalWallCustomGeometryStrings.h"
#include "KalWallStyles/KalLegacyWallUpdate.h"

#include "Objects/KalFiling.h"

#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 30;
// Records name their component by identifier from this version on, by its position in the style before.
constexpr std::int16_t kComponentIdVersion = 40;
// The change flag of an edit of the component or the operation: no particular part of the record.
constexpr std::int32_t kPlainChange = 0;

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallCustomGeometry, KalImpObj,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

void KalWallCustomGeometry::setComponentId(std::uint16_t id)
{
    if (id == m_componentId) {
        return;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kComponentIdParam, desc(), kPlainChange);
    m_componentId = id;
}

void KalWallCustomGeometry::setOperationType(OperationType operation)
{
    if (operation == operationType()) {
        return;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kOperationParam, desc(), kPlainChange);
    // Bits above the mask do not survive a real change: flags 6 read as operation 2, so setting 2
    // returns early and leaves 6, while setting 1 stores plain 1.
    m_flags = static_cast<std::uint16_t>(static_cast<std::uint16_t>(operation) & kOperationMask);
}

void KalWallCustomGeometry::setComponentIndex(std::uint16_t index)
{
    setField(m_componentIndex, index, desc(), kComponentIndexParam);
}

void KalWallCustomGeometry::GetOperationTypeList(OperationList& list, bool allowReplace)
{
    // The position in the list is not the operation's value: the first entry carries 3, so a
    // choice has to be read from the pair's second member.
    const std::pair<KalWallCustomGeometryString, OperationType> kOffered[] = {
        {kOperationAdditiveCutByOpenings, kAdditiveCutByOpenings},
        {kOperationAdditive, kAdditive},
        {kOperationSubtractive, kSubtractive},
    };
    for (const auto& [text, operation] : kOffered) {
        list.emplace_back(QuintorApp::sStringFromResource(text, 1), operation);
    }
    if (allowReplace) {
        list.emplace_back(QuintorApp::sStringFromResource(kOperationReplace, 1), kReplace);
    }
}

Hosk::ErrorStatus KalWallCustomGeometry::getBody(Moldex::Body&, const KalDbWall*, const KalDbWallStyle*) const
{
    return Hosk::eInvalidInput;
}

Hosk::ErrorStatus KalWallCustomGeometry::copyFrom(const ZyRxObject* source)
{
    static_cast<void>(KalImpObj::copyFrom(source));
    const KalWallCustomGeometry* other = cast(source);
    if (other == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_componentIndex = other->m_componentIndex;
    m_componentId = other->m_componentId;
    m_flags = other->m_flags;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallCustomGeometry::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        filer->writeUInt16(m_componentId);
        filer->writeUInt16(m_flags);
    });
}

Hosk::ErrorStatus KalWallCustomGeometry::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t version) {
        if (version < kComponentIdVersion) {
            filer->readUInt16(&m_componentIndex);
            // The update is queued after a good read of the index; until it has run, componentId
            // does not yet name the component of an old record.
            if (filer->filerStatus() == Hosk::eOk) {
                Kal::queueV4WallUpdate(*this);
            }
        } else {
            filer->readUInt16(&m_componentId);
        }
        // The flags follow in both forms, so this read stands outside the branch; the order
        // matches pmfOutFields.
        filer->readUInt16(&m_flags);
    });
}

Hosk::ErrorStatus KalWallCustomGeometry::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalImpObj::audit(info));
    return Hosk::eOk;
}
