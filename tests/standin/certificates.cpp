/*
 * Makes P-256 keys and X.509 certificates in memory: two separate authorities, each signing one
 * leaf for the same host names, so that the leaves differ in who vouches for them and not in what
 * they claim. An authority signs itself and must be complete before its leaf is made, because the
 * leaf takes its issuer name, key identifier and signature from it. A failed check() throws, and
 * the owning pointers release what was built so far.
 */
#include "certificates.h"

#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <stdexcept>
#include <string>

namespace standin {

namespace {

constexpr long validForSeconds = 30L * 24 * 3600;
constexpr long backdateSeconds = 3600; // tolerate a client clock a little behind ours
constexpr const char *leafNames = "IP:127.0.0.1,IP:127.0.0.2,IP:127.0.0.3,IP:127.0.0.4,IP:127.0.0.5,DNS:localhost";

void check(bool ok, const char *step)
{
    if (!ok)
        throw std::runtime_error(std::string("certificate step failed: ") + step);
}

KeyPtr makeKey()
{
    KeyPtr key(EVP_EC_gen("P-256"));
    check(key != nullptr, "key");
    return key;
}

// OpenSSL works out values such as "hash" and "keyid:always" from the two certificates in the
// context. The subject's public key must be set before this is called, and the issuer's key
// identifier must already exist.
void addExtension(X509 *certificate, X509 *issuer, int nid, const char *value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    check(extension != nullptr, "extension");
    // Adds a copy, so the extension made here is still ours to free.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// A certificate for `key` named `commonName`; self-signed when `issuer` is null.
CertificatePtr makeCertificate(EVP_PKEY *key, const char *commonName, const KeyPair *issuer, bool authority)
{
    CertificatePtr certificate(X509_new());
    check(certificate != nullptr, "new");
    X509 *cert = certificate.get();
    // The field counts from zero: 2 means version 3, the one that allows extensions.
    X509_set_version(cert, 2);

    unsigned char serial[16];
    check(RAND_bytes(serial, sizeof serial) == 1, "serial");
    // With the top bit clear, the encoded number also needs no leading zero byte and stays within
    // 16 bytes.
    serial[0] &= 0x7f; // a positive serial number
    BIGNUM *number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert));
    BN_free(number);

    X509_gmtime_adj(X509_getm_notBefore(cert), -backdateSeconds);
    X509_gmtime_adj(X509_getm_notAfter(cert), validForSeconds);
    X509_set_pubkey(cert, key);

    X509_NAME *name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("Orvane stand-in"), -1,
                               -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>(commonName), -1, -1,
                               0);
    X509 *issuerCertificate = issuer ? issuer->certificate.get() : cert;
    // A self-signed certificate copies its own subject here, so the name must be filled in first.
    X509_set_issuer_name(cert, X509_get_subject_name(issuerCertificate));

    addExtension(cert, issuerCertificate, NID_subject_key_identifier, "hash");
    if (authority) {
        // A path length of 0 lets the authority sign leaves but no further authority.
        addExtension(cert, issuerCertificate, NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
        addExtension(cert, issuerCertificate, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExtension(cert, issuerCertificate, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert, issuerCertificate, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        addExtension(cert, issuerCertificate, NID_ext_key_usage, "serverAuth");
        // TLS clients match the host against these names, so an address missing from leafNames
        // fails even with a trusted authority.
        addExtension(cert, issuerCertificate, NID_subject_alt_name, leafNames);
    }
    if (issuer)
        addExtension(cert, issuerCertificate, NID_authority_key_identifier, "keyid:always");

    // Signing comes last because the signature covers everything set above; a later change would
    // make it invalid. The call returns the signature's size, hence the test for above 0.
    check(X509_sign(cert, issuer ? issuer->key.get() : key, EVP_sha256()) > 0, "sign");
    return certificate;
}

KeyPair makeAuthority(const char *commonName)
{
    KeyPair pair;
    pair.key = makeKey();
    pair.certificate = makeCertificate(pair.key.get(), commonName, nullptr, true);
    return pair;
}

KeyPair makeLeaf(const KeyPair &issuer)
{
    KeyPair pair;
    pair.key = makeKey();
    pair.certificate = makeCertificate(pair.key.get(), "localhost", &issuer, false);
    return pair;
}

} // namespace

Certificates makeCertificates()
{
    Certificates result;
    result.authority = makeAuthority("Orvane stand-in authority");
    result.leaf = makeLeaf(result.authority);
    result.untrustedAuthority = makeAuthority("Untrusted stand-in authority");
    result.untrustedLeaf = makeLeaf(result.untrustedAuthority);
    return result;
}

QByteArray toPem(X509 *certificate)
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, certificate);
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The data pointer leads into the BIO's own buffer, so the bytes are copied before the BIO is
    // freed.
    QByteArray pem(data, static_cast<qsizetype>(size));
    BIO_free(bio);
    return pem;
}

} // namespace standin
