/*
 * Shows toasts as pooled copies of one template, animated by tweens and timed by DelayScheduler. A
 * text toast joins the queue and goes through named tasks: PushUp moves the older toasts away,
 * Hide fades it out and Recycle returns it to the pool. The tasks carry the object's id and look
 * the entry up again, since it may have gone meanwhile. They also capture `this`, so the queue
 * must outlive them. A floating toast never enters the queue and relies on handles alone.
 */
#include "platform/tools/ToastQueue.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "platform/tools/DelayScheduler.h"
#include "platform/tools/TemplatePool.h"

namespace Torvik::Bramble::Platform {
namespace {

// The tweens of a toast target its object, so a reused toast drops the
// tweens of its previous use.
void MoveLocalY(engine::GameObject* obj, float y, float duration, std::function<void()> done = {}) {
    // A handle rather than a pointer, because the object can be destroyed while the tween runs;
    // the callbacks then do nothing. Only y is written, so x and z keep their values.
    engine::Handle<engine::Transform> t(obj->transform());
    auto tween = engine::Tween::To([t] { return t ? t->localPosition().y : 0.0f; },
                                   [t](float v) {
                                       if (!t) return;
                                       engine::Vector3 p = t->localPosition();
                                       p.y = v;
                                       t->SetLocalPosition(p);
                                   },
                                   y, duration);
    tween->SetEase(engine::Ease::OutCubic)->SetTarget(obj);
    if (done) tween->OnComplete(std::move(done));
}

void Fade(engine::GameObject* obj, engine::Graphic* graphic, float opacity, float duration) {
    engine::Handle<engine::Graphic> g(graphic);
    engine::Tween::To([g] { return g ? g->color.a : 0.0f; },
                      [g](float a) {
                          if (g) g->color.a = a;
                      },
                      opacity, duration)
        ->SetEase(engine::Ease::OutCubic)
        ->SetTarget(obj);
}

void FadeIn(engine::GameObject* obj, engine::Graphic* graphic, float opacity, float duration) {
    // The tween reads its start value from the graphic, so without this a reused toast would start
    // from its old opacity.
    graphic->color.a = 0.0f;
    Fade(obj, graphic, opacity, duration);
}

float HeightOf(const engine::GameObject* obj) {
    const auto* rect = obj->GetComponent<engine::RectTransform>();
    // Without a RectTransform the height is 0, and PushUp then leaves the toast where it is.
    return rect ? rect->rect().height : 0.0f;
}

std::string TaskName(const char* prefix, std::uint64_t id) {
    return prefix + std::to_string(id);
}

}  // namespace

ToastQueue::ToastQueue(std::string name, engine::GameObject* tmpl, engine::Transform* parent)
    : name_(std::move(name)), tmpl_(tmpl) {
    // Creates the pool with its parent now, since the plain Spawn in SpawnToast passes none. The
    // one copy made here is idle and ready for the first toast.
    TemplatePool::Preload(tmpl, 1, parent);
}

engine::GameObject* ToastQueue::SpawnToast() {
    engine::GameObject* obj = TemplatePool::Spawn(tmpl_.get());
    if (!obj) {
        engine::Log::Errorf("ToastQueue {}: no template to show a toast with", name_);
        return nullptr;
    }
    // Tweens left from the copy's last use would go on changing its position and opacity.
    engine::Tween::Kill(obj);
    // A newly instantiated copy is not activated by the pool, and the default template is
    // inactive.
    obj->SetActive(true);
    engine::Transform* t = obj->transform();
    t->SetLocalScale(engine::Vector3(1.0f));
    t->SetLocalPosition(engine::Vector3(0.0f));
    // The growing index places each new toast after the earlier ones among its siblings.
    t->SetSiblingIndex(nextSiblingIndex_++);
    return obj;
}

void ToastQueue::ShowToast(const std::string& msg, float time) {
    const int queued = static_cast<int>(queue_.size());
    // Counted before this toast is added: the first one shows for `time`, a third for `time` plus
    // two delays, up to the cap.
    const float displayTime = time + static_cast<float>(std::min(queued, kMaxQueuedDelays)) * kQueuedDelay;
    engine::GameObject* obj = SpawnToast();
    if (!obj) return;
    engine::Transform* t = obj->transform();
    // Expected layout: the first child holds the image, and that child's first child holds the
    // text. The count checks keep GetChild from being asked for a missing child.
    engine::Image* image = t->childCount() > 0 ? t->GetChild(0)->GetComponent<engine::Image>() : nullptr;
    engine::Text* text = image && image->transform()->childCount() > 0
                             ? image->transform()->GetChild(0)->GetComponent<engine::Text>()
                             : nullptr;
    if (!image || !text) {
        engine::Log::Errorf("ToastQueue {}: the toast {} has no image child with a text child", name_,
                            obj->name());
        TemplatePool::Despawn(obj);
        return;
    }
    text->text = msg;
    if (name_ != kNoRiseName) MoveLocalY(obj, kRiseHeight, riseDuration_);
    FadeIn(obj, image, kImageOpacity, kFadeInDuration);
    FadeIn(obj, text, 1.0f, kFadeInDuration);

    const std::uint64_t id = obj->GetInstanceID();
    // The entry must be in the queue before its tasks run, as they find it by id. The id is also
    // part of the task names, so toasts shown together do not replace each other's tasks.
    queue_.push_back(ToastEntry{this, obj, image, text, id});
    // Older toasts start to move 0.1 seconds before this one finishes rising.
    DelayScheduler::Schedule(TaskName(kPushUpPrefix, id), riseDuration_ - 0.1f, [this, id] { PushUp(id); });
    DelayScheduler::Schedule(TaskName(kHidePrefix, id), displayTime, [this, id] { Hide(id); });
}

void ToastQueue::ShowToast(const engine::Vector3& localPos, bool moveUp, float tsUp, float offsetY) {
    engine::GameObject* obj = SpawnToast();
    if (!obj) return;
    obj->transform()->SetLocalPosition(localPos);
    // `offsetY` is the local y to reach, not a distance added to `localPos`.
    if (moveUp) MoveLocalY(obj, offsetY, tsUp);
    engine::Text* text = obj->GetComponent<engine::Text>();
    if (text) FadeIn(obj, text, 1.0f, tsUp);

    engine::Handle<engine::GameObject> objHandle(obj);
    engine::Handle<engine::Text> textHandle(text);
    // Scheduled without a name and not queued, so Clear does not affect floating toasts.
    DelayScheduler::Schedule(tsUp, [objHandle, textHandle, moveUp, tsUp, offsetY] {
        engine::GameObject* o = objHandle.get();
        if (!o) return;
        if (textHandle) Fade(o, textHandle.get(), 0.0f, tsUp / 2);
        if (!moveUp) {
            TemplatePool::Despawn(o);
            return;
        }
        // With `tsUp` 1 and `offsetY` 100, the toast reaches 100 after one second and 150 half a
        // second later, and only then returns to the pool.
        MoveLocalY(o, offsetY * 1.5f, tsUp / 2, [objHandle] {
            if (objHandle) TemplatePool::Despawn(objHandle.get());
        });
    });
}

std::deque<ToastEntry>::iterator ToastQueue::Find(std::uint64_t id) {
    return std::find_if(queue_.begin(), queue_.end(), [id](const ToastEntry& e) { return e.id == id; });
}

void ToastQueue::PushUp(std::uint64_t id) {
    const auto self = Find(id);
    // Entries ahead of this toast are older. Each moves by its own height from where it is now: at
    // y 80 with height 40 it goes to 120.
    for (auto it = queue_.begin(); it != self; ++it) {
        engine::GameObject* obj = it->obj.get();
        if (!obj) continue;
        MoveLocalY(obj, obj->transform()->localPosition().y + HeightOf(obj), kPushUpDuration);
    }
}

void ToastQueue::Hide(std::uint64_t id) {
    const auto entry = Find(id);
    if (entry == queue_.end()) return;
    if (engine::GameObject* obj = entry->obj.get()) {
        if (entry->image) Fade(obj, entry->image.get(), 0.0f, kFadeOutDuration);
        if (entry->text) Fade(obj, entry->text.get(), 0.0f, kFadeOutDuration);
    }
    // The entry stays queued during the fade, so it still counts towards the display time of new
    // toasts and can still be pushed up.
    DelayScheduler::Schedule(TaskName(kRecyclePrefix, id), kFadeOutDuration, [this, id] { Recycle(id); });
}

void ToastQueue::Recycle(std::uint64_t id) {
    // Its own entry: with differing display times the oldest may still be showing.
    const auto entry = Find(id);
    if (entry == queue_.end()) return;
    if (engine::GameObject* obj = entry->obj.get()) TemplatePool::Despawn(obj);
    queue_.erase(entry);
}

void ToastQueue::Clear() {
    while (!queue_.empty()) {
        // Copied because pop_front destroys the original, while its id and object are needed
        // below.
        const ToastEntry entry = queue_.front();
        queue_.pop_front();
        DelayScheduler::StopSchedule(TaskName(kPushUpPrefix, entry.id));
        DelayScheduler::StopSchedule(TaskName(kHidePrefix, entry.id));
        // Any stage may be pending, and stopping an absent one does nothing. The pool reuses the
        // object under the same id, so a leftover recycle task would take down its next toast
        // early.
        DelayScheduler::StopSchedule(TaskName(kRecyclePrefix, entry.id));
        if (engine::GameObject* obj = entry.obj.get()) TemplatePool::Despawn(obj);
    }
}

}  // namespace Torvik::Bramble::Platform
