/*
 * Holds one modifier of a wall component: its style, size, faces, place along the wall and the
 * elevations between which it exists. The outline comes from the style's profile, mirrored and
 * scaled on a copy, while the baseline parameters say where along the wall it goes; both leave the
 * size alone when the modifier uses its style's actual size. The placement and the two elevations
 * are owned parts that exist at all times, so the code uses them without a null test. Any code
 * that replaces a part must call adoptParts() afterwards.
 */
#include "KalWallModifier/KalWallModifier.h"

#include "App/QuintorApp.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbWallModStyle.h"
#include "KalWallStyles/KalDictWallModStyle.h"
#include "KalWallStyles/KalLegacyWallUpdate.h"
#include "KalWallStyles/KalStyleAudit.h"

#include "Objects/KalFiling.h"
#include "Objects/KalObjectFiling.h"
#include "Objects/KalParamInfo.h"
#include "Objects/KalScaleInfo.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalTol.h"
#include "Registry/KalRegDefs.h"
#include "Relations/KalObjReferenceMap.h"

#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeInterval.h"
#include "ZyGeLine2d.h"
#include "ZyGeMatrix2d.h"

#include <cmath>
#include <cwchar>

namespace {

constexpr std::int16_t kBirthVersion = 1;
// Modifiers name their component by identifier from this version on, by name before.
constexpr std::int16_t kComponentIdVersion = 40;
// The tolerance of the baseline's parameter interval.
constexpr double kIntervalTolerance = 1e-12;

// The registry section of a standard modifier and its values, in inches and millimetres.
constexpr const wchar_t* kRegistrySection = L"WallModifier";
constexpr const wchar_t* kWidthValue = L"ModifierWidth";
constexpr const wchar_t* kDepthValue = L"ModifierDepth";
constexpr double kImperialWidth = 24.0;
constexpr double kMetricWidth = 500.0;
constexpr double kImperialDepth = 6.0;
constexpr double kMetricDepth = 150.0;

// Read at each call and not stored, since the global tolerance can change while the program runs.
double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallModifier, KalImpObj,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

// Both elevations start at the wall's bottom, so a new modifier has no height and
// existsAtElevation is false everywhere until one of them is changed, as setToStandard does.
KalWallModifier::KalWallModifier()
    : m_xPosition(std::make_unique<KalAnchorToCurveX>()),
      m_startElevation(std::make_unique<KalWallElev>(KalWallElev::kFromBottom, 0.0)),
      m_endElevation(std::make_unique<KalWallElev>(KalWallElev::kFromBottom, 0.0))
{
    adoptParts();
}

// The three parts are copied as objects of their own, so that moving one modifier does not move
// the other. The copies then need this modifier as their parent.
KalWallModifier::KalWallModifier(const KalWallModifier& other)
    : KalImpObj(other), m_componentName(other.m_componentName), m_modifierStyle(other.m_modifierStyle),
      m_width(other.m_width), m_depth(other.m_depth), m_faces(other.m_faces), m_flags(other.m_flags),
      m_xPosition(std::make_unique<KalAnchorToCurveX>(*other.m_xPosition)),
      m_startElevation(std::make_unique<KalWallElev>(*other.m_startElevation)),
      m_endElevation(std::make_unique<KalWallElev>(*other.m_endElevation)), m_componentId(other.m_componentId)
{
    adoptParts();
}

KalWallModifier::~KalWallModifier() = default;

void KalWallModifier::adoptParts()
{
    m_xPosition->setParent(this);
    m_startElevation->setParent(this);
    m_endElevation->setParent(this);
}

Hosk::ErrorStatus KalWallModifier::setCompName(const wchar_t* name)
{
    return Kal::setLegacyComponentName(*this, m_componentName, name, desc(), kComponentNameParam);
}

void KalWallModifier::setComponentId(std::uint16_t id)
{
    setField(m_componentId, id, desc(), kComponentIdParam);
}

Hosk::ErrorStatus KalWallModifier::setModifierStyleId(ZyDbObjectId id)
{
    if (id.isNull()) {
        return Hosk::eNullObjectId;
    }
    // The parent's references are reported as modified only when setField says that the style
    // really changed.
    if (setField(m_modifierStyle, id, desc(), kModifierStyleParam)) {
        recordParentReferencesModified();
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallModifier::setWidth(double width)
{
    // Written as a negated comparison so that NaN is refused along with zero, negative and tiny
    // values. The old width then stays, which scaleBy and setToStandard count on.
    if (!(width > KalTol::sMedium)) {
        return Hosk::eInvalidInput;
    }
    setField(m_width, width, desc(), kWidthParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallModifier::setDepth(double depth)
{
    if (!(depth > KalTol::sMedium)) {
        return Hosk::eInvalidInput;
    }
    setField(m_depth, depth, desc(), kDepthParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallModifier::setAppliesToFaces(FaceType faces)
{
    // Taken as unsigned, a negative value becomes a very large one, so this one comparison refuses
    // values on both sides of the range.
    if (static_cast<std::uint32_t>(faces) > static_cast<std::uint32_t>(kBothFaces)) {
        return Hosk::eInvalidInput;
    }
    setField(m_faces, faces, desc(), kFacesParam);
    return Hosk::eOk;
}

void KalWallModifier::setFlag(Flag flag, bool on, Parameter parameter)
{
    setField(m_flags, on ? m_flags | flag : m_flags & ~flag, desc(), parameter);
}

// Builds the outline in a fixed order: copy the profile, mirror it, then scale it. The result is
// null when the style does not open and an empty outline when the style has no profile. The face
// has no influence; the caller picks the mirroring.
std::unique_ptr<KalGePolyline2d> KalWallModifier::getScaledPline(FaceType /*face*/, bool mirrorX, bool mirrorY,
                                                                 std::int32_t marker) const
{
    ZyDbObjectPointer<KalDbWallModStyle> style(m_modifierStyle, ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return nullptr;
    }
    auto outline = std::make_unique<KalGePolyline2d>();
    if (const KalGePolyline2d* profile = style->componentModDef()) {
        for (int index = 0; index < profile->count(); ++index) {
            // Each segment is copied into a new one that carries the marker, so neither the marker
            // nor the later transforms reach the style's own profile.
            std::unique_ptr<KalGeSegment2d> segment = std::make_unique<KalGeCompSegment>();
            static_cast<void>(segment->copyFrom(profile->segmentAt(index)));
            static_cast<KalGeCompSegment*>(segment.get())->setGsMarker(marker);
            static_cast<void>(outline->addSegment(segment, true));
        }
    }
    static_cast<void>(style.close());
    if (mirrorY) {
        // Turned over about the x axis itself, so a profile drawn above the axis ends up below it
        // by the same distance.
        outline->transformBy(ZyGeMatrix2d::mirroring(ZyGeLine2d(ZyGePoint2d::kOrigin, ZyGeVector2d::kXAxis)));
    }
    if (mirrorX) {
        // Mirrored within its own span: moved on by its chord, turned over at its old end and reversed, it runs
        // again from the smaller x to the larger, with its ends traded.
        const ZyGePoint2d start = outline->isEmpty() ? ZyGePoint2d::kOrigin : outline->startPoint();
        // Both ends are read before the outline moves. For a profile from (0, 0) to (10, 0) with a
        // corner at x = 2, the move puts the corner at 12, mirroring about x = 10 brings it to 8,
        // and the reversal makes the run go from 0 to 10 again.
        const ZyGePoint2d end = outline->isEmpty() ? ZyGePoint2d::kOrigin : outline->endPoint();
        outline->translateBy(ZyGeVector2d(start.distanceTo(end), 0.0));
        outline->transformBy(ZyGeMatrix2d::mirroring(ZyGeLine2d(end, ZyGeVector2d::kYAxis)));
        outline->reverse(false);
    }
    // At actual size the mirroring above still counts, but width and depth do not.
    if (useActualSize()) {
        return outline;
    }
    ZyGePoint2d lower;
    ZyGePoint2d upper;
    outline->extent(lower, upper);
    const double tolerance = pointTolerance();
    const double length = upper.x - lower.x;
    // A positive factor: the profile keeps its side of the x axis, so that a profile drawn below the axis
    // (out of a right face) adds to the component on both faces once mirrored for the left one.
    const double height = upper.y - lower.y;
    // A profile 10 wide and 2 high, with a width of 24 and a depth of 6, gets the factors 2.4 and
    // 3. A flat or zero-width profile keeps the factor 1 in that direction, which avoids a
    // division by nearly zero, and a modifier that runs to the end of the wall keeps its drawn
    // length.
    const double xFactor = std::fabs(length) > tolerance && !toEndOfWall() ? m_width / length : 1.0;
    const double yFactor = std::fabs(height) > tolerance ? m_depth / height : 1.0;
    outline->scale(xFactor, yFactor);
    return outline;
}

// The start counts and the end does not. A modifier from 0 to 96 exists at 0 and at 95 but not at
// 96, so one that begins at 96 takes over there without both being present. If the start is not
// below the end, it exists nowhere.
bool KalWallModifier::existsAtElevation(const KalWallHeights& heights, double z) const
{
    const double start = m_startElevation->actualHeight(heights);
    const double end = m_endElevation->actualHeight(heights);
    if (start >= end) {
        return false;
    }
    if (std::fabs(z - start) <= pointTolerance()) {
        return true;
    }
    return start < z && z < end;
}

bool KalWallModifier::existsAtElevation(const KalDbWall* wall, double z) const
{
    return wall != nullptr && existsAtElevation(wall->wallImp()->heights(), z);
}

// The two parameters are written only for a baseline and an offset type handled below; otherwise
// they keep the caller's values, so the caller should set them beforehand.
void KalWallModifier::getBaselineParams(const ZyGeCurve2d* baseline, double& startParam, double& endParam) const
{
    if (baseline == nullptr) {
        return;
    }
    ZyGeInterval interval(kIntervalTolerance);
    baseline->getInterval(interval);
    const double lower = interval.lowerBound();
    const double upper = interval.upperBound();
    double length = m_width;
    double shift = 0.0;
    if (useActualSize()) {
        ZyDbObjectPointer<KalDbWallModStyle> style(m_modifierStyle, ZyDb::kForRead);
        // The profile belongs to the open style, so it is used only inside this block, before the
        // style closes.
        const KalGePolyline2d* profile = style.openStatus() == Hosk::eOk ? style->componentModDef() : nullptr;
        if (profile != nullptr) {
            ZyGePoint2d low;
            ZyGePoint2d high;
            profile->extent(low, high);
            length = high.x - low.x;
            const double first = profile->isEmpty() ? 0.0 : profile->startPoint().x;
            // How far the run's first point lies to the right of the profile's leftmost point. A
            // profile that spans x from -2 to 10 and starts at 0 has a length of 12 and a shift of
            // 2.
            shift = first > low.x ? first - low.x : 0.0;
            // A profile without any extent along x would give an empty stretch of wall, so the
            // modifier's own width stands in for it.
            if (std::fabs(length) <= pointTolerance()) {
                length = m_width;
            }
        }
    }
    const double half = 0.5 * length;
    const double distance = m_xPosition->distance();
    const bool toNearerEdge = m_xPosition->measureTo() != KalCurveAnchor::kMeasureToCentre;
    const double tolerance = pointTolerance();
    switch (m_xPosition->offsetType()) {
    case KalCurveAnchor::kXFromStart:
        // With a length of 24 and a distance of 30, measuring to the nearer edge covers 30 to 54
        // along the baseline, and measuring to the centre covers 18 to 42.
        startParam = baseline->paramAtLength(lower, toNearerEdge ? distance : distance - half, true, tolerance);
        endParam = baseline->paramAtLength(startParam, length, true, tolerance);
        break;
    case KalCurveAnchor::kXFromEnd: {
        const double fromEnd = length - shift - distance;
        startParam = baseline->paramAtLength(upper, toNearerEdge ? fromEnd : fromEnd - half, false, tolerance);
        endParam = baseline->paramAtLength(startParam, length - shift, true, tolerance);
        break;
    }
    case KalCurveAnchor::kXFromMiddle: {
        const double fromMiddle = shift + distance;
        // The centre measure takes off half the length, so that with no shift and a distance of 0
        // the modifier sits evenly about the middle.
        startParam = baseline->paramAtLength(0.5 * (lower + upper), toNearerEdge ? fromMiddle : fromMiddle - half, true,
                                             tolerance);
        endParam = baseline->paramAtLength(startParam, length, true, tolerance);
        break;
    }
    default:
        break;
    }
}

// Keeps the modifier looking the same when its wall is turned round: the placement counts from the
// other end, the shape is mirrored along the wall and, if asked, left and right trade places. A
// modifier on both faces has nothing to trade. A second call restores the mirror flag and the
// faces.
void KalWallModifier::reverseParams(bool swapFaces)
{
    assertParentWriteEnabled();
    // Recorded once by hand, because the faces below are written directly and not through
    // setField.
    recordParameterChanged(kReversedParam, desc());
    m_xPosition->reverseParams();
    setMirroredX(!isMirroredX());
    if (swapFaces && m_faces != kBothFaces) {
        m_faces = m_faces == kLeftFace ? kRightFace : kLeftFace;
    }
}

Hosk::ErrorStatus KalWallModifier::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
    const KalWallModifier* modifier = cast(source);
    if (status != Hosk::eOk || modifier == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    if (modifier == this) {
        return Hosk::eOk;
    }
    m_componentName = modifier->m_componentName;
    m_componentId = modifier->m_componentId;
    m_modifierStyle = modifier->m_modifierStyle;
    // The parts are copied into the ones already here and not replaced, so they keep this modifier
    // as their parent and adoptParts() is not needed.
    for (const auto& [target, from] :
         {std::pair<KalImpObj*, const KalImpObj*>{m_xPosition.get(), modifier->m_xPosition.get()},
          {m_startElevation.get(), modifier->m_startElevation.get()},
          {m_endElevation.get(), modifier->m_endElevation.get()}}) {
        const Hosk::ErrorStatus copied = target->copyFrom(from);
        if (copied != Hosk::eOk) {
            return copied;
        }
    }
    m_width = modifier->m_width;
    m_depth = modifier->m_depth;
    m_faces = modifier->m_faces;
    m_flags = modifier->m_flags;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallModifier::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // pmfInFields reads these values in the same order, so a value added here needs its
    // counterpart there and a version test for older drawings.
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        filer->writeUInt16(m_componentId);
        filer->writeHardPointerId(m_modifierStyle);
        filer->writeDouble(m_width);
        filer->writeDouble(m_depth);
        // Only the low 16 bits of faces and flags are stored.
        filer->writeUInt16(static_cast<std::uint16_t>(m_faces));
        filer->writeUInt16(static_cast<std::uint16_t>(m_flags));
        for (const KalImpObj* part :
             {static_cast<const KalImpObj*>(m_xPosition.get()), static_cast<const KalImpObj*>(m_startElevation.get()),
              static_cast<const KalImpObj*>(m_endElevation.get())}) {
            const Hosk::ErrorStatus status = Kal::writeObject(filer, part);
            if (status != Hosk::eOk) {
                return status;
            }
        }
        return Hosk::eOk;
    });
}

Hosk::ErrorStatus KalWallModifier::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t version) {
        // Older records hold a component name where newer ones hold the identifier. The identifier
        // is set to 0 and the wall is queued for an update, but only if the name was read without
        // an error.
        if (version < kComponentIdVersion) {
            std::wstring name;
            filer->readString(&name);
            m_componentName = KalRmCString(std::move(name));
            m_componentId = 0;
            if (filer->filerStatus() == Hosk::eOk) {
                Kal::queueV4WallUpdate(*this);
            }
        } else {
            filer->readUInt16(&m_componentId);
        }
        // Read through 16-bit variables because that is the stored size, while the members are
        // wider.
        std::uint16_t faces = kRightFace;
        std::uint16_t flags = 0;
        filer->readHardPointerId(&m_modifierStyle);
        filer->readDouble(&m_width);
        filer->readDouble(&m_depth);
        filer->readUInt16(&faces);
        filer->readUInt16(&flags);
        m_faces = static_cast<FaceType>(faces);
        m_flags = flags;
        const KalOwner owner(this);
        // The first failure stops the reads that follow and is what the method returns, but the
        // missing parts are still made and adopted before that.
        Hosk::ErrorStatus status = Kal::readObjectAs(filer, m_xPosition, owner, true);
        status = status != Hosk::eOk ? status : Kal::readObjectAs(filer, m_startElevation, owner, true);
        status = status != Hosk::eOk ? status : Kal::readObjectAs(filer, m_endElevation, owner, true);
        // The placement and the elevations always exist: a damaged record that stored none gets new ones.
        if (m_xPosition == nullptr) {
            m_xPosition = std::make_unique<KalAnchorToCurveX>();
        }
        if (m_startElevation == nullptr) {
            m_startElevation = std::make_unique<KalWallElev>(KalWallElev::kFromBottom, 0.0);
        }
        if (m_endElevation == nullptr) {
            m_endElevation = std::make_unique<KalWallElev>(KalWallElev::kFromBottom, 0.0);
        }
        adoptParts();
        return status;
    });
}

Hosk::ErrorStatus KalWallModifier::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalImpObj::audit(info));
    ZyDbDatabase* drawing = database();
    // The style can only be checked against a drawing, so a modifier outside one is left alone.
    // The standard style is passed as the replacement, and it goes in through the setter so that
    // the parent's references are reported too.
    if (dbParent() != nullptr && drawing != nullptr) {
        static_cast<void>(Kal::auditStyleReference(
            info, dbParent(), m_modifierStyle, KalDbWallModStyle::desc(),
            [drawing] { return KalDictWallModStyle::getStandardWallModStyle(drawing); },
            [this](ZyDbObjectId standard) { return setModifierStyleId(standard); }));
    }
    return Hosk::eOk;
}

void KalWallModifier::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalImpObj::getReferencedObjects(references);
    if (!m_modifierStyle.isNull()) {
        references.add(m_modifierStyle);
    }
}

Hosk::ErrorStatus KalWallModifier::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpObj::subSetDatabaseDefaults(database);
    // A style that is already set is kept; the standard one only fills a gap, and only when there
    // is a database to take it from.
    if (status == Hosk::eOk && m_modifierStyle.isNull() && database != nullptr) {
        m_modifierStyle = KalDictWallModStyle::getStandardWallModStyle(database);
    }
    return status;
}

// Makes the modifier run from the wall's bottom to its top on both faces, measured to its minimum
// edge. The size comes from the registry, with 24 by 6 or 500 by 150 as the fallback by units. A
// registry value that the setters refuse leaves the former size in place.
Hosk::ErrorStatus KalWallModifier::setToStandard(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpObj::setToStandard(database);
    if (status != Hosk::eOk) {
        return status;
    }
    assertParentWriteEnabled();
    m_xPosition->setMeasureTo(KalCurveAnchor::kMeasureToMinimum);
    static_cast<void>(m_startElevation->setElevationType(KalWallElev::kFromBottom));
    static_cast<void>(m_endElevation->setElevationType(KalWallElev::kFromTop));
    m_faces = kBothFaces;
    const KalRegDefsStandardObj defaults(database, QuintorApp::getApp(), kRegistrySection);
    const bool imperial = defaults.isImperial();
    static_cast<void>(
        setWidth(defaults.getUnitDependentDouble(kWidthValue, imperial ? kImperialWidth : kMetricWidth, true)));
    static_cast<void>(
        setDepth(defaults.getUnitDependentDouble(kDepthValue, imperial ? kImperialDepth : kMetricDepth, true)));
    return Hosk::eOk;
}

// The x factor acts on the width and the distance along the wall, the y factor on the depth, and
// the elevations get the whole scale. Factors are taken without their sign, so a mirroring scale
// of -2 turns a width of 24 into 48 and not into a value that the setter would refuse.
Hosk::ErrorStatus KalWallModifier::scaleBy(const KalScaleInfo& scale)
{
    Hosk::ErrorStatus status = KalImpObj::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    // A result too small to be a size is refused by the setters, and the old value stays.
    static_cast<void>(setWidth(std::fabs(scale.xFactor()) * m_width));
    static_cast<void>(setDepth(std::fabs(scale.yFactor()) * m_depth));
    m_xPosition->setDistance(std::fabs(scale.xFactor()) * m_xPosition->distance());
    status = m_startElevation->scaleBy(scale);
    return status != Hosk::eOk ? status : m_endElevation->scaleBy(scale);
}

void KalWallModifier::parameterChanged(KalParamContainer& records)
{
    const KalParamInfo* last = records.last();
    // A change inside either elevation is reported as a change of this modifier's elevation
    // parameter, so that listeners need not know the part it came from. Every other change goes to
    // the base class.
    if (last != nullptr && last->comesFrom(KalWallElev::desc())) {
        records.append(kElevationParam, desc(), KalParam::kAllFlags, this);
        return;
    }
    KalImpObj::parameterChanged(records);
}
