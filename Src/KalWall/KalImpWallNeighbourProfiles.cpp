// The outlines that the neighbouring sections at a section's joints hand to the wall's plan: their components
// of higher priority, which the plan then cuts away from its own components.
#include "KalWall/KalImpWall.h"

#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallPlan/KalWallPlanProfiles.h"

#include <algorithm>

namespace {

// Two pieces of one plain wall that continue each other through a joint of two do not cut each other.
bool continuesPlainly(const KalImpWall& wall, const KalWallJoint& joint, const KalWallSection& section,
                      const KalWallConnection& neighbour, const KalSectionCompSet& set, double elevation)
{
    const KalWallSection& other = *neighbour.section;
    const KalWallConnection* own = section.startConnection != nullptr && section.startConnection->joint == &joint
                                       ? section.startConnection
                                       : section.endConnection;
    return joint.connectionCount() == 2 && !other.hasPriorityOverrides() && !section.hasPriorityOverrides() &&
           !set.hasRevisedComp(elevation) && own != nullptr && own->isStart != neighbour.isStart &&
           other.wallId == section.wallId && wall.wallModifierCount() == 0 && wall.wallCompOverrideCount() == 0 &&
           other.modifierCount == 0 && !other.hasWallCompOverrides();
}

} // namespace

void KalImpWall::getHigherPrioritySectionProfiles(KalPlanProfileList& startProfiles, KalPlanProfileList& endProfiles,
                                                  int startCutoff, int endCutoff, const KalWallSection& section,
                                                  double elevation, const ZyGeMatrix3d& graphToWall) const
{
    const auto gather = [&](const KalWallConnection* connection, KalPlanProfileList& profiles, int cutoff) {
        if (connection == nullptr || connection->joint == nullptr) {
            return;
        }
        std::vector<const KalWallJoint*> farJoints;
        getHigherPrioritySectionProfilesFromJoint(*connection->joint, profiles, cutoff, section, elevation, graphToWall,
                                                  farJoints);
        // The far joints of those are not searched in turn.
        std::vector<const KalWallJoint*> ignored;
        for (const KalWallJoint* farJoint : farJoints) {
            getHigherPrioritySectionProfilesFromJoint(*farJoint, profiles, cutoff, section, elevation, graphToWall,
                                                      ignored);
        }
    };
    gather(section.startConnection, startProfiles, startCutoff);
    gather(section.endConnection, endProfiles, endCutoff);
}

void KalImpWall::getHigherPrioritySectionProfilesFromJoint(const KalWallJoint& joint, KalPlanProfileList& profiles,
                                                           int cutoff, const KalWallSection& section, double elevation,
                                                           const ZyGeMatrix3d& graphToWall,
                                                           std::vector<const KalWallJoint*>& farJoints) const
{
    for (int index = 0; index < joint.connectionCount(); ++index) {
        const KalWallConnection* connection = joint.wallConnection(index);
        const KalWallSection* other = connection->section;
        if (other == nullptr || other == &section) {
            continue;
        }
        const KalSectionCompSet* set = other->componentSetAt(elevation);
        if (set == nullptr || continuesPlainly(*this, joint, section, *connection, *set, elevation)) {
            continue;
        }
        int revisedCount = 0;
        set->getCutProfilesAt(profiles, connection == other->startConnection, cutoff, elevation, graphToWall,
                              revisedCount);
        if (revisedCount > 0) {
            const KalWallConnection* far = connection->isStart ? other->endConnection : other->startConnection;
            if (far != nullptr && far->joint != nullptr) {
                farJoints.push_back(far->joint);
            }
        }
    }
}
