// The asset downloader against a real HTTP server on 127.0.0.1: the local
// map read from the persistent or the built-in folder, the server's version
// and file map, the changed files stored in order, failed downloads and
// names that would leave the persistent folder.

#include "framework/tools/downloads/DownMaMono.h"
#include "framework/tools/testing/DownMaTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace Corvane::test {
namespace {

namespace fs = std::filesystem;

// Each test puts a local state on disk, gives Serve a table of canned replies, and lets
// CheckThenDown run the downloader's two coroutines one after the other. It then compares what was
// left behind: the bundles reported complete, the paths the server was asked for, the log and the
// files in the persistent folder. The server answers on threads of its own, so the request list is
// shared under a mutex, while the reply table is filled before the start and only read afterwards.
// The tests for path checks, map differences, folder names and map parsing call the static
// functions directly and start no server.
struct Reply {
    int status = 200;
    std::string body;
};

// Entries go in as written, not sorted, because the Difference cases compare the result as an
// ordered list.
AssetMap MapOf(std::initializer_list<AssetMap::Entry> entries) {
    AssetMap map;
    for (const auto& [name, digest] : entries) map.Add(name, digest);
    return map;
}

// Serves `files` (filled before Start) and records the requested paths.
class DownMaMonoTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The built-in folder lies under this root, so each test starts with an empty
        // StreamingAssets of its own and adds the files it needs.
        engine::Paths::SetAssetsRoot(tempDir() / "assets");
        fs::create_directories(tempDir() / "assets" / "StreamingAssets");
        persistent = engine::Paths::UserDataDir();
    }
    void TearDown() override {
        // The root is global state; clearing it keeps the next test from reading this one's
        // folder.
        engine::Paths::SetAssetsRoot({});
        EngineTest::TearDown();
    }

    // Call this before CheckThenDown. The table must be complete by then, since the handler reads
    // it without a lock once the server runs.
    void Serve(std::map<std::string, Reply> served) {
        files = std::move(served);
        http.server().Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // Requests arrive on the server's threads while the test may be reading the list
                // in Requested. The inner block releases the lock before the reply is put
                // together.
                std::lock_guard lock(mutex);
                requested.push_back(req.path);
            }
            const auto it = files.find(req.path);
            // A path left out of the table answers 404, which a test can use as a failed download
            // simply by not listing the file.
            if (it == files.end()) {
                res.status = 404;
                return;
            }
            res.status = it->second.status;
            res.set_content(it->second.body, "application/octet-stream");
        });
        http.Start();
        // The downloader takes its addresses from static members, so every test that serves files
        // points them at its own server.
        DownMaMono::serverUrl = http.url("/server.txt");
        DownMaMono::serverBundleUrl = http.url("/bundles");
    }

    static void Write(const fs::path& file, const std::string& text) {
        // Binary mode keeps "\r\n" exactly as the test spells it; text mode on Windows would write
        // "\r\r\n".
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    std::string Read(const std::string& name) const {
        std::string text;
        // EXPECT is used because a googletest ASSERT cannot stand in a function that returns a
        // value; a missing file fails the test and the text read so far is returned.
        EXPECT_TRUE(engine::ReadFile(persistent / name, text)) << name;
        return text;
    }

    // Reads the local map, then downloads, as the sample component does.
    void CheckThenDown() {
        auto* downloader = engine::GameObject::Create("down")->AddComponent<DownMaMono>();
        bool checked = false;
        DownMaMono::AddOnCheckLocalVersion([&] { checked = true; });
        DownMaMono::AddOnFileComplete(
            [this](const std::string& name, const std::shared_ptr<AssetBundle>& bundle) {
                // The stored file, opened as a bundle of its one asset.
                auto text = bundle ? bundle->LoadAsset<engine::TextAsset>(name) : nullptr;
                // Name and content are joined into one string, so a single vector comparison
                // checks order, names and stored bytes. A bundle that did not open shows up as
                // "<no bundle>" instead of a null access.
                completed.push_back(name + "=" + (text ? text->text() : "<no bundle>"));
            });
        auto check = downloader->StartCoroutine(downloader->CheckVersion());
        ASSERT_TRUE(FramesUntil([&] { return !check.running(); }));
        // A failed ASSERT leaves only this helper; the calling test goes on with its own
        // expectations.
        ASSERT_TRUE(checked);
        // Down starts only after the check has ended, because it compares the server's map with
        // the local one read there.
        auto down = downloader->StartCoroutine(downloader->Down());
        ASSERT_TRUE(FramesUntil([&] { return !down.running(); }));
    }

    bool Requested(const std::string& path) {
        std::lock_guard lock(mutex);
        return std::find(requested.begin(), requested.end(), path) != requested.end();
    }

    fs::path persistent;
    test_support::LocalHttpServer http;
    std::map<std::string, Reply> files;
    std::mutex mutex;
    std::vector<std::string> requested;
    std::vector<std::string> completed;
};

TEST_F(DownMaMonoTest, DownloadsChangedFilesInServerOrderAndRewritesTheLocalMap) {
    // The local digests are a=1 and b=2. The server lists a=1, b=3 and c=4, so a.ab is left alone,
    // b.ab has changed and c.ab is new.
    Write(persistent / "mapAsset.txt", "a.ab:1\r\nb.ab:2\r\n");
    // "Version:1.0" is read as a number and becomes folder "1", not "1.0". The AssetPath line has
    // no influence on the bundle addresses, which start from serverBundleUrl.
    Serve({{"/server.txt", {200, "Version:1.0\r\nAssetPath:unused"}},
           {"/bundles/1/mapAsset.txt", {200, "a.ab:1\r\nb.ab:3:2048\r\n:skipped\r\nc.ab:4\r\n"}},
           {"/bundles/1/a.ab", {200, "A"}},
           {"/bundles/1/b.ab", {200, "B3"}},
           {"/bundles/1/c.ab", {200, "C4"}}});
    CheckThenDown();

    EXPECT_EQ(completed, (std::vector<std::string>{"b.ab=B3", "c.ab=C4"}));
    EXPECT_FALSE(Requested("/bundles/1/a.ab"));
    EXPECT_EQ(Read("b.ab"), "B3");
    EXPECT_EQ(Read("c.ab"), "C4");
    // The third field of "b.ab:3:2048" and the line with an empty name do not reach the rewritten
    // map, and the unchanged a.ab keeps its entry.
    EXPECT_EQ(Read("mapAsset.txt"), "a.ab:1\r\nb.ab:3\r\nc.ab:4\r\n");
    EXPECT_TRUE(log().Contains("读取本地Map: a.ab:1"));
    EXPECT_TRUE(log().Contains("下载完毕 "));
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(DownMaMonoTest, WithoutAPersistentMapTheBuiltInMapIsLocal) {
    Write(tempDir() / "assets" / "StreamingAssets" / "mapAsset.txt", "a.ab:1\r\n");
    // The key is written in lower case here and still counts as the version.
    Serve({{"/server.txt", {200, "version:1.25"}},
           {"/bundles/1.25/mapAsset.txt", {200, "a.ab:1\r\nb.ab:2\r\n"}},
           {"/bundles/1.25/b.ab", {200, "B"}}});
    CheckThenDown();

    EXPECT_EQ(completed, (std::vector<std::string>{"b.ab=B"}));
    // The rewritten map goes to the persistent folder and also carries a.ab, which was known only
    // from the built-in map.
    EXPECT_EQ(Read("mapAsset.txt"), "a.ab:1\r\nb.ab:2\r\n");
}

TEST_F(DownMaMonoTest, AMissingPersistentVersionFileReadsTheBuiltInOne) {
    struct Case {
        bool persistentFile;
        bool builtInFile;
        const char* infoLine;  // null: none
        bool warned;
    };
    const Case cases[] = {
        {true, true, "读取本地: Version:1", false},
        {false, true, nullptr, false},
        {false, false, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.persistentFile) + std::to_string(c.builtInFile));
        log().Clear();
        // The downloader keeps static state between rounds, so each case has to begin from a
        // reset.
        DownMaMono::ResetState();
        const fs::path builtIn = tempDir() / "assets" / "StreamingAssets" / "server.txt";
        fs::remove(persistent / "server.txt");
        fs::remove(builtIn);
        if (c.persistentFile) Write(persistent / "server.txt", "Version:1");
        if (c.builtInFile) Write(builtIn, "Version:0");
        auto* downloader = engine::GameObject::Create("down")->AddComponent<DownMaMono>();
        auto check = downloader->StartCoroutine(downloader->CheckVersion());
        ASSERT_TRUE(FramesUntil([&] { return !check.running(); }));
        // Without an expected line the bare prefix is searched for, so the check fails if any
        // local version was logged at all.
        EXPECT_EQ(log().Contains(c.infoLine ? c.infoLine : "读取本地: "), c.infoLine != nullptr);
        EXPECT_EQ(log().Contains("没有内置版本文件: " + builtIn.string()), c.warned);
        engine::GameObject::Destroy(downloader->gameObject());
    }
}

TEST_F(DownMaMonoTest, ALocalMapThatCannotBeWrittenIsLoggedAndTheDownloadsGoOn) {
    // With no readable map in either folder the local map is empty, so both server files count as
    // new.
    fs::create_directories(persistent / "mapAsset.txt");  // a folder: every rewrite fails
    Serve({{"/server.txt", {200, "Version:1"}},
           {"/bundles/1/mapAsset.txt", {200, "b.ab:3\r\nc.ab:4\r\n"}},
           {"/bundles/1/b.ab", {200, "B3"}},
           {"/bundles/1/c.ab", {200, "C4"}}});
    CheckThenDown();

    EXPECT_EQ(completed, (std::vector<std::string>{"b.ab=B3", "c.ab=C4"}));
    // Two downloads give two failed writes: the map is rewritten after each stored file, not once
    // at the end.
    EXPECT_EQ(log().Count("无法写入文件: " + (persistent / "mapAsset.txt").string()), 2);
    EXPECT_TRUE(log().Contains("下载完毕 "));
}

TEST_F(DownMaMonoTest, AFailedDownloadKeepsTheOldEntryAndLeavesNoFile) {
    Write(persistent / "mapAsset.txt", "a.ab:1\r\nb.ab:2\r\n");
    Serve({{"/server.txt", {200, "Version:2"}},
           {"/bundles/2/mapAsset.txt", {200, "a.ab:1\r\nb.ab:3\r\nc.ab:4\r\nd.ab:5\r\n"}},
           {"/bundles/2/b.ab", {500, "partial body"}},
           {"/bundles/2/c.ab", {200, "C"}}});  // d.ab is not served: 404
    CheckThenDown();

    EXPECT_EQ(completed, (std::vector<std::string>{"c.ab=C"}));
    EXPECT_TRUE(log().Contains("文件下载出错:" + http.url("/bundles/2/b.ab")));
    EXPECT_TRUE(log().Contains("文件下载出错:" + http.url("/bundles/2/d.ab")));
    // The ".part" names are checked as well, so no half-finished download may stay beside the
    // final name.
    for (const char* name : {"b.ab", "b.ab.part", "d.ab", "d.ab.part"})
        EXPECT_FALSE(fs::exists(persistent / name)) << name;
    // b.ab keeps digest 2 although the server has 3, so the next comparison lists it again; d.ab
    // has no entry and stays new.
    EXPECT_EQ(Read("mapAsset.txt"), "a.ab:1\r\nb.ab:2\r\nc.ab:4\r\n");
}

TEST_F(DownMaMonoTest, NamesLeavingThePersistentFolderAreRefusedAndOthersStillDownload) {
    const fs::path outside = tempDir() / "outside.ab";
    const std::string rooted = outside.string();
    // The three refused names climb out directly, give an absolute path, and climb out after
    // entering a subfolder. "/bundles/outside.ab" is really served, because
    // "/bundles/1/../outside.ab" resolves to it and a request would therefore bring back content.
    Serve({{"/server.txt", {200, "Version:1"}},
           {"/bundles/1/mapAsset.txt",
            {200, "../outside.ab:1\r\n" + rooted + ":2\r\nsub/../../outside.ab:3\r\ngood.ab:4\r\n"}},
           {"/bundles/outside.ab", {200, "EVIL"}},
           {"/bundles/1/good.ab", {200, "G"}}});
    CheckThenDown();

    EXPECT_EQ(completed, (std::vector<std::string>{"good.ab=G"}));
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(Requested("/bundles/outside.ab"));
    // An absolute name appended to "/bundles/1/" would give a double slash; substr(1) drops the
    // name's own slash, which the literal already contains.
    EXPECT_FALSE(Requested("/bundles/1//" + rooted.substr(1)));
    for (const std::string& name : std::vector<std::string>{"../outside.ab", rooted, "sub/../../outside.ab"})
        EXPECT_TRUE(log().Contains("文件名越出持久目录, 不下载: \"" + name + "\"")) << name;
    // Refused names are not entered in the local map either.
    EXPECT_EQ(Read("mapAsset.txt"), "good.ab:4\r\n");
}

TEST_F(DownMaMonoTest, TheSampleChecksThenDownloads) {
    Serve({{"/server.txt", {200, "Version:3"}},
           {"/bundles/3/mapAsset.txt", {200, "a.ab:1\r\n"}},
           {"/bundles/3/a.ab", {200, "A"}}});
    auto* go = engine::GameObject::Create("down");
    go->AddComponent<DownMaMono>();
    go->AddComponent<DownMaTest>();
    // The sample starts its own coroutines, so there is no handle to wait on and the closing log
    // line marks the end.
    ASSERT_TRUE(FramesUntil([&] { return log().Contains("下载完毕 "); }));
    EXPECT_EQ(Read("a.ab"), "A");
    EXPECT_EQ(Read("mapAsset.txt"), "a.ab:1\r\n");
}

TEST_F(DownMaMonoTest, PersistentFileKeepsInsideTheFolder) {
    const fs::path root = persistent.lexically_normal();
    struct Case {
        const char* name;
        bool accepted;
    };
    // The resolved path decides, not the spelling: "ui/../a.ab" ends inside the folder and is
    // accepted, while "ui/.." ends on the folder itself and names no file.
    for (const Case& c : std::initializer_list<Case>{{"a.ab", true},
                                                     {"ui/main", true},
                                                     {"ui/../a.ab", true},
                                                     {"./a.ab", true},
                                                     {"", false},
                                                     {".", false},
                                                     {"ui/..", false},
                                                     {"..", false},
                                                     {"../a.ab", false},
                                                     {"ui/../../a.ab", false},
                                                     {"/etc/passwd", false},
                                                     {"//server/share", false}}) {
        const auto path = DownMaMono::PersistentFile(c.name);
        EXPECT_EQ(path.has_value(), c.accepted) << c.name;
        if (path) {
            // rfind with start 0 matches only at the beginning, so this tests that the parent path
            // starts with the root.
            EXPECT_EQ(path->parent_path().string().rfind(root.string(), 0), 0u) << c.name;
        }
    }
    EXPECT_FALSE(DownMaMono::SaveFile("x", "../escaped.ab"));
    EXPECT_FALSE(fs::exists(persistent.parent_path() / "escaped.ab"));
}

TEST_F(DownMaMonoTest, DifferenceTakesNewAndChangedServerEntriesInServerOrder) {
    struct Case {
        AssetMap local, server;
        std::vector<AssetMap::Entry> expected;
    };
    // The second case has z.ab before a.ab to show that nothing is sorted. In the third, gone.ab
    // exists only locally and is not reported.
    const std::vector<Case> cases{
        {MapOf({{"a.ab", "1"}, {"b.ab", "2"}}),
         MapOf({{"a.ab", "1"}, {"b.ab", "3"}, {"c.ab", "4"}}),
         {{"b.ab", "3"}, {"c.ab", "4"}}},
        {MapOf({}), MapOf({{"z.ab", "1"}, {"a.ab", "2"}}), {{"z.ab", "1"}, {"a.ab", "2"}}},
        {MapOf({{"a.ab", "1"}, {"gone.ab", "9"}}), MapOf({{"a.ab", "1"}}), {}},
        {MapOf({{"a.ab", "abc"}}), MapOf({{"a.ab", "ABC"}}), {{"a.ab", "ABC"}}},  // exact text
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(DownMaMono::Difference(cases[i].local, cases[i].server).entries(), cases[i].expected) << i;
}

TEST_F(DownMaMonoTest, VersionFolderIsTheShortestDecimal) {
    // 0.1f is not exactly one tenth, yet the name must be "0.1", the shortest text that reads back
    // as the same float. Whole numbers lose their point.
    for (const auto& [version, folder] : std::vector<std::pair<float, std::string>>{
             {1.0f, "1"}, {2.0f, "2"}, {1.25f, "1.25"}, {1.5f, "1.5"}, {0.1f, "0.1"}})
        EXPECT_EQ(DownMaMono::VersionFolderName(version), folder);
}

TEST_F(DownMaMonoTest, MapLinesWithoutSeparatorOrRepeatedNamesEndTheRead) {
    AssetMap map;
    // The extra field, the empty line and the line with an empty name are passed over without
    // failing, and the last line counts without a line end.
    EXPECT_TRUE(DownMaMono::AddMapLines("a:1:x\r\n\r\n:2\r\nb:2", map));
    EXPECT_EQ(map.entries(), (std::vector<AssetMap::Entry>{{"a", "1"}, {"b", "2"}}));
    EXPECT_FALSE(DownMaMono::AddMapLines("c:3\r\nbroken\r\n", map));
    EXPECT_TRUE(log().Contains("broken"));
    // A repeated name makes the call return false, and the first value stays.
    EXPECT_FALSE(DownMaMono::AddMapLines("a:5", map));
    EXPECT_EQ(*map.Find("a"), "1");
}

TEST_F(DownMaMonoTest, ABareLineFeedEndsAMapLineToo) {
    AssetMap map;
    EXPECT_TRUE(DownMaMono::AddMapLines("a:1\nb:2\r\nc:3\n", map));
    EXPECT_EQ(map.entries(), (std::vector<AssetMap::Entry>{{"a", "1"}, {"b", "2"}, {"c", "3"}}));
}

}  // namespace
}  // namespace Corvane::test
