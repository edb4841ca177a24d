/*
 * Keeps the lists of named values on which a piece of graphics depends, and the sharable that has
 * them filled. A sharable holds a name and a borrowed pointer to draw data, and a request for its
 * dependencies is forwarded to that data together with the caller's list. Lists are compared
 * position by position, so the same values added in another order make unequal lists.
 */
#include "Display/KalGiSharable.h"

#include "Display/KalDispRepTData.h"

#include "KalRmCString.h"

#include <bit>

ZYRX_DEFINE_MEMBERS(KalGiSharable, ZyRxObject, ZyRxClassSpec::shortForm().withConstructor());
ZYRX_DEFINE_MEMBERS(KalGiDispRepSharable, KalGiSharable, ZyRxClassSpec::shortForm().withConstructor());
ZYRX_DEFINE_MEMBERS(KalGiDispCompSharable, KalGiSharable, ZyRxClassSpec::shortForm().withConstructor());

namespace {

bool sameValue(const KalGiSharableVarCollection::Value& left, const KalGiSharableVarCollection::Value& right)
{
    // Different kinds never match, and past this check the std::get below cannot throw.
    if (left.index() != right.index()) {
        return false;
    }
    // Bits instead of ==: a NaN equals a NaN of the same bits, while 0.0 and -0.0 differ.
    if (const auto* number = std::get_if<double>(&left)) {
        return std::bit_cast<std::uint64_t>(*number) == std::bit_cast<std::uint64_t>(std::get<double>(right));
    }
    return left == right;
}

} // namespace

void KalGiSharableVarCollection::addDouble(std::wstring_view name, double value, std::int32_t flag)
{
    // A repeated name is not merged: it becomes a second entry, which counts in operator== but is
    // never reached by find().
    m_variables.push_back({std::wstring(name), value, flag});
}

void KalGiSharableVarCollection::addObjectId(std::wstring_view name, ZyDbObjectId value, std::int32_t flag)
{
    m_variables.push_back({std::wstring(name), value, flag});
}

void KalGiSharableVarCollection::addBool(std::wstring_view name, bool value, std::int32_t flag)
{
    m_variables.push_back({std::wstring(name), value, flag});
}

const KalGiSharableVarCollection::Value* KalGiSharableVarCollection::find(std::wstring_view name) const
{
    for (const Variable& variable : m_variables) {
        if (variable.name == name) {
            // The pointer leads into the vector, so a later add may leave it dangling.
            return &variable.value;
        }
    }
    return nullptr;
}

bool KalGiSharableVarCollection::operator==(const KalGiSharableVarCollection& other) const
{
    if (m_variables.size() != other.m_variables.size()) {
        return false;
    }
    for (std::size_t index = 0; index < m_variables.size(); ++index) {
        const Variable& mine = m_variables[index];
        const Variable& theirs = other.m_variables[index];
        if (mine.name != theirs.name || mine.flag != theirs.flag || !sameValue(mine.value, theirs.value)) {
            return false;
        }
    }
    return true;
}

KalGiSharable::~KalGiSharable() = default;

std::int32_t KalGiSharable::getShareMethod() const
{
    return kShareByVariables;
}

bool KalGiSharable::isViewportShare() const
{
    return false;
}

bool KalGiSharable::isViewDirShare() const
{
    return false;
}

bool KalGiSharable::isDisplaySystemShare() const
{
    return false;
}

void KalGiSharable::getDependentObjects(std::vector<ZyDbObjectId>& objects) const
{
    // The data is borrowed: whoever set it must keep it alive, or set null, before dependencies
    // are asked for again.
    if (m_data != nullptr) {
        m_data->getSharableDepedency(objects);
    }
}

void KalGiSharable::getDependentVariables(KalGiSharableVarCollection& variables) const
{
    if (m_data != nullptr) {
        m_data->getSharableVariables(KalRmCString(m_name), variables);
    }
}

KalGiDispRepSharable::~KalGiDispRepSharable() = default;

KalGiDispCompSharable::~KalGiDispCompSharable() = default;
