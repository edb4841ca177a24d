#include "KalOpeningDisplay/KalDbDispPropsOpeningSillPlan.h"

#include "KalOpeningDisplay/KalOpeningDisplayComponents.h"

#include "Display/KalDispComp.h"
#include "Objects/KalObjectFiling.h"

#include "ZyDbPmfFiler.h"

using KalOpeningDisplay::firstFailure;

KalDbDispPropsOpeningSillPlan::KalDbDispPropsOpeningSillPlan(const Layout& layout)
    : m_layout(layout), m_pieceA(newPiece()), m_pieceB(newPiece()), m_flags(layout.initialFlags)
{
    for (KalImpArray* list : cutPlaneLists()) {
        list->setParent(static_cast<KalDbServices*>(this));
        for (int index = 0; index < kCutPlanePieceCount; ++index) {
            auto component = std::make_unique<KalDispCompEnt>();
            if (!m_layout.visibleCutPlaneComponents) {
                static_cast<void>(component->setIsVisible(false));
            }
            std::unique_ptr<KalImpObj> element = std::move(component);
            static_cast<void>(list->append(element));
        }
    }
}

KalDbDispPropsOpeningSillPlan::~KalDbDispPropsOpeningSillPlan() = default;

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

Hosk::ErrorStatus KalDbDispPropsOpeningSillPlan::setSize(double& field, double value, Parameter parameter)
{
    if (value == field) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    recordParameterChanged(parameter, m_layout.ownClass());
    field = value;
    return Hosk::eOk;
}

double KalDbDispPropsOpeningSillPlan::extensionA() const
{
    assertReadEnabled();
    return m_extensionA;
}

Hosk::ErrorStatus KalDbDispPropsOpeningSillPlan::setExtensionA(double extension)
{
    return setSize(m_extensionA, extension, kExtensionAParameter);
}

double KalDbDispPropsOpeningSillPlan::extensionB() const
{
    assertReadEnabled();
    return m_extensionB;
}

Hosk::ErrorStatus KalDbDispPropsOpeningSillPlan::setExtensionB(double extension)
{
    return setSize(m_extensionB, extension, kExtensionBParameter);
}

double KalDbDispPropsOpeningSillPlan::depthA() const
{
    assertReadEnabled();
    return m_depthA;
}

Hosk::ErrorStatus KalDbDispPropsOpeningSillPlan::setDepthA(double depth)
{
    return setSize(m_depthA, depth, kDepthAParameter);
}

double KalDbDispPropsOpeningSillPlan::depthB() const
{
    assertReadEnabled();
    return m_depthB;
}

Hosk::ErrorStatus KalDbDispPropsOpeningSillPlan::setDepthB(double depth)
{
    return setSize(m_depthB, depth, kDepthBParameter);
}

void KalDbDispPropsOpeningSillPlan::scaleSizesInPlace(double across, double along)
{
    assertWriteEnabled();
    m_depthA *= across;
    m_depthB *= across;
    m_extensionA *= along;
    m_extensionB *= along;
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
    status = firstFailure(status, m_pieceA->subSetDatabaseDefaults(database));
    status = firstFailure(status, m_pieceB->subSetDatabaseDefaults(database));
    status = firstFailure(status, m_componentsAbove.subSetDatabaseDefaults(database));
    return firstFailure(status, m_componentsBelow.subSetDatabaseDefaults(database));
}

Hosk::ErrorStatus KalDbDispPropsOpeningSillPlan::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispProps::copyFrom(source);
    if (status != Hosk::eOk || source == nullptr || source == this ||
        !source->isA()->isDerivedFrom(m_layout.ownClass())) {
        return status;
    }
    // The runtime class derives from the layout's own class, and so from this one.
    const auto* other = static_cast<const KalDbDispPropsOpeningSillPlan*>(source);
    m_extensionA = other->m_extensionA;
    m_extensionB = other->m_extensionB;
    m_depthA = other->m_depthA;
    m_depthB = other->m_depthB;
    m_flags = other->m_flags;
    Hosk::ErrorStatus copied = m_pieceA->copyFrom(other->m_pieceA.get());
    copied = firstFailure(copied, m_pieceB->copyFrom(other->m_pieceB.get()));
    copied = firstFailure(copied, m_componentsAbove.copyFrom(&other->m_componentsAbove));
    return firstFailure(copied, m_componentsBelow.copyFrom(&other->m_componentsBelow));
}

Hosk::ErrorStatus KalDbDispPropsOpeningSillPlan::writeSillFields(ZyDbPmfFiler* filer) const
{
    Hosk::ErrorStatus status = Kal::writeObject(filer, m_pieceA.get());
    status = firstFailure(status, Kal::writeObject(filer, m_pieceB.get()));
    filer->writeDouble(m_extensionA);
    filer->writeDouble(m_extensionB);
    filer->writeDouble(m_depthA);
    filer->writeDouble(m_depthB);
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
        if (*piece == nullptr) {
            *piece = newPiece();
        }
    }
    return status;
}

void KalDbDispPropsOpeningSillPlan::readSizes(ZyDbPmfFiler* filer)
{
    filer->readDouble(&m_extensionA);
    filer->readDouble(&m_extensionB);
    filer->readDouble(&m_depthA);
    filer->readDouble(&m_depthB);
}

Hosk::ErrorStatus KalDbDispPropsOpeningSillPlan::readCutPlaneListsAndFlags(ZyDbPmfFiler* filer)
{
    Hosk::ErrorStatus status = m_componentsAbove.pmfInFields(filer);
    status = firstFailure(status, m_componentsBelow.pmfInFields(filer));
    filer->readUInt8(&m_flags);
    return status;
}
