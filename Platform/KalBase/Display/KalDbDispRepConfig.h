// A display configuration: which display set a viewport shows, by view direction when it is view dependent,
// and the cut plane heights of plan representations. The heights are absolute world heights, not distances
// from the cut: the cut plane, the top of the range shown above it and the bottom of the range below it.
#pragma once

#include "Dictionaries/KalDbDictRecord.h"

#include "ZyDbObjectId.h"
#include "ZyGeVector3d.h"

#include <vector>

class KalDbDispRepConfig : public KalDbDictRecord {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepConfig);

    // Heights in drawing units of a drawing in inches, and of a metric one in millimetres.
    static constexpr double kDefaultCutPlane = 42.0;
    static constexpr double kDefaultAboveRange = 120.0;
    static constexpr double kDefaultBelowRange = 0.0;
    static constexpr double kMetricDefaultCutPlane = 1400.0;
    static constexpr double kMetricDefaultAboveRange = 3000.0;
    static constexpr double kMetricDefaultBelowRange = 0.0;

    // Told to the named notifications whenever the cut plane's height changes.
    static constexpr const wchar_t* kCutPlaneHeightChanged = L"KALDISPLAYCONFIG|GLOBALCUTPLANEHEIGHTCHANGED";

    // A direction matches a view-dependent entry when the two unit vectors differ by no more than this.
    static constexpr double kDirectionTolerance = 1e-6;

    struct ViewDependentSet {
        ZyGeVector3d direction;
        ZyDbObjectId viewSet;
    };

    KalDbDispRepConfig() : KalDbDictRecord(true) {}
    ~KalDbDispRepConfig() override;

    // The default heights of the drawing's measurement.
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;

    double cutPlaneOffsetFromWcsZero() const;
    // A new height is told as kCutPlaneHeightChanged with the configuration's drawing.
    void setCutPlaneOffsetFromWcsZero(double height);
    double cutPlaneAboveRange() const;
    void setCutPlaneAboveRange(double height);
    double cutPlaneBelowRange() const;
    void setCutPlaneBelowRange(double height);

    // The set shown for directions that match no entry, and for all of them when the configuration is not
    // view dependent.
    ZyDbObjectId defViewDepViewSet() const;
    void setDefViewDepViewSet(ZyDbObjectId viewSet);

    bool isViewDependent() const;
    void setIsViewDependent(bool viewDependent);
    int viewDepViewSetCount() const;
    // False out of range.
    bool getViewDepViewSetAt(int index, ViewDependentSet& entry) const;
    // The index of the entry for the direction, or -1.
    int findViewDepViewSet(const ZyGeVector3d& direction) const;
    // Sets the set of a direction, adding an entry for a new one; eInvalidInput for a zero direction.
    [[nodiscard]] Hosk::ErrorStatus setViewDepViewSet(const ZyGeVector3d& direction, ZyDbObjectId viewSet);

    // The set to show for a view direction, pointing at the viewer.
    ZyDbObjectId resolveViewSet(const ZyGeVector3d& viewDirection) const;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    void subClose() override;

private:
    template <class T>
    void store(T& field, const T& value);

    double m_cutPlane = kDefaultCutPlane;
    double m_aboveRange = kDefaultAboveRange;
    double m_belowRange = kDefaultBelowRange;
    bool m_viewDependent = false;
    ZyDbObjectId m_defaultSet;
    std::vector<ViewDependentSet> m_entries;
};
