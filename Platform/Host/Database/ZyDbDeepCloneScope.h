// Makes a mapping the running one for the length of a clone, and restores the one before (clones nest: a
// reactor of one clone may start another).
#pragma once

class ZyDbIdMapping;

class ZyDbDeepCloneScope {
public:
    explicit ZyDbDeepCloneScope(ZyDbIdMapping& mapping);
    ~ZyDbDeepCloneScope();
    ZyDbDeepCloneScope(const ZyDbDeepCloneScope&) = delete;
    ZyDbDeepCloneScope& operator=(const ZyDbDeepCloneScope&) = delete;

    static ZyDbIdMapping* runningMapping();

private:
    ZyDbIdMapping* mPrevious;
};
