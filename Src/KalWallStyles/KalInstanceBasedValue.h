// A number that may follow the width of the wall instance: a base value, plus the instance width combined with
// an operand. One wall style thereby serves walls of any width: the standard component is as wide as the wall
// (add, operand 0) and starts at minus half of it (multiply, operand -0.5). Slab style components derive from
// it for their thickness.
#pragma once

#include "Objects/KalImpObj.h"

#include <cstdint>
#include <string>

class KalInstanceBasedValue : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalInstanceBasedValue);

    // How the instance value and the operand combine; stored.
    enum OperatorType : std::int32_t {
        kAdd = 0,
        kSubtract = 1,
        kDivide = 2,
        kMultiply = 3,
    };
    // The parameter numbers that the setters record.
    enum Parameter : std::int32_t {
        kBaseValueParam = 0,
        kOperandParam = 1,
        kOperatorTypeParam = 2,
        kUseInstanceValueParam = 3,
    };

    KalInstanceBasedValue() = default;
    KalInstanceBasedValue(double baseValue, double operand, OperatorType operatorType, bool useInstanceValue)
        : m_baseValue(baseValue), m_operand(operand), m_operatorType(operatorType), m_useInstanceValue(useInstanceValue)
    {
    }
    KalInstanceBasedValue(const KalInstanceBasedValue& other) = default;
    KalInstanceBasedValue& operator=(const KalInstanceBasedValue& other) = default;

    double baseValue() const { return m_baseValue; }
    void setBaseValue(double baseValue);
    double operand() const { return m_operand; }
    void setOperand(double operand);
    OperatorType operatorType() const { return m_operatorType; }
    // eInvalidInput for an operator above kMultiply.
    [[nodiscard]] Hosk::ErrorStatus setOperatorType(OperatorType operatorType);
    bool dependsOnInstanceValue() const { return m_useInstanceValue; }
    void setUseInstanceValue(bool useInstanceValue);

    // The value for the instance value W. A division by an operand of no size prints a warning and gives the
    // base value.
    double calcActualValue(double instanceValue) const;
    // A readable text of the value: "2 + wall width", "(wall width * 0.5)".
    virtual void getDescription(std::wstring& text) const;
    // Folds the operand of an add or subtract value into the base value, without a change record; false for a
    // zero operand.
    bool normalize();

    // The four fields, exactly: a NaN is never equal.
    bool operator==(const KalInstanceBasedValue& other) const;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    // Only a change of units scales: lengths by the x factor; the operands of divide and multiply are ratios.
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;

private:
    double m_baseValue = 0.0;
    double m_operand = 0.0;
    OperatorType m_operatorType = kAdd;
    bool m_useInstanceValue = false;
};
