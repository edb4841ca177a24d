// The base of every sub-object: implementations of database objects, their components, segments, rings,
// profiles and anchor parameters.
//
// A sub-object lives on the heap, as a member by value or on the stack, so it is cheap and copyable. Its
// parent is another sub-object, a database object (through KalDbServices) or nothing; the chain ends at the
// database object that owns it all. Copying never copies the parent, and setParent never asserts. When the
// chain reaches no database object that lies in a drawing, the write assertion and the change records do
// nothing: clones, samples and temporary objects take every setter silently.
//
// A class adds its registration (KAL_DECLARE_MEMBERS / KAL_DEFINE_MEMBERS), its fields, their filing through
// Kal::readFields and Kal::writeFields, and setters through setField; everything else is said here.
#pragma once

#include "Objects/KalRegistration.h"

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"
#include "ZyRxObject.h"

#include <cstdint>
#include <functional>
#include <memory>

class KalDbServices;
class KalObjReferenceMap;
class KalParamContainer;
class KalParamInfo;
class KalScaleInfo;
class KalSummaryInfo;
class ZyDbAuditInfo;
class ZyDbDatabase;
class ZyDbObject;
class ZyDbPmfFiler;
class ZyDbTqfFiler;

class KalImpObj : public ZyRxObject {
public:
    KAL_DECLARE_ROOT_MEMBERS(KalImpObj);

    KalImpObj() = default;
    // A copy has no parent: it belongs to whoever stores it.
    KalImpObj(const KalImpObj& other) : ZyRxObject(other), m_readVersion(other.m_readVersion) {}
    // Assignment keeps this object's own parent.
    KalImpObj& operator=(const KalImpObj& other)
    {
        m_readVersion = other.m_readVersion;
        return *this;
    }
    ~KalImpObj() override = default;

    // A new object of this class, made by the class and filled by copyFrom; null when either refuses.
    std::unique_ptr<ZyRxObject> clone() const override;
    // The root of every copyFrom. It copies nothing of its own; for a class that declares no copyFrom it
    // copies the whole object through the copy filer, so that such a class still copies every field.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;

    // Filing. Every class writes through Kal::writeFields, which writes the parent's fields and the class
    // version first, and reads through Kal::readFields, which refuses newer versions.
    [[nodiscard]] virtual Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer);
    [[nodiscard]] virtual Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const;
    // The exchange format is refused (eExchangeFormatRefused) unless the filer accepts the class; the root
    // has no items of its own then.
    [[nodiscard]] virtual Hosk::ErrorStatus tqfInFields(ZyDbTqfFiler* filer);
    [[nodiscard]] virtual Hosk::ErrorStatus tqfOutFields(ZyDbTqfFiler* filer) const;
    [[nodiscard]] virtual Hosk::ErrorStatus audit(ZyDbAuditInfo* info);

    // The chain of owners. Setting a parent never asserts and never records.
    virtual void setParent(KalImpObj* parent);
    virtual void setParent(KalDbServices* parent);
    KalImpObj* impParent() const { return m_impParent; }
    // The database object at the end of the chain, or null.
    ZyDbObject* dbParent() const;
    KalDbServices* dbServices() const;
    // The drawing of the database object at the end of the chain, or null.
    virtual ZyDbDatabase* database() const;

    // References, for the relation graph and for cloning.
    virtual void getReferencedObjects(KalObjReferenceMap& references) const;
    // A reference through block references changed: kind is a KalEnhancedMessage::Kind; the id is the object,
    // or the block record for the kinds about a whole reference drawing.
    virtual void enhancedReferenceMessage(int kind, ZyDbObjectId id);
    [[nodiscard]] virtual Hosk::ErrorStatus verifyReferences(bool fixErrors);

    [[nodiscard]] virtual Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const;
    [[nodiscard]] virtual Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database);
    [[nodiscard]] virtual Hosk::ErrorStatus setToStandard(ZyDbDatabase* database);
    // Fills what is not yet set; never wipes a field that already has a value.
    [[nodiscard]] virtual Hosk::ErrorStatus initializeStandardsAndDefaults(ZyDbDatabase* database);
    [[nodiscard]] virtual Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale);

    // Called on each ancestor of a sub-object that recorded a change; it may append a record of its own
    // after inspecting records.last(). The base adds nothing.
    virtual void parameterChanged(KalParamContainer& records);

    // The class's name and version, for reports.
    std::wstring description() const;

    // The version that the last reader of this object found; the current version on a new object.
    std::int16_t readVersion() const { return m_readVersion; }
    void setReadVersion(std::int16_t version) { m_readVersion = version; }

    // Asserts write on the database object at the end of the chain, if it lies in a drawing.
    void assertParentWriteEnabled() const;
    // Records a change of the given parameter of the given class, before the new value is stored.
    void recordParameterChanged(std::int32_t number, const ZyRxClass* recordedClass,
                                std::int32_t flags = kAllChangeFlags) const;
    // The same with a record of the caller's making, which carries the old value.
    void recordParameterChanged(std::unique_ptr<KalParamInfo> record) const;
    // Tells the relation graph that the owner's references changed.
    void recordParentReferencesModified() const;

    static constexpr std::int32_t kAllChangeFlags = -1;

protected:
    // The one form of a setter: an unchanged value does nothing; otherwise assert write, record the change
    // and store. Answers whether the value changed.
    template <class T, class Same = std::equal_to<>>
    bool setField(T& field, const T& value, const ZyRxClass* recordedClass, std::int32_t number, Same same = {})
    {
        if (same(field, value)) {
            return false;
        }
        assertParentWriteEnabled();
        recordParameterChanged(number, recordedClass);
        field = value;
        return true;
    }

private:
    // The database object that keeps this object's change records, or null while nothing is recorded: no
    // such object, one in no drawing, or one whose recording is muted.
    KalDbServices* parameterRecorder() const;

    KalImpObj* m_impParent = nullptr;
    KalDbServices* m_dbParent = nullptr;
    std::int16_t m_readVersion = KalVersion::kCurrent;
};
