/*
 * Looks up the fixed direction and display set of a view; a value not listed gets the plan.
 */
#include "HoskView.h"

HoskViewSetup hoskViewSetup(HoskView view)
{
    switch (view) {
    case HoskView::kReflected:
        return {{0.0, 0.0, 1.0}, "Reflected"};
    case HoskView::kElevation:
        return {{0.0, -1.0, 0.0}, "Elevation"};
    case HoskView::kModel:
        return {{-1.0, -1.0, 1.0}, "Model"};
    case HoskView::kPlan:
        break;
    }
    return {{0.0, 0.0, 1.0}, "Plan"};
}
