// hosk draw: a drawing's model space as an SVG picture.

#include "HoskCommands.h"

#include "HoskDrawing.h"
#include "HoskError.h"
#include "HoskPicture.h"
#include "HoskProgress.h"
#include "HoskView.h"

#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"
#include "ZyGiViewport.h"

#include "Display/KalDbDispRepConfig.h"
#include "Display/KalDictDispRepConfig.h"
#include "Display/KalDictDispRepSet.h"
#include "Display/KalDispRepMgr.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbDrawEntity.h"
#include "ZyDbOpen.h"

#include <iostream>
#include <system_error>

namespace {

// Writing the picture over the drawing would destroy the drawing.
void refuseToOverwriteTheDrawing(const HoskRequest& request)
{
    std::error_code error;
    if (std::filesystem::equivalent(request.drawing, request.output, error))
        throw HoskError(request.output, "cannot write: it is the drawing being drawn");
}

// The configuration that the view draws with: the view's own display set, with the cut heights of the drawing's
// configuration and, when asked, another cut plane. It lives only in the opened drawing, which is not saved. A
// drawing without the set, one that the module never set up, keeps the viewport as it is; a cut plane asked
// for then has nothing to act on, which the warning says.
void setUpViewConfiguration(const HoskRequest& request, const HoskViewSetup& view, ZyDbDatabase& database,
                            std::ostream& warnings)
{
    const std::string setName(view.displaySetName);
    const ZyDbObjectId viewSet =
        KalDictDispRepSet(&database).getStandardViewSet(std::wstring(setName.begin(), setName.end()));
    if (viewSet.isNull()) {
        if (request.cutHeight)
            warnings << "hosk: warning: " << request.drawing.string() << ": it has no " << setName
                     << " display set, so the cut height does not apply\n";
        return;
    }
    auto configuration = std::make_unique<KalDbDispRepConfig>();
    {
        ZyDbObjectPointer<KalDbDispRepConfig> current(KalDispRepMgr::instance().viewConfigIdForCurrentVport(&database),
                                                      ZyDb::kForRead);
        if (current.openStatus() == Hosk::eOk) {
            configuration->setCutPlaneOffsetFromWcsZero(current->cutPlaneOffsetFromWcsZero());
            configuration->setCutPlaneAboveRange(current->cutPlaneAboveRange());
            configuration->setCutPlaneBelowRange(current->cutPlaneBelowRange());
        }
    }
    if (request.cutHeight)
        configuration->setCutPlaneOffsetFromWcsZero(*request.cutHeight);
    configuration->setDefViewDepViewSet(viewSet);
    KalDbDispRepConfig* added = configuration.get();
    std::unique_ptr<KalDbDictRecord> record = std::move(configuration);
    ZyDbObjectId id;
    KalDictDispRepConfig configurations(&database);
    if (configurations.addNewRecord(L"*hosk " + std::wstring(setName.begin(), setName.end()), record, id) != Hosk::eOk)
        throw HoskError(request.drawing, "cannot set up the " + setName + " view");
    static_cast<void>(added->close()); // the dictionary leaves a new record open for write
    database.currentViewport().setDisplayConfiguration(id.asRaw());
}

std::size_t modelSpaceSize(ZyDbDatabase& database)
{
    ZyDbObjectPointer<ZyDbBlockTableRecord> modelSpace(database.modelSpaceId(), ZyDb::kForRead);
    return modelSpace.openStatus() == Hosk::eOk ? modelSpace->entityIds().size() : 0;
}

} // namespace

void hoskSetUpView(const HoskRequest& request, ZyDbDatabase& database, std::ostream& warnings)
{
    const HoskViewSetup view = hoskViewSetup(request.view);
    static_cast<void>(database.currentViewport().setViewDirection(view.direction));
    setUpViewConfiguration(request, view, database, warnings);
}

void hoskRecordModelSpace(ZyDbDatabase& database, ZyGiRecordingSink& recording)
{
    ZyGiDrawContext context(recording, database.currentViewport());
    HoskProgress progress("Drawing", modelSpaceSize(database));
    zydbDrawBlockContents(database.modelSpaceId(), context, [&progress](std::size_t done) { progress.update(done); });
}

int hoskDraw(const HoskRequest& request, std::ostream&)
{
    refuseToOverwriteTheDrawing(request);
    HoskDrawing drawing(request.drawing);
    hoskSetUpView(request, drawing.database(), std::cerr);
    ZyGiRecordingSink recording;
    hoskRecordModelSpace(drawing.database(), recording);
    hoskWritePicture(recording, hoskViewSetup(request.view), request.output);
    return kHoskSuccess;
}
