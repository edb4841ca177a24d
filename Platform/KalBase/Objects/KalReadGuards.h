// The scope guards around every reader of the base library and the module.
//
// Readers open them at every class level and in every sub-object, so only the outermost guard of a database
// object acts when it ends:
// - KalRegisterRelgraph tells the relation graph that the object's references may have changed, so that
//   its edges are collected again before the next query;
// - KalConvertLegacyExtendData calls convertLegacyExtendData once after a file read of the whole record,
//   which moves data of older releases from extension data into the object (it may write to the object and
//   its extension dictionary).
// A sub-object that reaches no database object has nothing to tell.
#pragma once

class KalDbServices;
class KalImpObj;
class ZyDbPmfFiler;
class ZyRxClass;

class KalRegisterRelgraph {
public:
    KalRegisterRelgraph(ZyDbPmfFiler* filer, KalImpObj* object, const ZyRxClass* cls);
    KalRegisterRelgraph(ZyDbPmfFiler* filer, KalDbServices* object, const ZyRxClass* cls);
    ~KalRegisterRelgraph();
    KalRegisterRelgraph(const KalRegisterRelgraph&) = delete;
    KalRegisterRelgraph& operator=(const KalRegisterRelgraph&) = delete;

private:
    KalDbServices* m_object;
    bool m_fromFile;
};

class KalConvertLegacyExtendData {
public:
    KalConvertLegacyExtendData(ZyDbPmfFiler* filer, KalImpObj* object, const ZyRxClass* cls);
    KalConvertLegacyExtendData(ZyDbPmfFiler* filer, KalDbServices* object, const ZyRxClass* cls);
    ~KalConvertLegacyExtendData();
    KalConvertLegacyExtendData(const KalConvertLegacyExtendData&) = delete;
    KalConvertLegacyExtendData& operator=(const KalConvertLegacyExtendData&) = delete;

private:
    KalDbServices* m_object;
    bool m_fromFile;
};
