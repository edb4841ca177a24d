// The abstract receiver of everything drawn. Entities never talk to it directly: they draw through a
// ZyGiDrawContext, which applies the model transform and the properties, so that every call arriving here is
// in world coordinates and carries resolved properties. A sink copies what it keeps.
#pragma once

#include "ZyGiPrimitives.h"
#include "ZyGiTypes.h"

#include "ZyGePoint3d.h"

#include <span>

class ZyGiSink {
public:
    virtual ~ZyGiSink() = default;

    virtual void line(const ZyGePoint3d& start, const ZyGePoint3d& end, const ZyGiProperties& properties) = 0;
    // Circles arrive as arcs with a full sweep.
    virtual void arc(const ZyGiArc& arc, const ZyGiProperties& properties) = 0;
    // A closed planar outline, filled when the properties ask for it.
    virtual void polygon(std::span<const ZyGePoint3d> vertices, const ZyGiProperties& properties) = 0;
    virtual void shell(const ZyGiShell& shell, const ZyGiProperties& properties) = 0;
    virtual void hatch(const ZyGiHatch& hatch, const ZyGiProperties& properties) = 0;
    virtual void text(const ZyGiText& text, const ZyGiProperties& properties) = 0;
};
