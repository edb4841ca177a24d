// Display properties: what one representation shows of an entity and how, as a database object. The
// representation's defaults live in "KAL_DISPLAY_PROPS_DEFAULTS"; overrides of an entity or a style live in
// the owner's "KAL_OVERRIDES". Every properties object stores the id of its representation, which
// createNewDispProps sets and copyFrom leaves alone.
#pragma once

#include "Objects/KalDbObject.h"
#include "Objects/KalDbRegistration.h"

#include "ZyDbObjectId.h"

#include <string>
#include <vector>

class KalDbDispRep;
class KalImpObj;

class KalDbDispProps : public KalDbObject {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispProps);

    KalDbDispProps() : KalDbObject(true) {}
    ~KalDbDispProps() override;

    ZyDbObjectId getOwningDispRep() const;
    const ZyRxClass* getOwningDispRepClass() const;
    void setOwningDispRep(ZyDbObjectId representation);

    // Appends the components' names and the components, in parallel; a component may be null.
    virtual void getDisplayComponents(std::vector<std::wstring>& names,
                                      std::vector<const KalImpObj*>& components) const;
    // The same, in the same order, of those that apply.
    virtual void getApplicableDisplayComponents(std::vector<std::wstring>& names,
                                                std::vector<const KalImpObj*>& components) const;
    // The index of the component of the name, or -1.
    int findDispCompName(const std::wstring& name) const;

    // Lets the representation set what its defaults and overrides differ in, then what it enforces.
    void setDispRepDefaults();

    // Copies all but the representation's id, also from another drawing.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    void subClose() override;

private:
    ZyDbObjectId m_representation;
};
