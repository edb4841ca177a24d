/*
 * Implements a linked test object whose imp reports, copies and files a list of references with
 * their kinds. Messages arrive at the database object, which logs them in one list shared by all
 * instances and, if its flag is set, modifies itself so that its own referrers hear of it in turn.
 * The writing and reading methods must keep the same field order.
 */
#include "KalTestLinked.h"

#include "Objects/KalFiling.h"

#include "ZyDbPmfFiler.h"

namespace {

constexpr auto kSubObjectSpec = ZyRxClassSpec::shortForm(KalVersion::kCurrent)
                                    .withConstructor()
                                    .withVersions(KalVersion::kCurrent, KalVersion::kCurrent);
constexpr auto kDbSpec = ZyRxClassSpec::longForm(0, 0, 0, L"KAL_TEST_LINKED", L"")
                             .withConstructor()
                             .withVersions(KalVersion::kCurrent, KalVersion::kCurrent);
// Each stored reference: a soft pointer id, which takes no bytes, and the kind.
constexpr std::size_t kBytesPerReference = sizeof(std::int32_t);

} // namespace

KAL_DEFINE_MEMBERS(KalTestLinkedImp, KalImpObj, kSubObjectSpec);
KAL_DEFINE_MEMBERS(KalDbTestLinked, KalDbObject, kDbSpec);
KAL_DEFINE_MEMBERS(KalDbTestLinkedChild, KalDbTestLinked, kDbSpec);

void KalTestLinkedImp::getReferencedObjects(KalObjReferenceMap& map) const
{
    for (const KalObjReference& reference : references) {
        map.add(reference.id, reference.kind);
    }
}

Hosk::ErrorStatus KalTestLinkedImp::copyFrom(const ZyRxObject* source)
{
    const KalTestLinkedImp* linked = cast(source);
    if (linked == nullptr) {
        return Hosk::eInvalidInput;
    }
    references = linked->references;
    passesChangesOn = linked->passesChangesOn;
    return KalImpObj::copyFrom(source);
}

Hosk::ErrorStatus KalTestLinkedImp::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        filer->writeBool(passesChangesOn);
        filer->writeUInt32(static_cast<std::uint32_t>(references.size()));
        for (const KalObjReference& reference : references) {
            filer->writeSoftPointerId(reference.id);
            filer->writeInt32(reference.kind);
        }
    });
}

Hosk::ErrorStatus KalTestLinkedImp::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) {
        filer->readBool(&passesChangesOn);
        std::uint32_t count = 0;
        // The count is read along with the least number of bytes one entry takes, here four,
        // because the pointer id adds none.
        filer->readCount(&count, kBytesPerReference);
        // Replaces the whole list, so nothing from before the read survives.
        references.assign(count, {});
        for (KalObjReference& reference : references) {
            filer->readSoftPointerId(&reference.id);
            filer->readInt32(&reference.kind);
        }
    });
}

KalDbTestLinked::KalDbTestLinked()
{
    setImp(std::make_unique<KalTestLinkedImp>());
}

// A function-local static lives across tests, so a test clears it before the step it wants to
// observe.
std::vector<KalDbTestLinked::Heard>& KalDbTestLinked::log()
{
    static std::vector<Heard> heard;
    return heard;
}

// Logs before passing the change on, because the object's own modification sends further messages
// and the log must keep their order. If the upgrade is refused, the chain ends here. The downgrade
// returns the object to the read access it was notified with.
void KalDbTestLinked::message(int kind, const ZyDbObject* sender, int relationKind)
{
    log().push_back({objectId(), kind, sender->objectId(), relationKind});
    if (linked()->passesChangesOn && upgradeOpen() == Hosk::eOk) {
        assertWriteEnabled();
        static_cast<void>(downgradeOpen());
    }
}
