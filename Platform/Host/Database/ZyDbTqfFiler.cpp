#include "ZyDbTqfFiler.h"

void ZyDbTqfFiler::setError(Hosk::ErrorStatus status)
{
    if (status == Hosk::eOk || m_status == Hosk::eOk) {
        m_status = status;
    }
}

Hosk::ErrorStatus ZyDbTqfFiler::writeItem(int code, Value value)
{
    if (m_status == Hosk::eOk) {
        m_items.push_back(Item{code, std::move(value)});
    }
    return m_status;
}

Hosk::ErrorStatus ZyDbTqfFiler::readItem(Item& item)
{
    item = Item{};
    m_canPushBack = false;
    if (m_status != Hosk::eOk) {
        return m_status;
    }
    if (atEnd()) {
        return Hosk::eEndOfExchangeData; // not sticky: the end is an answer, not a failure
    }
    item = m_items[m_position++];
    m_canPushBack = true;
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbTqfFiler::readItem(int code, Value& value)
{
    Item item;
    const Hosk::ErrorStatus status = readItem(item);
    if (status != Hosk::eOk) {
        return status;
    }
    if (item.code != code) {
        static_cast<void>(pushBackItem());
        return Hosk::eWrongGroupCode;
    }
    value = std::move(item.value);
    return Hosk::eOk;
}

bool ZyDbTqfFiler::atSubclassData(const std::wstring& name)
{
    if (m_status != Hosk::eOk || atEnd()) {
        return false;
    }
    const Item& next = m_items[m_position];
    const auto* text = std::get_if<std::wstring>(&next.value);
    if (next.code != kSubclassMarker || text == nullptr || *text != name) {
        return false;
    }
    ++m_position;
    m_canPushBack = false;
    return true;
}

Hosk::ErrorStatus ZyDbTqfFiler::pushBackItem()
{
    if (!m_canPushBack || m_position == 0) {
        return Hosk::eInvalidInput;
    }
    --m_position;
    m_canPushBack = false;
    return Hosk::eOk;
}

void ZyDbTqfFiler::rewind()
{
    m_position = 0;
    m_canPushBack = false;
    m_status = Hosk::eOk;
}
