#include "Table/SvTableLoader.h"

#include "Table/BattleActionTable.h"
#include "Table/BattleBonusEffectTable.h"
#include "Table/BattleFXTable.h"
#include "Table/BattleWallImageTable.h"
#include "Table/ChatChannelTable.h"
#include "Table/CommonTextTable.h"
#include "Table/HeroBeadTable.h"
#include "Table/HeroWikiTable.h"
#include "Table/PrologueTable.h"
#include "Table/SkillEffectTable.h"
#include "Table/StatusEffectTypeTable.h"
#include "Table/UnitTable.h"

SvTableLoader::SvTableLoader() : SvTableLoader(Lifetime{}) {}

SvTableLoader::SvTableLoader(Lifetime hero_event_talk) : hero_event_talk_(hero_event_talk) {
  CreateTablesSimple();
}

SvTableLoader::~SvTableLoader() { DeleteTables(); }

void SvTableLoader::CreateTablesSimple() {
  CommonTextTable::CreateInstance();
  PrologueTable::CreateInstance();
}

void SvTableLoader::CreateTables() {
  BattleBonusEffectTable::CreateInstance();
  StatusEffectTypeTable::CreateInstance();
  BattleWallImageTable::CreateInstance();
  SkillEffectTable::CreateInstance();
  BattleActionTable::CreateInstance();
  BattleFXTable::CreateInstance();
  UnitTable::CreateInstance();
  CommonTextTable::CreateInstance();
  hero_event_talk_.create();
  PrologueTable::CreateInstance();
  ChatChannelTable::CreateInstance();
  HeroWikiTable::CreateInstance();
  HeroBeadTable::CreateInstance();
}

void SvTableLoader::DeleteTables() {
  BattleBonusEffectTable::DestroyInstance();
  StatusEffectTypeTable::DestroyInstance();
  SkillEffectTable::DestroyInstance();
  BattleActionTable::DestroyInstance();
  BattleFXTable::DestroyInstance();
  UnitTable::DestroyInstance();
  CommonTextTable::DestroyInstance();
  BattleWallImageTable::DestroyInstance();
  hero_event_talk_.destroy();
  PrologueTable::DestroyInstance();
  ChatChannelTable::DestroyInstance();
  HeroWikiTable::DestroyInstance();
  HeroBeadTable::DestroyInstance();
}

void SvTableLoader::ResetTables() {
  DeleteTables();
  CreateTables();
  reset_pending_ = false;
}

void SvTableLoader::AutoReset() {
  if (reset_pending_) ResetTables();
}
