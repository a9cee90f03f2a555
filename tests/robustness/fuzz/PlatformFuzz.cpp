// What the account platform, the Java side and the server list hand to the game.
#include <map>

#include "Common/Models/SvURLHolder.h"
#include "Login/PlatformNotices.h"
#include "Network/Wire.h"
#include "platform-library/FZConstants.h"
#include "platform-library/FZData.h"
#include "platform-library/FZJson.h"
#include "robustness/fuzz/Fuzz.h"
#include "support/ResourceTest.h"
#include "unit/platform-library/PlatformTest.h"

namespace {

using PlatformFuzz = PlatformTest;
using AddressFuzz = support::ResourceTest;

// The parts of an address that has all three give it back whole.
void ExpectWhole(const std::string& address) {
  const ServerAddress parts = SplitAddress(address);
  if (std::ranges::count(address, ':') != 2) return;
  EXPECT_EQ(parts.host + ':' + parts.port + ':' + parts.secure_port, address);
  if (!parts.host.empty() && !parts.secure_port.empty()) {
    EXPECT_EQ(parts.HttpsBase(), "https://" + parts.host + ':' + parts.secure_port);
  }
}

TEST_F(AddressFuzz, PlatformConfig) {
  const fuzz::Seeds seeds = fuzz::PackFiles({".plist"});
  const std::string path = Writable("FZConfig.plist");
  fuzz::Run(seeds, [&](std::string_view bytes) {
    Write(path, bytes);
    if (FZData::Load(path)) ExpectWhole(FZData::addressStr);
    FZData::Unload();
  });
}

// A text that begins with "h" is taken for a web address and fetched, so these never do.
TEST_F(AddressFuzz, ServerList) {
  const fuzz::Seeds seeds = {
      R"({"address_infos":[{"name":"North","address_str":"10.0.0.1:80:443"},{"name":"South"}]})",
      "127.0.0.1:8080:8443", "{}", "::", R"({"address_infos":[{"address_str":""}]})"};
  fuzz::Run(seeds, [](std::string_view bytes) {
    if (bytes.starts_with('h')) return;
    SvURLHolder holder;
    holder.AddMulti(std::string(bytes));
    for (size_t i = 0; i <= holder.servers().size(); ++i) {
      const char* address = holder.GetAddress(i);
      EXPECT_EQ(address == nullptr, i == holder.servers().size());
      if (!address) continue;
      ExpectWhole(address);
      holder.NameOf(address);
    }
  });
}

// The sign-in's and the store's texts from the Java side, and what the platform says of updates.
TEST_F(AddressFuzz, JavaJson) {
  const fuzz::Seeds seeds = {
      R"({"token":"ya29.a0","user_id":"1093"})",
      R"({"data":"{\"productId\":\"gold_100\",\"purchaseToken\":\"x\"}","signature":"c2ln"})",
      R"({"forced":true,"version":"1.2","downloadURL":"market://details?id=x"})",
      R"({"timeBegin":1700000000,"timeEnd":-9223372036854775808})", R"([1,{"token":2}])"};
  fuzz::Run(fuzz::WithExtremeNumbers(seeds), [](std::string_view bytes) {
    const std::string json(bytes);
    for (const char* name : {"token", "user_id", "data", "productId"}) FZ::JsonText(json, name);
    FZ::JsonText(FZ::JsonText(json, "data"), "productId");
    const FZResult result(FZ::RESULT_UPDATE, "", json);
    if (const std::optional<UpdateOffer> offer = ReadUpdateOffer(result)) {
      EXPECT_FALSE(offer->text.empty());
    }
    MaintenanceText(result);
  });
}

// An input is a method of the platform's API, a line feed, and the body of its reply, which the
// operation below then receives. Each operation must answer exactly once, whatever the reply.
TEST_F(PlatformFuzz, Replies) {
  const std::string guest = FZ::TYPE_PROVIDER_GUEST;
  const std::map<std::string, std::function<void(const FZCallback&)>, std::less<>> operations = {
      {"auth.prepare", FZCore::Prepare},
      {"auth.signup", [&](const auto& callback) { FZCore::Signup(guest, callback); }},
      {"auth.login", FZCore::Login},
      {"auth.logout", FZCore::Logout},
      {"auth.agreement", [](const auto& callback) { FZCore::SetAgree(true, false, callback); }},
      {"auth.link", [](const auto& callback) { FZCore::LinkAccount("GOOGLE", callback); }},
      {"auth.codecreate",
       [&](const auto& callback) { FZCore::CreateAccountCode(guest, callback); }},
      {"auth.codepoke", [](const auto& callback) { FZCore::CheckAccountCode("7Q2K", callback); }},
      {"auth.codelink",
       [&](const auto& callback) { FZCore::UseAccountCode(guest, "7Q2K", callback); }},
      {"payment.purchase", [](const auto& callback) {
         FZCore::SendReceipt("gold_100", R"({"data":"{\"productId\":\"gold_100\"}"})", callback);
       }}};
  fuzz::Seeds seeds;
  for (const auto& [method, operation] : operations) {
    for (const char* body :
         {R"({"status_game":"INSERVICE","game_info":{"client_infos":[{"name":"a","value":"b"}]}})",
          R"({"access_token":"t","account_info":{"user_id":"u","providers":["GUEST"]}})",
          R"({"type_result":"LINKED","linked_user_id":"v","code":"7Q2K","expires_in":60})",
          R"({"status_game":"MAINTENANCE","maintenance_begin":1,"maintenance_end":2})", "{}"}) {
      seeds.push_back(method + '\n' + body);
    }
  }
  SignUp();

  fuzz::Run(seeds, [&](std::string_view bytes) {
    const size_t end = bytes.find('\n');
    const auto operation = operations.find(bytes.substr(0, end));
    if (operation == operations.end() || end == bytes.npos) return;
    AnswerNext(operation->first, std::string(bytes.substr(end + 1)));
    Await(Start(operation->second));
    server.Mend();
    if (!FZCore::IsLoggedIn()) Ask(FZCore::Signup, guest);
  });
}

}  // namespace
