// A curve-collecting stream that passes on only entities of chosen classes, so that space generation can
// gather the boundary curves of the object kinds that bound spaces. Without a filter every entity passes.
#pragma once

#include "Display/KalStreamCurves.h"

#include <vector>

class KalStreamCurvesFiltered : public KalStreamCurves {
public:
    ZYRX_DECLARE_MEMBERS(KalStreamCurvesFiltered);

    explicit KalStreamCurvesFiltered(ZyDbDatabase* database = nullptr) : KalStreamCurves(database) {}

    void setFilter(std::vector<const ZyRxClass*> classes) { m_filter = std::move(classes); }
    const std::vector<const ZyRxClass*>& filter() const { return m_filter; }

    // An entity that passes is drawn with its own properties, whatever the caller asks.
    void stream(const ZyDbEntity* entity, bool pushEntityProperties) override;
    using KalStreamCurves::stream;

private:
    std::vector<const ZyRxClass*> m_filter;
};
