// A modeler body as a shell for the graphics interface: its vertices, each face's cycle of edges and each
// edge's visibility. Bridges that join a hole into its face are never shown, edges between facets of one
// smooth surface only as silhouettes. Vertices are numbered as the faces first reach them, so the shell is
// the same on every run.
#pragma once

#include "ZyGiPrimitives.h"

namespace Moldex {
class Body;
}

ZyGiShell zydbBodyShell(const Moldex::Body& body);
