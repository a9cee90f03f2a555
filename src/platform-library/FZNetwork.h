// The platform library's calls: fills each request from FZData, applies the reply to it, and
// reports an FZResult. Destroying it drops the replies that are still on their way.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform-library/FZApiClient.h"
#include "platform-library/FZResult.h"

class FZNetwork {
 public:
  explicit FZNetwork(std::string address) : address_(std::move(address)) {}

  void send_auth_prepare(const FZCallback& callback);
  void send_auth_signup(const std::string& provider, const std::string& provider_token,
                        const FZCallback& callback);
  void send_auth_login(const FZCallback& callback);
  void send_auth_logout(const FZCallback& callback);
  void send_auth_pushupdate(const FZCallback& callback);
  void send_auth_link(const std::string& provider, const std::string& provider_token,
                      const FZCallback& callback);
  void send_auth_codecreate(const FZCallback& callback);
  void send_auth_codepoke(const std::string& code, const FZCallback& callback);
  void send_auth_codelink(const std::string& provider, const std::string& provider_token,
                          const std::string& code, const FZCallback& callback);
  void send_auth_agreement(bool terms, bool advertising, const FZCallback& callback);
  void send_payment_purchase(const std::string& product_id, const std::string& receipt,
                             const FZCallback& callback);

 private:
  template <class Request, class Reply>
  using Sender = void (FZApiClient::*)(const Request&, FZ::API::Receiver<Reply>);

  // `receive` takes the reply of a status 200, or nothing for a method that has no reply type.
  template <class Request, class Reply, class Receive>
  void _Call(Sender<Request, Reply> sender, const Request& request, Receive receive,
             const FZCallback& callback);

  FZApiClient& NewApiClient();
  void DelApiClient(const FZApiClient& client);

  std::string address_;
  std::vector<std::shared_ptr<FZApiClient>> clients_;
};
