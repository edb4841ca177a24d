// hosk audit: what a drawing holds, and what is wrong with it.

#include "HoskCommands.h"

#include "HoskDrawing.h"
#include "HoskError.h"
#include "HoskOutputFile.h"
#include "HoskProgress.h"

#include "Display/KalDbEntityWarningData.h"
#include "Display/KalStreamExtent.h"
#include "Objects/KalDbEntity.h"

#include "HoskUtf.h"
#include "ZyDbAuditInfo.h"
#include "ZyDbDatabase.h"
#include "ZyDbHandle.h"
#include "ZyDbObjectId.h"
#include "ZyDbOpen.h"
#include "ZyDbProxyObject.h"
#include "ZyRxClass.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Census {
    // By class name, so that the listing is sorted and the same for the same drawing.
    std::map<std::string, std::size_t> objectsByClass;
    std::map<std::string, std::size_t> proxiesByClass;
    std::size_t objectCount = 0;
    std::size_t proxyCount = 0;
};

std::string className(const ZyRxClass* rxClass)
{
    return rxClass != nullptr ? Hosk::toUtf8(rxClass->name()) : std::string("(unknown class)");
}

// Every object that is not erased, by its class; a proxy counts under the class it stands for as well.
Census takeCensus(ZyDbDatabase& database)
{
    Census census;
    const std::vector<ZyDbObjectId> ids = database.objectIds();
    HoskProgress progress("Counting objects", ids.size());
    for (std::size_t done = 0; done < ids.size(); ++done) {
        progress.update(done + 1);
        const ZyDbObjectId id = ids[done];
        if (id.isErased())
            continue;
        ++census.objectCount;
        ZyRxClass* rxClass = id.objectClass();
        ++census.objectsByClass[className(rxClass)];
        if (rxClass == nullptr || !rxClass->isDerivedFrom(ZyDbProxyObject::desc()))
            continue;
        ++census.proxyCount;
        ZyDbObjectPointer<ZyDbProxyObject> proxy(id, ZyDb::kForRead);
        const std::string original =
            proxy.openStatus() == Hosk::eOk ? Hosk::toUtf8(proxy->originalClassName()) : className(rxClass);
        ++census.proxiesByClass[original];
    }
    return census;
}

struct AuditReport {
    int errorsFound = 0;
    int errorsFixed = 0;
    std::vector<std::string> lines;
};

std::string objectName(ZyDbObjectId id)
{
    return className(id.objectClass()) + " " + Hosk::toUtf8(id.handle().toText());
}

// Lets every object that is not erased audit itself, opened for write when errors are to be mended (and for
// read where that is refused, as on a locked layer). An object that does not open, or whose audit fails, is an
// error of its own.
AuditReport auditObjects(ZyDbDatabase& database, bool fixErrors)
{
    ZyDbAuditInfo info(fixErrors);
    AuditReport report;
    const std::vector<ZyDbObjectId> ids = database.objectIds();
    HoskProgress progress("Auditing", ids.size());
    for (std::size_t done = 0; done < ids.size(); ++done) {
        progress.update(done + 1);
        const ZyDbObjectId id = ids[done];
        if (id.isErased())
            continue;
        ZyDbObject* object = nullptr;
        Hosk::ErrorStatus opened = zydbOpenZyDbObject(object, id, fixErrors ? ZyDb::kForWrite : ZyDb::kForRead);
        if (opened != Hosk::eOk && fixErrors)
            opened = zydbOpenZyDbObject(object, id, ZyDb::kForRead);
        if (opened != Hosk::eOk) {
            info.errorsFound(1);
            report.lines.push_back(objectName(id) + ": does not open (status " + std::to_string(opened) + ")");
            continue;
        }
        // Each line that the object's audit adds is told under the object's name.
        const std::size_t linesBefore = info.lines().size();
        const Hosk::ErrorStatus audited = object->audit(&info);
        for (std::size_t line = linesBefore; line < info.lines().size(); ++line)
            report.lines.push_back(objectName(id) + ": " + Hosk::toUtf8(info.lines()[line]));
        if (audited != Hosk::eOk) {
            info.errorsFound(1);
            report.lines.push_back(objectName(id) + ": its audit failed (status " + std::to_string(audited) + ")");
        }
        static_cast<void>(object->close());
    }
    report.errorsFound = info.numErrors();
    report.errorsFixed = info.numFixes();
    return report;
}

// The warnings of the base library's entities. They are transient and arise while an entity is drawn, so
// each entity is measured once in the drawing's current view, which runs its representations as a draw does.
std::vector<std::string> collectWarnings(ZyDbDatabase& database)
{
    std::vector<std::string> lines;
    const std::vector<ZyDbObjectId> ids = database.objectIds();
    HoskProgress progress("Drawing for warnings", ids.size());
    for (std::size_t done = 0; done < ids.size(); ++done) {
        progress.update(done + 1);
        const ZyDbObjectId id = ids[done];
        if (id.isErased())
            continue;
        const ZyRxClass* rxClass = id.objectClass();
        if (rxClass == nullptr || !rxClass->isDerivedFrom(KalDbEntity::desc()))
            continue;
        ZyDbObjectPointer<KalDbEntity> entity(id, ZyDb::kForRead);
        if (entity.openStatus() != Hosk::eOk)
            continue; // the audit has told that it does not open
        KalStreamExtent stream(&database);
        stream.stream(entity.object(), true);
        for (const KalDbEntityWarningData* warning : entity->warnings()) {
            std::string text;
            for (const std::wstring& part : warning->texts)
                text += (text.empty() ? "" : ": ") + Hosk::toUtf8(part);
            lines.push_back(objectName(id) + ": " + text);
        }
    }
    return lines;
}

void printCounts(std::ostream& out, const std::map<std::string, std::size_t>& counts)
{
    std::size_t width = 0;
    for (const auto& [name, count] : counts)
        width = std::max(width, name.size());
    for (const auto& [name, count] : counts)
        out << "  " << name << std::string(width - name.size() + 2, ' ') << count << '\n';
}

// Saves the drawing in place, whole or not at all.
void saveInPlace(HoskDrawing& drawing)
{
    std::vector<std::uint8_t> bytes;
    if (drawing.database().writeToBytes(bytes) != Hosk::eOk) {
        const std::wstring& message = drawing.database().lastFileError();
        if (message.empty())
            throw HoskError(drawing.file(), "cannot save the repaired drawing");
        throw HoskError::withMessage(drawing.file(), Hosk::toUtf8(message));
    }
    HoskOutputFile file(drawing.file());
    file.write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    file.commit();
}

} // namespace

int hoskAudit(const HoskRequest& request, std::ostream& out)
{
    HoskDrawing drawing(request.drawing);
    const Census census = takeCensus(drawing.database());

    out << "Drawing " << request.drawing.string() << '\n';
    out << "Objects: " << census.objectCount << '\n';
    printCounts(out, census.objectsByClass);
    out << "Proxies: " << census.proxyCount << '\n';
    printCounts(out, census.proxiesByClass);
    const AuditReport report = auditObjects(drawing.database(), request.fix);
    out << "Audit errors: " << report.errorsFound << " found, " << report.errorsFixed << " fixed\n";
    for (const std::string& line : report.lines)
        out << "  " << line << '\n';
    const std::vector<std::string> warnings = collectWarnings(drawing.database());
    out << "Warnings: " << warnings.size() << '\n';
    for (const std::string& line : warnings)
        out << "  " << line << '\n';
    if (request.fix) {
        saveInPlace(drawing);
        out << "Saved the repaired drawing\n";
    }
    return report.errorsFound > 0 ? kHoskAuditFoundErrors : kHoskSuccess;
}
