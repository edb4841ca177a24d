// A transient listener of the relation graph: it hears the messages of one object, or of the new objects of a
// class. It may delete itself inside message; its destructor takes it off every graph.
#pragma once

class ZyDbObject;

namespace KalMessage {

// What happened to the sender. Stored by some listeners, so the values are fixed.
enum Kind : int {
    kModified = 1,
    kErased = 2,
    kUnerased = 3,
    kNew = 5,
};

} // namespace KalMessage

class KalMsgObject {
public:
    KalMsgObject() = default;
    KalMsgObject(const KalMsgObject&) = delete;
    KalMsgObject& operator=(const KalMsgObject&) = delete;
    virtual ~KalMsgObject();

    // kind: KalMessage::Kind; relationKind: the kind under which the graph lists this listener for the sender
    // (0 for a listener that subscribed to the sender or its class).
    virtual void message(int kind, const ZyDbObject* sender, int relationKind) = 0;
};
