#include "framework/core/text/EncryptionUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace Corvane {
namespace {

struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};

struct CipherState {
    std::unique_ptr<EVP_PKEY, PkeyFree> rsa;
};

CipherState& State() {
    static CipherState s;
    return s;
}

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

std::unique_ptr<EVP_PKEY, PkeyFree> ReadKey(const std::filesystem::path& file) {
    std::unique_ptr<FILE, decltype(&std::fclose)> fp(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!fp) return nullptr;
    return std::unique_ptr<EVP_PKEY, PkeyFree>(PEM_read_PrivateKey(fp.get(), nullptr, nullptr, nullptr));
}

// What failed, with the system's reason (errno).
EncryptionError SystemError(const std::string& what) {
    return EncryptionError(what + ": " + std::generic_category().message(errno));
}

// A new owner-only file beside the key file that becomes the key file only
// when complete and on disk; removed if it does not.
class KeyFileWriter {
public:
    explicit KeyFileWriter(std::filesystem::path file)
        : file_(std::move(file)), temp_(file_.string() + ".XXXXXX"), fd_(::mkstemp(temp_.data())) {
        if (fd_ < 0) throw SystemError("cannot create the RSA key file in " + file_.parent_path().string());
    }
    ~KeyFileWriter() {
        if (fd_ >= 0) ::close(fd_);
        if (!placed_) ::unlink(temp_.c_str());
    }
    KeyFileWriter(const KeyFileWriter&) = delete;
    KeyFileWriter& operator=(const KeyFileWriter&) = delete;

    // Writes all of `text`, then syncs and closes the file.
    void Write(std::string_view text) {
        while (!text.empty()) {
            const ssize_t n = ::write(fd_, text.data(), text.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) throw SystemError("cannot write the RSA key file");
            text.remove_prefix(static_cast<std::size_t>(n));
        }
        if (::fsync(fd_) != 0) throw SystemError("cannot write the RSA key file");
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0) throw SystemError("cannot write the RSA key file");
    }

    // Renames the file into place; false when a key file is there already.
    bool Place() {
        if (::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, file_.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno == EEXIST) return false;
            throw SystemError("cannot put the RSA key file in place");
        }
        placed_ = true;
        // The rename itself is on disk once the folder is synced.
        const int dir = ::open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
        if (dir < 0 || ::fsync(dir) != 0) {
            const EncryptionError error = SystemError("cannot sync the folder of the RSA key file");
            if (dir >= 0) ::close(dir);
            throw error;
        }
        ::close(dir);
        return true;
    }

private:
    std::filesystem::path file_;
    std::string temp_;
    int fd_;
    bool placed_ = false;
};

// The pair in PEM form.
std::string ToPem(EVP_PKEY* key) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        throw EncryptionError("cannot encode the RSA key pair");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

// Makes a new pair, saved to the key file before it is used; a key file made
// meanwhile by another process wins.
std::unique_ptr<EVP_PKEY, PkeyFree> CreateKey(const std::filesystem::path& file) {
    std::unique_ptr<EVP_PKEY, PkeyFree> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(2048)));
    if (!key) throw EncryptionError("RSA key generation failed");
    KeyFileWriter writer(file);
    writer.Write(ToPem(key.get()));
    if (writer.Place()) return key;
    if (auto existing = ReadKey(file)) return existing;
    throw EncryptionError("the RSA key file cannot be read");
}

EVP_PKEY* KeyPair() {
    CipherState& s = State();
    if (s.rsa) return s.rsa.get();
    const std::filesystem::path file = EncryptionUtil::KeyFile();
    if (std::filesystem::exists(file)) {
        struct stat st {};
        if (::stat(file.c_str(), &st) == 0 && (st.st_mode & (S_IRWXG | S_IRWXO))) {
            engine::Log::Warning(
                "EncryptionUtil: the RSA key file was readable by others; made it owner-only");
            ::chmod(file.c_str(), S_IRUSR | S_IWUSR);
        }
        s.rsa = ReadKey(file);
        if (!s.rsa) throw EncryptionError("the RSA key file cannot be read");
    } else {
        s.rsa = CreateKey(file);
    }
    return s.rsa.get();
}

}  // namespace

void EncryptionUtil::Configure(std::string key, std::string iv) {
    Key = std::move(key);
    IV = std::move(iv);
    ByKey = EncodingTool::Encode(EncodingType, Key);
    ByIV = EncodingTool::Encode(EncodingType, IV);
}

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

std::string EncryptionUtil::RSAEncrypt(std::string_view text) {
    EVP_PKEY* key = KeyPair();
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
        EVP_PKEY* key = KeyPair();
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

std::filesystem::path EncryptionUtil::KeyFile() {
    return engine::Paths::UserDataDir() / "rsa_keypair.pem";
}

std::string EncryptionUtil::ToBase64(std::span<const std::uint8_t> bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<Bytes> EncryptionUtil::FromBase64(std::string_view text) {
    std::string clean;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
    if (clean.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    for (std::size_t i = 0; i < clean.size(); ++i) {
        const char c = clean[i];
        const bool alpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '+' || c == '/';
        if (c == '=') {
            if (i + 2 < clean.size()) return std::nullopt;  // only in the last two places
            ++padding;
        } else if (!alpha || padding > 0) {
            return std::nullopt;
        }
    }
    Bytes out(clean.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                  static_cast<int>(clean.size()));
    if (n < 0) return std::nullopt;
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

void EncryptionUtil::ResetForTests() {
    Key.clear();
    IV.clear();
    ByKey.clear();
    ByIV.clear();
    State().rsa.reset();
}

}  // namespace Corvane
