// A chain of 3D curves, each used over its own parameter interval, in array order. The array owns its curves.
// Structural members keep their base curves in one and move their trim planes along it by length.
#pragma once

#include "HoskErrorStatus.h"

#include <cstddef>
#include <memory>
#include <vector>

class ZyGeCurve3d;

class KalsGeCurve3dArray {
public:
    // Every interval is taken with this tolerance.
    static constexpr double kIntervalTolerance = 1e-12;
    // A parameter this close to an end of its interval counts as that end.
    static constexpr double kEndParamTolerance = 1e-8;

    KalsGeCurve3dArray();
    KalsGeCurve3dArray(const KalsGeCurve3dArray&) = delete;
    KalsGeCurve3dArray& operator=(const KalsGeCurve3dArray&) = delete;
    KalsGeCurve3dArray(KalsGeCurve3dArray&&) noexcept;
    KalsGeCurve3dArray& operator=(KalsGeCurve3dArray&&) noexcept;
    virtual ~KalsGeCurve3dArray();

    std::size_t length() const { return m_curves.size(); }
    bool isEmpty() const { return m_curves.empty(); }
    ZyGeCurve3d* at(std::size_t index) { return m_curves.at(index).get(); }
    const ZyGeCurve3d* at(std::size_t index) const { return m_curves.at(index).get(); }
    void append(std::unique_ptr<ZyGeCurve3d> curve);

    // The curve and parameter at a length along the chain, measured from its start (fromStart) or back from its
    // end. A point that falls on the joint of two curves is given on the later curve's start when preferLater,
    // on the earlier curve's end otherwise. False, with index -1, for an empty chain, a negative length or one
    // beyond the chain's total length.
    static bool getParamAtLength(const KalsGeCurve3dArray& curves, double length, int& index, double& param,
                                 bool preferLater, bool fromStart);
    // Moves the start of the first curve by startDistance (positive trims, negative extends) and the end of the
    // last curve by endDistance (positive extends, negative trims). eInvalidInput for an empty chain.
    [[nodiscard]] static Hosk::ErrorStatus adjustEnds(KalsGeCurve3dArray& curves, double startDistance,
                                                      double endDistance);
    // Takes copies of the source's curves; false, with this array unchanged, when one cannot be copied as a 3D
    // curve.
    bool copyFrom(const KalsGeCurve3dArray& source);
    // Deletes every curve.
    static void cleanCurvesOut(KalsGeCurve3dArray& curves);

private:
    std::vector<std::unique_ptr<ZyGeCurve3d>> m_curves;
};
