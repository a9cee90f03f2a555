// The fixture of the platform library's tests: the running library, freshly initialised against
// the development server and the Java stand-ins, and ways to wait for an operation's one answer.
#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include "engine/jni/Jni.h"
#include "engine/platform/StoredSettings.h"
#include "platform-library/FZCore.h"
#include "support/Stage.h"

inline void PrintTo(const FZResult& result, std::ostream* out) {
  *out << result.status << " \"" << result.message << "\" \"" << result.data << '"';
}

class PlatformTest : public support::Stage {
 protected:
  // Everything that an operation's callback has received.
  using Answers = std::shared_ptr<std::vector<FZResult>>;

  static constexpr char kConfig[] = "Common/FZConfig.plist";
  static inline const FZResult kOk{FZ::RESULT_OK};

  void SetUp() override {
    Stage::SetUp();
    RestartLibrary();
  }

  // Only what has reached the disk is left afterwards.
  void RestartLibrary() {
    FZCore::Dispose();
    engine::StoredSettings::Shutdown();
    ASSERT_EQ(Ask(FZCore::Initialize, kConfig), kOk);
  }

  // The same with the whole app, which takes far longer.
  void RestartApp() {
    Restart();
    RestartLibrary();
  }

  // A frame takes one step of an exchange, and the longest has a handful.
  void Settle() {
    for (int frame = 0; frame < 8; ++frame) phone.Step();
  }

  template <class Operation, class... Args>
  static Answers Start(Operation operation, const Args&... args) {
    const Answers answers = std::make_shared<std::vector<FZResult>>();
    operation(args..., [answers](FZResult result) { answers->push_back(std::move(result)); });
    return answers;
  }

  FZResult Await(const Answers& answers) {
    Settle();
    EXPECT_EQ(answers->size(), 1u) << "An operation answers exactly once.";
    return answers->empty() ? FZResult(FZ::RESULT_FAIL, "(no answer)") : answers->front();
  }

  template <class Operation, class... Args>
  FZResult Ask(Operation operation, const Args&... args) {
    return Await(Start(operation, args...));
  }

  // Returns the user id.
  std::string SignUp(const std::string& provider = FZ::TYPE_PROVIDER_GUEST) {
    const FZResult result = Ask(FZCore::Signup, provider);
    EXPECT_EQ(result.status, FZ::RESULT_OK);
    return result.data;
  }

  void AnswerNext(std::string_view method, std::string body) {
    server.Break(method, standins::Fault::Answer(200, std::move(body)));
  }

  static void JavaSays(const char* native, std::string_view text) {
    ASSERT_TRUE(engine::jni::CallStatic("com/fennowares/fzl/FZCppBridge", native, text));
  }
};
