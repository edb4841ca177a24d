// What KalDbObject and KalDbEntity share, written once: the owned implementation, the read guards' depth,
// the kept parameter changes, the version read and the flags of the base library.
//
// The two database bases are unrelated (an entity is a host curve), so each embeds these services through
// KalDbBase<Host>, which also overrides the host's filing, copying and closing once for both. A sub-object
// reaches its owner through this interface.
#pragma once

#include "Objects/KalParamInfo.h"
#include "Objects/KalRegistration.h"
#include "Utils/KalClassGuid.h"

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

#include <cstdint>
#include <memory>
#include <vector>

class KalImpArray;
class KalImpObj;
class KalOverride;
class KalObjReferenceMap;
class KalScaleInfo;
class KalSummaryInfo;
class ZyDbDatabase;
class ZyDbObject;
class ZyDbPmfFiler;

class KalDbServices {
public:
    KalDbServices();
    KalDbServices(const KalDbServices&) = delete;
    KalDbServices& operator=(const KalDbServices&) = delete;
    virtual ~KalDbServices();

    // The host object that these services belong to.
    virtual ZyDbObject* hostObject() = 0;
    virtual const ZyDbObject* hostObject() const = 0;
    // True when the object lies in a drawing; objects outside one assert, record and send nothing.
    bool isResident() const;

    // The implementation; null for an object constructed without one.
    KalImpObj* imp() { return m_imp.get(); }
    const KalImpObj* imp() const { return m_imp.get(); }
    // Adopts a new implementation, after asserting write so that undo restores the former class. The old one
    // is deleted only at the next close or with the object, since callers may still be reading it.
    void setImp(std::unique_ptr<KalImpObj> imp);
    // The forwarding accessors of a subclass: `int numCaps() const { return impAs<KalImpEndcapStyle>()->numCaps(); }`.
    // The read-only form asserts read. The writable form asserts nothing, because the setter helper of the
    // implementation asserts write only when a value really changes.
    template <class Imp>
    const Imp* impAs() const
    {
        assertRead();
        return static_cast<const Imp*>(m_imp.get());
    }
    template <class Imp>
    Imp* impAs()
    {
        return static_cast<Imp*>(m_imp.get());
    }
    // The implementation read in whatever state the object is, for the relation graph, anchors and undo.
    template <class Imp>
    const Imp* impAsIs() const
    {
        return static_cast<const Imp*>(m_imp.get());
    }

    // Operations that the implementation carries out; the mutating ones assert write.
    [[nodiscard]] virtual Hosk::ErrorStatus setToStandard(ZyDbDatabase* database);
    [[nodiscard]] virtual Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database);
    [[nodiscard]] virtual Hosk::ErrorStatus initializeStandardsAndDefaults(ZyDbDatabase* database);
    [[nodiscard]] virtual Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale);
    [[nodiscard]] virtual Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const;

    // The identifier by which the host knows the class outside the drawing (see KalClassGuid.h). A class
    // without one answers eNotImplemented and leaves `id` alone.
    [[nodiscard]] virtual Hosk::ErrorStatus subGetClassID(KalClassGuid& id) const;

    // Copies the source implementation into this object's as far as their common base class.
    [[nodiscard]] Hosk::ErrorStatus impCopyFrom(const KalImpObj* source);

    // Change records. A setter's records are kept until the object's close, for the listeners.
    void keepParameterChanges(KalParamContainer records);
    const std::vector<KalParamContainer>& parameterChanges() const { return m_parameterChanges; }
    // While muted (KalParameterSuppressor) the object records no changes.
    bool isParameterRecordingMuted() const { return m_parameterMutes > 0; }
    // Called on the database object after its implementation's ancestors, before the records are kept.
    virtual void parameterChanged(KalParamContainer& records);

    // The version that the last reader found; the current version on a new object.
    std::int16_t readVersion() const { return m_readVersion; }
    void setReadVersion(std::int16_t version) { m_readVersion = version; }

    // A reader marks an object that an older release stored and that must be brought up to date; once the
    // drawing is read, the base library opens every marked object for write, clears the mark and calls
    // promoteObject.
    bool needsPromoting() const { return m_needsPromoting; }
    void setNeedsPromoting(bool needsPromoting) { m_needsPromoting = needsPromoting; }
    // Brings a marked object up to date; nothing to do by default.
    [[nodiscard]] virtual Hosk::ErrorStatus promoteObject();
    bool suppressRecompute() const { return m_suppressRecompute; }
    void setSuppressRecompute(bool suppress) { m_suppressRecompute = suppress; }
    // For an object that lies in no drawing, such as a preview: the id of the drawing's object it stands for.
    // Transient: neither filed nor copied.
    ZyDbObjectId nonResidentId() const { return m_nonResidentId; }
    void setNonResidentId(ZyDbObjectId id) { m_nonResidentId = id; }
    // The drawing's object that this one was copied from: set by copying and by deep cloning, so that it is
    // known from the copy's first close on, also on a copy in no drawing. A copy of a copy in no drawing names
    // the first source. Transient: neither filed nor copied otherwise; null for an object that is no copy.
    ZyDbObjectId copySourceId() const { return m_copySourceId; }
    void setCopySourceId(ZyDbObjectId source) { m_copySourceId = source; }

    // A message of the relation graph: the sender, which this object refers to (or which refers to it under a
    // two-way kind), was modified, erased or un-erased. relationKind is the kind under which the graph lists
    // this object for the sender. Nothing by default; styles pass their changes on themselves.
    virtual void message(int kind, const ZyDbObject* sender, int relationKind);

    // Something the object depends on changed: it upgrades and records a change, so that those who depend on
    // it hear in turn. Entities record a graphics change instead.
    virtual void recordForRegen();

    // A reference of this object through block references changed (KalEnhancedMessage::Kind); passed to the
    // implementation by default.
    virtual void enhancedReferenceMessage(int kind, ZyDbObjectId id);

    // The references of the object, for the relation graph: those of the implementation by default.
    virtual void getReferencedObjects(KalObjReferenceMap& references) const;
    // Tells the relation graph that the references changed; legal while open for read.
    virtual void recordReferencesModified() const;
    // Records a change of a parameter of the database object itself.
    void recordParameterChanged(std::int32_t number, const ZyRxClass* recordedClass,
                                std::int32_t flags = KalParam::kAllFlags);

    // Called once after a file read of the whole record, by the outermost read guard.
    virtual void convertLegacyExtendData();

    // The overrides: sub-objects that the module subclasses, owned by the object.
    int overrideCount() const;
    KalOverride* getOverrideAt(int index) const;
    // Takes the override on success; on a refusal it stays with the caller.
    [[nodiscard]] Hosk::ErrorStatus appendOverride(std::unique_ptr<KalOverride>& override);
    // Hands the override back to the caller.
    std::unique_ptr<KalOverride> removeOverrideAt(int index);
    // Deletes the override and erases the objects it owns in the overrides dictionary.
    [[nodiscard]] Hosk::ErrorStatus deleteOverrideAt(int index);

protected:
    // The bodies of the host's virtuals, shared by both bases.
    [[nodiscard]] Hosk::ErrorStatus writeServices(ZyDbPmfFiler* filer) const;
    [[nodiscard]] Hosk::ErrorStatus readServices(ZyDbPmfFiler* filer);
    [[nodiscard]] Hosk::ErrorStatus copyServicesFrom(const KalDbServices& source);
    // At each close: the retired implementations go, and at a real close the kept records too.
    void closeServices(bool reallyClosing);

    // Called after the implementation and the overrides were read.
    [[nodiscard]] virtual Hosk::ErrorStatus postOverridesPmfInFields(ZyDbPmfFiler* filer);

    // The class that every implementation of this object derives from, which a reader must find in the file
    // before it reads one: the forwarding accessors take the implementation as that class. By default the
    // class of the first implementation the object was given, which is its constructor's, and null (anything)
    // for an object made without one. An object whose implementation can change class names the base the
    // classes share.
    virtual const ZyRxClass* implementationKind() const { return m_impKind; }

private:
    void assertRead() const;
    void assertWrite();
    // setImp without the assertion, for readers, which run while the object is being read or undone.
    void adoptImp(std::unique_ptr<KalImpObj> imp);

    friend class KalParameterSuppressor;
    friend class KalRegisterRelgraph;
    friend class KalConvertLegacyExtendData;

    std::unique_ptr<KalImpObj> m_imp;
    const ZyRxClass* m_impKind = nullptr;
    std::vector<std::unique_ptr<KalImpObj>> m_retiredImps;
    std::vector<KalParamContainer> m_parameterChanges;
    std::unique_ptr<KalImpArray> m_overrides;
    int m_parameterMutes = 0;
    // Depth of the read guards: only the outermost acts.
    int m_relgraphGuardDepth = 0;
    int m_legacyGuardDepth = 0;
    std::int16_t m_readVersion = KalVersion::kCurrent;
    bool m_needsPromoting = false;
    bool m_suppressRecompute = false;
    ZyDbObjectId m_nonResidentId;
    ZyDbObjectId m_copySourceId;
};

// Mutes the change records of one object for a scope.
class KalParameterSuppressor {
public:
    explicit KalParameterSuppressor(KalDbServices* object);
    ~KalParameterSuppressor();
    KalParameterSuppressor(const KalParameterSuppressor&) = delete;
    KalParameterSuppressor& operator=(const KalParameterSuppressor&) = delete;

private:
    KalDbServices* m_object;
};
