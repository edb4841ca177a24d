// The records of the symbol tables. A record is named; its table is its owner. Layers and blocks have
// headers of their own; the other kinds are here.
#pragma once

#include "ZyDbObject.h"

#include <cstdint>
#include <string>
#include <vector>

class ZyDbSymbolTableRecord : public ZyDbObject {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbSymbolTableRecord);

    const std::wstring& getName() const { return m_name; }
    // 200 for an empty name, 26 when a living record of the table holds it.
    [[nodiscard]] Hosk::ErrorStatus setName(const std::wstring& name);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    ZyDbSymbolTableRecord() = default;
    // The version item and the name; every record kind files these first. The version is the record kind's:
    // a kind that stores more than its first form did raises its own.
    static constexpr std::int16_t kRecordVersion = 1;
    virtual std::int16_t recordVersion() const { return kRecordVersion; }
    // The version of the record last read.
    std::int16_t readRecordVersion() const { return m_readRecordVersion; }

private:
    std::wstring m_name;
    std::int16_t m_readRecordVersion = kRecordVersion;
};

// A line type: its description, the length of its pattern (0 for a continuous line) and its dashes, in
// drawing units: a positive length is a dash, a negative one a gap, 0 a dot. No dashes is a continuous line.
class ZyDbLinetypeTableRecord : public ZyDbSymbolTableRecord {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbLinetypeTableRecord);

    const std::wstring& comments() const { return m_comments; }
    void setComments(const std::wstring& text);
    double patternLength() const { return m_patternLength; }
    void setPatternLength(double length);
    const std::vector<double>& dashes() const { return m_dashes; }
    // eInvalidInput, with nothing changed, for a length that is not finite.
    [[nodiscard]] Hosk::ErrorStatus setDashes(const std::vector<double>& dashes);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

    // The first form of the record stored no dashes; it reads as a continuous line.
    static constexpr std::int16_t kDashesVersion = 2;

protected:
    std::int16_t recordVersion() const override { return kDashesVersion; }

private:
    std::wstring m_comments;
    double m_patternLength = 0.0;
    std::vector<double> m_dashes;
};

// A text style: font file and fixed height (0: the height is given per text).
class ZyDbTextStyleTableRecord : public ZyDbSymbolTableRecord {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbTextStyleTableRecord);

    const std::wstring& fileName() const { return m_fileName; }
    void setFileName(const std::wstring& name);
    double textSize() const { return m_textSize; }
    void setTextSize(double size);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    std::wstring m_fileName;
    double m_textSize = 0.0;
};

// A dimension style: a name only; its variables belong to dimensions.
class ZyDbDimStyleTableRecord : public ZyDbSymbolTableRecord {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbDimStyleTableRecord);
};

// A registered application name, under which objects keep extended data.
class ZyDbRegAppTableRecord : public ZyDbSymbolTableRecord {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbRegAppTableRecord);
};

// A named view and a named user coordinate system: a name only.
class ZyDbViewTableRecord : public ZyDbSymbolTableRecord {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbViewTableRecord);
};

class ZyDbUcsTableRecord : public ZyDbSymbolTableRecord {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbUcsTableRecord);
};

// A model-space viewport configuration: a name only.
class ZyDbViewportTableRecord : public ZyDbSymbolTableRecord {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbViewportTableRecord);
};
