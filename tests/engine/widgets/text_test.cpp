/*
 * Checks text from markup to pixels: parsing tags, breaking lines, fitting a box, choosing glyphs
 * and packing them into an atlas. Parsing gives styled characters, shaping turns them into glyphs
 * and lines, and painting emits four points for a glyph, which the tests count and locate. Many
 * cases use size 100 without an outline, so that a Hangul syllable is 100 wide and line breaks can
 * be worked out by hand. The last test builds a distance field from a plain square whose distances
 * are known.
 */
#include "engine/widgets/text.h"

#include "engine/widgets/glyph_atlas.h"
#include "engine/widgets/rich_text.h"
#include "engine/widgets/text_shape.h"
#include "engine/widgets/typeface.h"
#include "support/widget_test.h"

namespace raxen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextTest : public WidgetTest {
 protected:
  static std::vector<std::u32string> LinesOf(std::string_view text, float width) {
    TextShape shape;
    // Shrinking is off, so a line too long for the width has to break rather than get smaller.
    shape.Shape(text, {.size = 100, .wraps = true, .shrinks = false, .outline = 0}, Font::Default());
    std::vector<std::u32string> lines;
    for (const TextShape::Line& line : shape.Fit({width, 0}).lines) {
      lines.emplace_back();
      // A line is a range of indices into the shape's characters; the spaces at which it was
      // broken lie outside it.
      for (size_t i = line.begin; i < line.end; ++i) lines.back() += shape.Characters()[i].code;
    }
    return lines;
  }
};

TEST(RichTextTest, TagsNestAndRestoreWhatWasBefore) {
  std::vector<StyledCharacter> text;
  // A size is relative to the base given here: 28 of 56 is a scale of 0.5. The hex pair 80 is
  // alpha 128. A sprite counts as one character.
  ParseRichText("a<color=#FF000080><size=28>b<color=white><b>c</b></color></size>d</color><sprite=x/y>", 56, text);
  ASSERT_EQ(text.size(), 5u);
  EXPECT_FALSE(text[0].color || text[4].color);
  EXPECT_EQ(text[1].color, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(text[2].color, Color{});
  EXPECT_EQ(text[3].color, text[1].color);
  EXPECT_THAT((std::vector{text[1].scale, text[2].scale, text[3].scale}), ElementsAre(0.5f, 0.5f, 1));
  EXPECT_TRUE(text[2].bold && !text[3].bold);
  EXPECT_EQ(text[4].sprite, "x/y");
}

TEST(RichTextTest, WhatIsNotATagIsShownAndBadBytesAreReplaced) {
  // Known tags vanish even when unclosed or closed without being opened, while malformed ones stay
  // as text. The last case has a byte that UTF-8 never uses, an encoded surrogate and a cut-off
  // sequence; each becomes one replacement character, not one for every byte.
  const std::pair<std::string, std::string> cases[] = {
      {"1 < 2 <b>굵게", "1 < 2 굵게"},
      {"</color></size></b>a<br>b", "a\nb"},
      {"<<b>>", "<>"},
      {"<color=#12345><color=#GGGGGG><color=>", "<color=#12345><color=#GGGGGG><color=>"},
      {"<size=-1><size=nan><size=><size=%><i><", "<size=-1><size=nan><size=><size=%><i><"},
      {"<b><b><b><b><b><b><b><b><b><b>deep</b>", "deep"},
      {"\xFF-\xED\xA0\x80-\xEA\xB0", "\uFFFD-\uFFFD-\uFFFD"},
  };
  for (const auto& [source, plain] : cases) EXPECT_EQ(StripTags(source), plain);
}

TEST_F(TextTest, WrapsAtSpacesInBothLanguagesAndSplitsOnlyAWordLongerThanTheLine) {
  // The first line takes four syllables and a space; the other two words need 600 together and so
  // get a line each.
  EXPECT_THAT(LinesOf("적에게 큰 피해를 줍니다", 480), ElementsAre(U"적에게 큰", U"피해를", U"줍니다"));
  EXPECT_THAT(LinesOf("one two  three\n\nfour", 400), ElementsAre(U"one two", U"three", U"", U"four"));
  // The second word needs 500, more than a whole line, so it starts on a fresh line and splits
  // after three syllables.
  EXPECT_THAT(LinesOf("가 나다라마바", 300), ElementsAre(U"가", U"나다라", U"마바"));
  // Even with no room for a single character a line takes one, or breaking would never end.
  EXPECT_THAT(LinesOf("가나", 1), ElementsAre(U"가", U"나"));
}

TEST_F(TextTest, TheLettersCoverOnlyWhatIsDrawnWhereTheTextIsAligned) {
  const Rect box{{0, 0}, {1000, 200}};
  Text text("Level Up", {.size = 40, .alignment = anchor::kLeft, .outline = 0});
  const Rect left = text.LettersRect(box);
  EXPECT_FLOAT_EQ(left.min.x, 0);
  EXPECT_NEAR(left.Width(), text.PreferredSize().x, 1);
  EXPECT_LT(left.Width(), 400);
  // One line of letters is as tall as the font size, and it sits at half the box's height.
  EXPECT_FLOAT_EQ(left.Height(), 40);
  EXPECT_FLOAT_EQ(left.Center().y, 100);

  text.SetAlignment(anchor::kCenter);
  EXPECT_NEAR(text.LettersRect(box).Center().x, 500, 0.5f);

  // Two lines, wrapped in a narrow box, are as tall as both.
  text.SetWraps(true);
  EXPECT_GT(text.LettersRect({{0, 0}, {100, 200}}).Height(), 80);

  text.SetText("");
  EXPECT_TRUE(text.LettersRect(box).IsEmpty());
}

TEST_F(TextTest, ShrinksUntilNothingIsCutButNotInTheRoomItAskedFor) {
  for (const bool wraps : {false, true}) {
    RectTransform& box = Box(root, {}, {220, 70});
    auto& text = Add<Text>(box, "Extraordinarily <size=60>long</size> 설명 문장입니다", TextStyle{.wraps = wraps});
    // Room equal to the text's own preferred size must not shrink it, wrapped or not, or a box
    // fitted to its content would make the text smaller.
    EXPECT_EQ(text.FittedSize(text.PreferredSize()), 32);
    EXPECT_EQ(text.FittedSize(text.PreferredSize(300)), 32);
    // Wrapping uses the height as well, so the text may stay larger than on a single line. The
    // lower bounds catch shrinking further than needed.
    EXPECT_GT(text.FittedSize(box.Size()), wraps ? 18 : 10);

    const auto points = PaintPoints();
    ASSERT_FALSE(points.empty());
    // The soft edge may hang out by a pixel, and the tail of a "g" by a little more.
    const Rect allowed = Edges{-2, -2, -2, -10}.Inset(box.CanvasRect());
    for (const auto& point : points) ASSERT_TRUE(allowed.Contains(OnCanvas(point)));
    // Hidden so that the next round's points come from its own text alone.
    box.Object().SetActive(false);
  }
}

TEST_F(TextTest, TypingShowsCharactersWhereTheyWillStayAndTagsKeepTheFade) {
  auto& text = Add<Text>(Box(root, {}, {400, 100}), "<color=#FF0000>가</color>나다", TextStyle{.outline = 0});
  text.SetColor({0, 0, 1, 0.2f});
  const auto whole = PaintPoints();
  EXPECT_EQ(text.CharacterCount(), 3);
  text.SetVisibleCharacters(2);
  const auto typed = PaintPoints();
  ASSERT_EQ(typed.size(), 8u);
  // Point 4 is the first of the second character. It keeps the place it has in the whole text, so
  // centred text does not shift while it is typed.
  EXPECT_EQ(typed[4].x, whole[4].x);
  // The tag replaces the colour but not the alpha: 0.2 of 255 is 51.
  EXPECT_THAT(typed[0].color, ElementsAre(255, 0, 0, 51));
  EXPECT_THAT(typed[4].color, ElementsAre(0, 0, 255, 51));
}

TEST_F(TextTest, TheTitleFaceFallsBackForWhatItDrawsBlankOrOmits) {
  const Font& font = *Font::Load("Font/Korean");
  EXPECT_NE(font.Find(Face::Title, U'한'), font.Find(Face::Body, U'한'));
  // The same glyph for both faces means that the title face handed over to the body face.
  for (const char32_t code : {U'똠', U','}) EXPECT_EQ(font.Find(Face::Title, code), font.Find(Face::Body, code));
  // A character that the font lacks altogether is shown as a question mark.
  EXPECT_EQ(font.Find(Face::Body, U'\U0001F409')->code, U'?');

  EXPECT_EQ(Font::Load("Font/Absent"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Font/Absent")));
}

TEST_F(TextTest, TheLetterOfAUnitIsDrawnUnlikeTheDigits) {
  // Which characters of each text are drawn as a unit's letter.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"1I", U"I"},
      {"12.5O 8B/s", U"OB"},
      {"<color=#FF0000>2Z</color>", U"Z"},
      {"5S)", U"S"},
      {"Lv.10", U""},
      {"1-7 x2 2x", U""},
      {"10AB A1 3D4 1Ib", U""},
      {"1억2345만", U""},
  };
  // A unit is a single capital straight after a digit, with no letter or digit following: "8B/s"
  // has one, "10AB", "3D4" and "1Ib" do not. Tags between the characters do not count.
  for (const auto& [text, units] : cases) {
    TextShape shape;
    shape.Shape(text, {.face = Face::Title, .size = 100}, Font::Default());
    std::u32string drawnAsUnits;
    for (const TextShape::Character& character : shape.Characters()) {
      if (character.isUnit) drawnAsUnits += character.code;
    }
    EXPECT_EQ(drawnAsUnits, units) << text;
  }

  // Smaller than the digits, and in a face whose letters look like none of them.
  TextShape shape;
  // Between two digits the same letter is no unit, which gives the ordinary glyph to compare with.
  shape.Shape("1I1", {.face = Face::Title, .size = 100}, Font::Default());
  TextShape unit;
  unit.Shape("1I", {.face = Face::Title, .size = 100}, Font::Default());
  const TextShape::Character& letter = unit.Characters()[1];
  EXPECT_LT(letter.scale, 1);
  EXPECT_NE(letter.glyph->typeface, shape.Characters()[1].glyph->typeface);
  EXPECT_EQ(letter.glyph, Font::Default()->Find(Face::Unit, U'I'));
}

TEST_F(TextTest, AFullAtlasSendsWhatItHasAndStartsOver) {
  struct Checker final : DrawTarget {
    void Submit(const DrawCall& call) override {
      // Texture coordinates have to stay within the atlas, also after it has started over.
      for (const auto& point : call.points) EXPECT_TRUE((Rect{{0, 0}, {1, 1}}.Contains({point.u, point.v})));
      glyphsPerCall.push_back(call.points.size() / 4);
    }
    std::vector<size_t> glyphsPerCall;
  } checker;
  Batch batch(checker);
  GlyphAtlas atlas(150);
  // Four different glyphs fill the atlas, and repeats take no new room, so six are drawn before
  // the fifth kind needs space. Those six must be submitted first, because their points refer to
  // places about to be overwritten. The last character was in the old atlas and has to be put in
  // again.
  for (const char32_t code : std::u32string_view(U"한한글꼴판한넘침한")) {
    atlas.Draw(batch, *Font::Default()->Find(Face::Body, code), 0, Affine::From({}, 0, {0.1f, 0.1f}), {});
  }
  // Sends the three glyphs still waiting in the batch.
  batch.Flush();
  EXPECT_THAT(checker.glyphsPerCall, ElementsAre(6, 3));
}

TEST(DistanceFieldTest, MeasuresFromTheEdgeInsideAndOut) {
  const ByteImage square{30, 30, std::vector<uint8_t>(900, 255)};
  const ByteImage field = BuildDistanceField(square, 3, 4);
  // 30 pixels reduced by 3 are 10, with a margin of 4 on both sides.
  ASSERT_EQ(field.width, 18);
  // A byte of half the range is the edge, and the full range spans 8 output pixels, 4 each way;
  // inside is positive.
  const auto distanceAt = [&](int x, int y) { return (field.pixels[y * field.width + x] / 255.0f - 0.5f) * 8; };
  // The square's left edge is at 4 and this pixel's centre at 3.5, so half a pixel outside.
  EXPECT_NEAR(distanceAt(3, 9), -0.5f, 0.05f);
  EXPECT_NEAR(distanceAt(9, 6), 2.5f, 0.05f);
  // Outside a corner the distance is diagonal: from 2.5 to 4 on both axes, 1.5 times the root of
  // 2.
  EXPECT_NEAR(distanceAt(2, 2), -2.12f, 0.15f);
}

}  // namespace
}  // namespace raxen
