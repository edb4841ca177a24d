#include "KalUtilities/KalArch.h"

#include "KalUtilities/KalArchStrings.h"

#include "App/QuintorApp.h"
#include "KalStdSizes/KalDbStdSizeOpeningList.h"
#include "KalStdSizes/KalStdSizeOpening.h"

#include "Utils/KalStringUtils.h"

#include <algorithm>

namespace {

constexpr std::int8_t kPlainText = 0;

KalRmCString text(int number)
{
    return QuintorApp::sStringFromResource(number, kPlainText);
}

// What the style uses besides width and height, appended to the text.
void appendUsedMeasures(const KalStdSizeOpening& size, bool riseUsed, bool leafUsed, bool bottomSashUsed,
                        KalRmCString& out)
{
    KalRmCString part;
    if (riseUsed) {
        out += part.FormatMessage(text(kStdSizeRiseFormat).str(), Kal::doubleToStr(size.rise())).str();
    }
    if (leafUsed) {
        out += part.FormatMessage(text(kStdSizeLeafFormat).str(), Kal::doubleToStr(size.leaf())).str();
    }
    if (bottomSashUsed) {
        out += part.FormatMessage(text(kStdSizeBottomSashFormat).str(), Kal::doubleToStr(size.leaf())).str();
    }
}

} // namespace

void KalArch::formatSizeStr(const KalStdSizeOpening& size, bool riseUsed, bool leafUsed, bool bottomSashUsed,
                            KalRmCString& out)
{
    out.FormatMessage(text(kStdSizeWidthHeightFormat).str(), Kal::doubleToStr(size.width()),
                      Kal::doubleToStr(size.height()));
    appendUsedMeasures(size, riseUsed, leafUsed, bottomSashUsed, out);
}

void KalArch::formatCornerWindowSizeStr(const KalStdSizeOpening& size, double firstWidth, double secondWidth,
                                        bool riseUsed, bool leafUsed, bool bottomSashUsed, KalRmCString& out)
{
    out.FormatMessage(text(kCornerWindowSizeFormat).str(), Kal::doubleToStr(firstWidth), Kal::doubleToStr(secondWidth),
                      Kal::doubleToStr(size.height()));
    appendUsedMeasures(size, riseUsed, leafUsed, bottomSashUsed, out);
}

bool KalArch::GetBiggestStdSizesFromList(const KalDbStdSizeOpeningList* list, double& width, double& height,
                                         double& rise, double& leaf)
{
    if (list == nullptr || list->stdSizeCount() == 0) {
        return false;
    }
    const KalStdSizeOpening* biggest = nullptr;
    double biggestSide = 0.0;
    // From the last, keeping only a strictly larger side: of equal ones the last wins.
    for (int index = list->stdSizeCount() - 1; index >= 0; --index) {
        const KalStdSizeOpening* size = list->getStdSizeAt(index);
        if (size != nullptr && std::min(size->width(), size->height()) > biggestSide) {
            biggest = size;
            biggestSide = std::min(size->width(), size->height());
        }
    }
    if (biggest == nullptr) {
        return false;
    }
    width = biggest->width();
    height = biggest->height();
    rise = biggest->rise();
    leaf = biggest->leaf();
    return true;
}
