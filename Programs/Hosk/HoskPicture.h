// Writes what was drawn as an SVG picture, whole or not at all.
#pragma once

#include "HoskView.h"

#include <filesystem>

class ZyGiRecordingSink;

// Throws HoskError naming the output when it cannot be written; the file is then left as it was.
void hoskWritePicture(const ZyGiRecordingSink& recording, const HoskViewSetup& view,
                      const std::filesystem::path& output);
