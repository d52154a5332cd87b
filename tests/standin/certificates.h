#pragma once
// Fresh certificates for one run: an authority that the app is told to trust, a leaf it signs for the
// loopback hosts, and a second authority, trusted by nobody, whose leaf serves the bad-certificate host.

#include <QByteArray>

#include <memory>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace standin {

struct X509Free
{
    void operator()(X509 *certificate) const { X509_free(certificate); }
};
struct KeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
using CertificatePtr = std::unique_ptr<X509, X509Free>;
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;

struct KeyPair
{
    CertificatePtr certificate;
    KeyPtr key;
};

struct Certificates
{
    KeyPair authority; // written to DIR/ca.pem
    KeyPair leaf;      // 127.0.0.1 to 127.0.0.4 and localhost, signed by `authority`
    KeyPair untrustedAuthority;
    KeyPair untrustedLeaf; // the same names, signed by `untrustedAuthority`
};

// Throws std::runtime_error when OpenSSL refuses a step.
Certificates makeCertificates();

QByteArray toPem(X509 *certificate);

} // namespace standin
