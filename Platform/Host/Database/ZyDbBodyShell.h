// A modeler body as a shell for the graphics interface: its vertices, each face's cycle of edges and each
// edge's visibility. Bridges that join a hole into its face are never shown, edges between facets of one
// smooth surface only as silhouettes. Vertices are numbered as the faces first reach them, so the shell is
// the same on every run.
//
// A face that the caller marks as unshown still covers what lies behind it, so the shell stays closed, but its
// own sides of its edges are invisible: an edge it shares with a shown face is drawn from that face alone.
#pragma once

#include "ZyGiPrimitives.h"

#include <functional>

namespace Moldex {
class Body;
class Face;
} // namespace Moldex

using ZyDbShellFaceFilter = std::function<bool(const Moldex::Face&)>;

// `hidesEdges`, when given, answers true for a face whose edges are not to be shown; `keepsFace`, when given,
// answers false for a face that the shell leaves out altogether.
ZyGiShell zydbBodyShell(const Moldex::Body& body, const ZyDbShellFaceFilter& hidesEdges = {},
                        const ZyDbShellFaceFilter& keepsFace = {});
