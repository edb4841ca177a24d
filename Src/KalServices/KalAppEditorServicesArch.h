// The module's editor services: what a user-interface module may replace by installing a subclass through
// QuintorServices::setEditorServicesArch. The defaults here serve a host without one.
#pragma once

class KalWallOSnapSettings;

class KalAppEditorServicesArch {
public:
    KalAppEditorServicesArch() = default;
    KalAppEditorServicesArch(const KalAppEditorServicesArch&) = delete;
    KalAppEditorServicesArch& operator=(const KalAppEditorServicesArch&) = delete;
    virtual ~KalAppEditorServicesArch() = default;

    // The object-snap state of the wall editing at hand; the default keeps none.
    virtual KalWallOSnapSettings* getCurrentWallOSnapSettings() const { return nullptr; }
    // Whether walls snap to their justification line; the default does not.
    virtual bool snapToWallJustificaitonLine() const { return false; }
    virtual void toggleWallJustificationOsnap(bool /*on*/) {}
    // Tell the user, in the text window, why an endcap did not move or a wall cannot be displayed.
    virtual void showEndcapPositionMoveErrorMsg() const;
    virtual void showWallDisplayErrorMsg() const;
    // Asked when an edited joint outline reaches into a component that takes precedence over it: answers
    // whether the edited components get priority overrides, and sets `revert` when the edit is to be taken
    // back instead. The default gives the overrides and never takes an edit back.
    virtual bool isWCOPriorityOverrideUsed(bool& revert) const;
};
