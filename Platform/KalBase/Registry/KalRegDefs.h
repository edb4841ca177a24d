// Readers and writers of an application's registry settings for one drawing.
//
// KalRegDefs reads and writes one section below the application's product key, at the machine root or at the
// user root of the host's current profile. KalRegDefsUser is the same at the user root; it is what saves a user
// default. KalRegDefsStandardObj reads an object's default section, the user's value first, then the machine's.
// Every read goes to the registry tree; a missing section or value, or one that does not convert, yields the
// default passed.
//
// Lengths are stored in inches in an imperial drawing and in millimetres in a metric one, whatever the drawing's
// units. getUnitDependentDouble with convertUnits true turns the value, stored or default, into the drawing's
// units (a metric drawing in metres reads a stored or default 3000 as 3.0); with false it answers the value as it
// is, so that a machine value read first and handed on as the user read's default is converted exactly once.
// writeUnitDependentDouble with true does the inverse.
#pragma once

#include "Registry/KalRegistryInfo.h"

#include <cstdint>
#include <string>
#include <string_view>

class KalAppMvk;
class ZyDbDatabase;

class KalRegDefs {
public:
    // The section is "section" or, with an application name, "section\appName". Without a drawing the reader
    // takes imperial and converts nothing.
    KalRegDefs(const ZyDbDatabase* drawing, const KalRegistryInfo& application, std::wstring_view section,
               std::wstring_view appName = {}, bool machine = true);
    // The same for the application's location (KalRegistryInfo::forApplication).
    KalRegDefs(const ZyDbDatabase* drawing, const KalAppMvk* application, std::wstring_view section,
               std::wstring_view appName = {}, bool machine = true);
    virtual ~KalRegDefs() = default;

    const ZyDbDatabase* drawing() const { return m_drawing; }
    const std::wstring& section() const { return m_section; }

    // True for a drawing that measures in the English system, and without a drawing.
    bool isImperial() const;
    // What a stored length is multiplied by to be in the drawing's units: from inches in an imperial drawing,
    // from millimetres in a metric one. 1 without a drawing or for units that are not lengths.
    double unitFactor() const;

    bool getBool(std::wstring_view name, bool defaultValue) const;
    std::int32_t getInt(std::wstring_view name, std::int32_t defaultValue) const;
    double getDouble(std::wstring_view name, double defaultValue) const;
    std::wstring getString(std::wstring_view name, std::wstring_view defaultValue) const;
    double getUnitDependentDouble(std::wstring_view name, double defaultValue, bool convertUnits) const;

    // Writes into this reader's section, made when missing.
    void writeBool(std::wstring_view name, bool value) const;
    void writeInt(std::wstring_view name, std::int32_t value) const;
    void writeDouble(std::wstring_view name, double value) const;
    void writeString(std::wstring_view name, std::wstring_view value) const;
    void writeUnitDependentDouble(std::wstring_view name, double value, bool convertUnits) const;

protected:
    // The location that holds the value of that name, or the one to read by default.
    virtual const KalRegistryInfo& readLocation(std::wstring_view name) const;
    const KalRegistryInfo& location() const { return m_location; }

private:
    const ZyDbDatabase* m_drawing;
    KalRegistryInfo m_location;
    std::wstring m_section;
};

// The user's section: "section\appName" below the product key, under the host's current profile.
class KalRegDefsUser : public KalRegDefs {
public:
    KalRegDefsUser(const ZyDbDatabase* drawing, const KalRegistryInfo& application, std::wstring_view section,
                   std::wstring_view appName = {});
    KalRegDefsUser(const ZyDbDatabase* drawing, const KalAppMvk* application, std::wstring_view section,
                   std::wstring_view appName = {});
};

// An object kind's default section ("Wall", "Opening"): the user's value when the current profile has one, else
// the machine's; writes go to the user's section. With userValues false only the machine is read.
class KalRegDefsStandardObj : public KalRegDefs {
public:
    KalRegDefsStandardObj(const ZyDbDatabase* drawing, const KalRegistryInfo& application, std::wstring_view section,
                          bool userValues = true);
    KalRegDefsStandardObj(const ZyDbDatabase* drawing, const KalAppMvk* application, std::wstring_view section,
                          bool userValues = true);

protected:
    const KalRegistryInfo& readLocation(std::wstring_view name) const override;

private:
    KalRegistryInfo m_machine;
    bool m_userValues;
};
