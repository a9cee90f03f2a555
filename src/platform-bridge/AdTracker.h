// Where an advertising attribution SDK is told of sales and milestones.
// This platform has none.
#pragma once

#include <string_view>

namespace engine {
class Ref;
}

inline void AdXSaleEvent(std::string_view /*product*/) {}
inline void AdXLevelUpEvent(int /*level*/) {}
inline void AdXStringEvent(std::string_view /*text*/) {}
inline void AdXSignupEvent() {}
inline void AdXSetObj(engine::Ref* /*object*/) {}
inline void AdXIsUpgrade(bool /*upgrade*/) {}
