/*
 * Renders the recorded primitives to SVG text in memory and only then opens the output through
 * HoskOutputFile, so an exception while rendering leaves no temporary file to clear up.
 */
#include "HoskPicture.h"

#include "HoskOutputFile.h"
#include "HoskProgress.h"

#include "ZyGiRecordingSink.h"
#include "ZyGiSvgWriter.h"

void hoskWritePicture(const ZyGiRecordingSink& recording, const HoskViewSetup& view,
                      const std::filesystem::path& output)
{
    ZyGiSvgOptions options;
    options.viewDirection = view.direction;
    std::string picture;
    {
        // The line shows the share of the primitives written.
        const std::size_t primitives = recording.size();
        HoskProgress progress("Writing the picture", primitives);
        options.progress = [&progress, primitives](std::size_t done, std::size_t total) {
            // Scales the writer's own count to primitives: with 200 primitives, step 3 of 12
            // reports 50.
            progress.update(total == 0 ? primitives : done * primitives / total);
        };
        picture = ZyGiSvgWriter::write(recording.records(), options);
    }
    HoskOutputFile file(output);
    file.write(picture);
    file.commit();
}
