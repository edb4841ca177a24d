// What a save of an endcap edit asks for: the endcap style to write the edited caps into (null: the style
// that was edited), whether the wall takes it as an override at the edited end, and, for an opening, the name
// of the opening endcap style to save into and the edges of the opening that take the caps.
#pragma once

#include "KalEndcapEditor/KalEndcapLocation.h"

#include "InPlaceEdit/KalInplaceEditingParams.h"

#include "KalRmCString.h"
#include "ZyDbObjectId.h"

#include <set>

class KalWallEndcapEditorParams : public KalInplaceEditingParams {
public:
    ZYRX_DECLARE_MEMBERS(KalWallEndcapEditorParams);

    ZyDbObjectId targetId;
    bool asOverride = false;
    KalRmCString styleName;
    std::set<KalEndcapLocations::EndcapLocation> locations;
};
