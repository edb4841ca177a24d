/*
 * Keeps the four endcap ids of an opening endcap style in one array indexed by edge, and files,
 * audits, summarises and defaults them by running over that array. The setters store an id only
 * when it differs, and then tell the parent that its references changed. Defaults and audit
 * repairs go through these same setters, while the pmf readers and copyFrom fill the array
 * directly.
 */
#include "KalOpeningEndcaps/KalImpOpeningEndcapStyle.h"

#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalOpeningEndcapStrings.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWallStyles/KalRecordNames.h"
#include "KalWallStyles/KalStyleAudit.h"

#include "Objects/KalDbObjectPointer.h"
#include "Objects/KalFiling.h"
#include "Objects/KalSummaryInfo.h"
#include "Relations/KalObjReferenceMap.h"

#include "ZyDbPmfFiler.h"
#include "ZyDbTqfFiler.h"

#include <algorithm>
#include <variant>

namespace {

constexpr std::int16_t kBirthVersion = 40;

// The exchange items of the older reader, one per edge in the stored order.
constexpr int kFirstVandryCode = 341;
constexpr int kLastVandryCode = 344;

// Both label tables are indexed by Edge, so their entries have to stay in the order of the enum.
constexpr int kAuditLabels[] = {kAuditStartJamb, kAuditEndJamb, kAuditSill, kAuditHead};
constexpr int kSummaryLabels[] = {kSummaryStartJamb, kSummaryEndJamb, kSummarySill, kSummaryHead};

using Edge = KalImpOpeningEndcapStyle::Edge;

// The position equals the edge's value, on which tqfInVandry relies: code 343 less 341 gives index
// 2, the sill.
constexpr Edge kEdges[] = {KalImpOpeningEndcapStyle::kStartJamb, KalImpOpeningEndcapStyle::kEndJamb,
                           KalImpOpeningEndcapStyle::kSill, KalImpOpeningEndcapStyle::kHead};

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpOpeningEndcapStyle, KalImpDictRecord,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

Hosk::ErrorStatus KalImpOpeningEndcapStyle::setEndcapId(Edge edge, ZyDbObjectId id)
{
    // An edge that has been set cannot be cleared again through the setters, because a null id is
    // refused before anything is stored.
    if (id.isNull()) {
        return Hosk::eNullObjectId;
    }
    // The parent's references are reported as modified only when setField answers that the id
    // changed.
    if (setField(m_endcaps[edge], id, KalDbOpeningEndcapStyle::desc(), edge)) {
        recordParentReferencesModified();
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpOpeningEndcapStyle::setAllEndcaps(ZyDbObjectId start, ZyDbObjectId end, ZyDbObjectId sill,
                                                          ZyDbObjectId head)
{
    const std::array<ZyDbObjectId, kEdgeCount> given{start, end, sill, head};
    // All four ids are checked before any is stored, so the style never ends up with a mix of old
    // and new ones.
    if (std::any_of(given.begin(), given.end(), [](const ZyDbObjectId& id) { return id.isNull(); })) {
        return Hosk::eInvalidInput;
    }
    // Setting the same four ids again must not mark the parent as modified, so this test precedes
    // the write assertion.
    if (given == m_endcaps) {
        return Hosk::eOk;
    }
    // The write assertion comes before the store, so that the undo snapshot holds the old ids.
    assertParentWriteEnabled();
    m_endcaps = given;
    recordParentReferencesModified();
    return Hosk::eOk;
}

void KalImpOpeningEndcapStyle::getAllEndcaps(ZyDbObjectId& start, ZyDbObjectId& end, ZyDbObjectId& sill,
                                             ZyDbObjectId& head) const
{
    start = m_endcaps[kStartJamb];
    end = m_endcaps[kEndJamb];
    sill = m_endcaps[kSill];
    head = m_endcaps[kHead];
}

// Opens each endcap style in turn and keeps the largest component index: caps that name components
// 1, 3 and 2 give 3.
std::uint32_t KalImpOpeningEndcapStyle::capCount() const
{
    std::uint32_t highest = 0;
    for (const ZyDbObjectId& id : m_endcaps) {
        const KalDbObjectPointer<KalDbEndcapStyle> style(id, ZyDb::kForRead);
        // An edge whose style does not open, such as one that is not set, adds nothing to the
        // count.
        if (style.openStatus() != Hosk::eOk) {
            continue;
        }
        for (int position = 0; position < style->numCaps(); ++position) {
            highest = std::max(highest, static_cast<std::uint32_t>(style->componentIndex(position)));
        }
    }
    // With no style that opens, or with styles that have no caps, the result is still 1.
    return std::max<std::uint32_t>(highest, 1);
}

Hosk::ErrorStatus KalImpOpeningEndcapStyle::pmfInVandry(ZyDbPmfFiler* filer)
{
    // The ids come in array order, start jamb, end jamb, sill, head, with no version before them.
    for (ZyDbObjectId& id : m_endcaps) {
        filer->readHardPointerId(&id);
    }
    return filer->filerStatus();
}

Hosk::ErrorStatus KalImpOpeningEndcapStyle::tqfInVandry(ZyDbTqfFiler* filer)
{
    while (!filer->atEnd()) {
        ZyDbTqfFiler::Item item;
        if (filer->readItem(item) != Hosk::eOk) {
            break;
        }
        // The first item outside the range belongs to whatever is read next, so it is pushed back
        // before the loop ends.
        if (item.code < kFirstVandryCode || item.code > kLastVandryCode) {
            static_cast<void>(filer->pushBackItem());
            break;
        }
        const ZyDbObjectId* id = std::get_if<ZyDbObjectId>(&item.value);
        // Each item is placed by its code, so the order of the items does not matter, and the last
        // one wins if a code comes twice. An item that holds no id becomes a null id, which
        // setEndcapId refuses, so that edge keeps its value.
        static_cast<void>(setEndcapId(kEdges[item.code - kFirstVandryCode], id != nullptr ? *id : ZyDbObjectId()));
    }
    return filer->filerStatus();
}

Hosk::ErrorStatus KalImpOpeningEndcapStyle::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::copyFrom(source);
    if (status != Hosk::eOk) {
        return status;
    }
    const KalImpOpeningEndcapStyle* style = cast(source);
    if (style == nullptr) {
        return Hosk::eInvalidInput;
    }
    // The ids are copied as they are, so edges that are not set in the source are not set here
    // either.
    m_endcaps = style->m_endcaps;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpOpeningEndcapStyle::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // The order of the array is the order in the drawing file. Changing the Edge values or this
    // loop without the reader would give stored ids to the wrong edges.
    return Kal::writeFields<KalImpDictRecord>(this, filer, [&] {
        for (const ZyDbObjectId& id : m_endcaps) {
            filer->writeHardPointerId(id);
        }
    });
}

Hosk::ErrorStatus KalImpOpeningEndcapStyle::pmfInFields(ZyDbPmfFiler* filer)
{
    // Every version from the birth on holds the four ids.
    return Kal::readFields<KalImpDictRecord>(this, filer, [&](std::int16_t) {
        for (ZyDbObjectId& id : m_endcaps) {
            filer->readHardPointerId(&id);
        }
    });
}

Hosk::ErrorStatus KalImpOpeningEndcapStyle::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::audit(info);
    ZyDbDatabase* drawing = database();
    // A repair needs both: the drawing supplies the standard endcap style, and setting an id goes
    // through the parent.
    if (dbParent() == nullptr || drawing == nullptr) {
        return status;
    }
    // An edge that is not set is no fault; one that names something other than a living endcap style is.
    constexpr bool kAllowNull = true;
    for (const Edge edge : kEdges) {
        // The standard style is passed as a function, so it is looked up only if the check calls
        // for it. A replacement goes through setEndcapId and is recorded like any other change.
        static_cast<void>(Kal::auditStyleReference(
            info, KalOpeningEndcaps::text(kAuditLabels[edge]), m_endcaps[edge], KalDbEndcapStyle::desc(),
            [drawing] { return KalDictEndcapStyle::getStandardEndcapStyle(drawing); },
            [this, edge](ZyDbObjectId standard) { return setEndcapId(edge, standard); }, kAllowNull));
    }
    return status;
}

void KalImpOpeningEndcapStyle::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalImpDictRecord::getReferencedObjects(references);
    for (const ZyDbObjectId& id : m_endcaps) {
        // An edge that is not set refers to nothing and adds no entry.
        if (!id.isNull()) {
            references.add(id);
        }
    }
}

Hosk::ErrorStatus KalImpOpeningEndcapStyle::summaryInfo(KalSummaryInfo& summary) const
{
    const Hosk::ErrorStatus status = KalImpDictRecord::summaryInfo(summary);
    if (status != Hosk::eOk) {
        return status;
    }
    // The rows follow the order of the edges, and an edge that is not set still gets its row.
    for (const Edge edge : kEdges) {
        summary.add(kSummaryLabels[edge], Kal::recordName(m_endcaps[edge]));
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpOpeningEndcapStyle::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    assertParentWriteEnabled();
    Hosk::ErrorStatus status = KalImpDictRecord::subSetDatabaseDefaults(database);
    for (const Edge edge : kEdges) {
        // Only edges that are not set get the standard style. If just the sill is null, the jambs
        // and the head keep their styles, whereas setToStandard replaces all four.
        if (m_endcaps[edge].isNull()) {
            status = setEndcapId(edge, KalDictEndcapStyle::getStandardEndcapStyle(database));
        }
    }
    return status;
}

Hosk::ErrorStatus KalImpOpeningEndcapStyle::setToStandard(ZyDbDatabase* database)
{
    // The assertion precedes the base class's changes, so that the undo state is taken before any
    // part of the record is altered.
    assertParentWriteEnabled();
    const Hosk::ErrorStatus status = KalImpDictRecord::setToStandard(database);
    if (status != Hosk::eOk) {
        return status;
    }
    const ZyDbObjectId standard = KalDictEndcapStyle::getStandardEndcapStyle(database);
    // Should the drawing yield no standard style, the null id makes setAllEndcaps answer
    // eInvalidInput, and the four ids stay as they were.
    return setAllEndcaps(standard, standard, standard, standard);
}
