// The host's application services: the working drawing, which commands and defaults use when no drawing is
// named. It may be null, and it is often not the drawing of the object at hand. A drawing that is destroyed
// while it is the working one leaves none.
#pragma once

class ZyDbDatabase;

class ZyDbHostApplicationServices {
public:
    ZyDbDatabase* workingDatabase() const { return m_workingDatabase; }
    void setWorkingDatabase(ZyDbDatabase* database) { m_workingDatabase = database; }

private:
    ZyDbDatabase* m_workingDatabase = nullptr;
};

ZyDbHostApplicationServices* zydbHostApplicationServices();
