#include "framework/core/text/EncryptionUtil.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/provider.h>

namespace Corvane {
namespace {

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
// Single DES lives in OpenSSL's legacy provider; both stay loaded until exit.
struct Providers {
    OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(nullptr, "legacy");
    OSSL_PROVIDER* base = OSSL_PROVIDER_load(nullptr, "default");
    ~Providers() {
        if (legacy) OSSL_PROVIDER_unload(legacy);
        if (base) OSSL_PROVIDER_unload(base);
    }
};

void LoadProviders() {
    static Providers providers;
    if (!providers.legacy || !providers.base)
        throw EncryptionError("the DES cipher is not available (OpenSSL legacy provider)");
}

Bytes RunDes(std::span<const std::uint8_t> input, bool encrypt, const std::string& keyText,
             const Bytes& keyBytes, const std::string& ivText, const Bytes& ivBytes) {
    if (keyText.size() != 8 || ivText.size() != 8 || keyBytes.size() != 8 || ivBytes.size() != 8)
        throw EncryptionError("the DES key and vector must be 8 bytes long");
    LoadProviders();
    std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(
        EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr), EVP_CIPHER_free);
    if (!cipher) throw EncryptionError("the DES cipher is not available");
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    const unsigned char* key = keyBytes.data();
    const unsigned char* iv = ivBytes.data();
    if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher.get(), key, iv, encrypt ? 1 : 0, nullptr) != 1)
        throw EncryptionError("DES set-up failed");
    Bytes out(input.size() + 16);
    int n1 = 0;
    int n2 = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n1, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + n1, &n2) != 1)
        throw EncryptionError(encrypt ? "DES encryption failed"
                                      : "DES decryption failed (wrong key or damaged data)");
    out.resize(static_cast<std::size_t>(n1 + n2));
    return out;
}

}  // namespace

std::string EncryptionUtil::Encode(std::string_view text) {
    return Encode(EncodingTool::UTF8(text));
}

std::string EncryptionUtil::Encode(std::span<const std::uint8_t> bytes) {
    return ToBase64(RunDes(bytes, true, Key, ByKey, IV, ByIV));
}

std::optional<std::string> EncryptionUtil::Decode(std::string_view base64) {
    auto bytes = FromBase64(base64);
    if (!bytes) return std::nullopt;
    return Decode(std::span<const std::uint8_t>(*bytes));
}

std::string EncryptionUtil::Decode(std::span<const std::uint8_t> cipher) {
    return EncodingTool::UTF8String(RunDes(cipher, false, Key, ByKey, IV, ByIV));
}

}  // namespace Corvane
