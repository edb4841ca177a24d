// The texts that opening endcap styles show in audits, summaries and the names they make for themselves.
#pragma once

#include "KalRmStringTable.h"

#include <string>

#define KAL_OPENING_ENDCAP_STRINGS(ROW)                                                                                \
    ROW(kAuditEndJamb, 14595, L"End jamb endcap style")                                                                \
    ROW(kAuditHead, 14596, L"Head endcap style")                                                                       \
    ROW(kAuditSill, 14597, L"Sill endcap style")                                                                       \
    ROW(kAuditStartJamb, 14598, L"Start jamb endcap style")                                                            \
    ROW(kSameEndcapsSuffix, 14873, L"both jambs")                                                                      \
    ROW(kSummaryEndJamb, 15047, L"End Jamb Endcap")                                                                    \
    ROW(kSummaryHead, 15048, L"Head Endcap")                                                                           \
    ROW(kSummarySill, 15049, L"Sill Endcap")                                                                           \
    ROW(kSummaryStartJamb, 15050, L"Start Jamb Endcap")

enum KalOpeningEndcapString : int { KAL_OPENING_ENDCAP_STRINGS(KAL_RM_ENUMERATOR) };

namespace KalOpeningEndcaps {

// The text of the number from the module's resources.
std::wstring text(int number);

} // namespace KalOpeningEndcaps
