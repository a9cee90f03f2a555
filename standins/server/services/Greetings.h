// What the city's menu offers on its own: the attendance calendar, sales, and what pops up on
// entering. Nothing pops up for the demo account until a test, through State<Greetings>(), says so.
#pragma once

#include "messages/Fwd.h"
#include "standins/server/Account.h"

namespace standins {

struct Greetings {
  int attended_days = 10;
  bool can_attend = true;  // Today's reward of the calendar has not been taken.
  bool chaos_cube_on_sale = false;
  int rune_sale_seconds = 0;
  bool special_offer = false;
  int tribute_day = 0;  // Of the personal track, counted from 1, when the login earned it.
};

void AddGreetings(Account& account, MsgAuthLogin2Response& reply);
void AddGreetings(Account& account, MsgAuthAlertResponse& reply);

}  // namespace standins
