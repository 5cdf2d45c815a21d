#pragma once
// The sign-in calendar's fixture: the reward fixture against a real server,
// with the calendar's model and view at hand and its requests counted from
// the request client's log (one line per answered request).

#include <string>

#include "../core/RewardServerTest.h"
#include "engine/core/GameObject.h"
#include "reward/features/signin/RvSignInView.h"
#include "reward/features/signin/SignInModel.h"

namespace Torvik::Bramble::RvSDK::test {

class SignInTest : public RewardServerTest {
protected:
    static SignInModel& model() { return SignInModel::Instance(); }
    RvSignInView* view() {
        engine::GameObject* go = ui().GetView(SceneType::SignIn);
        return go ? go->GetComponent<RvSignInView>() : nullptr;
    }
    // Answered calendar requests and claims so far.
    int Starts() { return log().Count("/game/start body"); }
    int Finishes() { return log().Count("/game/finish body"); }

    // Asks for the calendar as the openers do and waits for the answer.
    void Open(bool isLimitShow, ListenerPtr listener = nullptr) {
        const int before = Starts();
        model().Show(isLimitShow, std::move(listener));
        ASSERT_TRUE(FramesUntil([&] { return Starts() > before; }));
        Frames(2);
    }

    // Each cell as three marks: mask, signed icon, effect ('-' when off).
    std::string Cells() {
        std::string out;
        for (const SignItem& item : view()->items) {
            if (!out.empty()) out += ' ';
            out += item.mask && item.mask->activeSelf() ? 'm' : '-';
            out += item.signedIcon && item.signedIcon->activeSelf() ? 's' : '-';
            out += item.signEffect && item.signEffect->activeSelf() ? 'e' : '-';
        }
        return out;
    }
    bool GetShown() { return view()->getBtn && view()->getBtn->gameObject()->activeSelf(); }
};

}  // namespace Torvik::Bramble::RvSDK::test
