/*
 * Turns a kind of scene into a change that is under way, or into a finished scene. StartLoading
 * looks the kind up in kRoutes and starts a loading screen that holds the route's build function,
 * so the target is made only when that screen calls it. The other methods build their scene at
 * once and return it. loading_ remembers the latest screen, so that a newer change can abandon it.
 */
#include "scenes/SceneTable.h"

#include <array>

#include "Common/Models/FindBy.h"
#include "scenes/ArenaScene.h"
#include "scenes/BattleScene.h"
#include "scenes/ChampsReplayScene.h"
#include "scenes/ChampsScene.h"
#include "scenes/CityScene.h"
#include "scenes/ConquestScene.h"
#include "scenes/CubePickScene.h"
#include "scenes/DungeonScene.h"
#include "scenes/EndAppScene.h"
#include "scenes/EquipPickScene.h"
#include "scenes/FileLoadScene.h"
#include "scenes/FileUpdateScene.h"
#include "scenes/HeroCardScene.h"
#include "scenes/LevelUpScene.h"
#include "scenes/LoadingSceneCustom.h"
#include "scenes/LoadingSceneSimple.h"
#include "scenes/NewWorldScene.h"
#include "scenes/NewsScene.h"
#include "scenes/SurveyScene.h"
#include "scenes/TitleScene.h"
#include "scenes/WorldMapScene.h"

namespace {

using ScenePtr = SceneFactory::ScenePtr;

constexpr float kFadeSeconds = 0.5f;
constexpr float kPreloadFadeSeconds = 0.2f;

enum class Loading {
  Plain,
  Preload,  // Loads the common animation files behind a hero and a tip.
  // The only one that passes the scene data on; the other two call the build function with a
  // default SceneData.
  WithData,
};

// build is a plain function pointer, which lets the table be constexpr and fits the Builder that
// LoadingSceneCustom takes.
struct Route {
  SCENE_TYPE kind;
  ScenePtr (*build)(const SceneData&);
  Loading loading = Loading::Plain;
};

template <typename Scene>
ScenePtr Build(const SceneData& /*data*/) {
  return Scene::scene();
}

template <typename Scene, typename Data>
ScenePtr BuildWith(const SceneData& data) {
  // get_if gives null when the variant holds another type; the scene then starts from a default
  // Data, where std::get would throw.
  const Data* given = std::get_if<Data>(&data);
  return Scene::scene(given ? *given : Data{});
}

// A kind without a row here loads kFallback instead, without any error, so a new kind that can be
// changed to needs its own row.
constexpr auto kRoutes = std::to_array<Route>({
    {SCENE_FILELOAD, Build<FileLoadScene>},
    {SCENE_SURVEY, Build<SurveyScene>},
    {SCENE_NEWS, Build<NewsScene>},
    {SCENE_TITLE, Build<TitleScene>},
    {SCENE_CITY, Build<CityScene>, Loading::Preload},
    {SCENE_WORLDMAP, Build<WorldMapScene>, Loading::Preload},
    {SCENE_BATTLE, BuildWith<BattleScene, BattleSceneData>, Loading::WithData},
    {SCENE_LEVELUP, Build<LevelUpScene>},
    {SCENE_FILEUPDATE, Build<FileUpdateScene>},
    {SCENE_CONQUEST, Build<ConquestScene>},
    {SCENE_DUNGEON, Build<DungeonScene>},
    {SCENE_ENDAPP, Build<EndAppScene>},
    {SCENE_CHAMPS, Build<ChampsScene>},
    {SCENE_NEWWORLD, BuildWith<NewWorldScene, NewWorldMapSceneData>, Loading::WithData},
});

// For the kinds that can only be pushed, and those that have no scene.
constexpr Route kFallback{SCENE_CITY, Build<CityScene>};

engine::RefPtr<LoadingSceneBase> CreateLoadingScreen(const Route& route, const SceneData& data) {
  if (route.loading == Loading::WithData)
    return engine::MakeRef<LoadingSceneCustom>(route.build, data, kFadeSeconds);
  // The loading screen keeps this lambda after the call has returned, so it captures a copy of the
  // pointer and no reference to the arguments.
  const auto target = [build = route.build] { return build({}); };
  const bool preload = route.loading == Loading::Preload;
  return engine::MakeRef<LoadingSceneSimple>(target, preload ? kPreloadFadeSeconds : kFadeSeconds,
                                             preload);
}

}  // namespace

void SceneTable::StartLoading(SCENE_TYPE kind, const SceneData& data) {
  // The earlier screen may still be fading in or preloading. Unless it is abandoned first, it
  // would later replace the new screen with its own target.
  if (loading_) loading_->Abandon();
  const Route* route = FindBy(kRoutes, &Route::kind, kind);
  const auto screen = CreateLoadingScreen(route ? *route : kFallback, data);
  screen->Start();
  // The new scene owns the screen from here on. loading_ is weak, so it does not put off the
  // destructor, which empties the caches, and it reads as null once the screen is gone.
  loading_ = screen;
}

ScenePtr SceneTable::Battle(const BattleSceneData& data) { return BattleScene::scene(data); }

ScenePtr SceneTable::HeroCard(E_HEROCARD_VIEW view, const std::vector<MsgPickResult>& results) {
  return HeroCardScene::scene(view, results);
}

ScenePtr SceneTable::HeroGrowth(const HeroModel& hero) {
  // HeroCardScene makes its growth view for this kind alone; with another the scene would finish
  // on its first poll.
  return HeroCardScene::scene(HEROCARD_GROWUP, hero);
}

ScenePtr SceneTable::EquipPick(const std::vector<MsgEquip>& equips, bool premium) {
  return EquipPickScene::scene(equips, premium);
}

ScenePtr SceneTable::CubePick(const std::vector<MsgReward>& rewards, const std::string& kind) {
  return CubePickScene::scene(rewards, kind);
}

ScenePtr SceneTable::LevelUp() { return LevelUpScene::scene(); }

ScenePtr SceneTable::Arena(ArenaLeft on_left) { return ArenaScene::scene(std::move(on_left)); }

ScenePtr SceneTable::ChampsReplay(const MsgChampsReplayInfo& replay) {
  return ChampsReplayScene::scene(replay);
}
