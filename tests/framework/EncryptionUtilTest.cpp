#include <gtest/gtest.h>

#include "FrameworkTest.h"

#include <sys/stat.h>

#include "framework/core/text/EncryptionUtil.h"

namespace Corvane {
namespace {

class EncryptionUtilTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        EncryptionUtil::Configure("k3yAbcD1", "iv-56789");
    }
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
}

}  // namespace
}  // namespace Corvane
