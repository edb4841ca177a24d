#include "Modeler/KalModelerBody.h"

#include "Objects/KalFiling.h"

#include "Moldex/Body.h"
#include "Moldex/ErrorCode.h"

#include "ZyDbPmfFiler.h"

#include <vector>

namespace {

constexpr auto kModelerBodySpec =
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1);

// Whether every edge of the body has a partner running the other way: a solid, not a sheet.
bool isClosedSolid(const Moldex::Body& body)
{
    return !body.isEmpty() && body.isValid(1);
}

} // namespace

KAL_DEFINE_MEMBERS(KalModelerBody, KalImpObj, kModelerBodySpec);

KalModelerBody::KalModelerBody() : m_body(std::make_shared<Moldex::Body>()) {}

KalModelerBody::KalModelerBody(std::shared_ptr<Moldex::Body> body)
    : m_body(body ? std::move(body) : std::make_shared<Moldex::Body>())
{
}

KalModelerBody::KalModelerBody(std::unique_ptr<Moldex::Body> body)
    : m_body(body ? std::shared_ptr<Moldex::Body>(std::move(body)) : std::make_shared<Moldex::Body>())
{
}

KalModelerBody::~KalModelerBody() = default;

Moldex::Body& KalModelerBody::solidBodyForWrite()
{
    if (isShared())
        m_body = std::make_shared<Moldex::Body>(*m_body);
    return *m_body;
}

std::unique_ptr<KalModelerBody> KalModelerBody::copy() const
{
    return std::make_unique<KalModelerBody>(std::make_unique<Moldex::Body>(*m_body));
}

Hosk::ErrorStatus KalModelerBody::add(const KalModelerBody& other, bool stitchSheets)
{
    const Moldex::Body& addition = other.getSolidBody();
    if (addition.isEmpty())
        return Hosk::eOk;
    if (m_body->isEmpty()) {
        m_body = std::make_shared<Moldex::Body>(addition);
        return Hosk::eOk;
    }
    if (stitchSheets && (!isClosedSolid(*m_body) || !isClosedSolid(addition))) {
        Moldex::Body stitched = *m_body;
        stitched.combine(addition);
        stitched.stitchFaces();
        m_body = std::make_shared<Moldex::Body>(std::move(stitched));
        return Hosk::eOk;
    }
    try {
        Moldex::Body united = *m_body + addition;
        m_body = std::make_shared<Moldex::Body>(std::move(united));
    } catch (const Moldex::ErrorCode&) {
        return Hosk::eGeometryFailed;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalModelerBody::copyFrom(const ZyRxObject* source)
{
    const auto* other = KalModelerBody::cast(source);
    if (other == nullptr)
        return Hosk::eWrongClass;
    const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
    if (status == Hosk::eOk)
        m_body = other->m_body;
    return status;
}

Hosk::ErrorStatus KalModelerBody::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        const std::vector<std::uint8_t> bytes = m_body->toBytes();
        filer->writeUInt32(static_cast<std::uint32_t>(bytes.size()));
        filer->writeBytes(bytes.data(), bytes.size());
    });
}

Hosk::ErrorStatus KalModelerBody::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) {
        std::uint32_t size = 0;
        filer->readCount(&size, 1);
        std::vector<std::uint8_t> bytes(size);
        filer->readBytes(bytes.data(), bytes.size());
        if (filer->filerStatus() != Hosk::eOk)
            return;
        auto body = std::make_shared<Moldex::Body>();
        if (!body->fromBytes(bytes.data(), bytes.size())) {
            filer->setFilerStatus(Hosk::eEndOfData);
            return;
        }
        m_body = std::move(body);
    });
}
