#include "standins/server/Service.h"

namespace standins {
namespace {

// Filled before main() and never changed afterwards.
Service::Methods& Registry(Api api) {
  static std::map<Api, Service::Methods> registry{{Api::Game, {}}, {Api::Platform, {}}};
  return registry.at(api);
}

}  // namespace

Service::Service(Api api, std::initializer_list<Method> methods) {
  for (const Method& method : methods) Registry(api).emplace(method.name, method);
}

const Service::Methods& Service::All(Api api) { return Registry(api); }

}  // namespace standins
