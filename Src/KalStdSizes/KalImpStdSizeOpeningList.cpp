#include "KalStdSizes/KalImpStdSizeOpeningList.h"

#include "KalStdSizes/KalDbStdSizeOpeningList.h"

#include "Objects/KalDbObject.h"
#include "Objects/KalFiling.h"
#include "Objects/KalParamInfo.h"
#include "Objects/KalSummaryInfo.h"
#include "Profiles/KalTol.h"

#include "ZyDbPmfFiler.h"
#include "ZyGeContext.h"

#include <cmath>
#include <vector>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr std::uint16_t kClassId = 545;
// A leaf of a repaired entry is this share of its width.
constexpr double kRepairedLeafShare = 0.3;

enum class Field { kWidth, kHeight, kRise, kLeaf };

double valueOf(const KalStdSizeOpening& entry, Field field)
{
    switch (field) {
    case Field::kWidth:
        return entry.width();
    case Field::kHeight:
        return entry.height();
    case Field::kRise:
        return entry.rise();
    case Field::kLeaf:
        return entry.leaf();
    }
    return 0.0;
}

bool sameValue(double first, double second)
{
    return std::fabs(first - second) <= ZyGeContext::gTol.equalPoint();
}

// The order of sizes: by width, then height, rise and leaf, each compared within the tolerance. Negative when
// the first comes before the second, 0 when they are equal.
int compareBySize(const KalStdSizeOpening& first, const KalStdSizeOpening& second)
{
    for (const Field field : {Field::kWidth, Field::kHeight, Field::kRise, Field::kLeaf}) {
        const double firstValue = valueOf(first, field);
        const double secondValue = valueOf(second, field);
        if (!sameValue(firstValue, secondValue)) {
            return firstValue < secondValue ? -1 : 1;
        }
    }
    return 0;
}

// Which fields an entry must share with the size to take part in a search.
struct Matching {
    bool width;
    bool height;
    bool rise;
    bool leaf;

    bool matches(const KalStdSizeOpening& entry, const KalStdSizeOpening& size) const
    {
        return (!width || sameValue(entry.width(), size.width())) &&
               (!height || sameValue(entry.height(), size.height())) &&
               (!rise || sameValue(entry.rise(), size.rise())) && (!leaf || sameValue(entry.leaf(), size.leaf()));
    }
};

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpStdSizeOpeningList, KalImpDictRecord,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion),
    kClassId);

KalImpStdSizeOpeningList::KalImpStdSizeOpeningList()
{
    m_entries.setParent(this);
}

KalImpStdSizeOpeningList::KalImpStdSizeOpeningList(const KalImpStdSizeOpeningList& other)
    : KalImpDictRecord(other), m_entries(other.m_entries)
{
    m_entries.setParent(this);
}

KalImpStdSizeOpeningList::~KalImpStdSizeOpeningList() = default;

KalStdSizeOpening* KalImpStdSizeOpeningList::getStdSizeAt(int index) const
{
    return m_entries.atAs<KalStdSizeOpening>(index);
}

void KalImpStdSizeOpeningList::recordEntriesChanged()
{
    assertParentWriteEnabled();
    recordParameterChanged(kEntriesParam, KalDbStdSizeOpeningList::desc());
}

Hosk::ErrorStatus KalImpStdSizeOpeningList::appendStdSize(std::unique_ptr<KalStdSizeOpening>& entry)
{
    return insertStdSizeAt(stdSizeCount(), entry);
}

Hosk::ErrorStatus KalImpStdSizeOpeningList::insertStdSizeAt(int index, std::unique_ptr<KalStdSizeOpening>& entry)
{
    recordEntriesChanged();
    std::unique_ptr<KalImpObj> element = std::move(entry);
    const Hosk::ErrorStatus status = m_entries.insertAt(index, element);
    if (status != Hosk::eOk) {
        entry.reset(static_cast<KalStdSizeOpening*>(element.release()));
    }
    return status;
}

Hosk::ErrorStatus KalImpStdSizeOpeningList::deleteStdSizeAt(int index)
{
    recordEntriesChanged();
    return m_entries.deleteAt(index);
}

std::optional<int> KalImpStdSizeOpeningList::indexToInsertAt(const KalStdSizeOpening* size) const
{
    if (size == nullptr) {
        return std::nullopt;
    }
    for (int index = 0; index < stdSizeCount(); ++index) {
        const KalStdSizeOpening* entry = getStdSizeAt(index);
        if (entry == nullptr) {
            continue;
        }
        const int order = compareBySize(*entry, *size);
        if (order == 0) {
            return std::nullopt;
        }
        if (order > 0) {
            return index;
        }
    }
    return stdSizeCount();
}

Hosk::ErrorStatus KalImpStdSizeOpeningList::insertBySize(std::unique_ptr<KalStdSizeOpening>& entry)
{
    const std::optional<int> index = indexToInsertAt(entry.get());
    if (!index) {
        return Hosk::eDuplicateKey;
    }
    return insertStdSizeAt(*index, entry);
}

bool KalImpStdSizeOpeningList::findStdSize(const KalStdSizeOpening* entry, int& index) const
{
    const int found = m_entries.find(entry);
    if (entry == nullptr || found < 0) {
        return false;
    }
    index = found;
    return true;
}

bool KalImpStdSizeOpeningList::findStdSize(const KalStdSizeOpening* size, bool useRise, bool useLeaf,
                                           bool useBottomSash, int& index) const
{
    if (size == nullptr) {
        return false;
    }
    const Matching matching{true, true, useRise, useLeaf || useBottomSash};
    for (int position = 0; position < stdSizeCount(); ++position) {
        const KalStdSizeOpening* entry = getStdSizeAt(position);
        if (entry != nullptr && matching.matches(*entry, *size)) {
            index = position;
            return true;
        }
    }
    return false;
}

namespace {

bool findNearest(const KalImpStdSizeOpeningList& list, const KalStdSizeOpening* size, Field searched,
                 const Matching& matching, int& index)
{
    index = -1;
    if (size == nullptr) {
        return false;
    }
    double nearest = 0.0;
    for (int position = 0; position < list.stdSizeCount(); ++position) {
        const KalStdSizeOpening* entry = list.getStdSizeAt(position);
        if (entry == nullptr || !matching.matches(*entry, *size)) {
            continue;
        }
        // Strictly nearer only, so the earlier of equally near entries wins.
        const double difference = std::fabs(valueOf(*entry, searched) - valueOf(*size, searched));
        if (index < 0 || difference < nearest) {
            index = position;
            nearest = difference;
        }
    }
    return index >= 0;
}

} // namespace

bool KalImpStdSizeOpeningList::findNearestStdWidth(const KalStdSizeOpening* size, bool useRise, bool useLeaf,
                                                   int& index) const
{
    return findNearest(*this, size, Field::kWidth, {false, true, useRise, useLeaf}, index);
}

bool KalImpStdSizeOpeningList::findNearestStdHeight(const KalStdSizeOpening* size, bool useRise, bool useLeaf,
                                                    int& index) const
{
    return findNearest(*this, size, Field::kHeight, {true, false, useRise, useLeaf}, index);
}

bool KalImpStdSizeOpeningList::findNearestStdRise(const KalStdSizeOpening* size, bool hasRise, bool useLeaf,
                                                  int& index) const
{
    return hasRise && findNearest(*this, size, Field::kRise, {true, true, false, useLeaf}, index);
}

bool KalImpStdSizeOpeningList::findNearestStdLeaf(const KalStdSizeOpening* size, bool useRise, bool hasLeaf,
                                                  int& index) const
{
    return hasLeaf && findNearest(*this, size, Field::kLeaf, {true, true, useRise, false}, index);
}

bool KalImpStdSizeOpeningList::findNearestStdBottomSashHeight(const KalStdSizeOpening* size, bool useRise,
                                                              bool hasBottomSash, int& index) const
{
    // A window keeps its bottom-sash height in the leaf.
    return hasBottomSash && findNearest(*this, size, Field::kLeaf, {true, true, useRise, false}, index);
}

void KalImpStdSizeOpeningList::sortBySize()
{
    // The new order, built by inserting each entry at its place among those placed before it; an entry equal to
    // one placed already is left out.
    std::vector<const KalStdSizeOpening*> sequence;
    for (int index = 0; index < stdSizeCount(); ++index) {
        const KalStdSizeOpening* entry = getStdSizeAt(index);
        if (entry == nullptr) {
            continue;
        }
        auto place = sequence.begin();
        while (place != sequence.end() && compareBySize(**place, *entry) < 0) {
            ++place;
        }
        if (place == sequence.end() || compareBySize(**place, *entry) != 0) {
            sequence.insert(place, entry);
        }
    }
    bool unchanged = static_cast<int>(sequence.size()) == stdSizeCount();
    for (std::size_t index = 0; unchanged && index < sequence.size(); ++index) {
        unchanged = sequence[index] == getStdSizeAt(static_cast<int>(index));
    }
    if (unchanged) {
        return;
    }
    // Take every entry out, then append the sequence; the duplicates left out are destroyed with the rest.
    recordEntriesChanged();
    std::vector<std::unique_ptr<KalImpObj>> taken;
    while (stdSizeCount() > 0) {
        taken.push_back(m_entries.removeAt(stdSizeCount() - 1));
    }
    for (const KalStdSizeOpening* entry : sequence) {
        for (std::unique_ptr<KalImpObj>& slot : taken) {
            if (slot.get() == entry) {
                std::unique_ptr<KalStdSizeOpening> moved(static_cast<KalStdSizeOpening*>(slot.release()));
                static_cast<void>(appendStdSize(moved));
                break;
            }
        }
    }
}

void KalImpStdSizeOpeningList::validateSizes(KalOpenShape::ShapeType shape, bool& changed)
{
    changed = false;
    for (int index = 0; index < stdSizeCount(); ++index) {
        KalStdSizeOpening* entry = getStdSizeAt(index);
        if (entry == nullptr) {
            continue;
        }
        const std::unique_ptr<KalOpenShape> opening =
            KalOpenShape::createShapeObject(shape, entry->width(), entry->height(), entry->rise(), 0.0, 0.0, 0, 0.0);
        if (!opening->shapeIsValid()) {
            assertParentWriteEnabled();
            double width = entry->width();
            double height = entry->height();
            double rise = entry->rise();
            opening->getValidShapeParams(width, height, rise);
            static_cast<void>(entry->setWidth(width));
            static_cast<void>(entry->setHeight(height));
            static_cast<void>(entry->setRise(rise));
            changed = true;
        }
        if (entry->leaf() >= entry->width()) {
            static_cast<void>(entry->setLeaf(kRepairedLeafShare * entry->width()));
            changed = true;
        }
    }
}

Hosk::ErrorStatus KalImpStdSizeOpeningList::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::copyFrom(source);
    const KalImpStdSizeOpeningList* list = cast(source);
    if (status != Hosk::eOk || list == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    return m_entries.copyFrom(&list->m_entries);
}

Hosk::ErrorStatus KalImpStdSizeOpeningList::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpDictRecord>(this, filer, [&] { return m_entries.pmfOutFields(filer); });
}

Hosk::ErrorStatus KalImpStdSizeOpeningList::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpDictRecord>(this, filer, [&](std::int16_t version) {
        const Hosk::ErrorStatus status = m_entries.pmfInFields(filer);
        if (status == Hosk::eOk && filer->filerStatus() == Hosk::eOk && version < kCheckedSizesVersion) {
            dropImpossibleSizes();
        }
        return status;
    });
}

void KalImpStdSizeOpeningList::dropImpossibleSizes()
{
    const auto impossibleSize = [](double size) { return size < KalTol::sLoose || size > kLargestSize; };
    const auto impossibleLength = [](double length) { return length < 0.0 || length > kLargestSize; };
    for (int index = stdSizeCount() - 1; index >= 0; --index) {
        const KalStdSizeOpening* entry = getStdSizeAt(index);
        if (entry == nullptr || impossibleSize(entry->height()) || impossibleSize(entry->width()) ||
            impossibleLength(entry->rise()) || impossibleLength(entry->leaf())) {
            static_cast<void>(m_entries.deleteAt(index));
        }
    }
}

Hosk::ErrorStatus KalImpStdSizeOpeningList::audit(ZyDbAuditInfo* info)
{
    return KalImpDictRecord::audit(info);
}

Hosk::ErrorStatus KalImpStdSizeOpeningList::summaryInfo(KalSummaryInfo& summary) const
{
    const Hosk::ErrorStatus status = KalImpObj::summaryInfo(summary);
    if (status != Hosk::eOk) {
        return status;
    }
    for (int index = 0; index < stdSizeCount(); ++index) {
        if (const KalStdSizeOpening* entry = getStdSizeAt(index)) {
            static_cast<void>(entry->summaryInfo(summary));
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpStdSizeOpeningList::setToStandard(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::setToStandard(database);
    return status != Hosk::eOk ? status : m_entries.setToStandard(database);
}

Hosk::ErrorStatus KalImpStdSizeOpeningList::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::scaleBy(scale);
    return status != Hosk::eOk ? status : m_entries.scaleBy(scale);
}

void KalImpStdSizeOpeningList::parameterChanged(KalParamContainer& records)
{
    const KalParamInfo* last = records.last();
    if (last != nullptr &&
        (last->comesFrom(KalStdSizeOpening::desc()) || last->is(KalDbObject::desc(), kEntriesParam))) {
        records.append(kEntriesParam, KalDbStdSizeOpeningList::desc(), KalParam::kAllFlags, this);
        return;
    }
    KalImpDictRecord::parameterChanged(records);
}
