/*
 * Turns each episode record into chapter states, registers the episode with the trigger engine
 * and, where there is a saved mark, restores it; without a trigger manager it does nothing.
 */
#include "Trigger/EpisodeAdapter.h"

#include "Trigger/SvTriggerManager.h"
#include "Trigger/TriggerSetManager.h"
#include "messages/Records.h"

namespace {

ChapterStates ConvertChapters(const MsgEpisode& episode) {
  ChapterStates chapters;
  for (const MsgChapter& chapter : episode.chapters) {
    // Of two chapters with the same id the first is kept, as try_emplace ignores a later one.
    chapters.try_emplace(chapter.id, TriggerChapterData{.name = chapter.id,
                                                        .activated = chapter.is_opened,
                                                        .completed = chapter.is_completed,
                                                        .closed = chapter.is_closed});
  }
  return chapters;
}

}  // namespace

void AddTriggerEpisodes(const std::vector<MsgEpisode>& episodes) {
  auto* triggers = SvTriggerManager::Get();
  if (!triggers) return;
  for (const MsgEpisode& record : episodes) {
    const ChapterStates chapters = ConvertChapters(record);
    triggers->AddTriggerEpisode(record.id, &chapters, /*redraw=*/false);
    // With no saved mark, the episode's tags stay as AddTriggerEpisode left them.
    if (record.save_data.empty()) continue;
    // The saved mark doubles as the current tag, which is how the story resumes.
    TriggerSetManager* episode = triggers->GetTriggerSetManager(record.id);
    episode->SetSaveTag(record.save_data);
    episode->SetTag(record.save_data);
  }
}
