#pragma once
// One toast channel: toasts copied from the channel's template, under its
// parent, that rise into view, stack above each other, and fade away; and
// floating toasts at a given position that never enter the queue.
//
// A queued toast's layout: the object's first child carries the background
// Image, and that child's first child the Text. A floating toast may carry
// a Text on the object itself.

#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Torvik::Bramble::Platform {

class ToastQueue;

// One queued toast.
struct ToastEntry {
    ToastQueue* channel = nullptr;
    engine::Handle<engine::GameObject> obj;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> text;
    std::uint64_t id = 0;  // the object's instance id, which names its delayed tasks
};

class ToastQueue {
public:
    // Toasts of this channel stay at their spawn height and only fade in.
    static constexpr const char* kNoRiseName = "ToastStill";
    // Prefixes of each toast's delayed tasks, followed by its instance id.
    static constexpr const char* kPushUpPrefix = "Toast.PushUp.";
    static constexpr const char* kHidePrefix = "Toast.Hide.";
    static constexpr const char* kRecyclePrefix = "Toast.Recycle.";
    static constexpr int kFirstSiblingIndex = 10;
    static constexpr float kRiseHeight = 100.0f;
    static constexpr float kFadeInDuration = 0.5f;
    static constexpr float kFadeOutDuration = 0.4f;
    static constexpr float kPushUpDuration = 0.1f;
    static constexpr float kImageOpacity = 0.75f;
    // Each toast already queued (up to three) adds this to the display time.
    static constexpr float kQueuedDelay = 0.3f;
    static constexpr int kMaxQueuedDelays = 3;

    // Preloads one copy of `tmpl` under `parent`.
    ToastQueue(std::string name, engine::GameObject* tmpl, engine::Transform* parent);

    // A queued toast showing `msg` for `time` seconds (longer when others are queued).
    void ShowToast(const std::string& msg, float time);
    // A floating toast at `localPos`: it fades in (and rises to `offsetY`
    // when `moveUp`) over `tsUp`, then fades out (rising on to 1.5 × `offsetY`)
    // over `tsUp` / 2.
    void ShowToast(const engine::Vector3& localPos, bool moveUp, float tsUp, float offsetY);
    // Recycles every queued toast and stops its pending steps.
    void Clear();

    const std::string& name() const { return name_; }
    engine::GameObject* tmpl() const { return tmpl_.get(); }
    const std::deque<ToastEntry>& queue() const { return queue_; }

private:
    // A copy of the template, active, at scale 1 and local position 0,
    // above the toasts before it; null (logged) when none can be made.
    engine::GameObject* SpawnToast();
    // Moves the toasts queued before toast `id` up by their own heights.
    void PushUp(std::uint64_t id);
    // Fades toast `id` out and schedules its recycling.
    void Hide(std::uint64_t id);
    void Recycle(std::uint64_t id);
    std::deque<ToastEntry>::iterator Find(std::uint64_t id);

    std::string name_;
    engine::Handle<engine::GameObject> tmpl_;
    int nextSiblingIndex_ = kFirstSiblingIndex;
    std::deque<ToastEntry> queue_;  // oldest first
    float riseDuration_ = 0.2f;
};

}  // namespace Torvik::Bramble::Platform
