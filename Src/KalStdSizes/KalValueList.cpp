/*
 * Keeps distances with their display texts in lists that own their nodes, and walks them by
 * position. A node's text is made from its value on construction, so the two change together.
 * Ascending order comes from the sorted list's Insert alone; AddHead, AddTail and SetAtIndex
 * compare nothing. An iterator refers to the list's own vector, so the list must outlive it, and
 * inserting or removing nodes does not adjust its position.
 */
#include "KalStdSizes/KalValueList.h"

#include "Utils/KalStringUtils.h"

namespace {

// Outside the list the iterator's item is this value with an empty text.
constexpr double kNoValue = -1.0;

} // namespace

KalValueNode::KalValueNode(double nodeValue) : value(nodeValue), text(Kal::doubleToStr(nodeValue)) {}

KalValueList::KalValueList(signed char allowDuplicates) : m_allowDuplicates(allowDuplicates) {}

KalValueList::~KalValueList() = default;

int KalValueList::AddHead(double value)
{
    m_nodes.insert(m_nodes.begin(), std::make_unique<KalValueNode>(value));
    return 0;
}

int KalValueList::AddTail(double value)
{
    m_nodes.push_back(std::make_unique<KalValueNode>(value));
    return count() - 1;
}

bool KalValueList::GetAtIndex(int index, double& value, KalRmCString& text) const
{
    if (index < 0 || index >= count()) {
        return false;
    }
    value = m_nodes[static_cast<std::size_t>(index)]->value;
    text = m_nodes[static_cast<std::size_t>(index)]->text;
    return true;
}

// Can be const because the vector of pointers stays as it is and only the node pointed to is
// overwritten.
bool KalValueList::SetAtIndex(int index, double value) const
{
    if (index < 0 || index >= count()) {
        return false;
    }
    *m_nodes[static_cast<std::size_t>(index)] = KalValueNode(value);
    return true;
}

void KalValueList::RemoveAll()
{
    m_nodes.clear();
    m_nodes.shrink_to_fit();
}

KalValueListSorted::KalValueListSorted(signed char allowDuplicates) : KalValueList(allowDuplicates) {}

int KalValueListSorted::Insert(const double& value)
{
    for (int index = 0; index < count(); ++index) {
        const double held = nodes()[static_cast<std::size_t>(index)]->value;
        // Strictly greater, so equal values are passed over: with duplicates allowed, 24 put into
        // 12, 24, 36 lands at index 2.
        if (held > value) {
            nodes().insert(nodes().begin() + index, std::make_unique<KalValueNode>(value));
            return 1;
        }
        // Exact comparison, without a tolerance: values that differ only by rounding are both
        // kept.
        if (!allowsDuplicates() && held == value) {
            return index - 1;
        }
    }
    return AddTail(value);
}

KalValueListUnsorted::KalValueListUnsorted(signed char allowDuplicates) : KalValueList(allowDuplicates) {}

int KalValueListUnsorted::Insert(const double& value)
{
    return AddTail(value);
}

KalValueListIterator::KalValueListIterator(const KalValueList& list)
    : m_position(list.m_nodes.empty() ? -1 : 0), m_nodes(list.m_nodes)
{
}

void KalValueListIterator::toFirst()
{
    // On an empty list position 0 still counts as done, as 0 is not below the size.
    m_position = 0;
}

void KalValueListIterator::toLast()
{
    m_position = static_cast<int>(m_nodes.size()) - 1;
}

void KalValueListIterator::previous()
{
    // Not clamped: from the first node this gives -1, which is done, and next() then returns to
    // the first.
    --m_position;
}

void KalValueListIterator::next()
{
    ++m_position;
}

void KalValueListIterator::item(double& value, KalRmCString& text) const
{
    if (done()) {
        value = kNoValue;
        text.Empty();
        return;
    }
    value = m_nodes[static_cast<std::size_t>(m_position)]->value;
    text = m_nodes[static_cast<std::size_t>(m_position)]->text;
}

bool KalValueListIterator::done() const
{
    return m_position < 0 || m_position >= static_cast<int>(m_nodes.size());
}
