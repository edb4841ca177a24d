/*
 * Turns the argument list into a HoskRequest by way of CLI11. The options are first read into
 * local variables, and the request is written only once CLI11 has accepted the whole line, so a
 * help request or a usage mistake leaves it untouched. The subcommand that was parsed then decides
 * which fields are filled.
 */
#include "HoskCommandLine.h"

#include "HoskError.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <map>
#include <string>

namespace {

constexpr const char* kDescription = "Opens, audits and draws Quintor drawings with the Quintor module.";

constexpr const char* kFooter = R"(Commands:
  hosk draw FILE [--view plan|reflected|elevation|model] [--cut HEIGHT] -o OUT.svg
      Draws the drawing's model space as an SVG picture. The view chooses the display set and the
      direction: plan (the default) and reflected look down, elevation looks from the front, model from
      the south-west above. --cut sets the height of the plan cut plane in drawing units.
  hosk audit FILE [--fix]
      Opens the drawing, prints the number of objects per class and the proxies, by the class they
      stand for, and lets every object audit itself, printing the errors found. With --fix the errors
      are mended where the objects can, and the repaired drawing is saved in place.

The module KalQuintor.mvk is loaded from the program's own folder unless --module names another.

Exit status: 0 success; 1 the audit found errors; 2 wrong usage, or a file that cannot be read or
written. A failed run leaves no partial output.)";

// The keys must match the names that the --view check admits: a name that passes the check but is
// absent here would make at() throw outside the try block below.
const std::map<std::string, HoskView> kViewNames = {
    {"plan", HoskView::kPlan},
    {"reflected", HoskView::kReflected},
    {"elevation", HoskView::kElevation},
    {"model", HoskView::kModel},
};

} // namespace

std::optional<int> HoskCommandLine::parse(int argc, const char* const* argv, HoskRequest& request, std::ostream& out,
                                          std::ostream& err)
{
    CLI::App app(kDescription, "hosk");
    app.footer(kFooter);
    app.require_subcommand(1);
    // Subcommands inherit this setting when they are added, so it has to come before
    // add_subcommand. It hands an option that a subcommand does not know to the app, which lets
    // --module stand after draw or audit too.
    app.fallthrough();
    std::string module;
    app.add_option("--module", module, "The Quintor module to load")->type_name("PATH");

    CLI::App* draw = app.add_subcommand("draw", "Draw a drawing as an SVG picture");
    std::string drawDrawing;
    std::string viewName = "plan";
    double cutHeight = 0.0;
    std::string output;
    draw->add_option("FILE", drawDrawing, "The drawing")->required();
    draw->add_option("--view", viewName, "plan, reflected, elevation or model")
        ->check(CLI::IsMember({"plan", "reflected", "elevation", "model"}))
        ->type_name("VIEW");
    CLI::Option* cut = draw->add_option("--cut", cutHeight, "Height of the plan cut plane")->type_name("HEIGHT");
    draw->add_option("-o,--output", output, "The SVG file to write")->required()->type_name("OUT.svg");

    CLI::App* audit = app.add_subcommand("audit", "Audit a drawing");
    std::string auditDrawing;
    bool fix = false;
    audit->add_option("FILE", auditDrawing, "The drawing")->required();
    audit->add_flag("--fix", fix, "Mend the errors and save the repaired drawing");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a help request as a ParseError as well, with exit code 0; exit() then
        // prints the help to out.
        if (error.get_exit_code() == 0) {
            app.exit(error, out, err);
            return kHoskSuccess;
        }
        err << "hosk: " << error.what() << '\n';
        return kHoskUsageOrFileError;
    }
    if (!module.empty())
        request.module = module;
    if (draw->parsed()) {
        request.command = HoskCommand::kDraw;
        request.drawing = drawDrawing;
        request.view = kViewNames.at(viewName);
        request.output = output;
        // The count, not the value, tells whether --cut was given, so that --cut 0 is a real
        // height and differs from no --cut.
        if (cut->count() > 0) {
            // Number parsing accepts words such as inf and nan, which are no usable height.
            if (!std::isfinite(cutHeight)) {
                err << "hosk: --cut: the height must be a finite number\n";
                return kHoskUsageOrFileError;
            }
            request.cutHeight = cutHeight;
        }
    } else {
        // Exactly one subcommand is required, so what is not draw is audit.
        request.command = HoskCommand::kAudit;
        request.drawing = auditDrawing;
        request.fix = fix;
    }
    return std::nullopt;
}
