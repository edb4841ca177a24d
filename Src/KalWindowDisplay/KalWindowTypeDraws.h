// The per-type draws of the window displays, said once. The window display base dispatches on the style's
// window type to one virtual operation per type; a concrete display declares its own draws of the types with a
// sash that opens (every type but the custom, picture and pass-through windows) with
// KAL_WINDOW_OPERABLE_TYPE_DRAWS, or of the picture window too with KAL_WINDOW_TYPE_DRAWS. A display that draws
// every such type by one operation of its own, taking the draw data and the window type, defines them with the
// matching _BY macro.
#pragma once

// Expands inside a class body to thirteen const overrides, which take the access in force at that
// point. The last one carries its own semicolon, so the use needs none after it. Because each says
// override, the base must declare a virtual of the same name, parameter and constness, or the
// class does not compile. A class that uses the macro must also define all thirteen, by hand or
// with the _BY macro, since a declared virtual without a body fails at link time. A new type goes
// before the last entry with a trailing backslash, and into the _BY macro too.
#define KAL_WINDOW_OPERABLE_TYPE_DRAWS                                                                                 \
    void drawTypeSingleHung(KalDispRepTData& data) const override;                                                     \
    void drawTypeDoubleHung(KalDispRepTData& data) const override;                                                     \
    void drawTypeAwning(KalDispRepTData& data) const override;                                                         \
    void drawTypeCasement(KalDispRepTData& data) const override;                                                       \
    void drawTypeGlider(KalDispRepTData& data) const override;                                                         \
    void drawTypeTransom(KalDispRepTData& data) const override;                                                        \
    void drawTypeSingleCasement(KalDispRepTData& data) const override;                                                 \
    void drawTypeSingleHopper(KalDispRepTData& data) const override;                                                   \
    void drawTypeSingleAwning(KalDispRepTData& data) const override;                                                   \
    void drawTypeVerticalPivot(KalDispRepTData& data) const override;                                                  \
    void drawTypeHorizontalPivot(KalDispRepTData& data) const override;                                                \
    void drawTypeUnevenSingleHung(KalDispRepTData& data) const override;                                               \
    void drawTypeUnevenDoubleHung(KalDispRepTData& data) const override;

// Fourteen declarations: the picture draw, then the thirteen of the operable macro, which is
// expanded where this one is used, so a type added there arrives here by itself. A class takes one
// of the two declaring macros and not both, because the second would declare the same thirteen
// members again and the compiler refuses that. With the operable macro alone, a class keeps
// whatever drawTypePicture it inherits. KalDispRepTData appears by reference only, so a forward
// declaration of it before the class is enough.
#define KAL_WINDOW_TYPE_DRAWS                                                                                          \
    void drawTypePicture(KalDispRepTData& data) const override;                                                        \
    KAL_WINDOW_OPERABLE_TYPE_DRAWS

// Out-of-class bodies for the thirteen operable draws, each passing its own type constant on to
// DRAW. With Sample and drawSash as arguments, the glider entry becomes
// Sample::drawTypeGlider(data), which calls drawSash(data, KalArch::kWindowGlider). The call
// stands inside a const member, so DRAW may be a member of CLASS, which must then be const or
// static, or a free function visible there. The bodies are not inline: use the macro once, in a
// source file, because a header included by two sources would define them twice. The KalArch
// constants must be declared before the use.
#define KAL_WINDOW_OPERABLE_TYPE_DRAWS_BY(CLASS, DRAW)                                                                 \
    void CLASS::drawTypeSingleHung(KalDispRepTData& data) const                                                        \
    {                                                                                                                  \
        DRAW(data, KalArch::kWindowSingleHung);                                                                        \
    }                                                                                                                  \
    void CLASS::drawTypeDoubleHung(KalDispRepTData& data) const                                                        \
    {                                                                                                                  \
        DRAW(data, KalArch::kWindowDoubleHung);                                                                        \
    }                                                                                                                  \
    void CLASS::drawTypeAwning(KalDispRepTData& data) const                                                            \
    {                                                                                                                  \
        DRAW(data, KalArch::kWindowAwning);                                                                            \
    }                                                                                                                  \
    void CLASS::drawTypeCasement(KalDispRepTData& data) const                                                          \
    {                                                                                                                  \
        DRAW(data, KalArch::kWindowCasement);                                                                          \
    }                                                                                                                  \
    void CLASS::drawTypeGlider(KalDispRepTData& data) const                                                            \
    {                                                                                                                  \
        DRAW(data, KalArch::kWindowGlider);                                                                            \
    }                                                                                                                  \
    void CLASS::drawTypeTransom(KalDispRepTData& data) const                                                           \
    {                                                                                                                  \
        DRAW(data, KalArch::kWindowTransom);                                                                           \
    }                                                                                                                  \
    void CLASS::drawTypeSingleCasement(KalDispRepTData& data) const                                                    \
    {                                                                                                                  \
        DRAW(data, KalArch::kWindowSingleCasement);                                                                    \
    }                                                                                                                  \
    void CLASS::drawTypeSingleHopper(KalDispRepTData& data) const                                                      \
    {                                                                                                                  \
        DRAW(data, KalArch::kWindowSingleHopper);                                                                      \
    }                                                                                                                  \
    void CLASS::drawTypeSingleAwning(KalDispRepTData& data) const                                                      \
    {                                                                                                                  \
        DRAW(data, KalArch::kWindowSingleAwning);                                                                      \
    }                                                                                                                  \
    void CLASS::drawTypeVerticalPivot(KalDispRepTData& data) const                                                     \
    {                                                                                                                  \
        DRAW(data, KalArch::kWindowVerticalPivot);                                                                     \
    }                                                                                                                  \
    void CLASS::drawTypeHorizontalPivot(KalDispRepTData& data) const                                                   \
    {                                                                                                                  \
        DRAW(data, KalArch::kWindowHorizontalPivot);                                                                   \
    }                                                                                                                  \
    void CLASS::drawTypeUnevenSingleHung(KalDispRepTData& data) const                                                  \
    {                                                                                                                  \
        DRAW(data, KalArch::kWindowUnevenSingleHung);                                                                  \
    }                                                                                                                  \
    void CLASS::drawTypeUnevenDoubleHung(KalDispRepTData& data) const                                                  \
    {                                                                                                                  \
        DRAW(data, KalArch::kWindowUnevenDoubleHung);                                                                  \
    }

// Adds the picture body to the thirteen operable ones, handing the same DRAW to the nested macro.
// It pairs with KAL_WINDOW_TYPE_DRAWS: a class that declared only the operable draws has no
// drawTypePicture member of its own, so this definition would not compile. The other mix does work
// for a display that draws its picture window differently: declare with KAL_WINDOW_TYPE_DRAWS,
// define with KAL_WINDOW_OPERABLE_TYPE_DRAWS_BY and write drawTypePicture by hand. Leaving out
// that handwritten body leaves one declared virtual undefined, which shows up at link time and not
// when the class is compiled.
#define KAL_WINDOW_TYPE_DRAWS_BY(CLASS, DRAW)                                                                          \
    void CLASS::drawTypePicture(KalDispRepTData& data) const                                                           \
    {                                                                                                                  \
        DRAW(data, KalArch::kWindowPicture);                                                                           \
    }                                                                                                                  \
    KAL_WINDOW_OPERABLE_TYPE_DRAWS_BY(CLASS, DRAW)
