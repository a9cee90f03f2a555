#include "platform-library/FZMarket.h"

#include "platform-library/FZConstants.h"
#include "platform-library/FZData.h"
#include "platform-library/FZMarketGoogle.h"

namespace {

std::unique_ptr<FZMarket> CreateMarket(const std::string& type) {
  if (type == FZ::TYPE_MARKET_PLAY_STORE) return std::make_unique<FZMarketGoogle>();
  if (type == FZ::TYPE_MARKET_APP_STORE) return std::make_unique<FZMarketApple>();
  return std::make_unique<FZMarket>();
}

}  // namespace

std::unique_ptr<FZMarket> FZMarket::market;

FZMarket& FZMarket::GetInstance() {
  if (!market) market = CreateMarket(FZData::marketType);
  return *market;
}

void FZMarket::DestroyInstance() { market.reset(); }

void FZMarket::Products(const std::vector<std::string>&, const FZCallback& callback) {
  FZ::Report(callback, FZ::RESULT_UNSUPPORTED);
}

void FZMarket::Purchase(const std::string&, const FZCallback& callback) {
  FZ::Report(callback, FZ::RESULT_UNSUPPORTED);
}
