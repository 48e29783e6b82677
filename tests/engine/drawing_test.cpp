/*
 * Checks the painted picture by its pixels: stacking order, translucent lines, and above all
 * repainting of changed areas. The repaint tests share one pattern. A change is made and a frame
 * run, Paint updates the display, and its hash is kept; then DamageEverything marks the whole
 * picture, Paint runs again, and the hash must be the same. Skipping the frame between change and
 * paint would test nothing.
 */
#include "engine/draw/line_renderer.h"
#include "engine/draw/path.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/stage.h"
#include "support/random.h"
#include "testing/app_test.h"

namespace lanternfold {
namespace {

using DrawingTest = AppTest;

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};
const std::vector<std::string> kWords{"", "fjord", "<b>wide fjords", "i"};

TEST_F(DrawingTest, ALayerSortsAsOnePieceAndInTreeOrderWithin) {
  Boot();
  // The layer's order 5 beats the 4 outside. Inside it the sprites' own 99 and -99 have no say,
  // and blue wins because it comes later in the tree.
  SceneObject& layer = SceneRoot().AddChild().SetLayerOrder(5);
  layer.AddChild().Add<SpriteRenderer>(Sprite::Plate(), kRed, 99);
  layer.AddChild().Add<SpriteRenderer>(Sprite::Plate(), kBlue, -99);
  auto& outside = SceneRoot().AddChild().Add<SpriteRenderer>(Sprite::Plate(), kBlack, 4);
  Frames();
  EXPECT_EQ(PixelAt({}), kBlue);

  // One above the layer's order, so the black sprite now covers all of it.
  outside.SetSortingOrder(6);
  Frames();
  EXPECT_EQ(PixelAt({}), kBlack);
}

TEST_F(DrawingTest, ATranslucentLineDoesNotDarkenWhereItCrossesItself) {
  Boot();
  auto& line = SceneRoot().Add<LineRenderer>();
  // The second and third strokes lead from a sharp bend at (2, 0) back across the first at (0, 0),
  // the two places where the line overlaps itself.
  line.SetPoints({{-2, 0}, {2, 0}, {0, 2}, {0, -2}});
  line.SetWidth(0.4f);
  line.SetColor(kBlue.WithAlpha(0.5f));
  Frames();
  const Color plain = PixelAt({-1, 0});
  // A point beside the line, to prove that the line was drawn at all.
  EXPECT_NE(plain, PixelAt({-1, 1}));
  EXPECT_EQ(PixelAt({0, 0}), plain);
  EXPECT_EQ(PixelAt({2, 0}), plain);
}

TEST_F(DrawingTest, AShorterTextLeavesNothingOfTheLongerOne) {
  Boot(GameID::Lanternfold, {400, 300});
  Text& text = SceneRoot().AddChild().Add<Text>("a long line", TextStyle{.size = 0.5f}, kBlack);
  text.Object().SetSize({6, 1});
  Frames();
  // The long text must already be on the display, or the short one would have nothing to clear
  // away.
  Paint();

  text.SetText("a");
  Frames();
  Paint();
  const std::size_t patched = platform.display.PixelHash();
  GetStage().Picture().DamageEverything();
  Paint();
  EXPECT_EQ(platform.display.PixelHash(), patched);
}

TEST_F(DrawingTest, PaintingOnlyTheChangesGivesTheWholePicture) {
  Boot(GameID::Lanternfold, {400, 300});
  Random random(7);
  const auto somewhere = [&] {
    // Values in braces are evaluated from left to right, so the seeded random numbers go to the
    // same coordinates in each run.
    return Vec3{random.Value() * 8 - 4, random.Value() * 6 - 3, random.Value()};
  };
  SceneObject& layer = SceneRoot().AddChild().SetLayerOrder(1);
  std::vector<Drawable*> things;
  for (int i = 0; i < 8; ++i) {
    const Color color{random.Value(), random.Value(), random.Value(), 0.8f};
    things.push_back(&SceneRoot().AddChild().Add<SpriteRenderer>(Sprite::Plate(), color));
    // Named sprites and text are put in the layer and plates outside it, so repaints have to cope
    // with both kinds of sorting.
    things.push_back(&layer.AddChild().Add<SpriteRenderer>(Sprite::Named("brand/icon"), color));
    things.push_back(&layer.AddChild().Add<Text>("<i>fjord", TextStyle{.size = 0.3f}, color));
  }

  for (int step = 0; step < 200; ++step) {
    Drawable& thing = *random.Pick(things);
    SceneObject& object = thing.Object();
    // Built anew for each step, since the actions refer to the thing and object picked in this
    // one.
    const std::function<void()> changes[] = {
        [&] { object.SetPosition(somewhere()); },
        [&] {
          object.SetSize({1 + random.Value() * 3, 1 + random.Value()});
        },
        [&] { object.SetActive(!object.IsActive()); }, [&] { object.SetOpacity(random.Value()); },
        [&] { object.SetParent(random.Value() < 0.5f ? layer : SceneRoot()); },
        [&] { thing.SetSortingOrder(random.Range(0, 3)); },
        // Changes of a drawable's own looks, some of which hide it or show it again.
        [&] { thing.SetAlpha(random.Value() < 0.3f ? 0 : 0.8f); },
        [&] {
          thing.SetColor(Color{random.Value(), random.Value(), random.Value(), 0.8f});
        },
        [&] {
          if (auto* text = dynamic_cast<Text*>(&thing)) text->SetText(random.Pick(kWords));
        }};
    random.Pick(changes)();
    Frames();
    Paint();
    const std::size_t patched = platform.display.PixelHash();
    GetStage().Picture().DamageEverything();
    Paint();
    // Stops at the first difference, whose step number leads to the change that caused it.
    ASSERT_EQ(platform.display.PixelHash(), patched) << "step " << step;
  }

  // Setting the colour a thing already has is no change, so Paint must report that it had nothing
  // to do.
  things.front()->SetColor(things.front()->GetColor());
  Frames();
  EXPECT_FALSE(Paint());
}

// A small change in front of a shape far larger than it, as the clock in front of a glow: the
// shape is painted again only inside the change, and its blends and edges come out the same as
// in a whole picture, also where the change reaches over the shape's edge.
TEST_F(DrawingTest, ASmallRepaintInsideALargeShapeGivesTheWholePicture) {
  struct Disc : Drawable {
    // The type needs its namespace here because the plain name finds the fixture's Paint method
    // first.
    lanternfold::Paint paint{kRed};
    void Draw(Painter& painter) const override {
      painter.FillPath(Path::Circle({}, Bounds().max.x), paint);
    }
  };
  Boot(GameID::Lanternfold, {400, 300});
  const lanternfold::Paint blends[] = {
      {Paint::Kind::Radial, {}, {3, 0}, {{0, kRed}, {0.6f, kBlue.WithAlpha(0.6f)}, {1, kBlack}}},
      {kBlue.WithAlpha(0.7f)}};
  Disc& disc = SceneRoot().AddChild().SetSize({6, 6}).Add<Disc>();
  Text& text = SceneRoot().AddChild().Add<Text>("", TextStyle{.size = 0.3f}, kBlack);
  text.Object().SetSize({1.5f, 0.5f});
  for (const lanternfold::Paint& blend : blends) {
    // The member is written directly, which the picture cannot notice, so the whole of it is
    // marked by hand.
    disc.paint = blend;
    GetStage().Picture().DamageEverything();
    // Well inside the disc, then across its edge.
    for (const Vec3 place : {Vec3{0.5f, 0.4f, 0}, Vec3{2.1f, 2.0f, 0}}) {
      text.Object().SetPosition(place);
      // The wider text follows the narrow one, and at the next place the narrow follows the wide,
      // so the changed area both grows and shrinks.
      for (const char* words : {"0:07", "12:59"}) {
        text.SetText(words);
        Frames();
        Paint();
        const std::size_t patched = platform.display.PixelHash();
        GetStage().Picture().DamageEverything();
        Paint();
        EXPECT_EQ(platform.display.PixelHash(), patched) << words;
      }
    }
  }
}

}  // namespace
}  // namespace lanternfold
