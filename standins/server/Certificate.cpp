/*
 * Makes a P-256 key and signs a certificate for it with that same key, valid for 30 days from now.
 * The signature comes last, since it covers the fields set before it.
 */
#include "standins/server/Certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace standins {
namespace {

constexpr long kDay = 24 * 60 * 60;
constexpr unsigned char kCommonName[] = "Sarvoth development server";

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("Cannot make the development server's certificate");
}

void AddExtension(X509* certificate, int id, const std::string& value) {
  // X509_add_ext stores a copy, so the extension made here is still ours to free.
  const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
      X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()), X509_EXTENSION_free);
  Require(extension && X509_add_ext(certificate, extension.get(), -1));
}

}  // namespace

Certificate::Certificate(const std::string& ip_address)
    : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free),
      x509_(X509_new(), X509_free) {
  Require(key_ && x509_);
  // Only a version 3 certificate may carry extensions, and the address goes into one.
  X509_set_version(x509(), X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(x509()), 1);
  // TLS goes by the machine's clock, whatever the game's clock says.
  X509_gmtime_adj(X509_getm_notBefore(x509()), -kDay);
  X509_gmtime_adj(X509_getm_notAfter(x509()), 30 * kDay);
  X509_set_pubkey(x509(), key());

  X509_NAME* name = X509_get_subject_name(x509());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, kCommonName, -1, -1, 0);
  X509_set_issuer_name(x509(), name);
  // Clients match an IP address against the alternative names, not the common name, so without
  // this they would refuse the connection.
  AddExtension(x509(), NID_subject_alt_name, "IP:" + ip_address);
  Require(X509_sign(x509(), key(), EVP_sha256()) > 0);
}

std::string Certificate::ToPem() const {
  const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
  Require(memory && PEM_write_bio_X509(memory.get(), x509()));
  // Sized to the bytes that wait in the memory BIO, so that one read empties it.
  std::string pem(BIO_ctrl_pending(memory.get()), '\0');
  BIO_read(memory.get(), pem.data(), static_cast<int>(pem.size()));
  return pem;
}

}  // namespace standins
