// The kinds of in-place edit: made through their classes, and none lets the edited object clean up.
#include "InPlaceEdit/KalEditStatesInPlaceEdit.h"

#include "ZyRxClass.h"
#include "ZyRxClassRecord.h"

#include <gtest/gtest.h>

#include <memory>

TEST(EditStatesInPlaceEdit, AreMadeThroughTheirClassesAndNeverAllowCleanup)
{
    // The array below reads each desc() once and keeps the pointer, so the classes have to be
    // registered before it is built.
    zyrxRunClassRecords();
    const ZyRxClass* classes[] = {
        KalEditStateInPlaceEditWallCutLine::desc(),  KalEditStateInPlaceEditWallEndcap::desc(),
        KalEditStateInPlaceEditWallModifier::desc(), KalEditStateInPlaceEditWallCleanup::desc(),
        KalEditStateInPlaceEditStairEdge::desc(),
    };
    for (const ZyRxClass* cls : classes) {
        ASSERT_NE(cls, nullptr);
        EXPECT_EQ(cls->myParent(), KalEditStateInPlaceEdit::desc());
        // The object belongs to this round of the loop and is freed at its end; state only points
        // into it.
        const std::unique_ptr<ZyRxObject> made = cls->create();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->isA(), cls);
        const auto* state = KalEditStateInPlaceEdit::cast(made.get());
        ASSERT_NE(state, nullptr);
        // A null and a non-null id are each tried with every grip status, so the refusal is shown
        // to depend on neither argument.
        for (const int gripStatus : {0, 1, 2, 7}) {
            EXPECT_FALSE(state->allowsCleanup(ZyDbObjectId(), gripStatus));
            EXPECT_FALSE(state->allowsCleanup(ZyDbObjectId::fromRaw(42), gripStatus));
        }
    }
}
