// The per-type draws of the door displays, said once. The door display base dispatches on the style's door type
// to one virtual operation per type; a concrete display declares its own draws of every type that has leaves to
// draw (all but the custom and pass-through doors) with KAL_DOOR_LEAF_TYPE_DRAWS.
#pragma once

#define KAL_DOOR_LEAF_TYPE_DRAWS                                                                                       \
    void drawTypeSingle(KalDispRepTDataDoor& data) const override;                                                     \
    void drawTypeDouble(KalDispRepTDataDoor& data) const override;                                                     \
    void drawTypeSingleDhung(KalDispRepTDataDoor& data) const override;                                                \
    void drawTypeDoubleDhung(KalDispRepTDataDoor& data) const override;                                                \
    void drawTypeDoubleOpposing(KalDispRepTDataDoor& data) const override;                                             \
    void drawTypeUneven(KalDispRepTDataDoor& data) const override;                                                     \
    void drawTypeUnevenDhung(KalDispRepTDataDoor& data) const override;                                                \
    void drawTypeUnevenOpposing(KalDispRepTDataDoor& data) const override;                                             \
    void drawTypeBifold(KalDispRepTDataDoor& data) const override;                                                     \
    void drawTypeBifoldDouble(KalDispRepTDataDoor& data) const override;                                               \
    void drawTypePocket(KalDispRepTDataDoor& data) const override;                                                     \
    void drawTypeDoublePocket(KalDispRepTDataDoor& data) const override;                                               \
    void drawTypeSlidingDouble(KalDispRepTDataDoor& data) const override;                                              \
    void drawTypeSlidingTriple(KalDispRepTDataDoor& data) const override;                                              \
    void drawTypeOverhead(KalDispRepTDataDoor& data) const override;                                                   \
    void drawTypeRevolving(KalDispRepTDataDoor& data) const override;                                                  \
    void drawTypeAccordion(KalDispRepTDataDoor& data) const override;                                                  \
    void drawTypePanel(KalDispRepTDataDoor& data) const override;                                                      \
    void drawTypeCommunicating(KalDispRepTDataDoor& data) const override;
