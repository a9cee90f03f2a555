#include "platform-library/FZData.h"
#include "platform-library/FZMarket.h"
#include "platform-library/api/PaymentMessages.h"
#include "standins/server/services/Shop.h"
#include "unit/platform-library/PlatformTest.h"

namespace {

using namespace FZ;
using standins::Fault;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr char kPay[] = "payment.purchase";
// The value of data is itself JSON in a string, hence the escaped quotes. Its token t0 is what
// should be consumed later.
constexpr char kOldReceipt[] = R"({"data":"{\"purchaseToken\":\"t0\",\"productId\":\"old\"}"})";
const std::vector<std::string> kProducts = {"small", "medium", "large"};

class PlatformStore : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    SignUp();
  }

  // A credited purchase is either delivered or still waiting for delivery, so the sum holds
  // whichever state it is in.
  int CreditedPurchases() {
    auto shop = server.account().State<standins::Shop>();
    return shop.delivered_payments + static_cast<int>(shop.undelivered_products.size());
  }
  size_t Consumed() { return java.Calls("iabConsume").size(); }

  // The login is part of it because receipts are refused without one.
  void RestartAndLogIn() {
    RestartLibrary();
    ASSERT_EQ(Ask(FZCore::Login).status, RESULT_OK);
  }
};

TEST_F(PlatformStore, APurchaseIsCheckedCreditedAndConsumedOnce) {
  EXPECT_THAT(Ask(FZCore::Products, kProducts).data, HasSubstr("medium"));
  EXPECT_THAT(java.Calls("iabProducts"), ElementsAre("iabProducts([small, medium, large])"));

  EXPECT_EQ(Ask(FZCore::Purchase, "medium"), kOk);
  const auto request = server.Last<API::MsgPaymentPurchaseRequest>();
  EXPECT_EQ(request.product_id, "medium");
  EXPECT_EQ(request.type_market, "PLAY_STORE");
  EXPECT_FALSE(log.Has("purchaseToken"));

  // Nothing should be left to send again, so all three counts stay at one.
  RestartAndLogIn();
  EXPECT_EQ(server.Count(kPay), 1);
  EXPECT_EQ(CreditedPurchases(), 1);
  EXPECT_EQ(Consumed(), 1u);
}

TEST_F(PlatformStore, EveryListedPaymentIsConsumedBeforeTheReport) {
  AnswerNext(kPay, R"({"status":"NOVEL","payments":[{"tx_id":"a"},{"tx_id":"b"}]})");
  std::vector<std::string> consumed;
  // The consumed list has to be read inside the callback. After Ask returned, it would no longer
  // show whether the payments were consumed before the report or after it.
  FZCore::Purchase("small", [&](const FZResult& result) {
    EXPECT_EQ(result, kOk);
    consumed = java.Calls("iabConsume");
  });
  Settle();
  EXPECT_THAT(consumed, ElementsAre("iabConsume(a)", "iabConsume(b)"));
}

TEST_F(PlatformStore, WhatTheStoreTurnsDownNeverReachesTheServer) {
  const std::pair<const char*, FZResult> kCases[] = {
      {"cancel", {RESULT_CANCELLED, "The purchase was cancelled."}},
      {"fail", {RESULT_FAIL, "The payment was declined."}},
      {"throw", RESULT_FAIL},
  };
  for (const auto& [outcome, expected] : kCases) {
    java.SetOutcome("iabPurchase", outcome);
    EXPECT_EQ(Ask(FZCore::Purchase, "small"), expected);
  }
  java.SetOutcome("iabProducts", "fail");
  EXPECT_EQ(Ask(FZCore::Products, kProducts), FZResult(RESULT_FAIL, "The store is closed."));
  // Checked once after all the rounds, since a request from any of them would show here.
  EXPECT_EQ(server.Count(kPay), 0);
  EXPECT_EQ(Consumed(), 0u);
}

TEST_F(PlatformStore, APurchaseWithoutAGoodVerdictIsKeptAndCreditedOnTheNextStart) {
  // The first two answers list a payment, but without a good status it must not be consumed, or
  // the user would lose the purchase.
  const std::pair<Fault, FZResult> kCases[] = {
      {Fault::Answer(200, R"({"status":"INVALID","payments":[{"tx_id":"a"}]})"),
       {RESULT_FAIL, "Wrong receipt!"}},
      {Fault::Answer(200, R"({"payments":[{"tx_id":"a"}]})"), {RESULT_FAIL, "Unexpected result!"}},
      {Fault::Empty(), {RESULT_FAIL, "Unexpected result!"}},
      {Fault::Refuse(), RESULT_FAIL},
      {Fault::Drop(), RESULT_NETWORK},
  };
  // Counts the purchases of the rounds before, which have all been made good. In the third round
  // it is 2, so both counts read 2 after the failure and 3 after the restart.
  for (int earlier = 0; const auto& [answer, expected] : kCases) {
    SCOPED_TRACE(answer.body);
    server.Break(kPay, answer);
    EXPECT_EQ(Ask(FZCore::Purchase, "small"), expected);
    EXPECT_EQ(Consumed(), earlier);
    EXPECT_EQ(CreditedPurchases(), earlier);

    RestartAndLogIn();
    ++earlier;
    EXPECT_EQ(Consumed(), earlier);
    EXPECT_EQ(CreditedPurchases(), earlier);
  }
}

TEST_F(PlatformStore, APaymentThatTheStoreFailedToConsumeIsNotCreditedTwice) {
  java.SetOutcome("iabConsume", "fail");
  // The server has credited the purchase, so the buyer is told that it worked although the store
  // could not consume it.
  EXPECT_EQ(Ask(FZCore::Purchase, "small"), kOk);
  RestartAndLogIn();
  // The unconsumed receipt is sent again after the login, but the server credits it only once.
  EXPECT_EQ(server.Count(kPay), 2);
  EXPECT_EQ(CreditedPurchases(), 1);
}

TEST_F(PlatformStore, AnOldReceiptIsSentButAnswersNoOtherRequest) {
  // A silent store keeps the request pending while the old receipt comes in.
  java.SetOutcome("iabProducts", "silent");
  const Answers products = Start(FZCore::Products, kProducts);
  JavaSays("onPurchaseComplete", kOldReceipt);
  Settle();
  EXPECT_THAT(java.Calls("iabConsume"), ElementsAre("iabConsume(t0)"));
  EXPECT_THAT(*products, IsEmpty());
  JavaSays("onProductsComplete", "[]");
  EXPECT_EQ(Await(products), FZResult(RESULT_OK, "", "[]"));

  java.SetOutcome("iabPurchase", "silent");
  const Answers purchase = Start(FZCore::Purchase, "small");
  // The receipt is for "old", so it must not pass for the answer to the pending purchase of
  // "small".
  JavaSays("onPurchaseComplete", kOldReceipt);
  Settle();
  EXPECT_THAT(*purchase, IsEmpty());

  // The server decides about a receipt that cannot be read.
  JavaSays("onPurchaseComplete", "[7]");
  // By now the purchase has a receipt on its way to the server, so the late cancel is ignored and
  // the server's verdict is the answer.
  JavaSays("onPurchaseCancel", "Too late");
  EXPECT_EQ(Await(purchase), FZResult(RESULT_FAIL, "Wrong receipt!"));
  EXPECT_EQ(server.Last<API::MsgPaymentPurchaseRequest>().receipt, "[7]");
}

TEST_F(PlatformStore, OtherMarketsCannotSell) {
  for (const char* type : {TYPE_MARKET_APP_STORE, TYPE_MARKET_NAVER_STORE}) {
    FZData::marketType = type;
    // The market object was made for the previous type, so it has to go before the new type can
    // take effect.
    FZMarket::DestroyInstance();
    EXPECT_EQ(Ask(FZCore::Products, kProducts), FZResult(RESULT_UNSUPPORTED));
    EXPECT_EQ(Ask(FZCore::Purchase, "small"), FZResult(RESULT_UNSUPPORTED));
  }
}

}  // namespace
