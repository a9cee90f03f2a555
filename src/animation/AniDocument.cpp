/*
 * Turns the bytes of an animation file into sheets, rows, frames and parts, and looks up and
 * measures the result. ParseAniDocument walks the bytes in order with one Reader, so even unused
 * fields must be taken or everything after them is misread. The version comes first and decides
 * which fields sheets and parts have. A truncated file gives nullopt, but an unsupported version
 * gives a document with nothing else filled in, so callers must also ask IsSupported.
 */
#include "animation/AniDocument.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

constexpr uint32_t kLastUnsupportedVersion = 20101100;
// Added the filter word and the multi section. This very version, and no later one, has 28-byte
// parts.
constexpr uint32_t kFilterVersion = 20111101;
constexpr uint32_t kTintVersion = 20120925;

constexpr size_t kSheetNameSize = 64;
constexpr size_t kSheetSize = 68;  // Without the filter word.
// A row, a frame and a multi key each begin with four bytes, which makes this the least any of
// them can take.
constexpr size_t kRecordHeaderSize = 4;
constexpr size_t kBoxSize = 14;
constexpr size_t kShortPartSize = 24;
constexpr size_t kMultiHeaderSize = 8;
constexpr size_t kMultiMemberSize = 4;
constexpr size_t kMultiEntrySize = 8;

static_assert(std::endian::native == std::endian::little, "Values are copied as they are stored");

// Reading past the end gives zeros and fails the reader for good, so the caller checks only once.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  bool failed() const { return failed_; }

  // Returns a view into the caller's bytes, not a copy, so those bytes must outlive the reader and
  // whatever it hands out.
  std::string_view Take(size_t size) {
    if (size > rest_.size()) return Fail();
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }

  template <typename T>
  T Read() {
    T value{};
    const std::string_view bytes = Take(sizeof value);
    // Copied rather than cast, because the bytes need not be aligned for T.
    if (!bytes.empty()) std::memcpy(&value, bytes.data(), bytes.size());
    return value;
  }

  // A negative count is 0. One whose records cannot fit in the rest fails before anything is
  // allocated for them.
  template <typename T>
  size_t ReadCount(size_t least_record_size) {
    // Cut at 0 before the cast, which would turn a negative count into a huge one.
    const auto count = static_cast<size_t>(std::max<T>(Read<T>(), 0));
    // Dividing cannot overflow as multiplying could. With 10 bytes left and records of at least 4,
    // a count of 2 passes and 3 fails.
    if (count <= rest_.size() / least_record_size) return count;
    Fail();
    return 0;
  }

 private:
  std::string_view Fail() {
    failed_ = true;
    // With nothing left, later reads fail as well.
    return rest_ = {};
  }

  std::string_view rest_;
  bool failed_ = false;
};

AniSheet ReadSheet(Reader& in, uint32_t version) {
  // The version is tested first so that the word is read only where it exists; reading it from an
  // older file would shift all that follows.
  const bool nearest = version >= kFilterVersion && in.Read<int32_t>() > 0;
  const std::string_view name = in.Take(kSheetSize).substr(0, kSheetNameSize);
  // The length is given because the second character is a zero, at which the literal would
  // otherwise end. "sheet.png" becomes "sheet", and a name with neither character is kept whole.
  constexpr std::string_view kNameEnds(".\0", 2);
  return {.name = std::string(name.substr(0, name.find_first_of(kNameEnds))), .nearest = nearest};
}

// Before parts had a tint, a box kept its colour in the place of the horizontal scale.
void WidenColorBox(ANI_SPRITE& box) {
  // Keeps the cast below within range; NaN fails the comparison too and gives 0. Going through
  // int64_t lets a negative value wrap, so -1 becomes 0xFFFFFFFF.
  const bool is_word = std::abs(box.scale_x) < 0x1p32f;
  box.tint = static_cast<uint32_t>(is_word ? static_cast<int64_t>(box.scale_x) : 0) | 0xFF;
  box.rotation = 0;
  box.scale_x = box.scale_y = 1;
}

ANI_SPRITE ReadPart(Reader& in, uint32_t version) {
  ANI_SPRITE part;
  part.source_x = in.Read<uint16_t>();
  part.source_y = in.Read<uint16_t>();
  part.x = in.Read<int16_t>();
  part.y = in.Read<int16_t>();
  part.scale_x = in.Read<float>();
  part.width = in.Read<uint16_t>();
  part.height = in.Read<uint16_t>();
  part.rotation = in.Read<int16_t>();
  part.blend = in.Read<int16_t>();
  part.sheet = in.Read<int8_t>();
  in.Take(1);
  part.opacity = in.Read<uint8_t>();
  part.flip = in.Read<int8_t>();

  // A part takes 24 bytes at its shortest, 28 with the vertical scale and 32 with the tint as
  // well.
  if (version >= kTintVersion || version == kFilterVersion) {
    part.scale_y = in.Read<float>();
  } else {
    // Must come before WidenColorBox, which reads the colour from scale_x and then sets both
    // scales to 1.
    part.scale_y = part.scale_x;
    part.blend = 0;
  }
  if (version >= kTintVersion) {
    part.tint = in.Read<uint32_t>();
  } else if (part.IsColorBox()) {
    WidenColorBox(part);
  }
  return part;
}

AniRow ReadRow(Reader& in, uint32_t version, bool has_boxes) {
  AniRow row;
  row.frames.resize(in.ReadCount<int16_t>(kRecordHeaderSize));
  in.Take(1);
  row.loop = in.Read<uint8_t>() != 0;
  for (AniFrame& frame : row.frames) {
    // The shortest part size serves every version here, as it only has to be a lower bound.
    frame.parts.resize(in.ReadCount<int16_t>(kShortPartSize));
    frame.delay = std::max<int>(in.Read<int16_t>(), 0);
    if (has_boxes) in.Take(in.ReadCount<int32_t>(kBoxSize) * kBoxSize);  // The game has no use.
    for (ANI_SPRITE& part : frame.parts) part = ReadPart(in, version);
  }
  return row;
}

// No screen plays multi records; they are walked only to tell a whole file from a truncated one.
void SkipMultiSection(Reader& in) {
  for (size_t records = in.ReadCount<int32_t>(kMultiHeaderSize); records > 0; --records) {
    const size_t members = in.ReadCount<int32_t>(kMultiMemberSize);
    size_t keys = in.ReadCount<int16_t>(kRecordHeaderSize);
    // The counts of members and keys come first in the record, then two unused bytes and the
    // members, and the keys last.
    in.Take(sizeof(int16_t) + members * kMultiMemberSize);
    for (; keys > 0; --keys) {
      in.Take(sizeof(int16_t) + in.ReadCount<int16_t>(kMultiEntrySize) * kMultiEntrySize);
    }
  }
}

// The pointer leads into the vector and is good only while that vector is unchanged. Any index
// outside it, negative ones included, gives null.
template <typename T>
const T* FindAt(const std::vector<T>& items, int index) {
  return index >= 0 && index < std::ssize(items) ? &items[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

bool AniDocument::IsSupported() const { return version > kLastUnsupportedVersion; }

const AniRow* AniDocument::FindRow(int row) const { return FindAt(rows, row); }

const AniFrame* AniDocument::FindFrame(Frame frame) const {
  const AniRow* row = FindRow(frame.row);
  return row ? FindAt(row->frames, frame.frame) : nullptr;
}

std::string AniDocument::SheetFileName(const AniSheet& sheet, bool double_resolution) const {
  if (!double_resolution) return sheet.name + ".png";
  return (version < kFilterVersion ? "2x_" + sheet.name : sheet.name + "@2x") + ".png";
}

std::optional<AniDocument> ParseAniDocument(std::string_view bytes) {
  Reader in(bytes);
  AniDocument document;
  document.version = in.Read<uint32_t>();
  if (in.failed()) return std::nullopt;
  if (!document.IsSupported()) return document;

  document.rows.resize(in.ReadCount<int16_t>(kRecordHeaderSize));
  const bool has_boxes = in.Read<int16_t>() != 0;
  // All the counts stand before the first record, so both lists are sized before either is filled.
  document.sheets.resize(in.ReadCount<int16_t>(kSheetSize));
  in.Take(sizeof(int16_t));

  for (AniSheet& sheet : document.sheets) sheet = ReadSheet(in, document.version);
  for (AniRow& row : document.rows) row = ReadRow(in, document.version, has_boxes);
  if (document.version >= kFilterVersion) SkipMultiSection(in);
  if (in.failed()) return std::nullopt;
  return document;
}

FrameBounds MeasureParts(std::span<const ANI_SPRITE> parts) {
  if (parts.empty()) return {};
  // Lies beyond any 16-bit coordinate, so the first part always replaces left and top.
  constexpr int kFar = 65535;
  FrameBounds bounds{.left = kFar, .top = kFar, .right = -kFar, .bottom = -kFar};
  for (const ANI_SPRITE& part : parts) {
    bounds.left = std::min<int>(bounds.left, part.x);
    bounds.top = std::min<int>(bounds.top, part.y);
    // A part at x 10, 5 wide with scale 1.5, ends at 17.5 and counts as 17. Rotation is not taken
    // into account.
    bounds.right = std::max(bounds.right, FloorCoordinate(part.x + part.width * part.scale_x));
    bounds.bottom = std::max(bounds.bottom, FloorCoordinate(part.y + part.height * part.scale_y));
  }
  return bounds;
}

int FloorCoordinate(float value) {
  constexpr float kLimit = 1 << 24;
  // NaN is tested first because the clamp would let it through to the cast, where the result is
  // undefined. Floor rounds down below zero too: -0.5 gives -1.
  return std::isnan(value) ? 0 : static_cast<int>(std::floor(std::clamp(value, -kLimit, kLimit)));
}
