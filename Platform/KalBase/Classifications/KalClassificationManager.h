// The base of a classification manager: one object per kind of classification, bound to the class whose
// objects it classifies. Its classifications live in a drawing under its title, in the dictionary
// "KAL_CLASSIFICATIONS" of the named objects, each under its name. A manager may carry a name translator
// from the English names of its title and classifications to the local names a drawing shows; subclasses
// build it in initTranslator.
#pragma once

#include "Classifications/KalNameTranslatorDictRecordName.h"

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

#include <memory>
#include <string>

class ZyDbDatabase;
class ZyRxClass;

class KalClassificationManager {
public:
    // The key, in the named objects, of the dictionary that holds every manager's classifications.
    static constexpr const wchar_t* kClassificationsDictionary = L"KAL_CLASSIFICATIONS";

    KalClassificationManager(const ZyRxClass* appliesTo, std::wstring title);
    virtual ~KalClassificationManager();
    KalClassificationManager(const KalClassificationManager&) = delete;
    KalClassificationManager& operator=(const KalClassificationManager&) = delete;

    // Gives the title and the classifications of the drawing that are still under an English name the local
    // name of the translator, unless the drawing already has an entry of that name. Nothing without a
    // translator.
    virtual void updateAlternateName(ZyDbDatabase* database);
    // Builds the translator and hands it over with setTranslator; the base has none to build.
    virtual void initTranslator();

    const ZyRxClass* appliesToClass() const { return m_appliesTo; }
    const std::wstring& title() const { return m_title; }

    void setTranslator(std::unique_ptr<KalNameTranslatorDictRecordName> translator);
    // Null until a translator is set.
    const KalNameTranslatorDictRecordName* translator() const { return m_translator.get(); }

    // The classification of the drawing named `name` into `id`, which is null whenever none is found.
    // With `translateNames` the title and the name are also looked up under their other name in the
    // translator; with `createIfMissing` a missing title or classification is added under the name given.
    // 22 when nothing is found, 3 without a drawing.
    [[nodiscard]] Hosk::ErrorStatus getClassification(ZyDbDatabase* database, const std::wstring& name,
                                                      ZyDbObjectId& id, bool translateNames, bool createIfMissing);

private:
    // The id of the dictionary holding this manager's classifications, made when `create` allows.
    [[nodiscard]] Hosk::ErrorStatus definitionDictionary(ZyDbDatabase* database, bool translateNames, bool create,
                                                         ZyDbObjectId& id) const;
    // The names an entry may be stored under: the name itself, then its translations.
    std::wstring otherName(const std::wstring& name) const;

    const ZyRxClass* m_appliesTo;
    std::wstring m_title;
    std::unique_ptr<KalNameTranslatorDictRecordName> m_translator;
};
