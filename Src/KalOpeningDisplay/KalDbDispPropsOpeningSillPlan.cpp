/*
 * Holds the display components, four sizes and flags of a sill's two pieces in plan, with the
 * differences between kinds of sill supplied by a layout given to the constructor. Each piece has
 * a component of its own for the cut plane, and one in each of two lists for above and below it,
 * found by the piece index. Reading is split into three steps that must follow the order of
 * writeSillFields: pieces, sizes, then lists and flags.
 */
#include "KalOpeningDisplay/KalDbDispPropsOpeningSillPlan.h"

#include "KalOpeningDisplay/KalOpeningDisplayComponents.h"

#include "Display/KalDispComp.h"
#include "Objects/KalObjectFiling.h"

#include "ZyDbPmfFiler.h"

using KalOpeningDisplay::firstFailure;

KalDbDispPropsOpeningSillPlan::KalDbDispPropsOpeningSillPlan(const Layout& layout)
    : m_layout(layout), m_pieceA(newPiece()), m_pieceB(newPiece()), m_flags(layout.initialFlags)
{
    // Both lists are filled at once, so that a lookup by piece index finds a component even before
    // any drawing is read or defaults are set.
    for (KalImpArray* list : cutPlaneLists()) {
        list->setParent(static_cast<KalDbServices*>(this));
        for (int index = 0; index < kCutPlanePieceCount; ++index) {
            auto component = std::make_unique<KalDispCompEnt>();
            if (!m_layout.visibleCutPlaneComponents) {
                static_cast<void>(component->setIsVisible(false));
            }
            // The list takes ownership through a reference to a base class pointer, so the
            // component needs a named pointer of that type.
            std::unique_ptr<KalImpObj> element = std::move(component);
            static_cast<void>(list->append(element));
        }
    }
}

KalDbDispPropsOpeningSillPlan::~KalDbDispPropsOpeningSillPlan() = default;

// The two cut plane pieces belong to no list, so their parent is set here. readPieces relies on
// this as well when it has to replace a missing piece.
std::unique_ptr<KalDispCompEnt> KalDbDispPropsOpeningSillPlan::newPiece()
{
    auto component = std::make_unique<KalDispCompEnt>();
    component->setParent(static_cast<KalDbServices*>(this));
    return component;
}

KalDispCompEnt* KalDbDispPropsOpeningSillPlan::aboveComponent(int index) const
{
    return m_componentsAbove.atAs<KalDispCompEnt>(index);
}

KalDispCompEnt* KalDbDispPropsOpeningSillPlan::belowComponent(int index) const
{
    return m_componentsBelow.atAs<KalDispCompEnt>(index);
}

double KalDbDispPropsOpeningSillPlan::size(Size which) const
{
    assertReadEnabled();
    return m_sizes[which];
}

Hosk::ErrorStatus KalDbDispPropsOpeningSillPlan::setSize(Size which, double value)
{
    // The comparison is exact, without a tolerance, and an equal value needs no write access.
    if (value == m_sizes[which]) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    // The size index doubles as the parameter number, so the two enumerations must keep matching
    // values. The layout's class is recorded as the owner of the parameter.
    recordParameterChanged(static_cast<Parameter>(which), m_layout.ownClass());
    m_sizes[which] = value;
    return Hosk::eOk;
}

KalDispCompEnt* KalDbDispPropsOpeningSillPlan::pieceComponent(PieceIndex piece, CutPlaneSet set) const
{
    switch (set) {
    case kAboveCutPlane:
        return aboveComponent(piece);
    case kBelowCutPlane:
        return belowComponent(piece);
    default:
        return piece == kPieceAIndex ? pieceA() : pieceB();
    }
}

std::wstring KalDbDispPropsOpeningSillPlan::pieceComponentName(PieceIndex piece, CutPlaneSet set) const
{
    // The table is indexed by piece first and by set second, and holds functions, so the name is
    // fetched at each call.
    return m_layout.componentNames[piece][set]();
}

// Lists six entries, set by set: positions 0 and 1 are pieces A and B at the cut plane, 2 and 3
// above it, 4 and 5 below it.
void KalDbDispPropsOpeningSillPlan::getDisplayComponents(std::vector<std::wstring>& names,
                                                         std::vector<const KalImpObj*>& components) const
{
    for (const CutPlaneSet set : {kAtCutPlane, kAboveCutPlane, kBelowCutPlane}) {
        for (const PieceIndex piece : {kPieceAIndex, kPieceBIndex}) {
            names.push_back(pieceComponentName(piece, set));
            components.push_back(pieceComponent(piece, set));
        }
    }
}

// Depths follow one factor and extensions the other: with across 2 and along 3, a depth of 5
// becomes 10 and an extension of 1 becomes 3. Unlike setSize, this records no parameter change.
void KalDbDispPropsOpeningSillPlan::scaleSizesInPlace(double across, double along)
{
    assertWriteEnabled();
    m_sizes[kDepthA] *= across;
    m_sizes[kDepthB] *= across;
    m_sizes[kExtensionA] *= along;
    m_sizes[kExtensionB] *= along;
}

bool KalDbDispPropsOpeningSillPlan::respectContainerCutPlane() const
{
    assertReadEnabled();
    return (m_flags & kRespectContainerCutPlane) != 0;
}

Hosk::ErrorStatus KalDbDispPropsOpeningSillPlan::setRespectContainerCutPlane(bool respect)
{
    if (respectContainerCutPlane() == respect) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    recordParameterChanged(kRespectContainerCutPlaneParameter, m_layout.ownClass());
    m_flags =
        static_cast<std::uint8_t>(respect ? m_flags | kRespectContainerCutPlane : m_flags & ~kRespectContainerCutPlane);
    return Hosk::eOk;
}

void KalDbDispPropsOpeningSillPlan::addAboveAndBelowDisplayComponents()
{
    for (KalImpArray* list : cutPlaneLists()) {
        // Emptying the list first keeps a repeated call from piling up components; settings of the
        // old ones are lost.
        list->deleteAll();
        for (int index = 0; index < kCutPlanePieceCount; ++index) {
            KalOpeningDisplay::appendStandardComponent(*list, database(), m_layout.visibleCutPlaneComponents);
        }
    }
}

Hosk::ErrorStatus KalDbDispPropsOpeningSillPlan::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    if (!isWriteEnabled()) {
        return Hosk::eOk;
    }
    Hosk::ErrorStatus status = KalDbDispProps::subSetDatabaseDefaults(database);
    // The pieces are used without a null test here, in copyFrom and in writing. The constructor
    // and readPieces make sure that both exist.
    status = firstFailure(status, m_pieceA->subSetDatabaseDefaults(database));
    status = firstFailure(status, m_pieceB->subSetDatabaseDefaults(database));
    status = firstFailure(status, m_componentsAbove.subSetDatabaseDefaults(database));
    return firstFailure(status, m_componentsBelow.subSetDatabaseDefaults(database));
}

Hosk::ErrorStatus KalDbDispPropsOpeningSillPlan::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispProps::copyFrom(source);
    // Sharing this base is not enough: the source must be of the layout's own class or derived
    // from it. Otherwise only the base part is copied and its status returned.
    if (status != Hosk::eOk || source == nullptr || source == this ||
        !source->isA()->isDerivedFrom(m_layout.ownClass())) {
        return status;
    }
    // The runtime class derives from the layout's own class, and so from this one.
    const auto* other = static_cast<const KalDbDispPropsOpeningSillPlan*>(source);
    m_sizes = other->m_sizes;
    m_flags = other->m_flags;
    Hosk::ErrorStatus copied = m_pieceA->copyFrom(other->m_pieceA.get());
    copied = firstFailure(copied, m_pieceB->copyFrom(other->m_pieceB.get()));
    copied = firstFailure(copied, m_componentsAbove.copyFrom(&other->m_componentsAbove));
    return firstFailure(copied, m_componentsBelow.copyFrom(&other->m_componentsBelow));
}

// A failure does not cut the record short. The remaining fields are still written, and the first
// failure is returned.
Hosk::ErrorStatus KalDbDispPropsOpeningSillPlan::writeSillFields(ZyDbPmfFiler* filer) const
{
    Hosk::ErrorStatus status = Kal::writeObject(filer, m_pieceA.get());
    status = firstFailure(status, Kal::writeObject(filer, m_pieceB.get()));
    for (const double size : m_sizes) {
        filer->writeDouble(size);
    }
    status = firstFailure(status, m_componentsAbove.pmfOutFields(filer));
    status = firstFailure(status, m_componentsBelow.pmfOutFields(filer));
    filer->writeUInt8(m_flags);
    return status;
}

Hosk::ErrorStatus KalDbDispPropsOpeningSillPlan::readPieces(ZyDbPmfFiler* filer, bool inPlace)
{
    const KalOwner owner(static_cast<KalDbServices*>(this));
    Hosk::ErrorStatus status = Kal::readObjectAs(filer, m_pieceA, owner, inPlace);
    status = firstFailure(status, Kal::readObjectAs(filer, m_pieceB, owner, inPlace));
    for (std::unique_ptr<KalDispCompEnt>* piece : {&m_pieceA, &m_pieceB}) {
        // A piece that could not be read is replaced by a default one, while the status still
        // tells of any failure.
        if (*piece == nullptr) {
            *piece = newPiece();
        }
    }
    return status;
}

void KalDbDispPropsOpeningSillPlan::readSizes(ZyDbPmfFiler* filer)
{
    // Takes exactly as many doubles as the array holds, so changing its length would shift every
    // field read after the sizes.
    for (double& size : m_sizes) {
        filer->readDouble(&size);
    }
}

// Comes last: above before below, then the flag byte, as they were written.
Hosk::ErrorStatus KalDbDispPropsOpeningSillPlan::readCutPlaneListsAndFlags(ZyDbPmfFiler* filer)
{
    Hosk::ErrorStatus status = m_componentsAbove.pmfInFields(filer);
    status = firstFailure(status, m_componentsBelow.pmfInFields(filer));
    filer->readUInt8(&m_flags);
    return status;
}
