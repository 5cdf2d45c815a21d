#include <httplib.h>

#include <atomic>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "platform/web/DownloadPathUtil.h"
#include "platform/web/RemoteImageCache.h"
#include "platform/web/WebUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace Torvik::Bramble::Platform::test {
namespace {

namespace fs = std::filesystem;

TEST(DownloadPathUtilTest, SuffixesNamesAndSavePaths) {
    struct Case {
        const char* url;
        const char* suffix;
    };
    const Case cases[] = {
        {"http://cdn.example/icons/coin.png?v=3", "png"}, {"http://cdn.example/a.b/clip.ogg", "ogg"},
        {"http://cdn.example/pic.ogg-mp3", "mp3"},  // the table is searched in its order
        {"http://cdn.example/data.bin", "bin"},           {"no-dot-at-all", "no-dot-at-all"},
    };
    for (const auto& c : cases) EXPECT_EQ(DownloadPathUtil::GetSuffix(c.url), c.suffix) << c.url;

    EXPECT_EQ(DownloadPathUtil::GetFileName("http://cdn.example/x.png/coin.png"), "coin");
    EXPECT_TRUE(DownloadPathUtil::IsRemote("https://a"));
    EXPECT_FALSE(DownloadPathUtil::IsRemote("htt"));
    EXPECT_FALSE(DownloadPathUtil::IsRemote("textures/ball"));
    // FNV-1a: the cached file's name must not change between runs.
    EXPECT_EQ(DownloadPathUtil::UrlHash("http://cdn.example/coin.png"), 0x209d5e6fu);
}

// Serves a PNG at /pic.png and counts the requests.
class WebDownloadsTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::ReadFile(engine::Paths::AssetsRoot() / "textures/ball.png", png_));
        http_.server().Get("/pic.png", [this](const httplib::Request&, httplib::Response& res) {
            ++requests_;
            res.set_content(png_, "image/png");
        });
        http_.server().Get("/broken.png", [this](const httplib::Request&, httplib::Response& res) {
            ++requests_;
            res.set_content("not a picture", "image/png");
        });
        // A PNG header that declares 8000x8000 pixels: refused before decoding.
        http_.server().Get("/huge.png", [](const httplib::Request&, httplib::Response& res) {
            std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x1f\x40\0\0\x1f\x40\x08\x06\0\0\0", 29);
            res.set_content(png + std::string(64, '\0'), "image/png");
        });
        http_.Start();
    }
    engine::Image* NewImage() { return engine::GameObject::Create("image")->AddComponent<engine::Image>(); }

    std::string png_;
    std::atomic<int> requests_{0};
    test_support::LocalHttpServer http_;
};

TEST_F(WebDownloadsTest, ASuffixThatNamesAPathStaysInTheCacheFolder) {
    const fs::path root = fs::weakly_canonical(DownloadPathUtil::persistentPath());
    for (const char* url : {"http://cdn.example/data", "http://x/a/../../etc", "http://x/f.\\..\\evil",
                            "http://x/f.c:", "http://x/f.."}) {
        const fs::path saved = fs::weakly_canonical(DownloadPathUtil::GetSavePath(url));
        EXPECT_EQ(saved.parent_path(), root / "other") << url;
    }
    EXPECT_EQ(DownloadPathUtil::GetSavePath("http://x/pic.png").parent_path().filename(), "png");
}

TEST_F(WebDownloadsTest, CallersOfOneUrlShareItsDownload) {
    const std::string url = http_.url("/pic.png");
    auto* first = NewImage();
    auto* second = NewImage();
    bool firstDone = false, secondDone = false;
    RemoteImageCache::SetImage(url, first, "", [&] { firstDone = true; });
    RemoteImageCache::SetImage(url, second, "", [&] { secondDone = true; });
    // A waiting image destroyed before the download ends is skipped.
    auto* gone = engine::GameObject::Create("gone");
    RemoteImageCache::SetImage(url, gone->AddComponent<engine::Image>());
    engine::GameObject::DestroyImmediate(gone);
    EXPECT_TRUE(secondDone);
    EXPECT_FALSE(firstDone);
    ASSERT_TRUE(FramesUntil([&] { return firstDone; }));
    ASSERT_TRUE(first->sprite);
    EXPECT_EQ(second->sprite, first->sprite);
    EXPECT_EQ(first->sprite->rect().width, 0.0f + first->sprite->texture()->width());
    EXPECT_EQ(requests_, 1);
    EXPECT_TRUE(fs::is_regular_file(DownloadPathUtil::GetSavePath(url)));
}

TEST_F(WebDownloadsTest, TheCallerOfAnImageGoneBeforeItsDownloadEndsIsNotTold) {
    const std::string url = http_.url("/pic.png");
    auto* view = engine::GameObject::Create("view");
    bool told = false;
    RemoteImageCache::SetImage(url, view->AddComponent<engine::Image>(), "", [&] { told = true; });
    auto* kept = NewImage();
    RemoteImageCache::SetImage(url, kept);
    engine::GameObject::Destroy(view);  // closed as a view closes, at the frame's end
    ASSERT_TRUE(FramesUntil([&] { return kept->sprite != nullptr; }));
    Frames(2);
    EXPECT_FALSE(told);
    EXPECT_EQ(requests_, 1);
}

TEST_F(WebDownloadsTest, AFetchAheadFillsTheCacheAndTheFileServesTheNextRun) {
    const std::string url = http_.url("/pic.png");
    bool done = false;
    RemoteImageCache::SetImage(url, nullptr, "", [&] { done = true; });
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    auto* image = NewImage();
    RemoteImageCache::SetImage(url, image);
    EXPECT_TRUE(image->sprite);  // from memory, at once
    EXPECT_EQ(requests_, 1);

    // A new run: memory is empty, the file stays and is not written again.
    const fs::path file = DownloadPathUtil::GetSavePath(url);
    const auto written = fs::last_write_time(file);
    RemoteImageCache::ResetForTests();
    WebUtils::ResetForTests();
    std::shared_ptr<engine::Sprite> loaded;
    bool ended = false;
    WebUtils::Instance().Load<engine::Sprite>(url, [&](std::shared_ptr<engine::Sprite> s) {
        loaded = s;
        ended = true;
    });
    ASSERT_TRUE(FramesUntil([&] { return ended; }));
    EXPECT_TRUE(loaded);
    EXPECT_EQ(requests_, 1);
    EXPECT_EQ(fs::last_write_time(file), written);
}

TEST_F(WebDownloadsTest, AFailedOrUndecodableDownloadLeavesImagesAndCachesNothing) {
    for (const std::string path : {"/missing.png", "/broken.png", "/huge.png"}) {
        const std::string url = http_.url(path);
        auto* image = NewImage();
        bool done = false;
        log().Clear();
        RemoteImageCache::SetImage(url, image, "", [&] { done = true; });
        ASSERT_TRUE(FramesUntil([&] { return done; })) << path;
        EXPECT_FALSE(image->sprite) << path;
        EXPECT_FALSE(fs::exists(DownloadPathUtil::GetSavePath(url))) << path;
        EXPECT_TRUE(log().Contains("WebUtils: download failed")) << path;
    }
    EXPECT_TRUE(log().Contains("8000x8000 is larger than 4096 on a side"));
}

TEST_F(WebDownloadsTest, ResourcePathsAreCutAtTheirFirstDot) {
    auto* image = NewImage();
    bool done = false;
    RemoteImageCache::SetImage("ball.png.old", image, "textures", [&] { done = true; });
    EXPECT_TRUE(done);
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite, engine::Resources::Load<engine::Sprite>("textures/ball"));

    auto* untouched = NewImage();
    RemoteImageCache::SetImage("nothing-here.png", untouched, "textures");
    EXPECT_FALSE(untouched->sprite);
}

TEST_F(WebDownloadsTest, AFileReportsProgressThenOneAndIsCached) {
    const std::string url = http_.url("/pic.png");
    std::vector<float> progress;
    std::string text;
    WebUtils::Instance().LoadFile(
        url, ".bytes", [&](const std::string& t) { text = t; }, [&](float p) { progress.push_back(p); });
    ASSERT_TRUE(FramesUntil([&] { return !progress.empty() && progress.back() == 1.0f; }));
    EXPECT_EQ(text, png_);
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0f), 1);
    EXPECT_TRUE(fs::is_regular_file(DownloadPathUtil::GetSavePath(url + ".bytes")));

    text.clear();
    progress.clear();
    WebUtils::Instance().LoadFile(url, ".bytes", [&](const std::string& t) { text = t; }, {});
    ASSERT_TRUE(FramesUntil([&] { return !text.empty(); }));
    EXPECT_EQ(requests_, 1);
}

TEST_F(WebDownloadsTest, SpriteSheetsPickTheirSpriteByName) {
    const fs::path assets = tempDir() / "assets";
    fs::create_directories(assets / "sheets");
    fs::copy_file(engine::Paths::AssetsRoot() / "textures/ball.png", assets / "sheets/icons.png");
    std::ofstream(assets / "sheets/icons.sprite.json")
        << R"({"sprites": [{"name": "left", "rect": [0, 0, 8, 8]}, {"name": "right", "rect": [8, 0, 8, 8]}]})";
    engine::Paths::SetAssetsRoot(assets);
    auto* image = NewImage();
    RemoteImageCache::SetChildImage(image, "sheets/icons", "right");
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite->rect().x, 8.0f);
    RemoteImageCache::SetChildImage(image, "sheets/icons", "none");
    EXPECT_EQ(image->sprite->name(), "right");
    log().Clear();
    RemoteImageCache::SetChildImage(image, "sheets/missing", "right");
    EXPECT_TRUE(log().Contains("RemoteImageCache: no sprites at sheets/missing"));
    engine::Paths::SetAssetsRoot({});
}

}  // namespace
}  // namespace Torvik::Bramble::Platform::test
