// A list of reactors that its own callbacks may change: a reactor may add or remove itself or others, or
// delete itself, while being called. Each round works on a copy and skips whoever left the list meanwhile.
#pragma once

#include <algorithm>
#include <vector>

template <class Reactor>
class ZyDbReactorList {
public:
    // False when it was there already.
    bool add(Reactor* reactor)
    {
        if (reactor == nullptr || contains(reactor)) {
            return false;
        }
        m_items.push_back(reactor);
        return true;
    }
    bool remove(Reactor* reactor)
    {
        const auto found = std::find(m_items.begin(), m_items.end(), reactor);
        if (found == m_items.end()) {
            return false;
        }
        m_items.erase(found);
        return true;
    }
    bool contains(const Reactor* reactor) const
    {
        return std::find(m_items.begin(), m_items.end(), reactor) != m_items.end();
    }
    bool empty() const { return m_items.empty(); }
    const std::vector<Reactor*>& items() const { return m_items; }

    template <class Call>
    void notify(Call&& call) const
    {
        if (m_items.empty()) {
            return;
        }
        const std::vector<Reactor*> round = m_items;
        for (Reactor* reactor : round) {
            if (contains(reactor)) {
                call(reactor);
            }
        }
    }

private:
    std::vector<Reactor*> m_items;
};
