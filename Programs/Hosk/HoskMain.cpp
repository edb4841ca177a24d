// hosk: the least program that runs the Quintor module as its host would.

#include "HoskCommandLine.h"
#include "HoskCommands.h"
#include "HoskError.h"
#include "HoskModule.h"
#include "HoskUserRegistry.h"

#include <exception>
#include <iostream>
#include <optional>

int main(int argc, char** argv)
{
    HoskRequest request;
    if (const std::optional<int> status = HoskCommandLine::parse(argc, argv, request, std::cout, std::cerr))
        return *status;
    try {
        // Declared before the module, so that the module is unloaded before the settings are written.
        const HoskUserRegistry settings(std::cerr);
        const HoskModule module(HoskModule::locate(request.module));
        return request.command == HoskCommand::kDraw ? hoskDraw(request, std::cout) : hoskAudit(request, std::cout);
    } catch (const HoskError& error) {
        std::cerr << error.line() << '\n';
        return kHoskUsageOrFileError;
    } catch (const std::exception& error) {
        std::cerr << "hosk: " << request.drawing.string() << ": " << error.what() << '\n';
        return kHoskUsageOrFileError;
    }
}
