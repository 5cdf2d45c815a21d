#pragma once
// The testers' on-screen console, the reward view of the Log scene: while it
// exists it lists every engine log line in colour, newest at the bottom, and
// shows the SDK's settings and the current login for copying. Secrets (the
// access token, the signed header and its signature, the signing secret and
// the keys) are masked in every line it keeps and in the text it shows.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/core/services/LogVO.h"
#include "reward/core/views/RvView.h"

namespace Torvik::Bramble::RvSDK {

struct LogItem {
    engine::Handle<engine::GameObject> obj;
    engine::Handle<engine::Text> text;
    LogVO log;
};

class RvLog : public RvView {
    ENGINE_COMPONENT(RvLog)
public:
    // What a secret is shown as.
    static constexpr const char* kMask = "******";
    static constexpr const char* kNoLoginText = "no login yet";
    static constexpr const char* kLineSeparator = "\n";
    // Taps closer than this count as one burst; the third closes the console.
    static constexpr double kQuickTapSeconds = 0.25;

    // The live console, or null.
    static RvLog* Instance();
    // Opens the console through the view manager (the host's hook).
    static void Open();
    // `text` with every secret the process holds replaced by kMask.
    static std::string MaskSecrets(std::string text);

    engine::Handle<engine::GameObject> logRoot;
    engine::Handle<engine::Transform> textParent;
    engine::Handle<engine::GameObject> logTxtObj;
    engine::Handle<engine::Button> switchBtn;
    engine::Handle<engine::Button> clearBtn;
    engine::Handle<engine::Button> copyBtn;
    std::vector<LogItem> logList;
    std::int32_t click = 0;
    double lastClickTime = -1e300;  // real seconds since start of the last counted tap
    engine::Handle<engine::Text> configText;
    engine::Handle<engine::Button> configCopyBtn;
    engine::Handle<engine::Button> showAdDebugBtn;

    void HandleLog(const std::string& message, const std::string& stackTrace, LogType type);
    void SwitchClick();
    void ClearLog();
    void CopyLog();
    void CopyConfig();
    void ShowAdDebug();
    void Close();
    // Rebuilds the configuration text.
    void RefreshConfig();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    // Shows a login that lands (or changes) in the configuration text.
    void Update() override;
    void OnDestroy() override;
    ~RvLog() override;

private:
    void AddLogToView(const LogVO& log);
    static engine::Routine ResetUI(engine::Handle<engine::Text> config);

    int logListener_ = 0;
    bool handling_ = false;
    std::string shownLogin_;  // the login the configuration text shows; empty for none
};

}  // namespace Torvik::Bramble::RvSDK
