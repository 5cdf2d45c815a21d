/*
 * Makes an RSA key and a certificate signed with that same key, valid for one hour from now, then
 * writes both as PEM. A false result can leave one or both files behind.
 */
#include "tests/support/SelfSignedCert.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include <cstdio>

namespace test_support {
namespace {

bool AddExtension(X509* x, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // Issuer and subject are both `x`, as the certificate signs itself.
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    const bool ok = ext && X509_add_ext(x, ext, -1) == 1;
    // X509_add_ext stores a copy, so this one is freed on success too; freeing null does nothing.
    X509_EXTENSION_free(ext);
    return ok;
}

bool WritePem(const std::filesystem::path& file, X509* x, EVP_PKEY* key) {
    FILE* f = std::fopen(file.c_str(), "w");
    if (!f) return false;
    const bool ok = x ? PEM_write_X509(f, x) == 1
                      : PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // Buffered data may reach the file only at the close, so a failed close counts as a failed
    // write.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

bool WriteSelfSignedCert(const std::filesystem::path& cert, const std::filesystem::path& key) {
    EVP_PKEY* pkey = EVP_RSA_gen(2048);
    if (!pkey) return false;
    X509* x = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), 0);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600);
    X509_set_pubkey(x, pkey);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(x, name);
    // Extensions go in before signing because the signature covers them. OpenSSL matches an
    // address against the IP alternative name, not the CN.
    const bool ok = AddExtension(x, NID_subject_alt_name, "IP:127.0.0.1") &&
                    AddExtension(x, NID_basic_constraints, "critical,CA:TRUE") &&
                    X509_sign(x, pkey, EVP_sha256()) > 0 && WritePem(cert, x, nullptr) &&
                    WritePem(key, nullptr, pkey) && ::chmod(key.c_str(), 0600) == 0;
    X509_free(x);
    EVP_PKEY_free(pkey);
    return ok;
}

}  // namespace test_support
