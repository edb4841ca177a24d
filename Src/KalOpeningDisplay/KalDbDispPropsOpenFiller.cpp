/*
 * Adds to the component lists a set of switches in the flag byte, the place of the muntins list in
 * the stored layout, and the rule that cut-plane lists go with plan displays. The class of the
 * owning representation decides when those lists are made or audited, while the stored bit
 * kOwnedByModelDispRep decides when they are deleted or filed. The two have to agree, or lists
 * that were made would not be stored.
 */
#include "KalOpeningDisplay/KalDbDispPropsOpenFiller.h"

#include "KalOpeningDisplay/KalOpeningDisplayComponents.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbPmfFiler.h"

using KalOpeningDisplay::firstFailure;

// layout.lists is part of layout, so both levels refer into the same table. The m_layout of the
// base is a separate private member of another type.
KalDbDispPropsOpenFiller::KalDbDispPropsOpenFiller(const Layout& layout)
    : KalDbDispPropsFillerLists(layout.lists), m_layout(layout)
{
}

KalDbDispPropsOpenFiller::~KalDbDispPropsOpenFiller() = default;

bool KalDbDispPropsOpenFiller::reverseChevrons() const
{
    assertReadEnabled();
    return (fillerFlags() & kReverseChevrons) != 0;
}

Hosk::ErrorStatus KalDbDispPropsOpenFiller::setReverseChevrons(bool reverse)
{
    return setFillerFlag(kReverseChevrons, reverse, m_layout.parameters.reverseChevrons);
}

bool KalDbDispPropsOpenFiller::disableMuntinsBlocks() const
{
    assertReadEnabled();
    return (fillerFlags() & kDisableMuntinsBlocks) != 0;
}

Hosk::ErrorStatus KalDbDispPropsOpenFiller::setDisableMuntinsBlocks(bool disable)
{
    if (disableMuntinsBlocks() == disable) {
        return Hosk::eOk;
    }
    // setFillerFlag compares once more, with the stored bit, so a change is recorded only if both
    // the getter's answer and the bit differ from disable.
    return setFillerFlag(kDisableMuntinsBlocks, disable, m_layout.parameters.disableMuntinsBlocks);
}

bool KalDbDispPropsOpenFiller::ownedByModelDispRep() const
{
    assertReadEnabled();
    return (fillerFlags() & kOwnedByModelDispRep) != 0;
}

bool KalDbDispPropsOpenFiller::ownedByPlanDisplay() const
{
    // Properties without an owner do not count as a plan display's, and
    // addAboveAndBelowCutPlaneDisplayComponents then empties their lists; the owner has to be
    // known before that call.
    const ZyRxClass* owner = getOwningDispRepClass();
    return owner != nullptr && owner->isDerivedFrom(m_layout.planDisplayClass());
}

void KalDbDispPropsOpenFiller::addAboveAndBelowCutPlaneDisplayComponents()
{
    assertWriteEnabled();
    if (ownedByPlanDisplay()) {
        addAboveAndBelowDisplayComponents();
        return;
    }
    emptyCutPlaneLists();
}

void KalDbDispPropsOpenFiller::deleteAboveAndBelowCutPlaneDisplayComponentsNotApplicable()
{
    if ((fillerFlags() & kOwnedByModelDispRep) == 0) {
        return;
    }
    assertWriteEnabled();
    emptyCutPlaneLists();
}

Hosk::ErrorStatus KalDbDispPropsOpenFiller::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    return scaleLists(scale);
}

Hosk::ErrorStatus KalDbDispPropsOpenFiller::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalDbDispPropsFillerLists::audit(info);
    // One filled list is enough to pass; the error is counted only when both are empty, and also
    // when nothing is to be fixed.
    if (info != nullptr && ownedByPlanDisplay() && cutPlaneListsEmpty()) {
        info->errorsFound(1);
        if (info->fixErrors()) {
            assertWriteEnabled();
            addAboveAndBelowDisplayComponents();
            // With the bit still set, writeFillerFields would leave out the lists just made. A
            // flag byte of 0x12 becomes 0x02 here, which keeps the override switch.
            setFillerFlags(static_cast<std::uint8_t>(fillerFlags() & ~kOwnedByModelDispRep));
            info->errorsFixed(1);
        }
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsOpenFiller::writeFillerFields(ZyDbPmfFiler* filer) const
{
    Hosk::ErrorStatus status = writeMainList(filer);
    writeFlagsAndPercent(filer);
    // The base keeps the muntins list; the filler properties file it, in this place.
    status = firstFailure(status, muntinsBlocks().pmfOutFields(filer));
    if ((fillerFlags() & kOwnedByModelDispRep) == 0) {
        status = firstFailure(status, writeCutPlaneLists(filer));
    }
    return status;
}

// For version 50, a muntinsVersion of 40 and the model bit clear, this reads the main list, the
// flags, a byte percent, the muntins and both cut-plane lists.
Hosk::ErrorStatus KalDbDispPropsOpenFiller::readFillerFields(ZyDbPmfFiler* filer, std::int16_t version,
                                                             std::int16_t muntinsVersion)
{
    Hosk::ErrorStatus status = readMainList(filer);
    if (version == kFirstVersion) {
        return status;
    }
    readFlagsAndPercent(filer, version);
    if (version >= muntinsVersion) {
        status = firstFailure(status, muntinsList().pmfInFields(filer));
    }
    if (version < kCutPlaneVersion) {
        return status;
    }
    // The bit has just come from the record, which is why the flags must precede the lists there.
    // The constructor has filled both lists already, so they are emptied when the record has none.
    if ((fillerFlags() & kOwnedByModelDispRep) != 0) {
        emptyCutPlaneLists();
        return status;
    }
    return firstFailure(status, readCutPlaneLists(filer));
}
