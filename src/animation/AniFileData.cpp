/*
 * Turns a parsed document into textures, and its frames into engine sprites. AniLoad reads and
 * parses the bytes, then the constructor fills sheets_ with one slot per sheet, in document order,
 * so a part's sheet number is its index there. The sprite methods look their frame up through
 * _FindOrReport, which refuses frames with sheet numbers out of range, and then build its parts
 * from those slots. UncacheSheets leaves sheets_ filled, so the file can go on building sprites
 * afterwards.
 */
#include "animation/AniFileData.h"

#include <algorithm>
#include <cstdio>

#include "Common/Settings/SvPathGetter.h"
#include "animation/PartBuilder.h"
#include "engine/core/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/TextureCache.h"

namespace {

using engine::Log;
using engine::RefPtr;
using engine::Sprite;

int g_loaded_sheets = 0;  // For the log.

// Prefers the SvPathGetter while there is one. Callers take an empty path to mean that the file
// was not found.
std::string FullPath(const std::string& name) {
  const SvPathGetter* paths = SvPathGetter::Get();
  return paths ? paths->GetFullPath(name) : engine::FileSystem::Resolve(name);
}

std::optional<std::string> LoadFile(const std::string& name) {
  const std::string path = FullPath(name);
  return path.empty() ? std::nullopt : engine::FileSystem::Read(path);
}

RefPtr<AniFileData> AniLoadInit(std::string_view name, std::string_view bytes) {
  std::optional<AniDocument> document = ParseAniDocument(bytes);
  if (!document) {
    Log::Warning("Damaged animation file: %s", name);
    return nullptr;
  }
  // An old version still yields an object. Its document is empty, so it has no sheets and every
  // frame lookup fails.
  if (!document->IsSupported()) std::puts(" AniFile No same version ");
  return engine::MakeRef<AniFileData>(name, std::move(*document));
}

// Nothing when no picture is left.
std::optional<ANI_SPRITE> Clipped(ANI_SPRITE part, Clip clip) {
  // Clamped before the cast, because a width of -5 would otherwise wrap to 65531.
  if (clip.width != Clip::kWhole) part.width = static_cast<uint16_t>(std::max(clip.width, 0));
  if (clip.height != Clip::kWhole) part.height = static_cast<uint16_t>(std::max(clip.height, 0));
  // A width of 0 must not reach the part builder, where it means 256: a bar cut to nothing would
  // show a wide strip.
  if (part.width == 0 || part.height == 0) return std::nullopt;
  return part;
}

}  // namespace

RefPtr<AniFileData> AniFileData::AniLoad(std::string_view name) {
  const std::optional<std::string> bytes = LoadFile(std::string(name) + ".any");
  return bytes ? AniLoadInit(name, *bytes) : nullptr;
}

AniFileData::AniFileData(std::string_view name, AniDocument document)
    : name_(name), document_(std::move(document)) {
  // Reads the member, as the parameter has been moved from by now.
  for (const AniSheet& sheet : document_.sheets) _LoadSheet(sheet);
}

// Does nothing more if the resource manager has already uncached the sheets.
AniFileData::~AniFileData() { UncacheSheets(); }

void AniFileData::_LoadSheet(const AniSheet& sheet) {
  engine::Director& director = engine::Director::Get();
  const std::string name = engine::FileSystem::DirectoryOf(name_) +
                           document_.SheetFileName(sheet, director.GetContentScaleFactor() == 2);
  const std::string path = FullPath(name);
  if (path.empty()) Log::Error("Missing sheet: %s", name);
  // The slot is added even when the image is missing. Otherwise, with sheet 1 of three absent,
  // parts that name sheet 2 would look past the end.
  const RefPtr<engine::Texture>& texture = sheets_.emplace_back(
      path.empty() ? nullptr : director.GetTextureCache().LoadInBackground(path));
  if (!texture) return;
  Log::Debug("Load:%d: %s(%d)", ++g_loaded_sheets, path, texture->GetId());
  texture->SetFilter(sheet.nearest ? engine::TextureFilter::Nearest
                                   : engine::TextureFilter::Linear);
}

// Works once per object; a second call would count the same sheets off g_loaded_sheets again. Null
// slots are skipped because _LoadSheet did not count them either.
void AniFileData::UncacheSheets() {
  if (!std::exchange(sheets_cached_, false)) return;
  for (const auto& texture : sheets_) {
    if (!texture) continue;
    Log::Debug("Del:%d:Texture(%d)", --g_loaded_sheets, texture->GetId());
    // A file can outlive the director, and then there is no cache left to clean.
    if (engine::Director::Exists()) engine::Director::Get().GetTextureCache().Remove(texture.get());
  }
}

// Checks every part's sheet number, so that _SheetOf can index without a check. A frame without
// parts passes, and so does a sheet whose image did not load.
const AniFrame* AniFileData::FindFrame(Frame frame) const {
  const AniFrame* found = document_.FindFrame(frame);
  const auto has_sheet = [this](const ANI_SPRITE& part) {
    return part.IsColorBox() || (part.sheet >= 0 && part.sheet < std::ssize(sheets_));
  };
  return found && std::ranges::all_of(found->parts, has_sheet) ? found : nullptr;
}

// For the methods that build sprites; plain queries such as GetFrameRect use the silent FindFrame.
const AniFrame* AniFileData::_FindOrReport(Frame frame) const {
  const AniFrame* found = FindFrame(frame);
  if (!found) {
    Log::Error("SpriteAdd error - frameNum fail %d (row %d of %s)", frame.frame, frame.row, name_);
  }
  return found;
}

// Only for parts of a frame that FindFrame has accepted. Null means a colour box or an image that
// did not load.
engine::Texture* AniFileData::_SheetOf(const ANI_SPRITE& part) const {
  return part.IsColorBox() ? nullptr : sheets_[static_cast<size_t>(part.sheet)].get();
}

void AniFileData::_AddPart(Sprite& sprite, const ANI_SPRITE& part,
                           const SpriteOptions& options) const {
  const RefPtr<Sprite> built = BuildPart(part, _SheetOf(part), options);
  if (!built) return;
  // The engine's y runs up, so adding the sprite's own height counts the part from its top edge:
  // on a sprite 40 high, a part at -10 goes to 30.
  built->SetPositionY(built->GetPosition().y + sprite.GetBoundingBox().height);
  sprite.AddChild(built, options.part_z);
}

RefPtr<Sprite> AniFileData::SpriteAdd(Frame frame, Point at, const SpriteOptions& options) const {
  const AniFrame* found = _FindOrReport(frame);
  if (!found) return nullptr;
  auto sprite = engine::MakeRef<Sprite>();
  sprite->SetAnchor(engine::anchor::kTopLeft);
  sprite->SetPosition(ToEngine(at));
  sprite->SetScale(options.scale.x, options.scale.y);

  SpriteOptions unscaled = options;
  // The parent sprite already carries the scale. Left in the parts' options too, it would apply
  // twice, and a scale of 2 would draw at 4.
  unscaled.scale = {};
  for (const ANI_SPRITE& part : found->parts) _AddPart(*sprite, part, unscaled);
  return sprite;
}

RefPtr<Sprite> AniFileData::CreateSprite(Frame frame) const {
  const AniFrame* found = _FindOrReport(frame);
  if (!found) return nullptr;
  auto sprite = engine::MakeRef<Sprite>();
  for (const ANI_SPRITE& part : found->parts) {
    sprite->AddChild(BuildStandAlonePart(part, _SheetOf(part), {}));
  }
  return sprite;
}

RefPtr<Sprite> AniFileData::CreateSpriteOne(Frame frame, const SpriteOptions& options) const {
  const AniFrame* found = _FindOrReport(frame);
  // A frame without parts gives null here, while SpriteAdd and CreateSprite return an empty sprite
  // for it.
  if (!found || found->parts.empty()) return nullptr;
  return BuildStandAlonePart(found->parts.front(), _SheetOf(found->parts.front()), options);
}

// Looks the frame up before touching the sprite, so a failed change keeps the old picture. On
// success a hidden sprite becomes visible again. A null sprite is ignored without a log entry.
const AniFrame* AniFileData::_BeginChange(Sprite* sprite, Frame frame) const {
  const AniFrame* found = sprite ? _FindOrReport(frame) : nullptr;
  if (found) {
    sprite->SetVisible(true);
    sprite->RemoveAllChildren();
  }
  return found;
}

void AniFileData::SpriteChange(Sprite* sprite, Frame frame, const SpriteOptions& options) const {
  const AniFrame* found = _BeginChange(sprite, frame);
  if (!found) return;
  for (const ANI_SPRITE& part : found->parts) _AddPart(*sprite, part, options);
}

void AniFileData::SpriteChangeW(Sprite* sprite, Frame frame, Clip clip, ColorWord color) const {
  const AniFrame* found = _BeginChange(sprite, frame);
  if (!found) return;
  for (const ANI_SPRITE& part : found->parts) {
    if (const auto cut = Clipped(part, clip))
      _AddPart(*sprite, *cut, {.color = color, .part_z = 1});
  }
}

void AniFileData::SpriteChangeSize(Sprite* sprite, Frame frame, Clip clip) const {
  const AniFrame* found = _BeginChange(sprite, frame);
  if (!found) return;
  for (const ANI_SPRITE& part : found->parts) {
    std::optional<ANI_SPRITE> cut = Clipped(part, clip);
    if (!cut) continue;
    // Moves the cut to the right end of the source: a part 100 wide at source_x 200, cut to 30,
    // reads from 270. Its x stays, so the remainder is drawn from the part's old left edge.
    cut->source_x = static_cast<uint16_t>(part.source_x + part.width - cut->width);
    _AddPart(*sprite, *cut, {.part_z = 1});
  }
}

// The pointer leads into the file's own document and is valid only as long as the file lives.
const ANI_SPRITE* GetSpriteBase2(const AniFileData* file, Frame frame, int n) {
  const AniFrame* found = file ? file->FindFrame(frame) : nullptr;
  if (!found || n < 0 || n >= std::ssize(found->parts)) return nullptr;
  return &found->parts[static_cast<size_t>(n)];
}

// Measured anew on each call. Unscaled parts at x -10, 30 wide, and at x 5, 40 wide, give x -10
// and width 55.
Rect GetFrameRect(const AniFileData* file, Frame frame) {
  const AniFrame* found = file ? file->FindFrame(frame) : nullptr;
  if (!found) return {};
  const FrameBounds bounds = MeasureParts(found->parts);
  return {bounds.left, bounds.top, bounds.width(), bounds.height()};
}
