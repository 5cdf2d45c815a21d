#include "framework/core/text/RsaKeyFile.h"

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

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "framework/core/text/EncryptionUtil.h"

namespace Corvane {
namespace {

struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CipherState {
    std::unique_ptr<EVP_PKEY, PkeyFree> rsa;
};

CipherState& State() {
    static CipherState s;
    return s;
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

}  // namespace

EVP_PKEY* RsaKeyFile::KeyPair() {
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

void RsaKeyFile::Forget() {
    State().rsa.reset();
}

std::filesystem::path EncryptionUtil::KeyFile() {
    return engine::Paths::UserDataDir() / "rsa_keypair.pem";
}

}  // namespace Corvane
