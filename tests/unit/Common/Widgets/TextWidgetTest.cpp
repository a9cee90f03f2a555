/*
 * Builds text widgets on a test scene and checks how they align, shrink, wrap, split, colour and
 * reveal text, by reading back bounds, font sizes, pieces and child nodes. A LabelEx is first
 * filled through one of its Push_ methods, which cut the text into pieces, and then laid out by
 * Make or MakeAutoCRLF, after which its children can be measured. Tests of the cutting alone read
 * the pieces through Texts and need no layout.
 */
#include <gmock/gmock.h>

#include "Common/Models/GameController.h"
#include "Common/Widgets/LabelEx.h"
#include "Common/Widgets/XeLabelArr.h"
#include "messages/Records.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

// Thirteen words with single spaces, so split() gives 13 words and 12 empty tokens, 25 in all.
constexpr char kLongText[] = "The quick brown fox jumps over the lazy dog by the castle gate";

class TextWidgetTest : public support::EngineTest {
 protected:
  // Drops the controller after each test, so that a lord set through Game() cannot carry over into
  // the next one.
  ~TextWidgetTest() override { GameController::DestroyGameController(); }

  static std::vector<std::string> Texts(const LabelEx& label) {
    std::vector<std::string> texts;
    for (const TextOption& piece : label.pieces()) texts.push_back(piece.text);
    return texts;
  }
};

TEST_F(TextWidgetTest, AlignmentChoosesThePointThatIsPlaced) {
  const engine::Rect right =
      CreateLabelEx(&scene(), "Gold", {700, 100}, {.align = Align::Right})->GetWorldBounds();
  // The engine's y grows upwards, so MaxY is the top edge: the label hangs down and to the left of
  // the given point.
  EXPECT_EQ(ToDesign({right.MaxX(), right.MaxY()}), Point(700, 100));

  XeLabelArr labels(&scene());
  const TextStyle centered{.align = Align::Center, .valign = VAlign::Center, .fit = {200, 40}};
  EXPECT_EQ(labels.AddSvLabelTTF(kLongText, {360, 100}, centered), 200);
  // The box hangs from y = 100 and is 40 high, so its middle lies at 100 + 40 / 2 = 120, while x
  // stays at 360.
  EXPECT_EQ(ToDesign(scene().GetChildren().back()->GetWorldBounds().Center()), Point(360, 120));
  EXPECT_LT(labels.AddSvLabelTTF("Gold", {}, centered), 100);
  labels.Clear();
  // Clear removes only what the array added; the right-aligned label made outside it remains.
  EXPECT_EQ(scene().GetChildren().size(), 1u);
}

TEST_F(TextWidgetTest, FittingTakesTheLargestSizeThatFitsAndGivesUpAtTheSmallest) {
  SvLabelTTF* label = CreateSvLabelEx(&scene(), kLongText, {}, {.size = 40, .fit = {300, 60}});
  EXPECT_LE(label->GetContentSize().height, 61);
  // Sizes go down from 40 in steps of 3, so the difference divides by 3. One step back up must
  // then overflow the box, or a larger size would have done.
  EXPECT_EQ(static_cast<int>(40 - label->GetFontSize()) % 3, 0);
  label->SetFontSize(label->GetFontSize() + 3);
  EXPECT_GT(label->GetContentSize().height, 61);

  // Nothing fits this box, so the steps run 31, 28 and so on down to 4 and 1, and stop there.
  label->FitRect({2, 1}, 31);
  EXPECT_EQ(label->GetFontSize(), 1);

  // Another player's megabyte gives up as soon, with no more laid out than the box could show,
  // and is cut at the box's height.
  label->SetText(std::string(1 << 20, 'W'));
  label->FitRect({300, 60}, 31);
  EXPECT_EQ(label->GetFontSize(), 1);
  EXPECT_EQ(label->GetContentSize(), engine::Size(300, 60));
}

TEST(Split, PutsAnEmptyTokenForEachDelimiter) {
  EXPECT_THAT(split("a b", ' '), ElementsAre("a", "", "b"));
  // Two delimiters give three empty tokens: one for each, and one for the empty stretch between
  // them. At either end of a text only the delimiter's own token appears, as the next case shows.
  EXPECT_THAT(split("a  b", ' '), ElementsAre("a", "", "", "", "b"));
  EXPECT_THAT(split(" a ", ' '), ElementsAre("", "a", ""));
  EXPECT_THAT(split("", ' '), ElementsAre());
}

TEST_F(TextWidgetTest, RichTextWrapsLatinAndKoreanBetweenWords) {
  for (const char* text :
       {kLongText, "영주님 성문 앞에 새로운 영웅이 도착하여 기다리고 있습니다"}) {
    LabelEx* label = Add<LabelEx>(250, 500);
    label->Push_ParsingMode({.text = text});
    label->Make();
    EXPECT_LE(label->text_width(), 250);
    EXPECT_GE(label->text_height(), 3 * 39 - 0.01f);
    // Every word and every space between words has a node of its own, wrapped or not. Being an
    // ASSERT, this also guards the front() below against an empty list.
    ASSERT_EQ(label->GetChildren().size(), split(text, ' ').size());
    EXPECT_FLOAT_EQ(label->GetChildren().front()->GetPosition().y, -39);

    // MakeAutoCRLF does not wrap pieces that came from Push_ParsingMode, so the height falls back
    // to one line of 39.
    label->MakeAutoCRLF();
    EXPECT_FLOAT_EQ(label->text_height(), 39);
  }
}

TEST_F(TextWidgetTest, CharactersKeepTheirRealLength) {
  LabelEx* label = Add<LabelEx>(0, 0);
  // The characters take one, two, three and four bytes in UTF-8, and the line break is a piece of
  // its own.
  label->Push_byChar({.text = "aé 한😀\nb"});
  EXPECT_THAT(Texts(*label), ElementsAre("a", "é", " ", "한", "😀", "\n", "b"));
}

TEST_F(TextWidgetTest, TokensBecomeTheLord) {
  MsgLord lord;
  lord.id = "77";
  lord.name = "Mira";
  Game().ResetLord(lord);
  LabelEx* label = Add<LabelEx>(0, 0);
  // Where #LORDNAME# starts a word, the name goes in and the whole piece, "!" included, takes its
  // colour. Behind %[LordID] in the same word it stays as written, and only the id is filled in.
  label->Push_ParsingMode({.text = "#LORDNAME#! %[LordID]#LORDNAME#"});
  EXPECT_THAT(Texts(*label), ElementsAre("Mira!", " ", "77#LORDNAME#"));
  EXPECT_EQ(label->pieces()[0].color, palette::kLordName);
  EXPECT_EQ(label->pieces()[1].color, palette::kWhite);
}

TEST_F(TextWidgetTest, RevealsOnePieceAfterAnother) {
  LabelEx* label = Add<LabelEx>(0, 0);
  label->Push_byChar({.text = "abc"});
  label->Make();
  label->ShowOneByOne(0.5f);
  // With half a second between pieces, "c" is due at 2 × 0.5 = 1 second: still hidden at 0.75, and
  // complete at 0.75 + 0.5 = 1.25.
  Advance(0.75f);
  EXPECT_EQ(label->GetChildren()[0]->GetOpacity(), 255);
  EXPECT_EQ(label->GetChildren()[2]->GetOpacity(), 0);
  EXPECT_FALSE(label->IsCompleteRenderText());
  Advance(0.5f);
  EXPECT_TRUE(label->IsCompleteRenderText());
  // A delay of zero shows everything at once, without a frame passing.
  label->ShowOneByOne(0);
  EXPECT_EQ(label->GetChildren()[2]->GetOpacity(), 255);
}

TEST_F(TextWidgetTest, LetterByLetterTextStillBreaksBetweenWords) {
  auto* label = Add<LabelEx>(150.0f, 100.0f);
  label->Push_byCharAutoCRLF({.text = "castle castle"});
  label->MakeAutoCRLF();
  const auto& letters = label->GetChildren();
  ASSERT_EQ(letters.size(), 13u);
  EXPECT_EQ(letters[5]->GetPosition().y, letters[0]->GetPosition().y);
  // Index 6 is the space, so 7 is the second word's first letter, one line of 32.5 below the first
  // word's.
  EXPECT_EQ(letters[7]->GetPosition(), letters[0]->GetPosition() - engine::Vec2(0, 32.5f));
}

// Where the space between two words is what overflows, the next line still starts with the word.
TEST_F(TextWidgetTest, AWrappedLineNeverBeginsWithTheSpaceItBrokeAt) {
  auto* probe = Add<LabelEx>(0, 0);
  probe->Push_ParsingMode({.text = "castle"});
  probe->Make();
  const float wrap = probe->text_width() + 1;  // "castle" fits, and the space after it does not.

  auto* letters = Add<LabelEx>(wrap, 100.0f);
  letters->Push_byCharAutoCRLF({.text = "castle castle"});
  letters->MakeAutoCRLF();
  const auto& shown = letters->GetChildren();
  // The space at the break gets no node here, 13 - 1 = 12, so index 6 is already the second word's
  // "c".
  ASSERT_EQ(shown.size(), 12u);
  EXPECT_EQ(shown[6]->GetPosition(), shown[0]->GetPosition() - engine::Vec2(0, 32.5f));

  auto* words = Add<LabelEx>(wrap, 100.0f);
  words->Push_ParsingMode({.text = "castle castle"});
  words->Make();
  const auto& pieces = words->GetChildren();
  // Make, unlike the letters above, keeps a node for the space, so the second word is piece 2.
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[2]->GetPosition().x, 0);
  EXPECT_LT(pieces[2]->GetPosition().y, pieces[0]->GetPosition().y);
}

TEST_F(TextWidgetTest, ALineOnASpriteIsScaledToAFitWithoutHeight) {
  const SvLabelTTF* label = CreateSvLabelExSpr(&scene(), kLongText, {10, 20}, {.fit = {200, 0}});
  // The scale shows in the bounding box, which is why that is measured and not the content size.
  EXPECT_NEAR(label->GetBoundingBox().width, 200, 0.1);
  EXPECT_EQ(label->GetPosition(), engine::Vec2(10, -20));
}

TEST_F(TextWidgetTest, FadingATreeInLeavesItsHiddenPartsHidden) {
  engine::Node* panel = Add<engine::Node>();
  engine::Label* shown = CreateLabelEx(panel, "Shown", {}, {});
  engine::Label* hidden = CreateLabelEx(panel, "Hidden", {}, {});
  panel->SetVisible(false);
  hidden->SetVisible(false);
  FadeInOutChild(panel, true, {.duration = 0.2f});
  Advance(0.1f);
  EXPECT_TRUE(panel->IsVisible());
  // Half of the fade has passed, so about 255 / 2; the margin allows for whole frames.
  EXPECT_NEAR(shown->GetOpacity(), 128, 40);
  EXPECT_FALSE(hidden->IsVisible());
}

}  // namespace
