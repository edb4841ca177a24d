// Lists of distances, each with its display text, kept in insertion order or ascending, and an iterator over
// them. The application's dialogs fill their size choices from them.
#pragma once

#include "KalRmCString.h"

#include <memory>
#include <vector>

// A distance and the text it is shown with.
struct KalValueNode {
    // The text is the distance formatted as descriptions show numbers.
    explicit KalValueNode(double value);

    double value;
    KalRmCString text;
};

class KalValueList {
public:
    explicit KalValueList(signed char allowDuplicates);
    KalValueList(const KalValueList&) = delete;
    KalValueList& operator=(const KalValueList&) = delete;
    virtual ~KalValueList();

    // Inserts at the front and answers 0.
    virtual int AddHead(double value);
    // Appends and answers the new node's index.
    virtual int AddTail(double value);
    // False, with both left as they are, for an index outside the list.
    virtual bool GetAtIndex(int index, double& value, KalRmCString& text) const;
    // Sets the value and formats its text anew; false outside the list.
    virtual bool SetAtIndex(int index, double value) const;
    virtual void RemoveAll();
    virtual int Insert(const double& value) = 0;

    int count() const { return static_cast<int>(m_nodes.size()); }
    bool allowsDuplicates() const { return m_allowDuplicates != 0; }

protected:
    using Nodes = std::vector<std::unique_ptr<KalValueNode>>;
    Nodes& nodes() { return m_nodes; }

private:
    friend class KalValueListIterator;

    Nodes m_nodes;
    signed char m_allowDuplicates;
};

// Ascending: a value goes before the first greater one; an equal value is refused unless duplicates are
// allowed, and then goes after its equals.
class KalValueListSorted : public KalValueList {
public:
    // With allowDuplicates set, equal values are all kept.
    explicit KalValueListSorted(signed char allowDuplicates = 0);
    // The index of an appended value; 1 for one inserted before a node; for a refused duplicate found at index i,
    // i - 1. Callers do not rely on the answer.
    int Insert(const double& value) override;
};

// In insertion order: every value is appended.
class KalValueListUnsorted : public KalValueList {
public:
    explicit KalValueListUnsorted(signed char allowDuplicates = 0);
    int Insert(const double& value) override;
};

class KalValueListIterator {
public:
    // At the first node, or done at once for an empty list.
    explicit KalValueListIterator(const KalValueList& list);
    virtual ~KalValueListIterator() = default;

    virtual void toFirst();
    virtual void toLast();
    virtual void previous();
    virtual void next();
    // The node at the position; outside the list the value -1.0 and an empty text.
    virtual void item(double& value, KalRmCString& text) const;
    virtual bool done() const;

private:
    int m_position;
    const KalValueList::Nodes& m_nodes;
};
