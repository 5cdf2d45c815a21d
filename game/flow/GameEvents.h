#pragma once
// The game's events on the framework's event bus. Each id is the hash of
// its class, set when the class is first used. Payloads as notified:
//   TrashBoxArrivedEvent  none                 a trash box reached its last waypoint
//   OperationDownEvent    Vector3 world point  the knife was pressed
//   OperationDragEvent    Vector3 world point  the knife moved while pressed
//   OperationUpEvent      Vector3 world point  the knife was released
//   SlicingEvent          none
//   PieceRecoveredEvent   a new instance       a piece was recovered
//   GuideEvent            a null instance      the grinder asks for the guide
//   DelayGuideEvent       none                 the grinder's delayed guide

#include <string>

#include "framework/core/base/BaseEventArgs.h"

namespace game {

class TrashBoxArrivedEvent : public Corvane::EventArgs<TrashBoxArrivedEvent> {};
class OperationDownEvent : public Corvane::EventArgs<OperationDownEvent> {};
class OperationDragEvent : public Corvane::EventArgs<OperationDragEvent> {};
class OperationUpEvent : public Corvane::EventArgs<OperationUpEvent> {};
class SlicingEvent : public Corvane::EventArgs<SlicingEvent> {};
class PieceRecoveredEvent : public Corvane::EventArgs<PieceRecoveredEvent> {};

class GuideEvent : public Corvane::EventArgs<GuideEvent> {
public:
    std::string text;
};

class DelayGuideEvent : public Corvane::EventArgs<DelayGuideEvent> {
public:
    std::string text;
};

}  // namespace game
