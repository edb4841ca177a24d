// The structural settings of a drawing: the size of the marker that structural member displays draw at member
// connections. The entry "KAL_VARS_STRUCTUREBASE" of the drawing's "KAL_VARS" dictionary, made with the
// drawing's standard size when missing; nothing is cached.
#pragma once

#include "Vars/KalDbVars.h"

class KalScaleInfo;

class KalsDbVarsStructureBase : public KalDbVars {
public:
    KAL_DECLARE_DB_MEMBERS(KalsDbVarsStructureBase);

    static constexpr const wchar_t* kEntryName = L"KAL_VARS_STRUCTUREBASE";

    KalsDbVarsStructureBase();
    ~KalsDbVarsStructureBase() override;

    // The record's id; null without a drawing (null: the working drawing) or without a record.
    static ZyDbObjectId find(ZyDbDatabase* database = nullptr);
    // The record opened in the mode, made when missing; null without a drawing. The last argument is not used.
    // The caller closes it.
    static KalsDbVarsStructureBase* get(ZyDb::OpenMode mode, ZyDbDatabase* database = nullptr,
                                        bool retryAsNotify = false);

    // In drawing units; any size is taken, a change within the point tolerance is none.
    double connectionMarkerSize() const;
    [[nodiscard]] Hosk::ErrorStatus setConnectionMarkerSize(double size);

    // "ConnectionMarkerSize": 1 inch or 25.4 millimetres, then the machine's and the user's value.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    double m_connectionMarkerSize = 1.0;
};
