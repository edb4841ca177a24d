/*
 * Registers the test classes with the runtime class system and gives them copying, filing and
 * change records. The database classes keep their data in an implementation object created by
 * their constructors, and that object files and copies its own fields, passing nested objects on
 * to their own methods. Each read method must take the fields in the order in which its write
 * method puts them. A change made in a position is answered by the component and then by the
 * style, each adding a record to the same container.
 */
#include "KalTestClasses.h"

#include "Objects/KalFiling.h"
#include "Objects/KalParamInfo.h"

namespace {

constexpr auto kSubObjectSpec = ZyRxClassSpec::shortForm(KalVersion::kCurrent)
                                    .withConstructor()
                                    .withVersions(KalVersion::kCurrent, KalVersion::kCurrent);
constexpr auto kDbSpec = ZyRxClassSpec::longForm(0, 0, 0, L"KAL_TEST", L"")
                             .withConstructor()
                             .withVersions(KalVersion::kCurrent, KalVersion::kCurrent);

} // namespace

KAL_DEFINE_MEMBERS(KalTestPosition, KalImpObj, kSubObjectSpec);
KAL_DEFINE_MEMBERS(KalTestComponent, KalImpObj, kSubObjectSpec);
KAL_DEFINE_MEMBERS(KalTestStyleImp, KalImpObj, kSubObjectSpec);
KAL_DEFINE_MEMBERS(KalDbTestStyle, KalDbObject, kDbSpec);
// The only class here registered with a class identifier; the others go without one.
KAL_DEFINE_MEMBERS(KalTestNoCopy, KalImpObj, kSubObjectSpec, KalTestNoCopy::kClassId);
KAL_DEFINE_MEMBERS(KalTestStraightWallImp, KalImpObj, kSubObjectSpec);
// Names the straight wall as the base, so a cast to the straight class also accepts a curved wall.
// The copying below relies on this.
KAL_DEFINE_MEMBERS(KalTestCurvedWallImp, KalTestStraightWallImp, kSubObjectSpec);
KAL_DEFINE_MEMBERS(KalDbTestWall, KalDbObject, kDbSpec);

Hosk::ErrorStatus KalTestPosition::copyFrom(const ZyRxObject* source)
{
    const KalTestPosition* position = cast(source);
    if (position == nullptr) {
        return Hosk::eInvalidInput;
    }
    // Set directly and not through setOffset, so this assignment makes no change record of its
    // own.
    m_offset = position->m_offset;
    return KalImpObj::copyFrom(source);
}

Hosk::ErrorStatus KalTestPosition::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] { filer->writeDouble(m_offset); });
}

Hosk::ErrorStatus KalTestPosition::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) { filer->readDouble(&m_offset); });
}

void KalTestComponent::parameterChanged(KalParamContainer& records)
{
    // Looks at the newest record only, so the container must not be empty. After setOffset that
    // record is the position's (parameter 3), and the component adds parameter 5. After setWidth
    // it is the component's own (parameter 6), and nothing is added.
    if (records.last()->comesFrom(KalTestPosition::desc())) {
        records.append(kPositionParam, desc(), kAllChangeFlags, this);
    }
}

Hosk::ErrorStatus KalTestComponent::copyFrom(const ZyRxObject* source)
{
    const KalTestComponent* component = cast(source);
    if (component == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_width = component->m_width;
    const Hosk::ErrorStatus status = m_position.copyFrom(&component->m_position);
    // The first failure is the one reported; the base class's part is copied only after the
    // position succeeded.
    return status != Hosk::eOk ? status : KalImpObj::copyFrom(source);
}

Hosk::ErrorStatus KalTestComponent::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        filer->writeDouble(m_width);
        // The nested object's status becomes the result of the lambda. Lambdas that only write
        // plain values return nothing.
        return m_position.pmfOutFields(filer);
    });
}

Hosk::ErrorStatus KalTestComponent::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) {
        filer->readDouble(&m_width);
        return m_position.pmfInFields(filer);
    });
}

void KalTestStyleImp::parameterChanged(KalParamContainer& records)
{
    // Adds its record without looking at the earlier ones, so a change of any kind that arrives
    // here is reported as a change of the components.
    records.append(kComponentsParam, desc(), kAllChangeFlags, this);
}

Hosk::ErrorStatus KalTestStyleImp::copyFrom(const ZyRxObject* source)
{
    const KalTestStyleImp* style = cast(source);
    if (style == nullptr) {
        return Hosk::eInvalidInput;
    }
    const Hosk::ErrorStatus status = m_components.copyFrom(&style->m_components);
    return status != Hosk::eOk ? status : KalImpObj::copyFrom(source);
}

Hosk::ErrorStatus KalTestStyleImp::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] { return m_components.pmfOutFields(filer); });
}

Hosk::ErrorStatus KalTestStyleImp::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) { return m_components.pmfInFields(filer); });
}

KalDbTestStyle::KalDbTestStyle()
{
    setImp(std::make_unique<KalTestStyleImp>());
}

Hosk::ErrorStatus KalTestNoCopy::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // Copies of this class are made by filing, so a field left out here would be missing from the
    // copy as well as from the drawing.
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        filer->writeInt32(count);
        filer->writeDouble(length);
    });
}

Hosk::ErrorStatus KalTestNoCopy::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) {
        filer->readInt32(&count);
        filer->readDouble(&length);
    });
}

Hosk::ErrorStatus KalTestStraightWallImp::copyFrom(const ZyRxObject* source)
{
    // A curved wall passes this cast too: copying one with length 5 and radius 2 into a straight
    // wall takes the 5 and leaves the radius behind.
    const KalTestStraightWallImp* wall = cast(source);
    if (wall == nullptr) {
        return Hosk::eInvalidInput;
    }
    length = wall->length;
    return KalImpObj::copyFrom(source);
}

Hosk::ErrorStatus KalTestStraightWallImp::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] { filer->writeDouble(length); });
}

Hosk::ErrorStatus KalTestStraightWallImp::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) { filer->readDouble(&length); });
}

Hosk::ErrorStatus KalTestCurvedWallImp::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalTestStraightWallImp::copyFrom(source);
    const KalTestCurvedWallImp* wall = cast(source);
    if (status != Hosk::eOk || wall == nullptr) {
        // An error from the base copy goes first. A straight source gets through the base copy,
        // which takes its length, and is then refused here with eInvalidInput because it has no
        // radius.
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    radius = wall->radius;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalTestCurvedWallImp::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // The base named here is the straight wall, whose method files the length. With KalImpObj in
    // its place the length would be lost; the read method has to name the same base.
    return Kal::writeFields<KalTestStraightWallImp>(this, filer, [&] { filer->writeDouble(radius); });
}

Hosk::ErrorStatus KalTestCurvedWallImp::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalTestStraightWallImp>(this, filer, [&](std::int16_t) { filer->readDouble(&radius); });
}

KalDbTestWall::KalDbTestWall()
{
    // A new wall starts out straight; it becomes curved only when its implementation object is
    // replaced by one of the curved class.
    setImp(std::make_unique<KalTestStraightWallImp>());
}
