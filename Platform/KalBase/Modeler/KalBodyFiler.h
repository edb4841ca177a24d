// The older filed form of a body, which drawings written before the modeler filed its own bytes still hold:
// the vertices, then each face as its attributes and its cycle of vertex numbers, each corner with the flags
// and colour of the half-edge leaving it. Surfaces, planes and data slots are not in it; partners are linked
// again on reading.
#pragma once

#include "HoskErrorStatus.h"

class ZyDbPmfFiler;

namespace Moldex {
class Body;
}

class KalBodyFiler {
public:
    [[nodiscard]] static Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer, const Moldex::Body& body);
    // Reads into the body, which keeps what it held when the record is cut off or damaged (eEndOfData).
    [[nodiscard]] static Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer, Moldex::Body& body);
};
