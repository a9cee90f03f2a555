// A main menu bar on a blank scene, polled as a map scene would.
// Edit the account, sign in, edit the client state, then show the bar.
#pragma once

#include "Common/Models/GameController.h"
#include "menu/MenuBar.h"
#include "standins/server/services/Greetings.h"
#include "support/Stage.h"

class MenuStage : public support::Stage {
 protected:
  MenuBar& ShowBar(MenuBarKind kind = MenuBarKind::City) {
    const auto bar = std::make_shared<MenuBar>(&scene(), kind, 5, 2, 40);
    bar->UpdateBtnQuest(false);
    EveryFrame([this, bar] { polled_ = bar->ProcLogic(); });
    player.Settle();
    return *bar;
  }

  void EditGreetings(const std::function<void(standins::Greetings&)>& edit) {
    server.Edit([&](standins::Account& account) { edit(account.State<standins::Greetings>()); });
  }
  void EditLord(const std::function<void(MsgLord&)>& edit) {
    server.Edit([&](standins::Account& account) { edit(account.lord); });
  }

  int polled_ = 0;  // What the bar told the scene last.
};

inline MsgBooster MakeBooster(std::string kind, std::string item, int rate, int seconds) {
  MsgBooster booster;
  booster.name = "Boost of " + std::to_string(rate) + "%";
  booster.desc = "More comes in while this lasts.";
  booster.type_booster = std::move(kind);
  booster.item_id = std::move(item);
  booster.boost_rate = rate;
  booster.started_ago = 1800;
  booster.expires_in = seconds;
  return booster;
}

inline MsgFever MakeFever(int number) {
  MsgFever fever;
  fever.name = "Festival " + std::to_string(number);
  fever.desc = "Heroes gain twice the experience.";
  fever.type_fever = "FEVER_" + std::to_string(number);
  fever.banner_img = "missing.png";
  fever.expires_in = 7200;
  return fever;
}
