// A modeler body as a shell for the graphics interface: its vertices, each face's cycle of edges, and each
// edge's visibility. Bridges that join a hole into its face are never shown, edges between facets of one
// smooth surface only as silhouettes.
#pragma once

#include "ZyGiPrimitives.h"

namespace Moldex {
class Body;
}

ZyGiShell hoskBodyShell(const Moldex::Body& body);
