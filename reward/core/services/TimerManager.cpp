/*
 * Runs callbacks after a delay, once or repeatedly, from two tables that differ in their clock.
 * CallActionDelay timers follow engine::Time::unscaledTime and run in DoFixUpdate; CallActionDelta
 * timers follow engine::Time::time and run in DoUpdate. Both updates store their clock's reading
 * and pass it to Step, and new timers count from the last stored reading. Ids come from one
 * counter, so an id alone finds its timer in either table.
 */
#include "reward/core/services/TimerManager.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/core/tools/debug/QvDebug.h"

namespace Torvik::Bramble::RvSDK {
namespace {

std::unique_ptr<TimerManager>& Held() {
    static std::unique_ptr<TimerManager> held;
    return held;
}

const bool registered = engine::Runtime::AddResetHook(&TimerManager::ResetForTests);

}  // namespace

std::mutex TimerManager::locker;
std::mutex TimerManager::deltaTickDicLocker;

TimerManager& TimerManager::Instance() {
    auto& held = Held();
    if (!held) held.reset(new TimerManager());
    return *held;
}

// Drops the manager with its timers; the next Instance() builds a new one, and references taken
// earlier must not be used again.
void TimerManager::ResetForTests() {
    Held().reset();
}

int TimerManager::Add(Table& table, std::mutex& lock, std::function<void()> func, float interval, int count,
                      float due) {
    Tick tick;
    // Counting up first makes 1 the first id after Init, which leaves 0 free as the answer for a
    // refused timer.
    tick.tid = ++timerid;
    tick.start = due;
    tick.count = count;
    tick.interval = interval;
    tick.cbfunc = std::move(func);
    std::lock_guard guard(lock);
    table[tick.tid] = std::move(tick);
    return timerid;
}

int TimerManager::CallActionDelay(std::function<void()> func, float interval, int count, float start) {
    // A zero start means a first run after one interval: with interval 2 and a stored time of 10,
    // the timer falls due at 12.
    if (start == 0) start = interval;
    if (interval < 0 || count < 0 || start < 0) {
        engine::Log::Errorf("TimerManager: refused delay timer (interval {}, count {}, start {})", interval,
                            count, start);
        return 0;
    }
    return Add(tickDict, locker, std::move(func), interval, count, start + unscaledTime);
}

int TimerManager::CallActionDelta(std::function<void()> func, float interval, int count, float start) {
    if (interval < 0 || count < 0) {
        engine::Log::Errorf("TimerManager: refused delta timer (interval {}, count {})", interval, count);
        return 0;
    }
    return Add(deltaTickDic, deltaTickDicLocker, std::move(func), interval, count,
               (start == 0 ? interval : start) + deltaTime);
}

void TimerManager::Step(Table& table, std::mutex& lock, float now, std::vector<int>& templist,
                        std::vector<int>& dellist) {
    if (table.empty()) return;
    templist.clear();
    dellist.clear();
    // The ids are copied because callbacks may add or delete timers during the pass. A timer added
    // by a callback waits for the next step.
    for (const auto& entry : table) templist.push_back(entry.first);
    for (int id : templist) {
        auto it = table.find(id);
        // An earlier callback of this pass may have deleted the timer. A paused one keeps its due
        // time, so if that passes meanwhile, it runs in the first step after recovery.
        if (it == table.end() || it->second.pause || it->second.start > now) continue;
        // A copy: the callback may delete its own timer.
        const std::function<void()> callback = it->second.cbfunc;
        try {
            // `lock` is not held here: a callback that adds or deletes timers locks it itself, and
            // a std::mutex cannot be locked twice by one thread. A run that throws still counts as
            // a run.
            if (callback) callback();
        } catch (const std::exception& e) {
            engine::Log::Errorf("TimerManager: timer {} threw: {}\n---\n{}", id, e.what(),
                                Corvane::QvDebug::BuildStackTrace());
        } catch (...) {
            engine::Log::Errorf("TimerManager: timer {} threw a non-standard exception\n---\n{}", id,
                                Corvane::QvDebug::BuildStackTrace());
        }
        // Looked up again, since the callback may have erased the entry or changed the table.
        it = table.find(id);
        if (it == table.end()) continue;
        Tick& tick = it->second;
        // A count of 3 goes 3, 2, 1 over three runs, and the run that finds 1 marks the timer for
        // removal. A count of 0 never matches and is never lowered, so that timer repeats until
        // deleted.
        if (tick.count == 1) dellist.push_back(id);
        if (tick.count > 0) --tick.count;
        // Counted from this step, not from the old due time: a timer due at 10 with interval 1
        // that runs at 10.3 is next due at 11.3. Missed intervals are not made up.
        tick.start = now + tick.interval;
    }
    for (int id : dellist) {
        std::lock_guard guard(lock);
        table.erase(id);
    }
}

void TimerManager::DoUpdate() {
    // Despite its name, deltaTime holds the clock's reading, not the length of a frame.
    deltaTime = engine::Time::time();
    Step(deltaTickDic, deltaTickDicLocker, deltaTime, templistInUpdate, dellistInUpdate);
}

void TimerManager::DoFixUpdate() {
    unscaledTime = engine::Time::unscaledTime();
    Step(tickDict, locker, unscaledTime, tempListInFixedUpdate, delListInFixedUpdate);
}

void TimerManager::UpdateTimeStamp() {
    unscaledTime = engine::Time::unscaledTime();
    deltaTime = engine::Time::time();
}

bool TimerManager::Init() {
    // Numbering starts over while the tables are left as they are, so this belongs before the
    // first timer is added.
    timerid = 0;
    UpdateTimeStamp();
    return true;
}

// The pointer is good only until the entry is erased, so callers use it at once and do not keep
// it.
Tick* TimerManager::Find(int id) {
    if (auto it = tickDict.find(id); it != tickDict.end()) return &it->second;
    if (auto it = deltaTickDic.find(id); it != deltaTickDic.end()) return &it->second;
    engine::Log::Errorf("TimerManager: no timer with id {}", id);
    return nullptr;
}

void TimerManager::PauseTimer(int id) {
    if (Tick* t = Find(id)) t->pause = true;
}

void TimerManager::RecoverTimer(int id) {
    if (Tick* t = Find(id)) t->pause = false;
}

void TimerManager::SetFixTimerStatus(int id, bool fix) {
    // The mark only spares the timer in CancelAllTime; DeleteTimer and a used-up count still
    // remove it.
    if (Tick* t = Find(id)) t->fix = fix;
}

template <class Op>
void TimerManager::ForEachId(Op op) {
    std::vector<int> ids;
    for (const auto& entry : tickDict) ids.push_back(entry.first);
    for (const auto& entry : deltaTickDic) ids.push_back(entry.first);
    for (int id : ids) op(id);
}

void TimerManager::PauseAllTimer() {
    ForEachId([this](int id) { PauseTimer(id); });
}

void TimerManager::RecoverAllTimer() {
    ForEachId([this](int id) { RecoverTimer(id); });
}

void TimerManager::CancelAllTime() {
    // Collected first, because DeleteTimer erases from the tables being walked.
    std::vector<int> ids;
    for (const auto& [id, tick] : tickDict)
        if (!tick.fix) ids.push_back(id);
    for (const auto& [id, tick] : deltaTickDic)
        if (!tick.fix) ids.push_back(id);
    for (int id : ids) DeleteTimer(id);
}

void TimerManager::DeleteTimer(int id) {
    {
        // The inner block releases this lock before the second is taken, so the two are never held
        // together. An unknown id passes without an error line, unlike in Find.
        std::lock_guard guard(locker);
        if (tickDict.erase(id) > 0) return;
    }
    std::lock_guard guard(deltaTickDicLocker);
    deltaTickDic.erase(id);
}

bool TimerManager::ContainTimer(int id) const {
    // Paused timers count too, and so does one on its last run until the pass that ran it ends.
    return tickDict.contains(id) || deltaTickDic.contains(id);
}

}  // namespace Torvik::Bramble::RvSDK
