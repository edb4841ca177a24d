#include "App/KalAppEditorServices.h"

#include "ZyDbEditor.h"

KalAppEditorServices& KalAppEditorServices::instance()
{
    static KalAppEditorServices services;
    return services;
}

Hosk::ErrorStatus KalAppEditorServices::runCommand(const std::wstring& name, const std::vector<ZyDbObjectId>& objects,
                                                   ZyDbDatabase* drawing, const CommandBody& body)
{
    return ZyDbEditor::instance().runCommand(name, objects, drawing, body);
}

std::wstring KalAppEditorServices::commandName() const
{
    return ZyDbEditor::instance().commandName();
}

Hosk::ErrorStatus KalAppEditorServices::commandObjects(ZyDbDatabase* drawing, std::vector<ZyDbObjectId>& ids) const
{
    return ZyDbEditor::instance().commandObjects(drawing, ids);
}

bool KalAppEditorServices::isCommandObject(ZyDbObjectId id) const
{
    return ZyDbEditor::instance().isInSelection(id);
}

void KalAppEditorServices::addCommandEndCallback(const std::wstring& key, CommandEndCallback callback)
{
    ZyDbEditor::instance().addCommandEndCallback(key, std::move(callback));
}

bool KalAppEditorServices::removeCommandEndCallback(const std::wstring& key)
{
    return ZyDbEditor::instance().removeCommandEndCallback(key);
}

bool KalAppEditorServices::isUndoRunning() const
{
    return ZyDbEditor::instance().isUndoRunning();
}

bool KalAppEditorServices::isReferenceEditActive() const
{
    return ZyDbEditor::instance().settings().referenceEditActive;
}

ZyDbEditorSettings& KalAppEditorServices::settings()
{
    return ZyDbEditor::instance().settings();
}

Hosk::ErrorStatus KalAppEditorServices::lockDrawing(ZyDbDatabase*, bool)
{
    return Hosk::eOk;
}
