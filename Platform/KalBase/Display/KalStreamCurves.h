// A stream that collects the world curves drawn: lines and true arcs, a circle as a closed arc. Hatches are
// ignored, and text too after setIgnoreText; otherwise a text's base point is kept.
#pragma once

#include "Display/KalStreamHosk.h"

#include "ZyGePoint3d.h"
#include "ZyGiPrimitives.h"

#include <variant>
#include <vector>

class KalStreamCurves : public KalStreamHosk {
public:
    ZYRX_DECLARE_MEMBERS(KalStreamCurves);

    struct Line {
        ZyGePoint3d start;
        ZyGePoint3d end;
    };
    using Curve = std::variant<Line, ZyGiArc>;

    explicit KalStreamCurves(ZyDbDatabase* database = nullptr) : KalStreamHosk(database) {}

    void streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end) override;
    void streamWcs(const ZyGiArc& arc) override;
    void streamWcs(const ZyGiText& text) override;
    using KalStreamHosk::streamWcs;

    void setIgnoreText(bool ignore) { m_ignoreText = ignore; }
    const std::vector<Curve>& curves() const { return m_curves; }
    const std::vector<ZyGiText>& texts() const { return m_texts; }
    // The total length of the curves, in drawing units.
    double length() const;
    void clear();

private:
    std::vector<Curve> m_curves;
    std::vector<ZyGiText> m_texts;
    bool m_ignoreText = false;
};
