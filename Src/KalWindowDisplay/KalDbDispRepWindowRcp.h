// The reflected-ceiling display of windows: the window plan display under the reflected-ceiling view, whose new
// display properties show only the frame until the user turns the sash and glass on. The standard reflected
// display set shows it.
#pragma once

#include "KalWindowDisplay/KalDbDispRepWindowPlan.h"

class KalDbDispRepWindowRcp : public KalDbDispRepWindowPlan {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepWindowRcp);

    // Display configurations do not show it until they are told to.
    KalDbDispRepWindowRcp();
    ~KalDbDispRepWindowRcp() override;

    // The standard reflected-ceiling view.
    void viewTypeDisplayName(KalRmCString& name) const override;

    // Window display properties get their sash and glass switched off; others are left as they are.
    void setOverriddenDispPropsDefaults(KalDbDispProps* properties) const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
