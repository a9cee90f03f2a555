/*
 * Runs the API client against a development server over real connections, plain and TLS, with a
 * temporary directory as the profile that holds the keys. A test sets up keys, a reply or a fault,
 * makes a call, and lets AwaitReply hand the answer to a Screen, which notes the path taken. What
 * the server received, the saved files and the log are checked afterwards.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <optional>

#include "Network/APIClient.h"
#include "Network/Wire.h"
#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/FileSystem.h"
#include "messages/AuthMessages.h"
#include "standins/server/DevServer.h"
#include "support/LogWatch.h"
#include "support/Paths.h"

namespace {

using engine::FileSystem;
using engine::HttpClient;
using standins::Fault;
using testing::StartsWith;

enum class Path { None, Success, Failure };

// Notes which member ran, and what it was given.
struct Screen : CallbackTarget {
  void OnSuccess(const ResponseContainer& response) { Note(Path::Success, response); }
  void OnFail(const ResponseContainer& response) { Note(Path::Failure, response); }
  void OnLogin(const Response<MsgAuthLogin2Response>& response) {
    OnSuccess(response);
    // There is no reply to copy when a success carries only a code and a message, as with status
    // 240.
    if (response.reply) login = *response.reply;
  }
  void Note(Path taken, const ResponseContainer& response) {
    // A call must end in exactly one of the two members, so a Screen serves a single call.
    EXPECT_EQ(path, Path::None) << "told twice";
    path = taken;
    seen = response;
  }

  Path path = Path::None;
  ResponseContainer seen;
  std::optional<MsgAuthLogin2Response> login;
};

class APIClientTest : public testing::Test {
 protected:
  // Each test gets a profile directory of its own, so saved keys do not carry over. The client
  // then verifies servers against the certificate file that this server writes.
  APIClientTest() {
    FileSystem::SetRoots(profile_.path(), profile_.path());
    HttpClient::SetCaFile(server.WriteCaFile(profile_.path()));
  }

  // A new client for each call picks up whatever address the test has set by then.
  engine::RefPtr<APIClient> Client() const { return engine::MakeRef<APIClient>(address, "en"); }

  // Callbacks run inside DispatchReply, on the caller's thread, and not when the transfer ends. It
  // hands over one reply, so two calls need two rounds.
  static void AwaitReply() {
    ASSERT_TRUE(HttpClient::Instance().WaitForTransfers());
    HttpClient::Instance().DispatchReply();
  }

  Screen LogIn() const {
    Screen screen;
    Client()->auth_login2({&screen, &Screen::OnLogin, &Screen::OnFail});
    // The answer has to be delivered before the return, while the screen that the call points to
    // still exists.
    AwaitReply();
    return screen;
  }

  Screen SignUp(const std::string& token = "token") const {
    Screen screen;
    Client()->auth_signupfz({.access_token = token},
                            {&screen, &Screen::OnSuccess, &Screen::OnFail});
    AwaitReply();
    return screen;
  }

  void GrantKeys(const std::string& access_key, const std::string& secret_key) {
    MsgAuthSignupfzResponse reply;
    reply.access_key = access_key;
    reply.secret_key = secret_key;
    server.Reply(reply);
  }

  static std::string InProfile(const char* name) { return FileSystem::GetWritablePath() + name; }
  static void WriteFile(const char* name, std::string_view bytes) {
    ASSERT_TRUE(FileSystem::WriteAtomically(InProfile(name), bytes));
  }

  standins::DevServer server;
  // A copy that tests overwrite to send the client elsewhere; the server itself stays where it is.
  std::string address = server.address();

 private:
  support::TemporaryDirectory profile_;
  engine::Director director_{{720, 1280}};
};

TEST_F(APIClientTest, BuildsTheSignedForm) {
  WriteFile("secret.key", "sk");
  // Without an access key or parameters their fields are left out entirely rather than sent empty.
  // Time and salt are passed in, so the signature can be compared as fixed text.
  EXPECT_EQ(Client()->_build_body("", 1000, 7),
            "&protocol_ver=2014-06-17&lang=en&ctime=1000&salt=7"
            "&signature=TxF8enkKDrPMaxCpeqFfCazqBWY%3D%0A");

  WriteFile("access.key", "a k~\n");  // Nothing is trimmed.
  // Bytes are escaped one by one: a space becomes %20 and not a plus, the newline from the file
  // stays as %0A, the tilde is left alone, and é gives its two UTF-8 bytes %C3%A9.
  EXPECT_EQ(Client()->_build_body(R"({"é"})", 1000, 7),
            "&access_key=a%20k~%0A&params=%7B%22%C3%A9%22%7D&protocol_ver=2014-06-17&lang=en"
            "&ctime=1000&salt=7&signature=lCYd97hlfW1ENySpmPsXpxIQyzY%3D%0A");
}

TEST_F(APIClientTest, TheServerAcceptsOnlyTheRightSecret) {
  // Puts the pair of keys that the server knows into the profile, so the client signs as a known
  // account.
  server.WriteKeys(FileSystem::GetWritablePath());
  const Screen accepted = LogIn();
  ASSERT_TRUE(accepted.login);
  EXPECT_TRUE(accepted.login->is_set.lord);
  EXPECT_EQ(accepted.seen.api, "auth.login2");
  EXPECT_FALSE(server.calls().back().secure);

  // The access key still names the account, so it is the signature alone that no longer matches.
  WriteFile("secret.key", "wrong");
  EXPECT_EQ(LogIn().seen.result_code, 243);
}

TEST_F(APIClientTest, SignUpGoesOverTlsAndSavesTheKeysBeforeItReports) {
  GrantKeys("access", "secret");
  Screen screen;
  std::optional<std::string> saved_by_then;
  // The file is read inside the callback, which shows that the keys were on disk before the screen
  // heard of the success.
  Client()->auth_signupfz({.access_token = "a+b &c"},
                          {&screen, [&] { saved_by_then = FileSystem::Read("secret.key"); }});
  AwaitReply();

  EXPECT_TRUE(server.calls().back().secure);
  EXPECT_EQ(server.Last<MsgAuthSignupfzRequest>().access_token, "a+b &c");
  EXPECT_EQ(saved_by_then, "secret");
  EXPECT_THAT(Client()->_build_body("", 0, 0), StartsWith("&access_key=access&"));
  for (const char* file : {"access.key", "secret.key"}) {
    struct stat status{};
    ASSERT_EQ(stat(InProfile(file).c_str(), &status), 0);
    // The mask drops the file type and leaves the permissions: read and write for the owner,
    // nothing for anyone else.
    EXPECT_EQ(status.st_mode & 0777, 0600u) << file;
  }
}

TEST_F(APIClientTest, ASignUpWithoutBothKeysFailsAndKeepsTheOldOnes) {
  WriteFile("access.key", "old access");
  WriteFile("secret.key", "old secret");
  // Neither key, then just one of them: half a pair must not replace a working one.
  for (const auto& [access, secret] : {std::pair{"", ""}, {"new", ""}, {"", "new"}}) {
    GrantKeys(access, secret);
    EXPECT_EQ(SignUp().path, Path::Failure);
  }
  EXPECT_EQ(FileSystem::Read("access.key"), "old access");
  EXPECT_EQ(FileSystem::Read("secret.key"), "old secret");
}

TEST_F(APIClientTest, ASignUpWhoseKeysCannotBeSavedFails) {
  // A directory that is not empty stands where the key file should go, so the write cannot replace
  // it.
  ASSERT_TRUE(FileSystem::CreateDirectories(InProfile("secret.key/in the way")));
  GrantKeys("access", "secret");
  EXPECT_EQ(SignUp().path, Path::Failure);
}

TEST_F(APIClientTest, SignUpIsNotSentToAServerThatCannotBeVerified) {
  GrantKeys("access", "secret");
  const ServerAddress real = SplitAddress(address);

  address = "localhost:" + real.port + ":" + real.secure_port;  // Not the certificate's name.
  EXPECT_EQ(SignUp().path, Path::Failure);
  // An address without a secure port makes the sign-up fail. It does not fall back to the plain
  // port.
  for (const std::string& incomplete : {real.host + ":" + real.port, real.host, std::string()}) {
    address = incomplete;
    EXPECT_EQ(SignUp().path, Path::Failure) << incomplete;
  }
  address = server.address();
  const support::TemporaryDirectory elsewhere;
  // The certificate file comes from another server, so the real address is right but its
  // certificate is not accepted.
  HttpClient::SetCaFile(standins::DevServer().WriteCaFile(elsewhere.path()));
  EXPECT_EQ(SignUp().path, Path::Failure);

  // The refusal comes before the request is sent, so the token never reached the server in any of
  // these attempts.
  EXPECT_TRUE(server.calls().empty());
}

TEST_F(APIClientTest, ASecurePortOfZeroMeansThePlainOneAndSaysSo) {
  const support::LogWatch log;
  GrantKeys("access", "secret");
  // Replaces what follows the last colon. An explicit 0, unlike a missing port, sends the sign-up
  // over plain HTTP and logs it.
  address = address.substr(0, address.rfind(':')) + ":0";
  SignUp();
  ASSERT_EQ(server.calls().size(), 1u);
  EXPECT_FALSE(server.calls().back().secure);
  EXPECT_TRUE(log.Has("auth.signupfz goes over plain HTTP: the server has no secure port"));
}

TEST_F(APIClientTest, StatusAndBodyChooseThePath) {
  struct Case {
    int status;
    std::string body;
    Path path;
    bool has_reply = false;
    std::string msg_code = "";
    std::string message = "";
  };
  const std::string refusal = R"({"msg_code":"EC_1","message":"No."})";
  // Only 200 is read as a reply. Other codes up to 299 are successes that carry a code and a
  // message, and a msg_code of the wrong type is left empty. In both ranges a body that is not a
  // JSON object is a ParseError. From 300 on the body is not used. The 500,000 open brackets check
  // that deep nesting fails as a parse error instead of exhausting the stack.
  const Case cases[] = {
      {200, refusal, Path::Success, true},
      {200, "", Path::Failure, false, "", "ParseError"},
      {200, "[]", Path::Failure, false, "", "ParseError"},
      {240, refusal, Path::Success, false, "EC_1", "No."},
      {299, R"({"msg_code":7})", Path::Success},
      {240, "<html>", Path::Failure, false, "", "ParseError"},
      {240, R"("No.")", Path::Failure, false, "", "ParseError"},
      {240, std::string(500'000, '['), Path::Failure, false, "", "ParseError"},
      {300, refusal, Path::Failure},
      {500, refusal, Path::Failure},
  };
  server.WriteKeys(FileSystem::GetWritablePath());
  for (const Case& one : cases) {
    SCOPED_TRACE(std::to_string(one.status) + " " + one.body.substr(0, 40));
    server.Break("auth.login2", Fault::Answer(one.status, one.body));
    const Screen screen = LogIn();
    EXPECT_EQ(screen.path, one.path);
    EXPECT_EQ(screen.login.has_value(), one.has_reply);
    EXPECT_EQ(screen.seen.result_code, one.status);
    EXPECT_EQ(screen.seen.msg_code, one.msg_code);
    EXPECT_EQ(screen.seen.message, one.message);
  }
  server.Break("auth.login2", Fault::Drop());
  EXPECT_EQ(LogIn().path, Path::Failure);
}

TEST_F(APIClientTest, AMethodWithoutReplyIgnoresTheBodyButStillNeedsASuccessMember) {
  server.WriteKeys(FileSystem::GetWritablePath());
  server.Break("auth.delete", Fault::Garbage(), 2);
  Screen with, without;
  Client()->auth_delete({&with, &Screen::OnSuccess, &Screen::OnFail});
  AwaitReply();
  // With no success member, a call that succeeded goes to the failure member, still with its code
  // of 200.
  Client()->auth_delete({&without, nullptr, &Screen::OnFail});
  AwaitReply();

  EXPECT_EQ(with.path, Path::Success);
  EXPECT_EQ(without.path, Path::Failure);
  EXPECT_EQ(without.seen.result_code, 200);
}

TEST_F(APIClientTest, NeitherSideLogsAKeyOrAToken) {
  const support::LogWatch log;
  SignUp("hush-token");  // Refused: the platform never issued it.
  GrantKeys("hush-access", "hush-secret");
  ASSERT_EQ(SignUp("hush-token").path, Path::Success);
  LogIn();  // Refused: the server does not know these keys.
  // The second answer is cut off inside the JSON, so a log line that quoted the unreadable body
  // would give the secret away.
  for (const Fault& fault : {Fault::Drop(), Fault::Answer(200, R"({"secret_key":"hush-cut)")}) {
    server.Break("auth.signupfz", fault);
    EXPECT_EQ(SignUp("hush-token").path, Path::Failure);
  }

  EXPECT_EQ(log.Count("Development server: refused"), 2);
  // Four sign-ups ran, and only the dropped and the cut one are logged as failed. The refused one
  // is counted among the server's two refusals, together with the login.
  EXPECT_EQ(log.Count("auth.signupfz failed"), 2);
  EXPECT_FALSE(log.Has("hush"));
}

TEST_F(APIClientTest, NothingReachesADestroyedTarget) {
  struct EngineObject : engine::Ref {};
  server.WriteKeys(FileSystem::GetWritablePath());
  int deliveries = 0;
  const auto count = [&] { ++deliveries; };

  // The second round keeps the targets and expects both deliveries; without it, a count of 0 in
  // the first could also mean that nothing is ever delivered.
  for (const bool destroyed : {true, false}) {
    auto plain = std::make_unique<Screen>();
    auto counted = engine::MakeRef<EngineObject>();
    const Screen copy = *plain;  // Must not keep the first one's calls alive.
    server.BreakCall(2, Fault::Fail());
    // The same counter stands for success and failure, so a delivery by either path is noticed.
    // One target is a CallbackTarget and the other an engine object, as both kinds can be called
    // back.
    Client()->auth_login2({plain.get(), count, count});
    Client()->auth_login2({counted.get(), count, count});
    // The targets go after the calls are made but before any reply is handed out, which is the
    // moment a closed screen would leave behind.
    if (destroyed) {
      plain.reset();
      counted.reset();
    }
    AwaitReply();
    AwaitReply();
    EXPECT_EQ(deliveries, destroyed ? 0 : 2);
  }
}

}  // namespace
