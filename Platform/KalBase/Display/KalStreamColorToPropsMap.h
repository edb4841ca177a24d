// Which display component draws the faces of a body that carry a colour. The components belong to the
// caller and must outlive the draw they are used in.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class KalDispCompEnt;

class KalStreamColorToPropsMap {
public:
    struct Entry {
        const KalDispCompEnt* component = nullptr;
        std::string componentName;
    };

    // Setting a colour again replaces its component.
    void set(std::int16_t color, const KalDispCompEnt* component, const std::string& componentName = {})
    {
        m_entries[color] = {component, componentName};
    }
    void remove(std::int16_t color) { m_entries.erase(color); }
    // The entry of the colour, or null for a colour drawn with the current properties.
    const Entry* find(std::int16_t color) const
    {
        const auto found = m_entries.find(color);
        return found == m_entries.end() ? nullptr : &found->second;
    }
    bool isEmpty() const { return m_entries.empty(); }
    // The colours in ascending order, as they are drawn.
    const std::map<std::int16_t, Entry>& entries() const { return m_entries; }

private:
    std::map<std::int16_t, Entry> m_entries;
};
