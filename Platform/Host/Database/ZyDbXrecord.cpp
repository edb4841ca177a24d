/*
 * Keeps a private chain of items that is duplicated on the way in and out, so no caller shares
 * nodes with the object. Filing runs in a fixed order, which reading and writing must both follow:
 * base fields, a version number, then the chain.
 */
#include "ZyDbXrecord.h"

#include "ZyDbPmfFiler.h"

ZYRX_DEFINE_MEMBERS(ZyDbXrecord, ZyDbObject,
                    ZyRxClassSpec::longForm(0, 0, 0, L"XRECORD", L"ZyDb").withConstructor().withVersions(1, 1));

namespace {

constexpr std::int16_t kXrecordVersion = 1;

} // namespace

Hosk::ErrorStatus ZyDbXrecord::rbChain(resbuf** chain) const
{
    assertReadEnabled();
    *chain = ZyDbResbuf::duplicate(m_items.get());
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbXrecord::setFromRbChain(const resbuf* chain)
{
    // The whole chain is checked before anything is replaced, so a bad item late in it leaves the
    // old items whole. A null chain passes.
    for (const resbuf* item = chain; item != nullptr; item = item->rbnext) {
        if (ZyDbResbuf::valueKind(item->restype) == ZyDbResbuf::ValueKind::kNone) {
            return Hosk::eBadExchangeItem;
        }
    }
    if (!isWriteEnabled()) {
        return Hosk::eNotOpenForWrite;
    }
    assertWriteEnabled();
    m_items.reset(ZyDbResbuf::duplicate(chain));
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbXrecord::pmfOutFields(ZyDbPmfFiler* filer) const
{
    const Hosk::ErrorStatus base = ZyDbObject::pmfOutFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    filer->writeInt16(kXrecordVersion);
    return ZyDbResbuf::writeChain(*filer, m_items.get());
}

Hosk::ErrorStatus ZyDbXrecord::pmfInFields(ZyDbPmfFiler* filer)
{
    const Hosk::ErrorStatus base = ZyDbObject::pmfInFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    std::int16_t version = 0;
    filer->readInt16(&version);
    if (filer->filerStatus() == Hosk::eOk && version > kXrecordVersion) {
        return Hosk::eVersionTooNew;
    }
    ZyDbResbuf::ChainPtr items;
    // Read into a local chain first, so that a failed read keeps the previous items.
    if (ZyDbResbuf::readChain(*filer, items) == Hosk::eOk) {
        m_items = std::move(items);
    }
    return filer->filerStatus();
}
