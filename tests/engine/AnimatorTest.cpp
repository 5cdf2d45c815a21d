/*
 * Plays clips on small object trees and checks the pose, the current state, the end messages and
 * the log. The fixture points the assets root at a temporary folder, tests write their clips there
 * as JSON, and Resources or a prefab loads them by path, so a clip must be written before it is
 * loaded. Rig builds the tree that the clip paths "Lid" and "Flag" refer to. Expected values
 * follow from frames of 0.02 s: five of them play a clip of 0.1 s once.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

// Clips and frame sprites in a temporary assets folder.
class AnimatorTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        // The base goes first, as the temporary folder and the engine have to be there before
        // assets are placed; TearDown undoes this in reverse order.
        EngineTest::SetUp();
        root_ = tempDir() / "assets";
        std::filesystem::create_directories(root_ / "animations");
        std::filesystem::create_directories(root_ / "frames");
        Paths::SetAssetsRoot(root_);
        for (const char* frame : {"f0", "f1", "f2"}) {
            // What the bitmaps show does not matter. The tests tell the frames apart by the
            // sprite's name, which comes from the file name.
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_SaveBMP(s, (root_ / "frames" / (std::string(frame) + ".bmp")).string().c_str());
            SDL_FreeSurface(s);
        }
    }
    void TearDown() override {
        Paths::SetAssetsRoot({});
        EngineTest::TearDown();
    }
    // Clips are stored with the ending ".anim.json" but loaded without it: "probe" written here is
    // loaded as "animations/probe".
    void WriteClip(const std::string& name, const std::string& text) {
        std::ofstream(root_ / "animations" / (name + ".anim.json")) << text;
    }
    // An object with a "Lid" child that draws sprites and a "Flag" child.
    Animator* Rig() {
        GameObject* box = GameObject::Create("Box");
        GameObject* lid = GameObject::Create("Lid");
        lid->transform()->SetParent(box->transform(), false);
        lid->AddComponent<SpriteRenderer>();
        GameObject::Create("Flag")->transform()->SetParent(box->transform(), false);
        return box->AddComponent<Animator>();
    }
    std::filesystem::path root_;
};

// Sprite frames on a child from 0, 0.1 and 0.2; position x 0 -> 2 and
// rotation 0 -> 90 over 0.4 s; the lid's scale up to 2 at 0.2 and back;
// the flag off from 0.25.
constexpr const char* kProbeClip = R"({
  "tracks": [
    {"path": "Lid", "property": "sprite", "keys": [
      {"time": 0, "value": "frames/f0"}, {"time": 0.1, "value": "frames/f1"}, {"time": 0.2, "value": "frames/f2"}]},
    {"property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.4, "value": [2, 0, 0]}]},
    {"property": "rotationZ", "keys": [{"time": 0, "value": 0}, {"time": 0.4, "value": 90}]},
    {"path": "Lid", "property": "scale", "keys": [
      {"time": 0, "value": [1, 1, 1]}, {"time": 0.2, "value": [2, 2, 1]}, {"time": 0.4, "value": [1, 1, 1]}]},
    {"path": "Flag", "property": "active", "keys": [{"time": 0, "value": true}, {"time": 0.25, "value": false}]}
  ]})";

TEST_F(AnimatorTest, AClipPosesItsFramesAndKeysAtSteppedTimes) {
    WriteClip("probe", kProbeClip);
    auto clip = Resources::Load<AnimationClip>("animations/probe");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length, 0.4f) << "the last key's time";
    Animator* animator = Rig();
    // The fields of a state are its name, clip, whether it loops, its speed and the state to go on
    // to when it ends.
    animator->AddState({"run", clip, false, 1.0f, ""});
    ASSERT_TRUE(animator->Play("run"));
    Transform* box = animator->transform();
    GameObject* lid = box->Find("Lid")->gameObject();
    GameObject* flag = box->Find("Flag")->gameObject();

    struct Row {
        // Counted from Play and not from the row before, so each row's values can be worked out by
        // themselves; the loop runs only the difference.
        int frames;  // of 0.02 s since Play, in total
        const char* sprite;
        float x, rotation, lidScale, normalized;
        bool flagOn;
    };
    // After 7 frames, 0.14 s: x = 2 * 0.14 / 0.4 = 0.7, the rotation is 90 * 0.35 = 31.5 and the
    // lid's scale is 1 + 0.14 / 0.2 = 1.7. After 13 frames, 0.26 s, the scale is on its way back:
    // 2 - 0.06 / 0.2 = 1.7. Sprites and the flag don't blend but hold the last key passed. Apart
    // from the start, no row falls on a key's time, where rounding could pick either side.
    const Row rows[] = {
        {0, "f0", 0.0f, 0.0f, 1.0f, 0.0f, true},    {3, "f0", 0.3f, 13.5f, 1.3f, 0.15f, true},
        {7, "f1", 0.7f, 31.5f, 1.7f, 0.35f, true},  {13, "f2", 1.3f, 58.5f, 1.7f, 0.65f, false},
        {25, "f2", 2.0f, 90.0f, 1.0f, 1.0f, false},  // past the end: held at the last keys
    };
    int done = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.frames);
        // Nothing runs for the first row, so its values are the pose that Play applies itself.
        Frames(row.frames - done);
        done = row.frames;
        const auto& sprite = lid->GetComponent<SpriteRenderer>()->sprite;
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->name(), row.sprite);
        EXPECT_NEAR(box->localPosition().x, row.x, 1e-4f);
        EXPECT_NEAR(box->localEulerAngles().z, row.rotation, 1e-3f);
        EXPECT_NEAR(lid->transform()->localScale().x, row.lidScale, 1e-4f);
        EXPECT_EQ(lid->transform()->localScale().z, 1.0f);
        EXPECT_EQ(flag->activeSelf(), row.flagOn);
        // The last row is 0.5 s into a clip of 0.4 s; a state that doesn't loop stops at 1 and
        // does not go on to 1.25.
        EXPECT_NEAR(animator->normalizedTime(), row.normalized, 1e-4f);
    }
    EXPECT_EQ(animator->GetCurrentState(), "run");
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

// A 0.1 s clip played by states that loop, end, go on to a next state, run
// at double speed or on unscaled time while the game is paused.
TEST_F(AnimatorTest, LoopingAndEndingStatesTellTheirEndAndGoOn) {
    WriteClip("tick", R"({"tracks": [{"property": "position", "keys": [
        {"time": 0, "value": [0, 0, 0]}, {"time": 0.1, "value": [1, 0, 0]}]}]})");
    auto clip = Resources::Load<AnimationClip>("animations/tick");
    ASSERT_NE(clip, nullptr);
    struct Case {
        const char* name;
        AnimatorState state;
        AnimatorUpdateMode mode;
        float timeScale;
        int frames;  // of 0.02 s
        const char* current;
        float normalized;
        std::vector<std::string> ends;
    };
    // Twelve frames are 0.24 s, so the looping state stands at 2.4: whole rounds are counted, and
    // none of them is told as an end. "Goes on" ends after five frames and spends the other two in
    // spin, at 0.4. At double speed the clip ends halfway through the third frame; spin starts at
    // 0 in that frame and has one frame behind it after four, at 0.2, so the time left over from
    // the ended state is not carried on.
    const std::vector<Case> cases = {
        {"loops", {"spin", clip, true, 1.0f, ""}, AnimatorUpdateMode::Normal, 1.0f, 12, "spin", 2.4f, {}},
        {"ends and holds",
         {"once", clip, false, 1.0f, ""},
         AnimatorUpdateMode::Normal,
         1.0f,
         12,
         "once",
         1.0f,
         {"once"}},
        {"ends and goes on",
         {"once", clip, false, 1.0f, "spin"},
         AnimatorUpdateMode::Normal,
         1.0f,
         7,
         "spin",
         0.4f,
         {"once"}},
        {"double speed",
         {"once", clip, false, 2.0f, "spin"},
         AnimatorUpdateMode::Normal,
         1.0f,
         4,
         "spin",
         0.2f,
         {"once"}},
        {"paused", {"once", clip, false, 1.0f, ""}, AnimatorUpdateMode::Normal, 0.0f, 12, "once", 0.0f, {}},
        {"paused, unscaled",
         {"once", clip, false, 1.0f, ""},
         AnimatorUpdateMode::UnscaledTime,
         0.0f,
         12,
         "once",
         1.0f,
         {"once"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator* animator = Rig();
        // Cases that go on need this state as their target. The first case adds a "spin" with the
        // same fields again, so its result is the same whichever of the two is played.
        animator->AddState({"spin", clip, true, 1.0f, ""});
        animator->AddState(c.state);
        animator->updateMode = c.mode;
        std::vector<std::string> ends;
        // The listener refers to this round's `ends`, so the animator has to be gone before the
        // round is over; hence the immediate destroy at the bottom.
        animator->onStateEnd = [&](const std::string& s) { ends.push_back(s); };
        // A scale of 0 is the pause: an animator in Normal mode stays at 0 for all twelve frames,
        // while one on unscaled time reaches its end.
        Time::SetTimeScale(c.timeScale);
        ASSERT_TRUE(animator->Play(c.state.name));
        Frames(c.frames);
        EXPECT_EQ(animator->GetCurrentState(), c.current);
        EXPECT_NEAR(animator->normalizedTime(), c.normalized, 1e-4f);
        EXPECT_EQ(ends, c.ends);
        GameObject::DestroyImmediate(animator->gameObject());
    }
}

TEST_F(AnimatorTest, AListenerThatPlaysAnotherStateOverridesTheNextState) {
    WriteClip("tick", R"({"tracks": [{"property": "rotationZ", "keys": [{"time": 0.1, "value": 5}]}]})");
    auto clip = Resources::Load<AnimationClip>("animations/tick");
    Animator* animator = Rig();
    animator->AddState({"once", clip, false, 1.0f, "next"});
    animator->AddState({"next", clip, true, 1.0f, ""});
    animator->AddState({"other", clip, true, 1.0f, ""});
    // The listener is called before the animator moves on, and a Play made inside it wins: "next"
    // must not replace "other" afterwards.
    animator->onStateEnd = [animator](const std::string&) { animator->Play("other"); };
    ASSERT_TRUE(animator->Play("once"));
    // Five frames reach the end at 0.1 s, and one more shows that the listener's choice lasts.
    Frames(6);
    EXPECT_EQ(animator->GetCurrentState(), "other");
}

TEST_F(AnimatorTest, StateBehavioursHearEnterUpdateAndExit) {
    struct Recorder : StateMachineBehaviour {
        // Points at the test's own list, so the test can read and clear it while the state shares
        // ownership of the recorder. It has to be set before the state is played, as each callback
        // writes through it.
        std::vector<std::string>* heard = nullptr;
        void OnStateEnter(Animator&, const std::string& s) override { heard->push_back("enter " + s); }
        void OnStateUpdate(Animator&, const std::string& s) override { heard->push_back("update " + s); }
        void OnStateExit(Animator&, const std::string& s) override { heard->push_back("exit " + s); }
    };
    WriteClip("tick", R"({"tracks": [{"property": "rotationZ", "keys": [{"time": 0.1, "value": 5}]}]})");
    auto clip = Resources::Load<AnimationClip>("animations/tick");
    std::vector<std::string> heard;
    auto recorder = std::make_shared<Recorder>();
    recorder->heard = &heard;
    Animator* animator = Rig();
    // The sixth field lists the behaviours; the states built without it have none.
    AnimatorState once{"once", clip, false, 1.0f, "", {recorder}};
    animator->AddState(once);
    animator->AddState({"other", clip, true, 1.0f, ""});
    ASSERT_TRUE(animator->Play("once"));
    Frames(8);  // ends after five frames, then holds its end
    // One enter and eight updates. The last three updates come after the clip has ended, so a
    // state that holds its end is still updated and has not been left.
    EXPECT_EQ(heard.size(), 9u) << "enter, then an update in every frame after Play";
    EXPECT_EQ(heard.front(), "enter once");
    EXPECT_EQ(heard.back(), "update once");
    heard.clear();
    animator->Play("other");
    Frames(2);
    // Switching leaves "once" and tells its behaviours so; neither entering "other" nor its two
    // frames add a line.
    EXPECT_EQ(heard, (std::vector<std::string>{"exit once"})) << "a state without behaviours hears nothing";
    animator->Play("once");
    animator->Stop();
    // The list was not cleared, so it still begins with the earlier exit. Play and Stop each
    // report within the call: no frame runs between them, so no update appears.
    EXPECT_EQ(heard, (std::vector<std::string>{"exit once", "enter once", "exit once"}));
}

// Each bad clip file says why in the log; the animator that names it stays
// idle and keeps no pose of it.
TEST_F(AnimatorTest, ABadClipFileLogsWhyAndTheAnimatorStaysIdle) {
    WriteClip("notJson", "{\"tracks\": [");
    WriteClip("falling", R"({"tracks": [{"property": "scale", "keys": [
        {"time": 0.2, "value": [1, 1, 1]}, {"time": 0.1, "value": [2, 2, 2]}]}]})");
    WriteClip("oddKind", R"({"tracks": [{"property": "colour", "keys": [{"time": 0, "value": 1}]}]})");
    WriteClip("noSprite",
              R"({"tracks": [{"property": "sprite", "keys": [{"time": 0, "value": "frames/none"}]}]})");
    WriteClip("shortVector",
              R"({"tracks": [{"property": "position", "keys": [{"time": 0, "value": [1, 2]}]}]})");
    // Each clip is paired with a piece of the message it must cause. No file is written for
    // "missing", so that one fails before any parsing.
    const std::pair<const char*, const char*> cases[] = {
        {"notJson", "not valid JSON"},       {"falling", "key times must rise"},
        {"oddKind", "\"property\" must be"}, {"noSprite", "no sprite at \"frames/none\""},
        {"shortVector", "[x, y, z]"},        {"missing", "no file for \"animations/missing\""},
    };
    for (const auto& [clip, why] : cases) {
        SCOPED_TRACE(clip);
        // Contains looks through the whole log, and the message about the state "open" is the same
        // for each clip, so a line left from the round before would satisfy this round.
        log().Clear();
        const std::string prefab = fmt::format(
            R"({{"name": "Box", "components": [{{"type": "Animator", "defaultState": "open",
                "states": [{{"name": "open", "clip": "animations/{}", "loop": false}}]}}]}})",
            clip);
        auto made = ObjectSerializer::Load(nlohmann::json::parse(prefab));
        ASSERT_EQ(made.size(), 1u);
        Animator* animator = made.front()->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        // The default state is tried when the object starts, which takes a frame.
        Frames(3);
        EXPECT_TRUE(log().Contains(why));
        EXPECT_TRUE(log().Contains("no clip for state \"open\""));
        EXPECT_EQ(animator->GetCurrentState(), "");
        EXPECT_FALSE(animator->Play("open"));
        // The clip "falling" has valid scale keys of 1 and 2 in the wrong order; a scale still at
        // 1 shows that no part of a refused clip was applied.
        EXPECT_EQ(made.front()->transform()->localScale(), Vector3(1.0f));
        GameObject::DestroyImmediate(made.front());
    }
}

TEST_F(AnimatorTest, UnknownStatesAndMissingTargetsAreLoggedAndTheRestPlays) {
    WriteClip("probe", kProbeClip);
    GameObject* bare = GameObject::Create("Bare");  // no Lid, no Flag
    auto* animator = bare->AddComponent<Animator>();
    animator->AddState({"run", Resources::Load<AnimationClip>("animations/probe"), false, 1.0f, ""});
    EXPECT_FALSE(animator->Play("walk"));
    EXPECT_TRUE(log().Contains("no state \"walk\""));
    EXPECT_EQ(animator->GetCurrentState(), "");
    ASSERT_TRUE(animator->Play("run"));
    // Logged for each track and not for each child: the probe clip has two tracks on the lid,
    // sprite and scale, and one on the flag. The messages are there right after Play, before any
    // frame.
    EXPECT_EQ(log().Count("no child \"Lid\""), 2);
    EXPECT_EQ(log().Count("no child \"Flag\""), 1);
    // Ten frames are 0.2 s, half of the 0.4 s in which x goes from 0 to 2.
    Frames(10);
    EXPECT_NEAR(bare->transform()->localPosition().x, 1.0f, 1e-4f) << "its own tracks still play";
}

// A prefab's animator loads its states, plays its default state when it
// starts, writes its states into snapshots and hands them to its clones.
TEST_F(AnimatorTest, APrefabAnimatorPlaysItsDefaultStateAndCarriesItsStates) {
    WriteClip("probe", kProbeClip);
    auto made = ObjectSerializer::Load(nlohmann::json::parse(R"({"name": "Box", "components": [
        {"type": "Animator", "defaultState": "run", "updateMode": 1, "states": [
          {"name": "run", "clip": "animations/probe", "loop": true, "speed": 2, "next": ""}]}],
        "children": [{"name": "Lid", "components": [{"type": "SpriteRenderer"}]}, {"name": "Flag"}]})"));
    ASSERT_EQ(made.size(), 1u);
    Animator* animator = made.front()->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    const AnimatorState* run = animator->FindState("run");
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->loop);
    EXPECT_EQ(run->speed, 2.0f);
    // Copied out because AddState below changes the animator's states; from there on the test uses
    // this clip and no longer the pointer `run`.
    const std::shared_ptr<AnimationClip> runClip = run->clip;
    EXPECT_EQ(animator->updateMode, AnimatorUpdateMode::UnscaledTime);
    // Five frames at double speed are 0.2 s of the clip's 0.4 s, hence the 0.5 below.
    Frames(6);  // starts in the first frame, runs five at double speed
    EXPECT_EQ(animator->GetCurrentState(), "run");
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4f);

    // Taken before the clip built in memory is added, so the one state in it has a path to write.
    const nlohmann::json snapshot = ObjectSerializer::Snapshot(*made.front());
    EXPECT_EQ(snapshot["components"][0]["states"][0]["clip"], "animations/probe");

    // Built from JSON and not loaded, so there is no asset path by which a clone could find it
    // again; it has to be handed over as the object itself.
    auto runtimeClip = AnimationClip::FromJson(nlohmann::json::parse(kProbeClip), "in memory");
    ASSERT_NE(runtimeClip, nullptr);
    animator->AddState({"made", runtimeClip, false, 1.0f, ""});
    GameObject* copy = GameObject::Instantiate(made.front());
    Animator* copied = copy->GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->states().size(), 2u);
    // Compares the pointers: the clone uses the very clip the prefab loaded, not an equal one.
    EXPECT_EQ(copied->FindState("run")->clip, runClip);
    EXPECT_EQ(copied->FindState("made")->clip, runtimeClip) << "a clip without a path is shared too";
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

}  // namespace
