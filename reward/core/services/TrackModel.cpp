/*
 * Forwards tracking calls to the platform bridge and turns its text answers back into the caller's
 * callbacks. Events and user profiles share one answer handler, while the attribution event goes
 * out with no handler at all. Nothing is stored here between calls.
 */
#include "reward/core/services/TrackModel.h"

#include "reward/core/services/StatusReply.h"

namespace Torvik::Bramble::RvSDK {
namespace {

// The returned handler owns both callbacks, so the caller's originals need not outlive the call.
// An answer parsed as Other ends silently, so code that waits for one of the two callbacks can
// wait forever.
Platform::Callback OnStatus(TrackModel::Action success, TrackModel::Action fail) {
    return [success = std::move(success), fail = std::move(fail)](const std::string& answer) {
        switch (StatusReply::Parse(answer).status) {
            case StatusReply::Status::Success:
                if (success) success();
                break;
            case StatusReply::Status::Fail:
                if (fail) fail();
                break;
            case StatusReply::Status::Other:
                break;
        }
    };
}

}  // namespace

void TrackModel::ReportEvent(const std::string& eventName, const Platform::TextMap& values, Action success,
                             Action fail) {
    Platform::PlatformUtil::GetInstance().ReportEvent(eventName, values,
                                                      OnStatus(std::move(success), std::move(fail)));
}

void TrackModel::ReportUserProfile(const Platform::TextMap& userData, Action success, Action fail) {
    Platform::PlatformUtil::GetInstance().ReportUserProfile(userData,
                                                            OnStatus(std::move(success), std::move(fail)));
}

void TrackModel::ReportAFEvent(const std::string& eventName, const Platform::TextMap& values, Action,
                               Action) {
    Platform::PlatformUtil::GetInstance().ReportAFEvent(eventName, values);
}

}  // namespace Torvik::Bramble::RvSDK
