// The scene of a test: a drawing, one-line builders, and the round trips that every behaviour must survive.
//
//     KalScene scene;
//     const ZyDbObjectId def = scene.add<KalDbCleanupGroupDef>();
//     scene.edit<KalDbCleanupGroupDef>(def, [](auto& d) { EXPECT_EQ(d.setCrossXrefBoundaries(true), Hosk::eOk); });
//     scene.saveAndReopen();
//     EXPECT_TRUE(scene.read<KalDbCleanupGroupDef>(def)->crossXrefBoundaries());
//
// Ids stay usable across saveAndReopen: the scene maps an id of the former drawing to the object of the same
// handle in the reopened one. Every edit is one undo step, so undo() takes back exactly one edit.
#pragma once

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbOpen.h"
#include "ZyRxClassRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class KalScene {
public:
    KalScene()
    {
        zyrxRunClassRecords();
        m_database = std::make_unique<ZyDbDatabase>();
    }

    ZyDbDatabase* database() const { return m_database.get(); }

    // The id in the present drawing of an object named by an id of this or a former drawing of the scene.
    ZyDbObjectId current(ZyDbObjectId id) const
    {
        if (id.isNull() || id.serial() == m_database->serial()) {
            return id;
        }
        ZyDbObjectId found;
        static_cast<void>(m_database->getZyDbObjectId(found, id.handle()));
        return found;
    }

    // Appends a new object, made with the arguments and then set up by the function, and closes it.
    template <class T, class... Args>
    ZyDbObjectId add(Args&&... args)
    {
        return addWith<T>([](T&) {}, std::forward<Args>(args)...);
    }
    template <class T, class Setup, class... Args>
    ZyDbObjectId addWith(Setup setup, Args&&... args)
    {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = object.get();
        ZyDbObjectId id;
        m_database->beginUndoStep();
        EXPECT_EQ(m_database->addZyDbObject(id, object), Hosk::eOk);
        setup(*raw);
        EXPECT_EQ(raw->close(), Hosk::eOk);
        m_database->endUndoStep();
        return id;
    }

    // The same for a new entity appended to model space, where a drawing shows it; the setup runs once the entity
    // is in the block.
    template <class T, class Setup>
    ZyDbObjectId addToModelSpaceWith(Setup setup)
    {
        auto object = std::make_unique<T>();
        T* raw = object.get();
        ZyDbObjectId id;
        m_database->beginUndoStep();
        {
            ZyDbObjectPointer<ZyDbBlockTableRecord> space(m_database->modelSpaceId(), ZyDb::kForWrite);
            EXPECT_EQ(space->appendObject(id, object), Hosk::eOk);
        }
        setup(*raw);
        EXPECT_EQ(raw->close(), Hosk::eOk);
        m_database->endUndoStep();
        return id;
    }

    // Opens the object for write, erased or not, runs the edit and closes it, as one undo step.
    template <class T, class Edit>
    void edit(ZyDbObjectId id, Edit editFunction)
    {
        m_database->beginUndoStep();
        {
            ZyDbObjectPointer<T> object(current(id), ZyDb::kForWrite, true);
            EXPECT_EQ(object.openStatus(), Hosk::eOk);
            if (object) {
                editFunction(*object.object());
            }
        }
        m_database->endUndoStep();
    }

    // An object opened for read, erased or not, until the handle goes.
    template <class T>
    class Opened {
    public:
        explicit Opened(ZyDbObjectId id) : m_pointer(std::make_unique<ZyDbObjectPointer<T>>(id, ZyDb::kForRead, true))
        {
            EXPECT_EQ(m_pointer->openStatus(), Hosk::eOk);
        }
        T* object() const { return m_pointer->object(); }
        T* operator->() const { return m_pointer->object(); }

    private:
        std::unique_ptr<ZyDbObjectPointer<T>> m_pointer;
    };
    template <class T>
    Opened<T> read(ZyDbObjectId id) const
    {
        return Opened<T>(current(id));
    }

    // The objects of the drawing that are not erased.
    int liveObjectCount() const
    {
        int count = 0;
        for (std::uint64_t handle = 1; handle < m_database->nextHandle().value(); ++handle) {
            ZyDbObjectId id;
            if (m_database->getZyDbObjectId(id, ZyDbHandle(handle)) != Hosk::eOk) {
                continue;
            }
            ZyDbObjectPointer<ZyDbObject> object(id, ZyDb::kForRead, true);
            if (object.openStatus() == Hosk::eOk && !object->isErased()) {
                ++count;
            }
        }
        return count;
    }

    void undo() { EXPECT_EQ(m_database->undo(), Hosk::eOk); }
    void redo() { EXPECT_EQ(m_database->redo(), Hosk::eOk); }

    // Saves the drawing to bytes and reads it into a new drawing, which replaces the present one.
    void saveAndReopen()
    {
        std::vector<std::uint8_t> bytes;
        ASSERT_EQ(m_database->writeToBytes(bytes), Hosk::eOk);
        auto reopened = std::make_unique<ZyDbDatabase>(false);
        ASSERT_EQ(reopened->readFromBytes(bytes, L"scene.pmf"), Hosk::eOk);
        // Ids of the former drawing still give their handles after it is gone, which is all current() needs.
        m_database = std::move(reopened);
    }

private:
    std::unique_ptr<ZyDbDatabase> m_database;
};
