/*
 * Paints one picture from a Look, choosing the painter, default colour and content layout from a
 * table keyed by role name. Paint wraps the canvas, the look, the box and the resolved colour in a
 * Brush, runs the role's painter, lays drawing, emoji and text on top, and applies pressed,
 * disabled and fade effects last. Many painters rely on the canvas keeping its current path
 * between calls, so the order of their calls matters. PaintedEmoji reports where emoji land
 * without painting, by sharing PlaceContent and Strewn with the painting code.
 */
#include "Roles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "Util.h"

namespace pack {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Color kInk = kNight.Darker(0.75);
constexpr Color kIvory = kParchment.Lighter(0.6);

// What a painter is given. It holds references, so it must not outlive the canvas or the look. A
// painter can build another Brush with a different box or colour to reuse a second painter, as
// Exit does with Round.
struct Brush {
  Canvas& canvas;
  const Look& look;
  Box box;
  Color color;

  bool selected() const { return look.state == State::Selected; }
  // An explicit second colour wins over the state, so a look that sets one keeps the same trim
  // when selected.
  Color trim() const { return look.color2.value_or(selected() ? kGold : kBronze); }
};

// Chance that is the same in every build.
class Dice {
 public:
  // The seed comes from the look's key alone, so two Dice made from the same look give the same
  // sequence.
  explicit Dice(const Look& look) : engine_(Hash(look.Key()) % 1000003) {}
  // Scales the engine's raw output by hand, because the standard fixes that output but leaves the
  // results of its distributions to each library. An output of 25000 gives 5000 / 10000, halfway
  // from one bound to the other; the upper bound itself is not reached. Each call advances the
  // engine, so an added or removed roll changes all later ones.
  double Roll(double from, double to) { return std::lerp(from, to, engine_() % 10000 / 10000.0); }

 private:
  std::minstd_rand engine_;
};

Box Around(Point center, double width, double height) {
  return {center.x - width / 2, center.y - height / 2, width, height};
}

// Angle 0 is the top and angles grow clockwise: a quarter turn with reach 1 gives At(1, 0.5), the
// middle of the right side. A reach below 1 pulls the point towards the centre.
Point OnEllipse(Box box, double angle, double reach) {
  return box.At(0.5 + std::sin(angle) * reach / 2, 0.5 - std::cos(angle) * reach / 2);
}

// Lays a bevelled metal rim, and leaves the face inside it as the path and as the result.
Box Rim(Canvas& canvas, Box box, double radius, double width, Color metal) {
  // The layers go from the outside in: 1 of ink, the metal's width, 1 of ink. The face therefore
  // starts 2 + width inside the box, and each radius shrinks by the same inset to keep the corners
  // parallel.
  canvas.Rounded(box, radius).Fill(kInk);
  canvas.Rounded(box.Inset(1), radius - 1)
      .FillDown(box, {metal.Lighter(0.45), metal, metal.Darker(0.45)});
  canvas.Rounded(box.Inset(1 + width), radius - 1 - width).Fill(kInk);
  // This path is deliberately left unfilled: callers fill the face straight afterwards without
  // setting a path of their own.
  canvas.Rounded(box.Inset(2 + width), radius - 2 - width);
  return box.Inset(2 + width);
}

void Gem(Canvas& canvas, Point center, double size, Color color) {
  const Box box = Around(center, size, size);
  // The fill follows the stroke, so it covers the part of the outline that falls inside the
  // diamond.
  canvas.Polygon({box.At(0.5, 0), box.At(1, 0.5), box.At(0.5, 1), box.At(0, 0.5)})
      .Stroke(kInk, 2)
      .FillDown(box, {color.Lighter(0.6), color, color.Darker(0.4)});
}

void FadingRule(Canvas& canvas, Box box, Color color) {
  canvas.Rounded(box, 0).Fill(box.At(0, 0), box.At(1, 0),
                              {color.Alpha(0), color, color, color, color.Alpha(0)});
}

void Panel(const Brush& b) {
  const Box face = Rim(b.canvas, b.box, 10, b.box.ShortSide() > 60 ? 2 : 1, b.trim());
  b.canvas.FillDown(face, {b.color.Lighter(0.07), b.color.Darker(0.25)});
}

// The rim, the face and the gems on the corners, which every dialog and note has.
Box DialogFrame(const Brush& b, Color metal) {
  // Both fills below use the path that Rim leaves, so they must come before the next Rounded call
  // replaces it.
  const Box face = Rim(b.canvas, b.box, 16, 4, metal);
  b.canvas.FillDown(face, {b.color.Lighter(0.04), b.color.Darker(0.35)});
  const Color edge = kBlack.Alpha(0.35), clear = kBlack.Alpha(0);
  // Only the first and last stops are dark, which shades the left and right edges and leaves the
  // middle alone.
  b.canvas.Fill(face.At(0, 0), face.At(1, 0), {edge, clear, clear, clear, clear, clear, edge});
  b.canvas.Rounded(face.Inset(6), 6).Stroke(metal.Alpha(0.25), 1);
  // A gem 22 wide centred 13 in ends 2 from the picture's edge, which leaves room for its outline.
  const Box corners = b.box.Inset(13);
  for (const Point p : {corners.At(0, 0), corners.At(1, 0), corners.At(0, 1), corners.At(1, 1)}) {
    Gem(b.canvas, p, 22, metal);
    Gem(b.canvas, p, 9, kRed);
  }
  return face;
}

// A window: its frame with the band that its title is written on.
void Dialog(const Brush& b) {
  const Color metal = b.look.color2.value_or(kGold.Darker(0.12));
  const Box face = DialogFrame(b, metal);
  constexpr int kBandTop = 22, kBandFoot = 100;
  // A band value above 22 is the height at which the band ends, measured from the top of the
  // picture; anything else, such as 0, means 100.
  const int foot = b.look.band > kBandTop ? b.look.band : kBandFoot;
  // The default band is 78 high, from 22 to 100. The factor 1.0 is there because braces do not
  // allow an int variable to narrow to double.
  const Box band{face.x + 10, kBandTop, face.width - 20, 1.0 * (foot - kBandTop)};
  const Color cloth = kRed.Darker(0.42);
  b.canvas.Rounded(band, 0).Fill(band.At(0, 0), band.At(1, 0),
                                 {cloth.Alpha(0.1), cloth, cloth, cloth.Alpha(0.1)});
  b.canvas.FillDown(band, {kWhite.Alpha(0.04), kBlack.Alpha(0.25)});
  FadingRule(b.canvas, {band.x, band.y - 1, band.width, 1}, metal);
  FadingRule(b.canvas, {band.x, band.y + band.height, band.width, 2}, metal);
  // Centred on the lower rule, which is 2 high, hence the 1.
  Gem(b.canvas, {band.Center().x, band.y + band.height + 1}, 14, metal);
}

// A help note, which has no title and no exit: its frame alone.
void Note(const Brush& b) { DialogFrame(b, b.look.color2.value_or(kGold.Darker(0.12))); }

void Inset(const Brush& b) {
  b.canvas.Rounded(b.box.Inset(1), 8).Fill(b.color.Darker(0.5).Alpha(0.9));
  // The box only sets where the gradient runs; the area painted is still the rounded path from the
  // line before. The shadow thus fades out 12 below the top.
  b.canvas.FillDown({0, 0, 1, 12}, {kBlack.Alpha(0.6), kBlack.Alpha(0)});
  b.canvas.Stroke(b.trim().Alpha(b.selected() ? 1 : 0.5), 1.5);
}

void ListRow(const Brush& b) {
  // Rows higher than 40 give up 2 above and below, so two of them stacked edge to edge show a gap
  // of 4. Lower rows use their full height.
  const Box box = b.box.Inset(0, b.box.height > 40 ? 2 : 0);
  const Box face =
      Rim(b.canvas, box, 8, b.selected() ? 2 : 1, b.selected() ? b.trim() : b.trim().Darker(0.25));
  const Color color = b.selected() ? b.color.Mix(kGold, 0.2) : b.color;
  b.canvas.FillDown(face, {color.Darker(0.15), color.Darker(0.5)});
}

void Bubble(const Brush& b) {
  const Box face = Rim(b.canvas, b.box, 18, 2, b.trim());
  b.canvas.FillDown(face, {b.color.Lighter(0.3), b.color.Darker(0.12)});
}

void Raised(const Brush& b, double radius) {
  const Color metal = b.look.color2.value_or(kGold.Darker(0.15));
  const Box face = Rim(b.canvas, b.box.Inset(1), radius, b.box.ShortSide() > 44 ? 2.5 : 1.5, metal);
  const Color c = b.selected() ? b.color.Lighter(0.2) : b.color;
  // A pressed button is dark at the top and light at the bottom, the reverse of the usual order,
  // so it looks sunken. It also goes without the gleam along the edge.
  if (b.look.state == State::Pressed) {
    b.canvas.FillDown(face, {c.Darker(0.5), c, c.Lighter(0.25)});
    return;
  }
  b.canvas.FillDown(face, {c.Lighter(0.2), c, c.Darker(0.45)});
  // The 6 is the 4.5 that a rim of width 2.5 takes up, plus the inset of 1.5 here.
  b.canvas.Rounded(face.Inset(1.5), radius - 6).Stroke(kWhite.Alpha(0.12), 1);
}

void Button(const Brush& b) { Raised(b, 12); }
// Half the short side as radius gives a circle in a square box and rounded ends in a longer one.
void Round(const Brush& b) { Raised(b, b.box.ShortSide() / 2); }

void Exit(const Brush& b) {
  // The same look is passed on, so the state and the second colour still apply to the smaller
  // disc.
  Round({b.canvas, b.look, b.box.Inset(b.box.ShortSide() * 0.07), b.color});
  const double side = b.box.ShortSide();
  const Box cross = Around(b.box.Center(), side * 0.3, side * 0.3);
  // Both ink strokes are drawn before either ivory one, or the second ink line would cut across
  // the first ivory line. With a side of 100 the widths are 13 and 8, which leaves 2.5 of ink
  // along each edge.
  for (const auto& [color, width] : {std::pair{kInk, 0.13}, std::pair{kIvory, 0.08}}) {
    b.canvas.Line({cross.At(0, 0), cross.At(1, 1)}).Stroke(color, side * width);
    b.canvas.Line({cross.At(1, 0), cross.At(0, 1)}).Stroke(color, side * width);
  }
}

void Tab(const Brush& b) {
  // Its lower corners lie outside the image, so that it stands on what is below.
  const Box face = Rim(b.canvas, {1, 0, b.box.width - 2, b.box.height + 14}, 12, 2, b.trim());
  // The brush's colour is already resolved to the role's default, so the look itself must be asked
  // whether a colour was given. Only a tab without one turns red when selected.
  const Color c = b.selected() && !b.look.color ? kRed : b.color;
  b.canvas.FillDown(face, {c.Lighter(b.selected() ? 0.12 : 0), c.Darker(0.6)});
}

void Check(const Brush& b) {
  // The two states are different pictures: the empty box when not selected, and the tick alone,
  // without a box, when selected.
  if (!b.selected()) {
    const Box face = Rim(b.canvas, b.box.Inset(2), 8, 2, b.trim());
    b.canvas.FillDown(face, {kInk, kNight});
    return;
  }
  b.canvas.Line({b.box.At(0.24, 0.52), b.box.At(0.43, 0.72), b.box.At(0.78, 0.26)})
      .Stroke(kInk, b.box.ShortSide() * 0.2)
      .Stroke(b.color, b.box.ShortSide() * 0.12);
}

void Arrow(const Brush& b) {
  const Box box = b.box.Inset(2);
  const Direction direction = b.look.direction.value_or(Direction::Right);
  // Lets the arrow be described once, with along running from tail to tip and aside across it. For
  // Up, the tip at(1, 0.5) has along turned to 0 and the axes swapped, giving box.At(0.5, 0), the
  // middle of the top.
  const auto at = [&](double along, double aside) {
    if (direction == Direction::Left || direction == Direction::Up) along = 1 - along;
    const bool level = direction == Direction::Left || direction == Direction::Right;
    return level ? box.At(along, aside) : box.At(aside, along);
  };
  b.canvas.Polygon({at(0, 0), at(1, 0.5), at(0, 1), at(0.22, 0.5)})
      .Stroke(kInk, 3)
      .FillDown(box, {b.color.Lighter(0.5), b.color, b.color.Darker(0.35)});
}

void Track(const Brush& b) {
  const Box face = Rim(b.canvas, b.box, 5, b.box.height > 14 ? 1 : 0, b.trim());
  b.canvas.FillDown(face, {kInk, b.color});
}

// As large as its track, and drawn within the track's rim.
void Gauge(const Brush& b) {
  // For heights above 14 the 3 equals what Track's rim takes up: two ink lines plus a width of 1.
  // The two thresholds must stay in step. A height of 10 gives 1, and 6 gives 0.
  const double edge = b.box.height > 14 ? 3 : b.box.height > 7 ? 1 : 0;
  // Bars up to 20 wide keep their full width and square corners; taking 3 from each side would
  // leave nothing of one that is 6 wide.
  const Box bar = b.box.Inset(b.box.width > 20 ? edge : 0, edge);
  b.canvas.Rounded(bar, b.box.width > 20 ? 2 : 0)
      .FillDown(bar, {b.color.Lighter(0.5), b.color.Lighter(0.1), b.color, b.color.Darker(0.35)});
}

void Icon(const Brush& b) {
  const Box face =
      Rim(b.canvas, b.box, b.box.ShortSide() / 9, b.box.ShortSide() > 50 ? 2 : 1, b.trim());
  // The negative inset grows the gradient to 1.4 times the face's width, so in a square face the
  // darkest stop comes at about the corners, not at the middle of each side.
  b.canvas.FillOutward(face.Inset(-face.width / 5), {b.color.Lighter(0.15), b.color.Darker(0.7)});
}

void Portrait(const Brush& b) {
  b.canvas.Rounded(b.box, 0).FillOutward(
      Around(b.box.At(0.5, 0.42), b.box.width * 1.6, b.box.height * 1.4),
      {b.color.Lighter(0.35), b.color.Darker(0.3), b.color.Darker(0.85)});
}

void Card(const Brush& b) {
  // A short side of 280 gives a frame of 10; one of 700 would give 25 and is held at 12.
  const double width = std::clamp(b.box.ShortSide() / 28, 2.0, 12.0);
  // The widest stroke is width + 2, so insetting the path by half of that keeps it within the box.
  // The narrower strokes then go over it on the same path, and the middle stays unfilled.
  b.canvas.Rounded(b.box.Inset(width / 2 + 1), width * 1.5)
      .Stroke(kInk, width + 2)
      .Stroke(b.color.Darker(0.15), width)
      .Stroke(b.color.Lighter(0.5), width / 4);
  const Box corners = b.box.Inset(width * 1.6);
  for (const Point p : {corners.At(0, 0), corners.At(1, 0), corners.At(0, 1), corners.At(1, 1)}) {
    Gem(b.canvas, p, width * 2.8, b.color);
  }
}

void Outline(const Brush& b) {
  b.canvas.Rounded(b.box.Inset(4), 8);
  // The translucent strokes overlap, so the glow builds up towards the line: 0.28 where only the
  // widest reaches, and 1 - 0.72 cubed, about 0.63, where all three do.
  for (const double width : {8, 6, 4}) b.canvas.Stroke(b.color.Alpha(0.28), width);
  b.canvas.Stroke(b.color.Lighter(0.45), 2);
}

void Badge(const Brush& b) {
  b.canvas.Rounded(b.box.Inset(1.5), b.box.ShortSide())
      .Stroke(kInk, 3)
      .FillDown(b.box, {b.color.Lighter(0.25), b.color.Darker(0.3)})
      .Stroke(b.look.color2.value_or(kGold), 1.5);
}

void Banner(const Brush& b) {
  const Box box = b.box.Inset(2);
  // A share of the width that makes the notch 0.35 of the height deep. A box of 400 by 80 gives 28
  // / 400 = 0.07. The cap of 0.2 keeps the two notches of a narrow banner well apart.
  const double notch = std::min(box.height * 0.35 / box.width, 0.2);
  b.canvas
      .Polygon({box.At(0, 0), box.At(1, 0), box.At(1 - notch, 0.5), box.At(1, 1), box.At(0, 1),
                box.At(notch, 0.5)})
      .Stroke(kInk, 4)
      .FillDown(box, {b.color, b.color.Darker(0.5)})
      .Stroke(b.look.color2.value_or(kGold.Darker(0.15)), 1.5);
}

void Star(const Brush& b) {
  Box box = b.box.Inset(1);
  // The lower tips of a five-pointed star reach only about 0.905 of the way down its box, so it is
  // moved down a little to look centred.
  box.y += box.height * 0.04;
  std::vector<Point> points;
  // Ten points, 36 degrees apart and starting at the top, alternate between tips at full reach and
  // inner corners at 0.48.
  for (int i = 0; i < 10; ++i) points.push_back(OnEllipse(box, i * kPi / 5, i % 2 ? 0.48 : 1));
  b.canvas.Polygon(points).Stroke(kInk, 2).FillDown(
      box, {b.color.Lighter(0.7), b.color, b.color.Darker(0.3)});
}

void Divider(const Brush& b) {
  // The box's shape decides the direction: higher than wide gives an upright line, which has no
  // gem.
  if (b.box.height > b.box.width) {
    b.canvas.Rounded(Around(b.box.Center(), 2, b.box.height), 0)
        .FillDown(b.box, {b.color.Alpha(0), b.color, b.color, b.color.Alpha(0)});
    return;
  }
  FadingRule(b.canvas, Around(b.box.Center(), b.box.width, 2), b.color);
  // A height of 12 gives a gem of 10, and heights from 16 up give 14. Below 10 the rule stands
  // alone.
  if (b.box.height >= 10) Gem(b.canvas, b.box.Center(), std::min(b.box.height - 2, 14.0), b.color);
}

void Glow(const Brush& b) {
  // The last stop is fully clear, so no edge of the box shows.
  b.canvas.Rounded(b.box, 0).FillOutward(
      b.box, {b.color.Lighter(0.7), b.color.Alpha(0.6), b.color.Alpha(0.2), b.color.Alpha(0)});
}

void Ring(const Brush& b) {
  // The glow is built from overlapping strokes as in Outline. A short side of 70 gives strokes of
  // 10, 7.5 and 5 and a bright line of 2, on a path inset by 5 to keep the widest inside.
  const double width = b.box.ShortSide() / 7;
  b.canvas.Ellipse(b.box.Inset(width / 2));
  for (const double share : {1.0, 0.75, 0.5}) b.canvas.Stroke(b.color.Alpha(0.28), width * share);
  b.canvas.Stroke(b.color.Lighter(0.6), width / 5);
}

void Rays(const Brush& b) {
  // Keep this even: wide and narrow rays alternate, and an odd count would put two wide ones side
  // by side where the circle closes.
  constexpr int kCount = 14;
  for (int i = 0; i < kCount; ++i) {
    const double angle = i * 2 * kPi / kCount, half = i % 2 ? 0.06 : 0.13;
    b.canvas
        .Polygon(
            {b.box.Center(), OnEllipse(b.box, angle - half, 1), OnEllipse(b.box, angle + half, 1)})
        .FillOutward(b.box, {b.color.Lighter(0.6), b.color.Alpha(0.5), b.color.Alpha(0)});
  }
  // Painted last, to cover the centre where the rays' points meet.
  Glow({b.canvas, b.look, Around(b.box.Center(), b.box.width / 2, b.box.height / 2), b.color});
}

void Slash(const Brush& b) {
  // Three blades share their tips and are laid from widest to narrowest, so each leaves the edge
  // of the one before it visible.
  for (const auto& [color, half] :
       {std::pair{b.color.Alpha(0.4), 0.08}, std::pair{b.color, 0.045}, std::pair{kWhite, 0.018}}) {
    b.canvas
        .Polygon({b.box.At(0.97, 0.03), b.box.At(0.5 + half, 0.5 + half), b.box.At(0.03, 0.97),
                  b.box.At(0.5 - half, 0.5 - half)})
        .Fill(color);
  }
}

// Where a scene strews its emoji: over a landscape's near ground, larger towards the front, or
// anywhere on a ground. Its own dice, so that the places can be told without painting.
std::vector<Box> Strewn(const Look& look, Box box) {
  std::vector<Box> places;
  if (look.emoji.empty()) return places;
  const bool landscape = look.role == "scene";
  const Box area = landscape ? box.Band(0.58, 0.94) : box;
  const double size = box.ShortSide() / (landscape ? 9 : 13);
  Dice dice(look);
  // Allows one emoji for each 7 squares of the base size. A ground of 1300 by 1300 has size 100,
  // so 1690000 / 70000 gives 24. The clamp keeps at least 3 in a small area and at most 40 in a
  // long one.
  const int count =
      std::clamp(static_cast<int>(area.width * area.height / (size * size * 7)), 3, 40);
  for (int i = 0; i < count; ++i) {
    // Places run evenly from top to bottom while the side grows from about 0.7 to 1.2 times the
    // size, so later, larger emoji are painted over earlier ones.
    const double down = (i + 0.5) / count, side = size * (0.7 + 0.5 * down);
    // Steps of 0.618, wrapped at 1, keep neighbours in the list far apart, and the roll loosens
    // the pattern. For i = 2 and a roll of 0.1, 1.336 wraps to 0.336.
    const double across = std::fmod(i * 0.618 + dice.Roll(0.05, 0.2), 1);
    places.push_back(Around(area.At(across, down), side, side));
  }
  return places;
}

void Scatter(const Brush& b) {
  for (const Box& place : Strewn(b.look, b.box)) b.canvas.Emoji(b.look.emoji, place);
}

void Vignette(const Brush& b) {
  b.canvas.Rounded(b.box, 0).FillOutward(b.box.Inset(-b.box.width / 4, -b.box.height / 4),
                                         {kInk.Alpha(0), kInk.Alpha(0.1), kInk.Alpha(0.7)});
}

void Landscape(const Brush& b) {
  // Everything is painted from back to front: sky, stars, moon, ridges, emoji, vignette. The rolls
  // are drawn in that order too, so a new one in the middle changes whatever follows it.
  Dice dice(b.look);
  const Color sky = b.look.color2.value_or(kBlue.Mix(kPurple, 0.4));
  const Color haze = sky.Mix(kOrange, 0.45).Lighter(0.2);
  b.canvas.Rounded(b.box, 0).FillDown(b.box.Band(0, 0.5),
                                      {sky.Darker(0.75), sky.Darker(0.25), haze});
  for (int i = 0; i < 50; ++i) {
    const Point star = b.box.At(dice.Roll(0, 1), dice.Roll(0, 0.25));
    b.canvas.Ellipse(Around(star, 2, 2)).Fill(kWhite.Alpha(dice.Roll(0.1, 0.7)));
  }
  const double size = b.box.ShortSide() / 9;
  const Box moon = Around(b.box.At(dice.Roll(0.15, 0.85), 0.16), size, size);
  // Growing the moon's box by its own size on every side makes the glow three times as wide as the
  // moon.
  Glow({b.canvas, b.look, moon.Inset(-size), haze});
  b.canvas.Ellipse(moon).Fill(kIvory);

  constexpr int kRidges = 5, kPeaks = 24;
  for (int ridge = 0; ridge < kRidges; ++ridge) {
    // Runs from 0 for the farthest ridge to 1 for the nearest. The squared term crowds the far
    // ridges together: the levels go from 0.38 through 0.485 in the middle to 0.74.
    const double near = ridge / (kRidges - 1.0), level = 0.38 + 0.3 * near * near + 0.06 * near;
    // Roughness falls to 0 at the nearest ridge, which is left with a smooth wave.
    const double phase = dice.Roll(0, 6), rough = 0.03 * (1 - near) * (1 - near);
    // The two bottom corners come first, right then left, so that the skyline added from left to
    // right closes the shape without crossing itself.
    std::vector<Point> points{b.box.At(1, 1), b.box.At(0, 1)};
    for (int i = 0; i <= kPeaks; ++i) {
      const double wave = std::sin(phase + i * (0.5 - 0.3 * near)) * (0.04 - 0.02 * near);
      points.push_back(b.box.At(1.0 * i / kPeaks, level + wave + dice.Roll(-rough, rough)));
    }
    // The role's colour counts for a quarter in the farthest ridge and fully in the nearest; the
    // rest is haze and sky, which makes distant land look paler.
    const Color land = haze.Mix(sky, 0.5).Mix(b.color, 0.25 + 0.75 * near).Darker(0.3 + 0.1 * near);
    b.canvas.Polygon(points).FillDown(b.box.Band(level, level + 0.35), {land, land.Darker(0.4)});
  }
  // The emoji must come after the ridges they stand on, and before the vignette, which darkens
  // them along with the rest.
  Scatter(b);
  Vignette(b);
}

void Ground(const Brush& b) {
  Dice dice(b.look);
  const Color patch = b.look.color2.value_or(b.color.Mix(kBronze, 0.6));
  b.canvas.Rounded(b.box, 0).Fill(b.color.Darker(0.35));
  // Soft ellipses alternate between the two colours, and each fades to clear at its rim, so they
  // blend into one mottled surface.
  for (int i = 0; i < 90; ++i) {
    const double size = b.box.ShortSide() * dice.Roll(0.08, 0.4);
    const Box spot = Around(b.box.At(dice.Roll(0, 1), dice.Roll(0, 1)), size, size * 0.6);
    const Color color = (i % 2 ? patch : b.color).Darker(dice.Roll(0.05, 0.6));
    b.canvas.Ellipse(spot).FillOutward(spot, {color.Alpha(0.55), color.Alpha(0)});
  }
  Scatter(b);
  Vignette(b);
}

void Flat(const Brush& b) { b.canvas.Rounded(b.box, 0).Fill(b.color); }

void Shade(const Brush& b) {
  const Direction direction = b.look.direction.value_or(Direction::Down);
  const bool level = direction == Direction::Left || direction == Direction::Right;
  Point from = b.box.At(0, 0), to = level ? b.box.At(1, 0) : b.box.At(0, 1);
  // The colour is solid at the start and clear at the end, so the direction says which way it
  // fades: Down is solid at the top, Up at the bottom.
  if (direction == Direction::Left || direction == Direction::Up) std::swap(from, to);
  b.canvas.Rounded(b.box, 0).Fill(from, to, {b.color, b.color.Alpha(0)});
}

// For roles that consist of their content alone. With it every role has a painter, and Paint can
// call it without a null check.
void Nothing(const Brush&) {}

// How a role carries its emoji and its text.
enum class Content {
  Beside,     // Side by side in the middle.
  Stacked,    // The emoji fills it, and the text lies along the bottom.
  Lettering,  // The text fills it, in the role's colour.
  Title,      // The text is in the title band.
  Scenery,    // The role has scattered the emoji itself.
};

struct Role {
  void (*paint)(const Brush&);
  Color color;
  Content content = Content::Beside;
  double margin = 0.14;  // Around the content, as a share of the short side.
};

// An entry here is enough for a plain new role, but some names are also tested directly: digit,
// text and bubble in PlaceContent, scene in Strewn, and the plates in IsPlate.
const std::map<std::string, Role> kRoles{
    {"dialog", {Dialog, kNight, Content::Title}},
    {"note", {Note, kNight}},
    {"panel", {Panel, kNight}},
    {"inset", {Inset, kNight}},
    {"row", {ListRow, kStone}},
    {"bubble", {Bubble, kParchment}},
    {"button", {Button, kRed}},
    {"round", {Round, kStone, Content::Stacked, 0.2}},
    {"tab", {Tab, kStone}},
    {"exit", {Exit, kRed}},
    {"check", {Check, kYellow}},
    {"arrow", {Arrow, kGold}},
    {"track", {Track, kNight}},
    {"gauge", {Gauge, kGreen}},
    {"digit", {Nothing, kWhite, Content::Lettering, 0}},
    {"text", {Nothing, kGold, Content::Lettering, 0}},
    {"icon", {Icon, kStone, Content::Stacked, 0.16}},
    {"emoji", {Nothing, kWhite, Content::Stacked, 0}},
    {"portrait", {Portrait, kBlue, Content::Stacked, 0.1}},
    {"card", {Card, kBronze}},
    {"outline", {Outline, kGold}},
    {"badge", {Badge, kRed}},
    {"banner", {Banner, kRed}},
    {"star", {Star, kYellow}},
    {"line", {Divider, kBronze}},
    {"glow", {Glow, kGold}},
    {"ring", {Ring, kGold}},
    {"rays", {Rays, kGold}},
    {"slash", {Slash, kSky}},
    {"scene", {Landscape, kGreen, Content::Scenery}},
    {"ground", {Ground, kGreen, Content::Scenery}},
    {"box", {Flat, kBlack}},
    {"shade", {Shade, kBlack}},
    {"svg", {Nothing, kWhite, Content::Stacked, 0}},
    {"blank", {Nothing, kWhite}},
};

// Where a role puts its picture (an emoji or a drawing) and its text.
struct Places {
  Box picture, caption;
  Lettering lettering;
};

Places PlaceContent(const Look& look, const Role& role, Box box, Color color) {
  const double side = box.ShortSide();
  // Picture and caption both start as the whole box within the margin; the branches below divide
  // it only when there is something to share it with.
  Box picture = box.Inset(side * role.margin), caption = picture;
  Lettering lettering{.size = std::clamp(side * 0.42, 16.0, 32.0), .color = kIvory};
  const bool both = !look.emoji.empty() && !look.text.empty();
  if (role.content == Content::Lettering) {
    lettering = {.size = side * 1.1, .color = color, .serif = look.role == "text"};
    // A digit is sized by its height even when it is narrower: 40 by 60 gives 60, where the short
    // side would have given 44.
    if (look.role == "digit") lettering.size = box.height;
  } else if (role.content == Content::Title) {
    // Fitted to Dialog's default band of 22 to 100, with 10 free above and 8 below. Change the two
    // together.
    caption = {100, 32, box.width - 200, 60};
    lettering = {.size = 40, .color = kIvory, .serif = true};
  } else if (role.content == Content::Scenery) {
    picture = box;
    // Left of the middle, clear of the buttons on the right of a dungeon's banner.
    caption = {0, 0, box.width * 0.86, box.height};
    lettering = {.size = side / 9, .color = kGold, .serif = true};
  } else if ((both || !look.svg.empty()) && !look.text.empty() &&
             (role.content == Content::Stacked || box.width < box.height * 1.6)) {
    // The text goes in a strip at the foot, and the picture may overlap it by a fifth of the
    // strip's height. For an icon of 100 by 100 the strip is 26 high and starts at about 68.7, and
    // the picture runs from 10.7 to 73.9.
    lettering.size = std::clamp(side * 0.2, 14.0, 40.0);
    const double height = lettering.size * 1.3;
    caption = {4, box.height - height - side * role.margin / 3, box.width - 8, height};
    picture.y -= side * role.margin / 3;
    picture.height = caption.y + height * 0.2 - picture.y;
  } else if (both) {
    // The picture becomes a square at the left and the text takes the rest after a gap of 4. A
    // button of 200 by 50 gets a picture 36 wide at 7, and a caption 146 wide at 47.
    picture.width = picture.height;
    caption.x += picture.width + 4;
    caption.width -= picture.width + 4;
  }
  if (look.role == "bubble") lettering = {.size = lettering.size, .color = kInk, .outlined = false};
  // The look's own settings come after all the role's choices, so they win. A text size of 0 keeps
  // the role's size.
  if (look.text_size > 0) lettering.size = look.text_size;
  lettering.color = look.text_color.value_or(lettering.color);
  lettering.left = look.text_left;
  if (look.text_regular) {
    lettering.regular = true;
    lettering.outlined = false;
  }
  return {picture, caption, lettering};
}

void PaintContent(const Brush& b, const Role& role) {
  const Look& look = b.look;
  const Places places = PlaceContent(look, role, b.box, b.color);
  if (!look.svg.empty()) b.canvas.Svg(look.svg, places.picture);
  // Scenery roles have already painted their emoji through Scatter; without this test a large one
  // would cover the whole scene.
  if (!look.emoji.empty() && role.content != Content::Scenery) {
    b.canvas.Emoji(look.emoji, places.picture);
  }
  if (!look.text.empty()) b.canvas.Text(look.text, places.caption, places.lettering);
}

}  // namespace

bool IsRole(const std::string& role) { return kRoles.contains(role); }

bool IsPlate(const std::string& role) {
  return role == "dialog" || role == "note" || role == "panel" || role == "inset" ||
         role == "bubble";
}

// Must give the same places as Paint does, so it goes through the same functions with the same
// box. The colour passed on affects only the lettering, not the places.
std::vector<Box> PaintedEmoji(const Look& look) {
  const Role& role = kRoles.at(look.role);
  const Box box{0, 0, 1.0 * look.width, 1.0 * look.height};
  if (role.content == Content::Scenery) return Strewn(look, box);
  if (look.emoji.empty()) return {};
  // The emoji's glyphs are about square, and are fitted into the picture's place.
  const Box picture = PlaceContent(look, role, box, role.color).picture;
  const double side = picture.ShortSide();
  return {Around(picture.Center(), side, side)};
}

Canvas Paint(const Look& look) {
  // Throws std::out_of_range for an unknown role, so names should be checked with IsRole first.
  const Role& role = kRoles.at(look.role);
  Canvas canvas(look.width, look.height);
  const Brush brush{canvas, look, canvas.bounds(), look.color.value_or(role.color)};
  role.paint(brush);
  PaintContent(brush, role);
  // The state effects come after the content, so they change the emoji and the text as well as the
  // plate.
  if (look.state == State::Pressed) canvas.Tint(kYellow.Alpha(0.18));
  if (look.state == State::Disabled) {
    // The colour is taken out before the grey goes on, and the later fade then acts on the
    // finished picture as a whole, so its layers do not show through one another.
    canvas.Desaturate();
    canvas.Tint(kGrey.Alpha(0.45));  // Light enough for the black captions that it often gets.
  }
  if (look.alpha < 1) canvas.Fade(look.alpha);
  return canvas;
}

Canvas PaintPicture(const Drawing& picture) {
  // Needs at least one part. The first alone sets the canvas size, whatever the size or offset of
  // the others, and later parts are drawn over earlier ones.
  Canvas canvas(picture.parts[0].look.width, picture.parts[0].look.height);
  for (const Part& part : picture.parts)
    canvas.Draw(Paint(part.look), {1.0 * part.x, 1.0 * part.y});
  return canvas;
}

}  // namespace pack
