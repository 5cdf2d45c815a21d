#pragma once
// Delayed and repeating callbacks of the reward SDK, without components.
// Two tables: one on the scaled game clock (driven by DoUpdate once a frame
// by the SDK host) and one on the unscaled clock (DoFixUpdate). Due times
// count from the clock value last sampled by the manager.

#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace Torvik::Bramble::RvSDK {

struct Tick {
    int tid = 0;
    float start = 0;  // clock time at which it fires next
    int count = 0;    // firings left; 0 fires without end
    float interval = 0;
    std::function<void()> cbfunc;
    bool pause = false;
    bool fix = false;  // kept by CancelAllTime
};

class TimerManager {
public:
    static TimerManager& Instance();

    // Unscaled clock; a start of 0 stands for the interval. 0 (and an error
    // line) when interval, count or start is negative.
    int CallActionDelay(std::function<void()> func, float interval, int count, float start);
    // Scaled clock; a negative start is due at once. 0 (and an error line)
    // when interval or count is negative.
    int CallActionDelta(std::function<void()> func, float interval, int count, float start);

    void DoUpdate();
    void DoFixUpdate();
    void UpdateTimeStamp();
    // Restarts the ids at 0 and samples both clocks; for empty tables.
    bool Init();

    void PauseTimer(int id);
    void RecoverTimer(int id);
    void SetFixTimerStatus(int id, bool fix);
    void PauseAllTimer();
    void RecoverAllTimer();
    void DeleteTimer(int id);
    void CancelAllTime();
    bool ContainTimer(int id) const;

    static void ResetForTests();

private:
    TimerManager() = default;
    using Table = std::map<int, Tick>;
    int Add(Table& table, std::mutex& lock, std::function<void()> func, float interval, int count, float due);
    void Step(Table& table, std::mutex& lock, float now, std::vector<int>& templist,
              std::vector<int>& dellist);
    Tick* Find(int id);
    template <class Op>
    void ForEachId(Op op);

    static std::mutex locker;
    static std::mutex deltaTickDicLocker;
    Table tickDict;      // unscaled clock
    Table deltaTickDic;  // scaled clock
    float deltaTime = 0;
    float unscaledTime = 0;
    int timerid = 0;  // one counter for both tables
    std::vector<int> templistInUpdate, dellistInUpdate;
    std::vector<int> tempListInFixedUpdate, delListInFixedUpdate;
};

}  // namespace Torvik::Bramble::RvSDK
