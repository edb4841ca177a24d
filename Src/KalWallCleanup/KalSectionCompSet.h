// The faces of one wall section over one height range in which the wall's layout stays the same, sorted
// across the wall by their offsets.
#pragma once

#include "ZyGeArrays.h"

#include <memory>
#include <vector>

class KalWallSection;
class KalWallSectionComp;

class KalSectionCompSet {
public:
    KalSectionCompSet();
    KalSectionCompSet(const KalSectionCompSet&) = delete;
    KalSectionCompSet& operator=(const KalSectionCompSet&) = delete;
    ~KalSectionCompSet();

    int componentCount() const { return static_cast<int>(m_components.size()); }
    KalWallSectionComp* component(int index) const { return m_components[static_cast<std::size_t>(index)].get(); }
    // Inserted after every face whose offset is not greater, so that equal offsets keep their order.
    void appendComponent(std::unique_ptr<KalWallSectionComp> component);
    int indexOf(const KalWallSectionComp* component) const;

    void setHeightRange(double bottom, double top);
    void getHeightRange(double& bottom, double& top) const;
    double bottom() const { return m_bottom; }
    double top() const { return m_top; }
    bool existsAtElevation(double elevation) const;

    // The largest priority value (the lowest priority) at that end; 0 for an empty set.
    int lowestPriority(bool atStart) const;
    int lowestDisplayOrderPriority(bool atStart) const;
    // Some face's cleanup is invalid at the elevation, or both its solutions there were revised.
    bool hasRevisedComp(double elevation) const;
    // Stores a pair of opening parameters on the section's base curve when it runs forwards.
    bool addOpeningParams(double start, double end);
    const ZyGeDoubleArray& openingParams() const { return m_openingParams; }

    // Copies everything but the solutions; twins are copied as twins.
    void copyFrom(const KalSectionCompSet* other);

    KalWallSection* section = nullptr;
    bool openingInJointAtStart = false;
    bool openingInJointAtEnd = false;
    bool trimmedByFloorRoofLineAtStart = false;
    bool trimmedByFloorRoofLineAtEnd = false;

private:
    std::vector<std::unique_ptr<KalWallSectionComp>> m_components;
    double m_bottom = 0.0;
    double m_top = 0.0;
    ZyGeDoubleArray m_openingParams;
};
