#include "HoskPicture.h"

#include "HoskOutputFile.h"

#include "ZyGiRecordingSink.h"
#include "ZyGiSvgWriter.h"

void hoskWritePicture(const ZyGiRecordingSink& recording, const HoskViewSetup& view,
                      const std::filesystem::path& output)
{
    ZyGiSvgOptions options;
    options.viewDirection = view.direction;
    const std::string picture = ZyGiSvgWriter::write(recording.records(), options);
    HoskOutputFile file(output);
    file.write(picture);
    file.commit();
}
