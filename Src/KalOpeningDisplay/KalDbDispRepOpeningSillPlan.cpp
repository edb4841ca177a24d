/*
 * Copies what the two outlines need from the display properties into the draw data, then draws
 * from that data alone. prepareOutlines comes first: it opens the properties, fills the data and
 * settles the position. drawOutlines only reads the data, and releaseOutlines closes the
 * properties and empties it. The component pointers in the data come from those properties, so
 * they are meant for use only between the first and the last of these calls.
 */
#include "KalOpeningDisplay/KalDbDispRepOpeningSillPlan.h"

#include "KalOpening/KalDbOpeningBase.h"
#include "KalOpeningDisplay/KalOpeningSillOutline.h"

#include "Display/KalDbDispProps.h"
#include "Display/KalStreamHosk.h"

namespace {

// Outline A lies towards +y beyond the frame's face at its depth, outline B towards -y before the face at 0.
constexpr double kTowardsBack = 1.0;
constexpr double kTowardsFront = -1.0;

} // namespace

KalDispRepTDataOpeningSillPlan::~KalDispRepTDataOpeningSillPlan() = default;

KalDbDispRepOpeningSillPlan::~KalDbDispRepOpeningSillPlan() = default;

Hosk::ErrorStatus KalDbDispRepOpeningSillPlan::getLogicalOsnapPoints(const ZyDbEntity*, ZyDb::OsnapMode, std::int64_t,
                                                                     const ZyGePoint3d&, const ZyGePoint3d&,
                                                                     const ZyGeMatrix3d&,
                                                                     std::vector<ZyGePoint3d>&) const
{
    // Success with the list untouched; this keeps out the node snaps that the base class would
    // add.
    return Hosk::eOk;
}

ZyGeVector3d KalDbDispRepOpeningSillPlan::getProjectionVector(const KalDbOpeningBase& opening) const
{
    return projectionOntoHostBase(opening);
}

bool KalDbDispRepOpeningSillPlan::takeOutlines(const KalDbDispProps& found, KalDispRepTDataOpeningSillPlan& data) const
{
    using Props = KalDbDispPropsOpeningSillPlan;
    const auto* properties = dynamic_cast<const Props*>(&found);
    // The cast gives access to the shared members but passes every class derived from Props; the
    // runtime class check narrows that to the display's own properties. Both come before the first
    // write to the data.
    if (properties == nullptr || !found.isA()->isDerivedFrom(displayPropsClass())) {
        return false;
    }
    // All three sets are taken because the position is settled only afterwards. The enumerator
    // itself is the array index, here and in drawOutlines.
    for (const Props::CutPlaneSet set : {Props::kAtCutPlane, Props::kAboveCutPlane, Props::kBelowCutPlane}) {
        data.outlineA[set] = {properties->pieceComponent(Props::kPieceAIndex, set),
                              properties->pieceComponentName(Props::kPieceAIndex, set)};
        data.outlineB[set] = {properties->pieceComponent(Props::kPieceBIndex, set),
                              properties->pieceComponentName(Props::kPieceBIndex, set)};
    }
    data.extensionA = properties->size(Props::kExtensionA);
    data.depthA = properties->size(Props::kDepthA);
    data.extensionB = properties->size(Props::kExtensionB);
    data.depthB = properties->size(Props::kDepthB);
    data.respectContainerCutPlane = properties->respectContainerCutPlane();
    return true;
}

void KalDbDispRepOpeningSillPlan::prepareOutlines(const KalDbOpeningBase& filler, ZyDbObjectId styleId,
                                                  KalStreamHosk& stream, KalDispRepTDataOpeningSillPlan& data) const
{
    data.stream = &stream;
    KalDbDispProps* found = nullptr;
    if (getDisplayProps({filler.objectId(), styleId}, found) == Hosk::eOk) {
        if (takeOutlines(*found, data)) {
            // Set only after the outlines were taken, so a non-null pointer also means that the
            // components and sizes are filled. From here on releaseOutlines has to close the
            // properties.
            data.displayProps = found;
        } else {
            static_cast<void>(found->close());
        }
    }
    // Stays in force when the properties do not respect the container's cut plane: an opening
    // above that plane is then still drawn with the components for the cut plane.
    data.position = Kal::kPositionCut;
    if (data.displayProps != nullptr && data.respectContainerCutPlane) {
        data.position = getOpeningPositionWithRespectToCutPlane(filler, stream, filler.height());
    }
}

bool KalDbDispRepOpeningSillPlan::drawOutlines(const KalDbOpeningBase& filler, ZyDbObjectId wallId, double frameDepth,
                                               const KalDispRepTDataOpeningSillPlan& data) const
{
    double toBack = 0.0;
    double toFront = 0.0;
    const bool anchored = KalOpeningSillOutline::distancesToWallFaces(filler, wallId, frameDepth, toBack, toFront);
    KalDbDispPropsOpeningSillPlan::CutPlaneSet level = KalDbDispPropsOpeningSillPlan::kAtCutPlane;
    switch (data.position) {
    case Kal::kPositionCut:
        level = KalDbDispPropsOpeningSillPlan::kAtCutPlane;
        break;
    case Kal::kPositionAbove:
        level = KalDbDispPropsOpeningSillPlan::kAboveCutPlane;
        break;
    case Kal::kPositionBelow:
        level = KalDbDispPropsOpeningSillPlan::kBelowCutPlane;
        break;
    // Any other position shows nothing and is the only case that gives false.
    default:
        return false;
    }
    // Missing properties give true with nothing drawn, unlike a position that shows nothing.
    if (data.displayProps == nullptr || data.stream == nullptr) {
        return true;
    }
    const KalDispRepTDataOpeningSillPlan::Outline& outlineA = data.outlineA[level];
    const KalDispRepTDataOpeningSillPlan::Outline& outlineB = data.outlineB[level];
    // For a frame 100 deep, A gets 100, toBack and 1.0, while B gets 0.0, toFront and -1.0. The
    // face, the distance and the direction belong together and must be changed together.
    KalOpeningSillOutline::draw(*data.stream, outlineA.component, outlineA.name, filler, frameDepth, toBack,
                                data.extensionA, data.depthA, kTowardsBack, anchored);
    KalOpeningSillOutline::draw(*data.stream, outlineB.component, outlineB.name, filler, 0.0, toFront, data.extensionB,
                                data.depthB, kTowardsFront, anchored);
    return true;
}

void KalDbDispRepOpeningSillPlan::releaseOutlines(KalDispRepTDataOpeningSillPlan& data)
{
    data.stream = nullptr;
    // The test and the reset to null let a second call pass without closing the properties twice.
    if (data.displayProps != nullptr) {
        static_cast<void>(data.displayProps->close());
        data.displayProps = nullptr;
    }
    // Cleared so that no component pointer outlasts the open properties. The sizes and the
    // position keep their old values: prepareOutlines sets the position anew, and the sizes are
    // not read while displayProps is null.
    data.outlineA = {};
    data.outlineB = {};
    data.respectContainerCutPlane = false;
}
