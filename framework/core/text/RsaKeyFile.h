#pragma once
// The user's RSA key pair for EncryptionUtil: loaded once from its file in
// the user's data folder (made owner-only if it was not), or made, saved
// whole and owner-only, and only then used.

#include <openssl/types.h>

namespace Corvane {

class RsaKeyFile {
public:
    // EncryptionError when the pair cannot be read, made or saved.
    static EVP_PKEY* KeyPair();
    // Forgets the loaded pair.
    static void Forget();
};

}  // namespace Corvane
