#include <gmock/gmock.h>

#include "engine/scene/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/text/TextEngine.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr const char* kSentence = "The quick brown fox jumps over the lazy dog";

class LabelTest : public support::EngineTest {
 protected:
  LabelTest() : EngineTest({400, 600}) {}

  // The box around the pixels of exactly this colour, on the canvas.
  Rect FindInk(Color color) {
    const Image frame = director().Capture();
    std::optional<Rect> ink;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        if (frame.At(x, y).Rgb() != color) continue;
        const Rect pixel(x, frame.height - 1 - y, 1, 1);
        ink = ink ? ink->Union(pixel) : pixel;
      }
    }
    return ink.value_or(Rect());
  }

  float GetWidth(const std::string& text) {
    return MakeRef<Label>(text, kRegularFont, 40)->GetContentSize().width;
  }
};

TEST_F(LabelTest, IsMeasuredAgainAfterEveryChange) {
  const auto label = MakeRef<Label>(kSentence, kRegularFont, 20);
  const Size line = label->GetContentSize();
  label->SetFont(kBoldFont);
  EXPECT_GT(label->GetContentSize().width, line.width);
  label->SetFont(kRegularFont);
  label->SetFontSize(40);
  EXPECT_NEAR(label->GetContentSize().width, 2 * line.width, 20);
  label->SetFontSize(20);

  label->SetDimensions({170, 0});
  EXPECT_EQ(label->GetContentSize().width, 170);
  EXPECT_NEAR(label->GetContentSize().height, 3 * line.height, 3);
  label->SetText(std::string(40, 'W'));
  EXPECT_LE(label->GetTextRect().width, 170);
  label->SetDimensions({170, 30});
  EXPECT_EQ(label->GetContentSize(), Size(170, 30));
  label->SetText("");
  EXPECT_EQ(label->GetContentSize(), Size(0, 0));
  EXPECT_GT(GetWidth(" "), 0);
}

TEST_F(LabelTest, AlignsInItsBoxAndIsCutToIt) {
  Label* label = Add<Label>("H", TextLayout{.font = kBoldFont, .size = 40, .box = {200, 200}});
  label->SetPosition(200, 300);
  const std::tuple<HAlign, VAlign, Vec2> cases[] = {{HAlign::Left, VAlign::Top, {115, 372}},
                                                    {HAlign::Center, VAlign::Center, {200, 300}},
                                                    {HAlign::Right, VAlign::Bottom, {285, 227}}};
  for (const auto& [align, vertical_align, center] : cases) {
    label->SetAlignment(align);
    label->SetVerticalAlignment(vertical_align);
    EXPECT_LT((FindInk(kWhite).Center() - center).Length(), 3);
  }

  label->SetText("H\nH\nH\nH\nH\nH");
  EXPECT_EQ(FindInk(kWhite).y, 200);
}

TEST_F(LabelTest, TheOutlineSurroundsTheLettersInItsOwnColour) {
  Add<ColorLayer>(kWhite);
  Label* label = Add<Label>("H", kBoldFont, 80);
  label->SetPosition(200, 300);
  label->SetColor(kRed);
  const Size plain = label->GetContentSize();
  const Rect letter = FindInk(kRed);

  for (const Color outline : {kBlack, kGreen}) {
    label->SetOutline(outline, 3);
    EXPECT_EQ(label->GetContentSize(), plain);
    EXPECT_EQ(FindInk(kRed), letter);
    EXPECT_NEAR(FindInk(outline).width, letter.width + 6, 1);
  }
}

TEST_F(LabelTest, OtherScriptsComeFromFallbackFontsAndAreShaped) {
  // A glyph that no font has is drawn as a box with its code, the same width for all of them.
  const float missing = GetWidth("\u0378");
  for (const char* glyph : {"한", "ก", "ب", "▶"}) EXPECT_NE(GetWidth(glyph), missing) << glyph;
  EXPECT_EQ(GetWidth("กี่"), GetWidth("ก"));
  EXPECT_LT(GetWidth("ببب"), 2 * GetWidth("ب"));

  // A symbol takes the label's colour, rather than being a coloured emoji.
  Label* label = Add<Label>("▶", kRegularFont, 40);
  label->SetPosition(200, 300);
  label->SetColor(kGreen);
  EXPECT_GT(FindInk(kGreen).width, 15);

  label->SetText("Sarvoth ▶ ★ ※\n안녕하세요 영주님\nสวัสดีครับ ที่นี่\nمرحبا بالعالم 12\n日本語 Привет");
  label->SetOutline({90, 60, 0}, 2);
  label->SetColor(kWhite);
  Screenshot("engine-scripts");
}

TEST_F(LabelTest, SurvivesBadInput) {
  EXPECT_GT(GetWidth("cut \xed\x95"), GetWidth("cut "));
  Add<Label>(std::string(3000, 'W'), kRegularFont, 40)->SetPosition(200, 100);
  Add<Label>("tiny", kRegularFont, -2);
  Add<Label>("H", "fonts/Absent.ttf", 80)->SetPosition(200, 400);
  WriteFile("fonts/Broken.ttf", "not a font");
  Add<Label>("H", "fonts/Broken.ttf", 80)->SetPosition(200, 500);
  EXPECT_GT(FindInk(kWhite).MaxY(), 500);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Absent.ttf"),
                                                 testing::HasSubstr("Broken.ttf")));
}

TEST_F(LabelTest, AnEndlessTextIsCutToWhatItsBoxCouldShowBeforeItIsLaidOut) {
  // 50 of the narrowest letters a line, and two lines of the lowest.
  const TextLayout box{.font = kRegularFont, .size = 20, .box = {200, 40}};
  const std::string hangul = "\xed\x95\x9c";
  std::string long_hangul;
  for (int i = 0; i < 101; ++i) long_hangul += hangul;
  const struct {
    std::string text;
    size_t shown;
  } cases[] = {{std::string(100, 'a'), 100},
               {std::string(101, 'a'), 100},
               {long_hangul, 300},
               {"", 0},
               // Bytes that belong to no character are each drawn as a mark of their own.
               {std::string(1000, '\x80'), 100},
               {"\xFF" + long_hangul, 1 + 99 * 3}};
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(TextEngine::GetShownPart(text, box).size(), shown) << text.size();
  }
  // A side that grows counts as two screens. Without a width nothing wraps, so that is a line of
  // the narrowest letters, and as many lines as two screens hold.
  EXPECT_EQ(TextEngine::GetShownPart(std::string(1 << 20, 'a'), {.size = 40}).size(), 256u);
  EXPECT_EQ(TextEngine::GetShownPart(std::string(1 << 20, '\n'), {.size = 40}).size(), 51u);
  const std::string lines = std::string(300, 'a') + '\n' + std::string(300, 'b');
  EXPECT_EQ(TextEngine::GetShownPart(lines, {.size = 40}), lines.substr(0, 256));
  EXPECT_EQ(TextEngine::GetShownPart(lines, {.size = 40, .box = {2048, 0}}), lines);

  // A megabyte in a chat line's box looks like its first part.
  const std::string endless(1 << 20, 'W');
  const TextLayout line{.font = kRegularFont, .size = 20, .box = {300, 0}};
  const auto whole = MakeRef<Label>(endless, line);
  const auto part = MakeRef<Label>(std::string(TextEngine::GetShownPart(endless, line)), line);
  EXPECT_EQ(whole->GetContentSize(), part->GetContentSize());
}

TEST_F(LabelTest, ATextTooLongForItsBoxLooksLikeItsFirstLines) {
  // A megabyte is laid out only as far as its box goes; the five lines that the box shows must be
  // those of a label that grows with its text, which is laid out whole.
  std::string sentences;
  std::string narrow_lines;
  for (int i = 0; i < 10; ++i) {
    sentences += std::string(kSentence) + " ";
    narrow_lines += std::string(20, 'l') + "\n";
  }
  const auto draw = [&](const std::string& text, Size box) {
    Label* label = Add<Label>(text, TextLayout{.font = kRegularFont, .size = 10, .box = box});
    label->SetAnchor({0.5f, 1});
    label->SetPosition(200, 300);
    const Image frame = director().Capture();
    label->RemoveFromParent();
    // The box's rows, from the top.
    const auto first = frame.pixels.begin() + (frame.height - 300) * frame.width;
    return std::vector<Rgba>(first, first + 64 * frame.width);
  };
  for (const std::string& start : {sentences, narrow_lines}) {
    EXPECT_TRUE(draw(start + std::string(1 << 20, 'W'), {260, 64}) == draw(start, {260, 0}))
        << start.substr(0, 10);
  }
}

TEST_F(LabelTest, AnotherPlayersNameCannotTurnItselfRound) {
  const TextLayout layout{.font = kRegularFont, .size = 20};
  for (const char* mark :
       {"\u202a", "\u202b", "\u202c", "\u202d", "\u202e", "\u2066", "\u2067", "\u2068", "\u2069"}) {
    EXPECT_EQ(TextEngine::GetShownText(std::string(mark) + "evil" + mark, layout), "evil") << mark;
  }
  // However many of them come first, they take none of the box's room from the name.
  std::string marked;
  for (int i = 0; i < 100; ++i) marked += "\u202e";
  EXPECT_EQ(TextEngine::GetShownText(marked + "Hello", {.size = 25, .box = {200, 30}}), "Hello");
  // Their neighbours stay: a zero-width joiner, a left-to-right mark, a word joiner.
  EXPECT_EQ(TextEngine::GetShownText("a\u200db\u200ec\u2060d\u2070", layout),
            "a\u200db\u200ec\u2060d\u2070");
}

}  // namespace
}  // namespace engine
