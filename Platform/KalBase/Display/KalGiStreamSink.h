// The reverse adapter: a graphics sink that hands what a host entity draws to a stream, so that host lines,
// arcs, solids and text reach every kind of stream. The host entity draws in world coordinates through a draw
// context that carries the stream's current transform; polygons arrive as closed point lists and shells as
// bodies' edges.
#pragma once

#include "ZyGiSink.h"

class KalStreamHosk;

class KalGiStreamSink : public ZyGiSink {
public:
    explicit KalGiStreamSink(KalStreamHosk& stream) : m_stream(&stream) {}

    void line(const ZyGePoint3d& start, const ZyGePoint3d& end, const ZyGiProperties& properties) override;
    void arc(const ZyGiArc& arc, const ZyGiProperties& properties) override;
    void polygon(std::span<const ZyGePoint3d> vertices, const ZyGiProperties& properties) override;
    void shell(const ZyGiShell& shell, const ZyGiProperties& properties) override;
    void hatch(const ZyGiHatch& hatch, const ZyGiProperties& properties) override;
    void text(const ZyGiText& text, const ZyGiProperties& properties) override;

private:
    KalStreamHosk* m_stream;
};
