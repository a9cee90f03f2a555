/*
 * Hosts one LevelUpView, made in Init, and passes its ProcLogic result to ResultScene's polling.
 */
#include "scenes/LevelUpScene.h"

#include "menu/LevelUpView.h"

GameScene::ScenePtr LevelUpScene::scene() { return Create<LevelUpScene>(scene_tags::kLevelUp); }

void LevelUpScene::Init() { view_ = AddChild(engine::MakeRef<LevelUpView>()); }

bool LevelUpScene::_ProcView() { return view_->ProcLogic(); }
