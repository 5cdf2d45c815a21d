#pragma once
// A self-signed certificate for 127.0.0.1 (its own certificate authority)
// and its key, owner-only, written as PEM files.

#include <filesystem>

namespace test_support {

// False when OpenSSL could not make or write them.
bool WriteSelfSignedCert(const std::filesystem::path& cert, const std::filesystem::path& key);

}  // namespace test_support
