// What the command line asked hosk to do.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

enum class HoskCommand {
    kDraw,
    kAudit,
};

// The views that `hosk draw` can show, each with its own display set.
enum class HoskView {
    kPlan,
    kReflected,
    kElevation,
    kModel,
};

struct HoskRequest {
    HoskCommand command = HoskCommand::kDraw;
    std::filesystem::path drawing;
    // The module to load; none means KalQuintor.mvk beside the program.
    std::optional<std::filesystem::path> module;
    // For draw.
    HoskView view = HoskView::kPlan;
    std::optional<double> cutHeight;
    std::filesystem::path output;
    // For audit.
    bool fix = false;
};
