// A self-signed TLS certificate for one IP address, made afresh at every start.
// Its private key only ever exists in memory.
#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>

namespace standins {

class Certificate {
 public:
  explicit Certificate(const std::string& ip_address);

  X509* x509() const { return x509_.get(); }
  EVP_PKEY* key() const { return key_.get(); }

  // The public certificate, as a client's list of authorities wants it.
  std::string ToPem() const;

 private:
  std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key_;
  std::unique_ptr<X509, void (*)(X509*)> x509_;
};

}  // namespace standins
