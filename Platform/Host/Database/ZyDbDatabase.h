// A drawing: the id table that owns its objects, its standard records, its reactors, undo and transactions.
//
// A new drawing has the named-objects dictionary, the nine symbol tables, the blocks "*Model_Space" and
// "*Paper_Space", layer "0", the line types "ByBlock", "ByLayer" and "Continuous", the text style and
// dimension style "Standard" and the application "ZYDB". Creating or opening a drawing tells the event
// reactors, in this order: databaseConstructed, (reading), initialPmfFileOpenComplete, (loading of its
// references), databaseOpened, buildingModelComplete. Destroying it tells them databaseToBeDestroyed before
// any object goes, then deletes the objects in falling handle order while their ids still resolve.
#pragma once

#include "ZyDb.h"
#include "ZyDbObjectId.h"
#include "ZyDbReactorList.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"
#include "ZyGiViewport.h"
#include "ZyRxRegistration.h"

#include "HoskErrorStatus.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class ZyDbDatabaseReactor;
class ZyDbObject;
class ZyDbTransactionManager;
class ZyDbUndoController;
class ZyDbUndoRecord;
class ZyDbIdTable;
class ZyDbIdMapping;
struct ZyDbObjectAccess;
struct ZyDbDatabaseAccess;

class ZyDbDatabase : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbDatabase);

    // With buildDefaultDrawing false the drawing is empty, ready to read a file into.
    explicit ZyDbDatabase(bool buildDefaultDrawing = true);
    // A default drawing in this measurement from the start, as a template would give it: the measurement is set
    // before the standard records are made and before the event reactors hear of the drawing, so that whatever
    // they create for it takes that system's standard values. A metric drawing's units are millimetres.
    explicit ZyDbDatabase(ZyDb::MeasurementValue measurement);
    ~ZyDbDatabase() override;
    ZyDbDatabase(const ZyDbDatabase&) = delete;
    ZyDbDatabase& operator=(const ZyDbDatabase&) = delete;

    // The serial that this drawing's ids carry; never reused within the process.
    std::uint32_t serial() const { return m_serial; }
    // False once the process has made more drawings than an id can tell apart: such a drawing refuses every
    // append and every file, so that no object in it is ever given a null id.
    bool hasIdSpace() const { return m_serial <= ZyDbObjectId::kMaxSerial; }
    // The living drawing of a serial, or null.
    static ZyDbDatabase* fromSerial(std::uint32_t serial);

    // Appends an object: it gets the next handle, this drawing and, unless it has one, no owner; it is new,
    // modified and open for write, the database reactors hear objectAppended and then its subAppend runs. On
    // success the drawing takes the object and the caller keeps using it through the pointer it held; on failure
    // it stays with the caller.
    template <class T>
    [[nodiscard]] Hosk::ErrorStatus addZyDbObject(ZyDbObjectId& id, std::unique_ptr<T>& object)
    {
        ZyDbObject* raw = object.get();
        const Hosk::ErrorStatus status = adopt(id, raw);
        if (status == Hosk::eOk) {
            static_cast<void>(object.release()); // the id table owns it now
        }
        return status;
    }
    // The id of the object with this handle; 22 when there is none.
    [[nodiscard]] Hosk::ErrorStatus getZyDbObjectId(ZyDbObjectId& id, ZyDbHandle handle) const;
    // The handle that the next appended object gets.
    ZyDbHandle nextHandle() const;
    // The ids of every object in the drawing, erased ones included, in rising handle order. Walk these rather
    // than the handles below nextHandle: handles can be sparse, and a damaged file can name one far away.
    std::vector<ZyDbObjectId> objectIds() const;
    // Number of table entries, erased ones included.
    std::size_t objectCount() const;

    // Standard records.
    ZyDbObjectId namedObjectsDictionaryId() const { return m_namedObjectsDictionary; }
    ZyDbObjectId symbolTableId(ZyDb::SymbolTableKind kind) const { return m_symbolTables[kind]; }
    ZyDbObjectId blockTableId() const { return symbolTableId(ZyDb::kBlockTable); }
    ZyDbObjectId layerTableId() const { return symbolTableId(ZyDb::kLayerTable); }
    ZyDbObjectId linetypeTableId() const { return symbolTableId(ZyDb::kLinetypeTable); }
    ZyDbObjectId textStyleTableId() const { return symbolTableId(ZyDb::kTextStyleTable); }
    ZyDbObjectId dimStyleTableId() const { return symbolTableId(ZyDb::kDimStyleTable); }
    ZyDbObjectId regAppTableId() const { return symbolTableId(ZyDb::kRegAppTable); }
    ZyDbObjectId viewTableId() const { return symbolTableId(ZyDb::kViewTable); }
    ZyDbObjectId ucsTableId() const { return symbolTableId(ZyDb::kUcsTable); }
    ZyDbObjectId viewportTableId() const { return symbolTableId(ZyDb::kViewportTable); }
    ZyDbObjectId modelSpaceId() const { return m_modelSpace; }
    ZyDbObjectId paperSpaceId() const { return m_paperSpace; }
    ZyDbObjectId layerZero() const { return m_layerZero; }
    ZyDbObjectId byLayerLinetype() const { return m_byLayerLinetype; }
    ZyDbObjectId byBlockLinetype() const { return m_byBlockLinetype; }
    ZyDbObjectId continuousLinetype() const { return m_continuousLinetype; }
    ZyDbObjectId textStyleStandard() const { return m_textStyleStandard; }
    ZyDbObjectId dimStyleStandard() const { return m_dimStyleStandard; }

    // Settings, filed in the header of the drawing file.
    ZyDb::MeasurementValue measurement() const { return m_measurement; }
    void setMeasurement(ZyDb::MeasurementValue value) { m_measurement = value; }
    ZyDb::UnitsValue insunits() const { return m_insunits; }
    void setInsunits(ZyDb::UnitsValue units) { m_insunits = units; }
    ZyDbObjectId currentSpaceId() const { return m_currentSpace; }
    void setCurrentSpaceId(ZyDbObjectId spaceId) { m_currentSpace = spaceId; }
    ZyDbObjectId clayer() const { return m_currentLayer; }
    void setClayer(ZyDbObjectId layerId) { m_currentLayer = layerId; }
    // The user coordinate system: origin and axes, in world coordinates.
    const ZyGePoint3d& ucsOrigin() const { return m_ucsOrigin; }
    const ZyGeVector3d& ucsXDir() const { return m_ucsXDir; }
    const ZyGeVector3d& ucsYDir() const { return m_ucsYDir; }
    void setUcs(const ZyGePoint3d& origin, const ZyGeVector3d& xDir, const ZyGeVector3d& yDir);
    // The release of the program that last saved this drawing, ZyDb::kUnknownRelease for a drawing that has
    // never been saved or whose file does not say. Saving records the release of this program.
    std::uint16_t savingRelease() const { return m_savingRelease; }

    // The current viewport: the display configuration and view direction that this drawing is shown with.
    // Every drawing has one, referenced ones included; it is not filed.
    ZyGiViewport& currentViewport() { return m_currentViewport; }
    const ZyGiViewport& currentViewport() const { return m_currentViewport; }

    // How this drawing is held, and for a reference its block in the host drawing.
    ZyDb::DrawingType drawingType() const { return m_drawingType; }
    void setDrawingType(ZyDb::DrawingType type) { m_drawingType = type; }
    ZyDbObjectId xrefBlockId() const { return m_xrefBlockId; }
    void setXrefBlockId(ZyDbObjectId blockId) { m_xrefBlockId = blockId; }
    bool isPartiallyOpened() const { return false; }

    // Files. readPmfFile fills an empty drawing; on failure it names the file and the cause in lastFileError.
    [[nodiscard]] Hosk::ErrorStatus saveAs(const std::filesystem::path& path);
    [[nodiscard]] Hosk::ErrorStatus readPmfFile(const std::filesystem::path& path);
    const std::filesystem::path& fileName() const { return m_fileName; }
    const std::wstring& lastFileError() const { return m_lastFileError; }
    // The drawing as the bytes of a file, and back; what saveAs and readPmfFile write and read.
    [[nodiscard]] Hosk::ErrorStatus writeToBytes(std::vector<std::uint8_t>& bytes);
    [[nodiscard]] Hosk::ErrorStatus readFromBytes(const std::vector<std::uint8_t>& bytes, const std::wstring& name);

    // Database reactors, not owned; they may add, remove and delete themselves inside their callbacks.
    void addReactor(ZyDbDatabaseReactor* reactor);
    void removeReactor(ZyDbDatabaseReactor* reactor);

    // Undo. A step is one command; beginUndoStep and endUndoStep bracket it and nest, the outermost pair
    // counting. Writes outside a step form a step of their own at the next begin, undo or redo. What is
    // written after an undo or redo, until the next command, undo or redo, are reactions to it: they join the
    // step that it leaves for the other direction.
    bool undoRecording() const;
    void disableUndoRecording(bool disable);
    void beginUndoStep();
    void endUndoStep();
    bool hasUndo() const;
    // Steps that undo can take back, the running one included when it has content.
    std::size_t numUndoSteps() const;
    bool hasRedo() const;
    [[nodiscard]] Hosk::ErrorStatus undo();
    [[nodiscard]] Hosk::ErrorStatus redo();
    // The object that undo is reading back or committing; it is the only one that answers 84.
    ZyDbObject* currentObjectForUndo() const;
    // Keeps a record in the running step, when recording; containers use it instead of a snapshot.
    void recordUndo(std::unique_ptr<ZyDbUndoRecord> record);
    bool isUndoRecordingActive() const;

    ZyDbTransactionManager& transactionManager();

    // Deep clone (ZyDbDeepClone): copies of the ids and all they own, appended to `owner` of this drawing;
    // wblockCloneObjects takes the ids from another drawing.
    [[nodiscard]] Hosk::ErrorStatus deepCloneObjects(const std::vector<ZyDbObjectId>& ids, ZyDbObjectId owner,
                                                     ZyDbIdMapping& mapping);
    [[nodiscard]] Hosk::ErrorStatus wblockCloneObjects(const std::vector<ZyDbObjectId>& ids, ZyDbObjectId owner,
                                                       ZyDbIdMapping& mapping);

    // Loads the references of a drawing that was just read, between initialPmfFileOpenComplete and
    // databaseOpened. The code that keeps external references installs it; without one nothing is loaded.
    using ReferenceLoader = void (*)(ZyDbDatabase& database);
    static void setReferenceLoader(ReferenceLoader loader);

private:
    ZyDbDatabase(bool buildDefaultDrawing, ZyDb::MeasurementValue measurement, ZyDb::UnitsValue units);

    friend struct ZyDbObjectAccess;
    friend struct ZyDbDatabaseAccess;

    [[nodiscard]] Hosk::ErrorStatus adopt(ZyDbObjectId& id, ZyDbObject* object);
    void buildDefaultDrawing();
    void runOpeningStages();

    std::uint32_t m_serial = 0;
    std::unique_ptr<ZyDbIdTable> m_table;
    std::unique_ptr<ZyDbUndoController> m_undo;
    std::unique_ptr<ZyDbTransactionManager> m_transactions;
    ZyDbReactorList<ZyDbDatabaseReactor> m_reactors;

    ZyDbObjectId m_namedObjectsDictionary;
    ZyDbObjectId m_symbolTables[ZyDb::kSymbolTableKindCount];
    ZyDbObjectId m_modelSpace;
    ZyDbObjectId m_paperSpace;
    ZyDbObjectId m_layerZero;
    ZyDbObjectId m_byLayerLinetype;
    ZyDbObjectId m_byBlockLinetype;
    ZyDbObjectId m_continuousLinetype;
    ZyDbObjectId m_textStyleStandard;
    ZyDbObjectId m_dimStyleStandard;
    ZyDbObjectId m_currentSpace;
    ZyDbObjectId m_currentLayer;
    ZyDbObjectId m_xrefBlockId;

    ZyDb::MeasurementValue m_measurement = ZyDb::kEnglish;
    ZyDb::UnitsValue m_insunits = ZyDb::kUnitsInches;
    ZyDb::DrawingType m_drawingType = ZyDb::kOwnDrawing;
    ZyGiViewport m_currentViewport;
    ZyGePoint3d m_ucsOrigin;
    ZyGeVector3d m_ucsXDir{1.0, 0.0, 0.0};
    ZyGeVector3d m_ucsYDir{0.0, 1.0, 0.0};
    std::uint16_t m_savingRelease = ZyDb::kUnknownRelease;
    std::filesystem::path m_fileName;
    std::wstring m_lastFileError;
    bool m_destroying = false;
};
