// What the window displays that share geometry have in common. A window's pieces are shared only while the
// draw's stream shares geometry and the window is an ordinary one: no variable describes the corner that a
// corner window turns. A component is shared by the sharable of its name, the frame's, the sash's or the glass's.
#pragma once

class KalDispRepTData;
class KalGiDispCompSharable;
class KalGiDispRepSharable;
class KalRmCString;

namespace KalWindowSharing {

// The representation's sharable, handed the draw data, when the draw shares; else null.
KalGiDispRepSharable* representation(KalDispRepTData* data, KalGiDispRepSharable& sharable);
// The sharable of the frame, sash or glass component of the name (in any letter case), handed the draw data, when
// the draw shares; else null.
KalGiDispCompSharable* component(const KalRmCString& name, KalDispRepTData* data, KalGiDispCompSharable& frame,
                                 KalGiDispCompSharable& sash, KalGiDispCompSharable& glass);

} // namespace KalWindowSharing
