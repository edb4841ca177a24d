// The sharables of the window model display: the whole representation and its frame, sash and glass components,
// each a named instance of the base library's sharable, which asks the draw data of the draw for the values its
// graphics depends on.
#pragma once

#include "Display/KalGiSharable.h"

class KalGiDispRepWindowModelSharable : public KalGiDispRepSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispRepWindowModelSharable);

    using KalGiDispRepSharable::KalGiDispRepSharable;
    ~KalGiDispRepWindowModelSharable() override;
};

class KalGiDispCompWindowModelFrameSharable : public KalGiDispCompSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispCompWindowModelFrameSharable);

    using KalGiDispCompSharable::KalGiDispCompSharable;
    ~KalGiDispCompWindowModelFrameSharable() override;
};

class KalGiDispCompWindowModelSashSharable : public KalGiDispCompSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispCompWindowModelSashSharable);

    using KalGiDispCompSharable::KalGiDispCompSharable;
    ~KalGiDispCompWindowModelSashSharable() override;
};

class KalGiDispCompWindowModelGlassSharable : public KalGiDispCompSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispCompWindowModelGlassSharable);

    using KalGiDispCompSharable::KalGiDispCompSharable;
    ~KalGiDispCompWindowModelGlassSharable() override;
};
