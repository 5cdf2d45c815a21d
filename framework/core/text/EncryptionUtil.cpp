#include "framework/core/text/EncryptionUtil.h"

#include <utility>

#include "framework/core/text/RsaKeyFile.h"

namespace Corvane {

void EncryptionUtil::Configure(std::string key, std::string iv) {
    Key = std::move(key);
    IV = std::move(iv);
    ByKey = EncodingTool::Encode(EncodingType, Key);
    ByIV = EncodingTool::Encode(EncodingType, IV);
}

Bytes EncryptionUtil::CustomEncode(std::span<const std::uint8_t> bytes) {
    Bytes out(bytes.begin(), bytes.end());
    for (auto& b : out) b = static_cast<std::uint8_t>(b + 1);
    return out;
}

Bytes EncryptionUtil::CustomDecode(std::span<const std::uint8_t> bytes) {
    Bytes out(bytes.begin(), bytes.end());
    for (auto& b : out) b = static_cast<std::uint8_t>(b - 1);
    return out;
}

void EncryptionUtil::ResetForTests() {
    Key.clear();
    IV.clear();
    ByKey.clear();
    ByIV.clear();
    RsaKeyFile::Forget();
}

}  // namespace Corvane
