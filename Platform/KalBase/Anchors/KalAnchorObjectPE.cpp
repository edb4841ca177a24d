#include "Anchors/KalAnchorObjectPE.h"

namespace {

// Protocol extensions register with no class version.
constexpr int kExtensionVersion = 0;

} // namespace

ZYRX_DEFINE_MEMBERS(KalAnchorObjectPE, ZyRxObject, ZyRxClassSpec::shortForm(kExtensionVersion).withConstructor());

KalAnchorObjectPE::~KalAnchorObjectPE() = default;

bool KalAnchorObjectPE::canBeRemovedInAnchorReactor(const KalDbEntity*) const
{
    return true;
}
