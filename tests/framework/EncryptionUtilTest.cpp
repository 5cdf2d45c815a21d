#include <gtest/gtest.h>

#include "FrameworkTest.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <stdexcept>

#include "engine/core/Paths.h"
#include "framework/core/text/EncryptionUtil.h"

namespace Corvane {
namespace {

class EncryptionUtilTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        EncryptionUtil::Configure("k3yAbcD1", "iv-56789");
    }

    // RSAEncrypt fails for `reason` and leaves nothing in the key file's
    // folder: no key file, whole, partial or empty.
    void ExpectKeyNotSaved(const std::string& reason) {
        try {
            EncryptionUtil::RSAEncrypt("pay 5");
            ADD_FAILURE() << "encrypted with a key that is not saved";
        } catch (const EncryptionError& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
        std::error_code ec;
        for (const auto& entry :
             std::filesystem::directory_iterator(EncryptionUtil::KeyFile().parent_path(), ec))
            ADD_FAILURE() << "left behind: " << entry.path();
    }
};

// Writes past `bytes` fail (EFBIG) as on a full disk, while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) throw std::runtime_error("getrlimit failed");
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit lower{bytes, saved_.rlim_max};
        if (::setrlimit(RLIMIT_FSIZE, &lower) != 0) throw std::runtime_error("setrlimit failed");
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

TEST_F(EncryptionUtilTest, DesRoundTripsAndIsBase64) {
    for (const std::string& text :
         std::vector<std::string>{"", "hello", "你好, world", std::string(100, 'x')}) {
        const std::string cipher = EncryptionUtil::Encode(text);
        EXPECT_EQ(cipher.size() % 4, 0u);
        EXPECT_EQ(EncryptionUtil::Decode(cipher), text);
    }
}

TEST_F(EncryptionUtilTest, DesFailures) {
    const std::string cipher = EncryptionUtil::Encode("secret text");
    EXPECT_EQ(EncryptionUtil::Decode("not base64!"), std::nullopt);
    EXPECT_EQ(EncryptionUtil::Decode("abc"), std::nullopt);
    EncryptionUtil::Configure("otherKey", "iv-56789");
    EXPECT_THROW(EncryptionUtil::Decode(cipher), EncryptionError);
    EncryptionUtil::Configure("short", "iv-56789");
    EXPECT_THROW(EncryptionUtil::Encode("x"), EncryptionError);
    EncryptionUtil::Configure("", "");
    EXPECT_THROW(EncryptionUtil::Encode("x"), EncryptionError);
    // Eight bytes of text but seven ASCII characters: the key's ASCII bytes are short.
    EncryptionUtil::Configure("k3yAbc\xc3\xa9", "iv-56789");
    EXPECT_THROW(EncryptionUtil::Encode("x"), EncryptionError);
}

TEST_F(EncryptionUtilTest, CustomShiftWrapsAround) {
    const Bytes bytes{0, 1, 254, 255};
    EXPECT_EQ(EncryptionUtil::CustomEncode(bytes), (Bytes{1, 2, 255, 0}));
    EXPECT_EQ(EncryptionUtil::CustomDecode(EncryptionUtil::CustomEncode(bytes)), bytes);
}

TEST_F(EncryptionUtilTest, RsaKeyPairIsMadeOnceAndOwnerOnly) {
    const std::string cipher = EncryptionUtil::RSAEncrypt("pay 5");
    const std::string desCipher = EncryptionUtil::Encode("x");
    EXPECT_EQ(EncryptionUtil::RSADecrypt(cipher), "pay 5");
    struct stat st {};
    ASSERT_EQ(::stat(EncryptionUtil::KeyFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A later process reads the same pair from the file.
    EncryptionUtil::ResetForTests();
    EXPECT_EQ(EncryptionUtil::RSADecrypt(cipher), "pay 5");
    EXPECT_EQ(EncryptionUtil::RSADecrypt("garbage"), "");
    EXPECT_EQ(EncryptionUtil::RSADecrypt(desCipher), "");
    for (const auto& line : log().lines()) EXPECT_EQ(line.text.find("PRIVATE KEY"), std::string::npos);
}

TEST_F(EncryptionUtilTest, RsaFailsRatherThanUseAKeyItCannotSave) {
    {
        const FileSizeLimit fullDisk(100);
        ExpectKeyNotSaved("cannot write the RSA key file: File too large");
    }
    // With room again the next use makes a pair and saves it whole.
    const std::string cipher = EncryptionUtil::RSAEncrypt("pay 5");
    EncryptionUtil::ResetForTests();
    EXPECT_EQ(EncryptionUtil::RSADecrypt(cipher), "pay 5");

    // A folder that cannot be made: its parent is a plain file.
    EncryptionUtil::ResetForTests();
    std::ofstream(tempDir() / "plain") << "x";
    engine::Paths::SetUserDataDir(tempDir() / "plain" / "userdata");
    ExpectKeyNotSaved("cannot create the RSA key file in");
}

}  // namespace
}  // namespace Corvane
