#include "framework/core/text/EncryptionUtil.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "framework/core/text/RsaKeyFile.h"

namespace Corvane {
namespace {

struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};

}  // namespace

std::string EncryptionUtil::RSAEncrypt(std::string_view text) {
    EVP_PKEY* key = RsaKeyFile::KeyPair();
    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1)
        throw EncryptionError("RSA set-up failed");
    const Bytes plain = EncodingTool::UTF8(text);
    size_t size = 0;
    if (EVP_PKEY_encrypt(ctx.get(), nullptr, &size, plain.data(), plain.size()) != 1)
        throw EncryptionError("RSA encryption failed");
    Bytes out(size);
    if (EVP_PKEY_encrypt(ctx.get(), out.data(), &size, plain.data(), plain.size()) != 1)
        throw EncryptionError("RSA encryption failed (text too long for the key)");
    out.resize(size);
    return ToBase64(out);
}

std::string EncryptionUtil::RSADecrypt(std::string_view base64) {
    try {
        auto cipher = FromBase64(base64);
        if (!cipher) return {};
        EVP_PKEY* key = RsaKeyFile::KeyPair();
        std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
        if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) != 1 ||
            EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1)
            return {};
        size_t size = 0;
        if (EVP_PKEY_decrypt(ctx.get(), nullptr, &size, cipher->data(), cipher->size()) != 1) return {};
        Bytes out(size);
        if (EVP_PKEY_decrypt(ctx.get(), out.data(), &size, cipher->data(), cipher->size()) != 1) return {};
        out.resize(size);
        return EncodingTool::UTF8String(out);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace Corvane
