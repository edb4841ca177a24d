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

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbDrawEntity.h"
#include "ZyDbOpen.h"

#include <system_error>

namespace {

// Writing the picture over the drawing would destroy the drawing.
void refuseToOverwriteTheDrawing(const HoskRequest& request)
{
    std::error_code error;
    if (std::filesystem::equivalent(request.drawing, request.output, error))
        throw HoskError(request.output, "cannot write: it is the drawing being drawn");
}

std::size_t modelSpaceSize(ZyDbDatabase& database)
{
    ZyDbObjectPointer<ZyDbBlockTableRecord> modelSpace(database.modelSpaceId(), ZyDb::kForRead);
    return modelSpace.openStatus() == Hosk::eOk ? modelSpace->entityIds().size() : 0;
}

} // namespace

int hoskDraw(const HoskRequest& request, std::ostream&)
{
    refuseToOverwriteTheDrawing(request);
    HoskDrawing drawing(request.drawing);
    const HoskViewSetup view = hoskViewSetup(request.view);

    ZyGiRecordingSink recording;
    ZyDbDatabase& database = drawing.database();
    ZyGiViewport& viewport = database.currentViewport();
    static_cast<void>(viewport.setViewDirection(view.direction));
    ZyGiDrawContext context(recording, viewport);
    {
        HoskProgress progress("Drawing", modelSpaceSize(database));
        zydbDrawBlockContents(database.modelSpaceId(), context,
                              [&progress](std::size_t done) { progress.update(done); });
    }
    hoskWritePicture(recording, view, request.output);
    return kHoskSuccess;
}
