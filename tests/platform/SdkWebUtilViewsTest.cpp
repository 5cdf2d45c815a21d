// SdkWebUtil's view and value helpers: colours from text, the phone shape,
// particle layers, currency icons and folder deletion.

#include <fcntl.h>
#include <httplib.h>
#include <unistd.h>

#include <climits>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "platform/web/SdkWebUtil.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace Torvik::Bramble::Platform::test {
namespace {

namespace fs = std::filesystem;

// These helpers build the small scenes that the tests pass to SdkWebUtil. Particles goes through
// Child, so a null parent leaves the object outside any other, which is how a test gets a system
// that the root does not hold.
class SdkWebUtilViewsTest : public test_support::EngineTest {
protected:
    engine::GameObject* Child(const char* name, engine::GameObject* parent) {
        auto* g = engine::GameObject::Create(name);
        if (parent) g->transform()->SetParent(parent->transform());
        return g;
    }
    // A particle system with its renderer at `order`.
    engine::ParticleSystemRenderer* Particles(const char* name, engine::GameObject* parent, int order) {
        auto* g = Child(name, parent);
        g->AddComponent<engine::ParticleSystem>();
        auto* r = g->AddComponent<engine::ParticleSystemRenderer>();
        r->sortingOrder = order;
        return r;
    }
    engine::Image* NewImage() { return engine::GameObject::Create("icon")->AddComponent<engine::Image>(); }
};

TEST_F(SdkWebUtilViewsTest, HexToColorReadsEightDigitsOnly) {
    // Each pair of digits is one channel from 0 to 255, divided by 255, in the order red, green,
    // blue, alpha. So 0A141E28 gives 10, 20, 30 and 40 over 255. The second text mixes small and
    // capital letters, which both count as digits.
    const struct {
        const char* hex;
        engine::Color color;
    } good[] = {
        {"FF000080", {1, 0, 0, 128 / 255.0f}},
        {"00ff7F00", {0, 1, 127 / 255.0f, 0}},
        {"0A141E28", {10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 40 / 255.0f}},
    };
    for (const auto& c : good) EXPECT_EQ(SdkWebUtil::HexToColor(c.hex), c.color) << c.hex;
    // Read before the bad texts run, since those write error lines of their own.
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);

    // Bad text gives white, with an error line each.
    for (const char* bad : {"", "FF0000", "FF0000800", "#FF00008", "FF00008G", "+F000080", " F000080"}) {
        // Without this, the line logged for the first bad text would satisfy the check for all the
        // later ones.
        log().Clear();
        EXPECT_EQ(SdkWebUtil::HexToColor(bad), engine::Color::White()) << '"' << bad << '"';
        EXPECT_TRUE(log().Contains("is not an RRGGBBAA colour")) << '"' << bad << '"';
    }
}

TEST_F(SdkWebUtilViewsTest, IsPhoneWhenTallerThanOneAndAHalfWidths) {
    // The screen size is shared by the whole engine, so it is kept here and put back at the end.
    // EXPECT_EQ does not leave the test, so the size is restored after a mismatch too.
    const int width = engine::Screen::width(), height = engine::Screen::height();
    // The limit for a width of 1080 is 1080 * 1.5 = 1620. Exactly 1620 is not yet a phone, one
    // pixel more is. The last case is a landscape screen.
    const struct {
        int width, height;
        bool phone;
    } cases[] = {{1080, 1620, false}, {1080, 1920, true}, {1080, 1621, true}, {1920, 1080, false}};
    for (const auto& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        EXPECT_EQ(SdkWebUtil::IsPhone(), c.phone) << c.width << "x" << c.height;
    }
    engine::Screen::SetSize(width, height);
}

TEST_F(SdkWebUtilViewsTest, SetParticleLayerReachesEverySystemUnderTheRoot) {
    engine::SortingLayer::SetLayers({"Default", "Views"});
    auto* root = Child("view", nullptr);
    auto* active = Particles("active", root, 2);
    auto* hidden = Particles("hidden", root, 5);
    hidden->gameObject()->SetActive(false);
    // This system hangs below an inactive object. A search that visits active objects only would
    // miss both it and its parent.
    auto* nested = Particles("nested", hidden->gameObject(), 7);
    auto* outside = Particles("outside", nullptr, 1);
    // A plain sprite under the root is no particle system.
    auto* sprite = Child("sprite", root)->AddComponent<engine::SpriteRenderer>();

    // An order of -1 changes the layer alone: the systems keep their own orders 2, 5 and 7.
    SdkWebUtil::SetParticleLayer(root, "Views", -1);
    for (auto* r : {active, hidden, nested}) EXPECT_EQ(r->sortingLayerName(), "Views") << r->name();
    EXPECT_EQ(active->sortingOrder, 2);
    EXPECT_EQ(hidden->sortingOrder, 5);
    EXPECT_EQ(nested->sortingOrder, 7);
    EXPECT_EQ(outside->sortingLayerName(), "Default");
    EXPECT_EQ(sprite->sortingLayerName(), "Default");

    // Zero is a real order, not a sign to keep the old one, so the three different orders all
    // become 0.
    SdkWebUtil::SetParticleLayer(root, "Default", 0);
    for (auto* r : {active, hidden, nested}) {
        EXPECT_EQ(r->sortingLayerName(), "Default") << r->name();
        EXPECT_EQ(r->sortingOrder, 0) << r->name();
    }
    EXPECT_EQ(outside->sortingOrder, 1);

    // A null root is reported in the log and the call returns.
    SdkWebUtil::SetParticleLayer(nullptr, "Views", 3);
    EXPECT_TRUE(log().Contains("SetParticleLayer without a root"));
}

TEST_F(SdkWebUtilViewsTest, SetCurrencyIconTakesTheLastListedSpriteElseTheUrl) {
    // The icon list comes from a function that is set on SdkWebUtil. This one has a code listed
    // twice and two codes that yield no sprite; the test also asks for "diamond", which is not
    // listed at all.
    SdkWebUtil::currencyIcons = [] {
        return std::vector<SdkWebUtil::CurrencyIcon>{
            {"coin", "textures/ball"}, {"cash", ""}, {"coin", "textures/crate"}, {"gem", "textures/none"}};
    };
    const auto ball = engine::Resources::Load<engine::Sprite>("textures/ball");
    const auto crate = engine::Resources::Load<engine::Sprite>("textures/crate");
    // Stops here if a texture is missing, since the comparisons below would then only compare null
    // with null.
    ASSERT_TRUE(ball && crate);

    auto* image = NewImage();
    image->sprite = ball;
    SdkWebUtil::SetCurrencyIcon(image, "diamond", "");
    SdkWebUtil::SetCurrencyIcon(image, "cash", "");
    EXPECT_EQ(image->sprite, ball) << "no sprite and no URL: unchanged";
    EXPECT_FALSE(image->preserveAspect);

    // No frame runs between this call and the checks, so a listed sprite is set at once and does
    // not wait for a download. The URL is not needed when the list has a sprite.
    SdkWebUtil::SetCurrencyIcon(image, "coin", "http://127.0.0.1:1/unused.png");
    EXPECT_EQ(image->sprite, crate) << "the last entry of the code wins";
    // Only a listed sprite turns this on. It stayed off above, when nothing was set, and stays off
    // below for pictures from the URL.
    EXPECT_TRUE(image->preserveAspect);
    SdkWebUtil::SetCurrencyIcon(nullptr, "coin", "");

    // Without a sprite (none listed, or one that does not load) the URL's picture comes.
    std::string png;
    ASSERT_TRUE(engine::ReadFile(engine::Paths::AssetsRoot() / "textures/ball.png", png));
    test_support::LocalHttpServer http;
    // The handler holds png by reference, so png must outlive the server. It does, because it is
    // declared first and locals are destroyed in reverse order. The route is added before Start so
    // that the first request finds it.
    http.server().Get("/cash.png", [&png](const httplib::Request&, httplib::Response& res) {
        res.set_content(png, "image/png");
    });
    http.Start();
    for (const char* code : {"cash", "gem", "diamond"}) {
        // A new image for each code starts without a sprite, so a sprite that appears can only
        // come from this code's download.
        auto* remote = NewImage();
        SdkWebUtil::SetCurrencyIcon(remote, code, http.url("/cash.png"));
        // The picture arrives some frames after the call, so frames must run until it is there.
        ASSERT_TRUE(FramesUntil([&] { return remote->sprite != nullptr; })) << code;
        EXPECT_FALSE(remote->preserveAspect) << code;
    }
}

// Makes the missing parent folders first, so a test can name a deep path directly. The stream is a
// temporary, so the file is written and closed when the statement ends.
void Write(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

TEST_F(SdkWebUtilViewsTest, DeleteADirectoryRemovesTheWholeTree) {
    const fs::path root = tempDir() / "cache";
    Write(root / "a.txt");
    Write(root / "sub" / "b.txt");
    Write(root / "sub" / "deeper" / "c.txt");
    fs::create_directories(root / "empty");
    // A link to a folder outside goes; the folder it points to stays.
    Write(tempDir() / "kept" / "d.txt");
    fs::create_directory_symlink(tempDir() / "kept", root / "sub" / "link");

    EXPECT_TRUE(SdkWebUtil::DeleteADirectory(root.string()));
    EXPECT_FALSE(fs::exists(root));
    // A walk that followed the link would have deleted this file.
    EXPECT_TRUE(fs::exists(tempDir() / "kept" / "d.txt"));
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);

    // The same call again now finds nothing at the path. That counts as a failure and is logged,
    // not taken as already done.
    EXPECT_FALSE(SdkWebUtil::DeleteADirectory(root.string())) << "a missing folder";
    EXPECT_TRUE(log().Contains("cannot delete"));
}

// A chain of folders whose full path outgrows PATH_MAX, with one file at its
// bottom. No call reaches the bottom by its full path, root's included, so
// it is made and removed through folder handles.
class TooDeepFolder {
public:
    static constexpr const char* kFile = "inside.txt";

    // Goes down one level at a time with mkdirat and openat, so the kernel is only given the short
    // name of the next folder. One handle is open between steps.
    explicit TooDeepFolder(const fs::path& top) : top_(top) {
        fs::create_directories(top);
        int folder = open(top.c_str(), O_RDONLY | O_DIRECTORY);
        // Here length is that of the full path, and each level adds 200 characters and a slash.
        // With a PATH_MAX of 4096 and a top path of 100, the loop makes 20 levels: 100 + 20 * 201
        // = 4120.
        for (std::size_t length = top.string().size(); folder >= 0 && length <= PATH_MAX;
             length += kName.size() + 1) {
            const int next = mkdirat(folder, kName.c_str(), 0700) == 0
                                 ? openat(folder, kName.c_str(), O_RDONLY | O_DIRECTORY)
                                 : -1;
            close(folder);
            folder = next;
            // A failed step is counted too. The other methods meet it as a handle of -1 and stop
            // there.
            ++depth_;
        }
        const int file = folder >= 0 ? openat(folder, kFile, O_CREAT | O_WRONLY, 0600) : -1;
        made_ = file >= 0;
        if (file >= 0) close(file);
        if (folder >= 0) close(folder);
    }
    ~TooDeepFolder() {
        // Keeps a handle for every level, with the top at index 0, because a folder is removed by
        // name from its parent and the deep parents cannot be named by path.
        std::vector<int> folders{open(top_.c_str(), O_RDONLY | O_DIRECTORY)};
        while (folders.back() >= 0 && folders.size() <= depth_)
            folders.push_back(openat(folders.back(), kName.c_str(), O_RDONLY | O_DIRECTORY));
        // The file goes first, as only empty folders can be removed.
        if (folders.back() >= 0) unlinkat(folders.back(), kFile, 0);
        // Works from the bottom up: each folder is closed and then removed through the handle one
        // level above. The top folder itself stays.
        for (std::size_t i = folders.size() - 1; i > 0; --i) {
            if (folders[i] >= 0) close(folders[i]);
            if (folders[i - 1] >= 0) unlinkat(folders[i - 1], kName.c_str(), AT_REMOVEDIR);
        }
        if (folders.front() >= 0) close(folders.front());
    }
    bool made() const { return made_; }
    // Whether the bottom file is still there.
    bool FileExists() const {
        // Walks down by handles again, since a check by full path would fail for its length even
        // with the file in place. A missing level gives false.
        int folder = open(top_.c_str(), O_RDONLY | O_DIRECTORY);
        for (std::size_t i = 0; folder >= 0 && i < depth_; ++i) {
            const int next = openat(folder, kName.c_str(), O_RDONLY | O_DIRECTORY);
            close(folder);
            folder = next;
        }
        const bool exists = folder >= 0 && faccessat(folder, kFile, F_OK, 0) == 0;
        if (folder >= 0) close(folder);
        return exists;
    }

private:
    // Long names reach the limit in few levels, and 200 stays below the usual limit of 255 for a
    // single name.
    const std::string kName = std::string(200, 'd');
    fs::path top_;
    std::size_t depth_ = 0;
    bool made_ = false;
};

TEST_F(SdkWebUtilViewsTest, DeleteADirectoryStopsAtTheFirstError) {
    const fs::path root = tempDir() / "cache";
    Write(root / "top.txt");
    const TooDeepFolder deep(root / "deep");
    // If the chain was not made, the deletion below could succeed and the test would prove
    // nothing.
    ASSERT_TRUE(deep.made());

    EXPECT_FALSE(SdkWebUtil::DeleteADirectory(root.string()));
    // The error names the sub-folder directly under the root, not the level at the bottom.
    EXPECT_TRUE(log().Contains("cannot delete " + (root / "deep").string()));
    EXPECT_FALSE(fs::exists(root / "top.txt")) << "the files go before the sub-folders";
    EXPECT_TRUE(deep.FileExists());
}

}  // namespace
}  // namespace Torvik::Bramble::Platform::test
