// The sample wall that shows a wall style in previews.
#include "KalWallStyles/KalDbWallStyle.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalWallCutLine.h"
#include "KalWall/KalWallCutLineAnchor.h"

#include "Utils/KalEntityUtils.h"

#include <new>

namespace {

// Below the base and above the top, the sample shows a quarter of the wall's base height at least.
constexpr double kMarginFraction = 0.25;
// The sample is twice as long as it is high.
constexpr double kLengthToHeight = 2.0;

// A line that runs the whole length of the wall at the height offset, of the height kind.
std::unique_ptr<KalWallCutLine> levelLine(KalWallCutLine::CutLineType type, double height,
                                          KalWallCutLineAnchor::OffsetType heightType)
{
    auto line = std::make_unique<KalWallCutLine>(type);
    static_cast<void>(line->getAnchorAt(0)->set(0.0, KalWallCutLineAnchor::kFromStart, height, heightType));
    static_cast<void>(line->getAnchorAt(1)->set(0.0, KalWallCutLineAnchor::kFromEnd, height, heightType));
    return line;
}

} // namespace

std::unique_ptr<KalDbWall> KalDbWallStyle::getSample() const
{
    ZyDbDatabase* drawing = database();
    std::unique_ptr<KalDbWall> sample(new (std::nothrow) KalDbWall());
    if (sample == nullptr) {
        return nullptr;
    }
    if (drawing != nullptr) {
        static_cast<void>(sample->initializeStandardsAndDefaults(drawing));
    }
    if (sample->setStyleId(objectId()) != Hosk::eOk) {
        return nullptr;
    }
    // A drawing without a layer of the wall's key leaves the sample on its default layer.
    std::wstring layerKey;
    static_cast<void>(Kal::setLayer(sample.get(), sample->getLayerKey(layerKey), drawing));

    double height = sample->baseHeight();
    double bottom = -kMarginFraction * height;
    double extra = kMarginFraction * height;
    for (int index = 0; index < numComponents(); ++index) {
        const KalWallStyleComp* component = getComponentAt(index);
        if (component == nullptr) {
            continue;
        }
        const KalWallElev& componentBottom = component->position()->bottomElevation();
        if (componentBottom.elevationType() == KalWallElev::kAbsolute && componentBottom.elevationOffset() < bottom) {
            bottom = componentBottom.elevationOffset();
        } else if (componentBottom.elevationType() == KalWallElev::kFromBottom &&
                   componentBottom.elevationOffset() > height) {
            height = componentBottom.elevationOffset();
        }
        const KalWallElev& componentTop = component->position()->topElevation();
        const double topOffset = componentTop.elevationOffset();
        if (componentTop.elevationType() == KalWallElev::kFromBaseHeight && topOffset > extra) {
            extra = topOffset;
        } else if ((componentTop.elevationType() == KalWallElev::kFromBottom ||
                    componentTop.elevationType() == KalWallElev::kAbsolute) &&
                   topOffset >= extra + height) {
            extra += topOffset - height;
        }
    }
    static_cast<void>(sample->setBaseHeight(height));
    std::unique_ptr<KalWallCutLine> roof = levelLine(KalWallCutLine::kRoofLine, extra, KalWallCutLineAnchor::kFromTop);
    std::unique_ptr<KalWallCutLine> floor =
        levelLine(KalWallCutLine::kFloorLine, bottom, KalWallCutLineAnchor::kFromBottom);
    static_cast<void>(sample->setRoofLine(roof));
    static_cast<void>(sample->setFloorLine(floor));
    const Hosk::ErrorStatus placed =
        sample->set(ZyGePoint3d::kOrigin, ZyGePoint3d(kLengthToHeight * height, 0.0, 0.0), ZyGeVector3d::kZAxis);
    if (placed != Hosk::eOk) {
        return nullptr;
    }
    return sample;
}
