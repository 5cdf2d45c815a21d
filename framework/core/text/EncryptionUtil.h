#pragma once
// Text ciphers: DES-CBC with PKCS #7 padding under the configured key and
// vector (Base64 text out), RSA with PKCS #1 v1.5 padding under the user's
// key pair, and a one-step byte shift.
//
// The DES key and vector come from configuration (Configure); the RSA key
// pair lives in a PEM file in the user's data folder, made on first use and
// readable by its owner only. A new pair is used only once its file is whole
// on disk. No key is logged. (DES in EncryptionDes.cpp, RSA in
// EncryptionRsa.cpp, the key file in RsaKeyFile, Base64 in
// EncryptionBase64.cpp.)

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/core/text/EncodingTool.h"

namespace Corvane {

class EncryptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EncryptionUtil {
public:
    // Sets Key and IV (8 ASCII characters each; checked when used) and
    // their bytes ByKey and ByIV.
    static void Configure(std::string key, std::string iv);

    static std::string Encode(std::string_view text);
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // None when the text is not Base64; EncryptionError for a wrong key or
    // damaged data.
    static std::optional<std::string> Decode(std::string_view base64);
    static std::string Decode(std::span<const std::uint8_t> cipher);

    static Bytes CustomEncode(std::span<const std::uint8_t> bytes);
    static Bytes CustomDecode(std::span<const std::uint8_t> bytes);

    // EncryptionError when the key pair cannot be made or saved, or the text
    // is too long.
    static std::string RSAEncrypt(std::string_view text);
    // The empty text on any failure.
    static std::string RSADecrypt(std::string_view base64);

    // The key pair file, in the user's data folder.
    static std::filesystem::path KeyFile();

    static std::string ToBase64(std::span<const std::uint8_t> bytes);
    static std::optional<Bytes> FromBase64(std::string_view text);

    // Forgets the DES settings and the loaded key pair (test support).
    static void ResetForTests();

private:
    // The DES settings as text, and their bytes in EncodingType (ASCII).
    static inline std::string Key;
    static inline std::string IV;
    static constexpr TextEncoding EncodingType = TextEncoding::ASCII;
    static inline Bytes ByKey;
    static inline Bytes ByIV;
};

}  // namespace Corvane
