// Creates and destroys the game's data tables, and reads them all again when the resources or the
// language have changed. Pointers to rows do not survive that.
#pragma once

#include "Common/Util/Singleton.h"

class SvTableLoader : public Sv::Singleton<SvTableLoader> {
 public:
  // How to create a table unless it exists, and how to destroy it.
  struct Lifetime {
    void (*create)() = [] {};
    void (*destroy)() = [] {};
  };

  template <typename Table>
  static constexpr Lifetime LifetimeOf() {
    return {.create = [] { Table::CreateInstance(); }, .destroy = [] { Table::DestroyInstance(); }};
  }

  // Creates only the tables that are needed before the first download. The hero event dialogues
  // live and die with the tables but belong to the trigger engine, so the application hands them
  // in: SvTableLoader(SvTableLoader::LifetimeOf<HeroEventTalkTable>()).
  explicit SvTableLoader(Lifetime hero_event_talk);
  SvTableLoader();
  ~SvTableLoader() override;

  void CreateTablesSimple();
  // Tables that exist are not read again.
  void CreateTables();
  void DeleteTables();
  void ResetTables();

  // Asks the next loading screen, through AutoReset, to read the tables again.
  void RequestReset() { reset_pending_ = true; }
  void AutoReset();

 private:
  Lifetime hero_event_talk_;
  bool reset_pending_ = false;
};
