#include "KalWallStyles/KalInstanceBasedValue.h"

#include "App/QuintorApp.h"
#include "KalWallStyles/KalWallStyleStrings.h"

#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Utils/KalStringUtils.h"

#include "ZyDbPrintSink.h"

#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 1;
// Operands of no larger magnitude do not divide.
constexpr double kSmallestDivisor = 1e-30;
// The character that shows each operator in descriptions, by operator.
constexpr wchar_t kOperatorCharacters[] = {L'+', L'-', L'/', L'*'};

} // namespace

KAL_DEFINE_MEMBERS(
    KalInstanceBasedValue, KalImpObj,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

void KalInstanceBasedValue::setBaseValue(double baseValue)
{
    setField(m_baseValue, baseValue, desc(), kBaseValueParam);
}

void KalInstanceBasedValue::setOperand(double operand)
{
    setField(m_operand, operand, desc(), kOperandParam);
}

Hosk::ErrorStatus KalInstanceBasedValue::setOperatorType(OperatorType operatorType)
{
    if (operatorType < kAdd || operatorType > kMultiply) {
        return Hosk::eInvalidInput;
    }
    setField(m_operatorType, operatorType, desc(), kOperatorTypeParam);
    return Hosk::eOk;
}

void KalInstanceBasedValue::setUseInstanceValue(bool useInstanceValue)
{
    setField(m_useInstanceValue, useInstanceValue, desc(), kUseInstanceValueParam);
}

double KalInstanceBasedValue::calcActualValue(double instanceValue) const
{
    if (!m_useInstanceValue) {
        return m_baseValue;
    }
    switch (m_operatorType) {
    case kAdd:
        return m_baseValue + (instanceValue + m_operand);
    case kSubtract:
        return m_baseValue + (instanceValue - m_operand);
    case kMultiply:
        return m_baseValue + instanceValue * m_operand;
    case kDivide:
        if (std::fabs(m_operand) > kSmallestDivisor) {
            return m_baseValue + instanceValue / m_operand;
        }
        zyutPrintf(L"%s", QuintorApp::sStringFromResource(kDivisionByZero, 0).c_str());
        return m_baseValue;
    }
    return m_baseValue;
}

void KalInstanceBasedValue::getDescription(std::wstring& text) const
{
    text.clear();
    if (!m_useInstanceValue) {
        text = Kal::doubleToStr(m_baseValue);
        return;
    }
    const bool hasBase = m_baseValue != 0.0;
    if (hasBase) {
        text = Kal::doubleToStr(m_baseValue);
    }
    const bool known = m_operatorType >= kAdd && m_operatorType <= kMultiply;
    if (m_operand != 0.0) {
        if (hasBase) {
            text += L" + ";
        }
        KalRmCString operation;
        operation.FormatMessage(QuintorApp::sStringFromResource(kWallWidthOperation, 0).str(),
                                known ? kOperatorCharacters[m_operatorType] : L'?', Kal::doubleToStr(m_operand));
        text += operation.str();
    } else if (m_operatorType == kAdd || m_operatorType == kSubtract) {
        text += QuintorApp::sStringFromResource(hasBase ? kBasePlusWallWidth : kWallWidthOnly, 0).str();
    } else if (!hasBase) {
        text = Kal::doubleToStr(0.0);
    }
}

bool KalInstanceBasedValue::normalize()
{
    if (m_operand == 0.0) {
        return false;
    }
    if (m_operatorType == kAdd) {
        m_baseValue += m_operand;
        m_operand = 0.0;
    } else if (m_operatorType == kSubtract) {
        m_baseValue -= m_operand;
        m_operand = 0.0;
    }
    return true;
}

bool KalInstanceBasedValue::operator==(const KalInstanceBasedValue& other) const
{
    return m_baseValue == other.m_baseValue && m_operand == other.m_operand && m_operatorType == other.m_operatorType &&
           m_useInstanceValue == other.m_useInstanceValue;
}

Hosk::ErrorStatus KalInstanceBasedValue::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
    const KalInstanceBasedValue* value = cast(source);
    if (status != Hosk::eOk || value == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_baseValue = value->m_baseValue;
    m_operand = value->m_operand;
    m_operatorType = value->m_operatorType;
    m_useInstanceValue = value->m_useInstanceValue;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalInstanceBasedValue::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        filer->writeDouble(m_baseValue);
        filer->writeDouble(m_operand);
        filer->writeUInt16(static_cast<std::uint16_t>(m_operatorType));
        filer->writeBoolean(m_useInstanceValue);
    });
}

Hosk::ErrorStatus KalInstanceBasedValue::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) {
        std::uint16_t operatorType = kAdd;
        filer->readDouble(&m_baseValue);
        filer->readDouble(&m_operand);
        filer->readUInt16(&operatorType);
        filer->readBoolean(&m_useInstanceValue);
        m_operatorType = static_cast<OperatorType>(operatorType);
    });
}

Hosk::ErrorStatus KalInstanceBasedValue::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalImpObj::scaleBy(scale);
    if (status != Hosk::eOk || !scale.isUnitConversion()) {
        return status;
    }
    const double factor = std::fabs(scale.xFactor());
    setBaseValue(m_baseValue * factor);
    if (m_operatorType == kAdd || m_operatorType == kSubtract) {
        setOperand(m_operand * factor);
    }
    return Hosk::eOk;
}
