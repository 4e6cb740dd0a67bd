// Views of the foot-mounted housing with flange and slotted disc (TQ2832 ...
// TQ2837), checked against their construction: call order, what is grouped,
// mirrored, silhouetted and fixed, counts that follow the inputs, key points,
// mirror symmetry and closed outlines, on the example part and on each branch.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "generators/generators.h"
#include "kernel/kernel.h"
#include "support/example_block.h"
#include "support/trace.h"
#include "tqparts.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = 3.141592653589793;
double sind(double a) { return std::sin(kPi * a / 180); }
double cosd(double a) { return std::cos(kPi * a / 180); }
const double kT = sind(1.5) * cosd(1.5);  // draft of the side views

// d[k] is dk; d[0] unused.
using Inputs = std::array<double, 92>;

// The example part: dk is R[k + 10] of examples/slotted-housing.json.
Inputs example() { return tqtest::example_inputs_array<92>("slotted-housing", 11); }

using Generator = int (*)(const double *);

struct View {
  Generator draw;
  const char *set;
  int code;
  double closing;  // the last defrvl value
  int plain;       // defrvl(0.1) calls before it, on every path
};
const View kViews[] = {
    {tq::tq2832, "TQ2832", 21, -0.2, 2}, {tq::tq2833, "TQ2833", 31, -0.5, 5},
    {tq::tq2834, "TQ2834", 41, -0.7, 6}, {tq::tq2835, "TQ2835", 51, -0.5, 5},
    {tq::tq2836, "TQ2836", 61, -0.6, 6}, {tq::tq2837, "TQ2837", 71, -0.4, 4},
};

// --- the trace as calls of the generator

struct Call {
  std::string name;  // a drawing symbol is one call named by its set, e.g. TQ0600
  std::vector<std::string> args;
  std::string result;  // what follows "->", empty if nothing
};

std::vector<std::string> tokens(const std::string &line) {
  std::vector<std::string> out;
  for (std::size_t k = 0; k < line.size();) {
    if (line[k] == ' ') {
      ++k;
      continue;
    }
    const char close = line[k] == '[' ? ']' : line[k] == '"' ? '"' : ' ';
    std::size_t e = line.find(close, k + 1);
    if (close != ' ' && e != std::string::npos) ++e;
    if (e == std::string::npos || e > line.size()) e = line.size();
    out.push_back(line.substr(k, e - k));
    k = e;
  }
  return out;
}

// The generator's calls in order. A drawing symbol starts by setting its font
// and then the narrow width (the generator sets width first, then font) and
// ends with its clrtmp; it becomes one call named after its set.
std::vector<Call> calls() {
  const auto lines = tqtest::trace_lines();
  std::vector<Call> out;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const auto t = tokens(lines[k]);
    if (t.empty()) continue;
    const bool symbol = t[0] == "fonent" && t.size() == 4 && (t[3] == "4" || t[3] == "5") &&
                        k + 1 < lines.size() && lines[k + 1] == "wident 0 [] 2";
    if (symbol) {
      Call c;
      for (; k < lines.size() && lines[k] != "clrtmp"; ++k) {
        const auto s = tokens(lines[k]);
        if (s[0] == "setbgn" && c.name.empty()) c.name = s[2].substr(1, s[2].size() - 2);
      }
      out.push_back(c);
      continue;
    }
    Call c;
    c.name = t[0];
    std::size_t a = 1;
    for (; a < t.size() && t[a] != "->"; ++a) c.args.push_back(t[a]);
    for (++a; a < t.size(); ++a) c.result += (c.result.empty() ? "" : " ") + t[a];
    out.push_back(c);
  }
  return out;
}

int handle(const std::string &tok) { return std::stoi(tok.substr(1)); }

// Handles the generator made with the routine, in order.
std::vector<int> made(const std::vector<Call> &cs, const std::string &name) {
  std::vector<int> out;
  for (const Call &c : cs)
    if (c.name == name) out.push_back(handle(c.result));
  return out;
}

std::vector<const Call *> calls_of(const std::vector<Call> &cs, const std::string &name) {
  std::vector<const Call *> out;
  for (const Call &c : cs)
    if (c.name == name) out.push_back(&c);
  return out;
}

// Every point the generator makes, P1, P2, ... (index 0 is P1), from the
// arguments of its point calls; an intersection point is NaN here.
std::vector<tqk::Vec3> points(const std::vector<Call> &cs) {
  std::map<int, tqk::Vec3> at;
  std::vector<tqk::Vec3> out;
  for (const Call &c : cs) {
    tqk::Vec3 p{kNaN, kNaN, kNaN};
    if (c.name == "pntcab") {
      p = {std::stod(c.args[0]), std::stod(c.args[1]), std::stod(c.args[2])};
    } else if (c.name == "pntcre") {
      const tqk::Vec3 b = at.at(handle(c.args[0]));
      p = {b.x + std::stod(c.args[1]), b.y + std::stod(c.args[2]), b.z + std::stod(c.args[3])};
    } else if (c.name != "pnti2e") {
      continue;
    }
    at[handle(c.result)] = p;
    out.push_back(p);
  }
  return out;
}

// Names of the generator's calls, the way the construction lists them.
std::vector<std::string> names(const std::vector<Call> &cs) {
  std::vector<std::string> out;
  for (const Call &c : cs) out.push_back(c.name);
  return out;
}

// "lin2pt*3 grpgen" -> lin2pt lin2pt lin2pt grpgen
std::vector<std::string> expand(const std::string &text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) {
    const auto star = w.find('*');
    const int n = star == std::string::npos ? 1 : std::stoi(w.substr(star + 1));
    for (int k = 0; k < n; ++k) out.push_back(w.substr(0, star));
  }
  return out;
}

std::string repeat(const std::string &s, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += s + " ";
  return out;
}

// --- geometry of permanent entities

void leaves(int h, std::vector<int> &out) {
  if (tqk::kind_of(h) == tqk::Kind::Group) {
    for (int m : tqk::members_of(h)) leaves(m, out);
  } else {
    out.push_back(h);
  }
}
std::vector<int> leaves(int h) {
  std::vector<int> out;
  leaves(h, out);
  return out;
}

bool near(tqk::Vec3 a, tqk::Vec3 b, double eps = 1e-7) {
  return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps;
}

// Mirror image in xy about the vertical line x = v (vertical) or the
// horizontal line y = v.
tqk::Vec3 reflect(tqk::Vec3 p, bool vertical, double v) {
  return vertical ? tqk::Vec3{2 * v - p.x, p.y, p.z} : tqk::Vec3{p.x, 2 * v - p.y, p.z};
}

// The copy m is the mirror image of the group g, member by member.
::testing::AssertionResult mirror_image(int g, int m, bool vertical, double v) {
  const auto a = leaves(g), b = leaves(m);
  if (a.size() != b.size() || a.empty())
    return ::testing::AssertionFailure() << a.size() << " against " << b.size() << " members";
  for (std::size_t k = 0; k < a.size(); ++k) {
    const tqk::Shape s = tqk::shape_of(a[k]), t = tqk::shape_of(b[k]);
    bool same = s.kind == t.kind && std::fabs(s.r - t.r) < 1e-9;
    if (s.kind == tqk::Kind::Line || s.kind == tqk::Kind::Arc)
      same = same && near(reflect(s.a, vertical, v), t.a) && near(reflect(s.b, vertical, v), t.b);
    if (s.kind == tqk::Kind::Arc || s.kind == tqk::Kind::Circle)
      same = same && near(reflect(s.c, vertical, v), t.c);
    if (!same) return ::testing::AssertionFailure() << "member " << k << " is no mirror image";
  }
  return ::testing::AssertionSuccess();
}

// Every end of every line and arc of the groups meets an end of another one
// (in the drawing plane): the contour has no loose end.
::testing::AssertionResult closed(const std::vector<int> &groups) {
  std::vector<tqk::Shape> s;
  for (int g : groups)
    for (int h : leaves(g)) s.push_back(tqk::shape_of(h));
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i].kind != tqk::Kind::Line && s[i].kind != tqk::Kind::Arc)
      return ::testing::AssertionFailure() << "member " << i << " is no line or arc";
    for (const tqk::Vec3 end : {s[i].a, s[i].b}) {
      bool met = false;
      for (std::size_t j = 0; j < s.size() && !met; ++j)
        met = j != i && (near(end, s[j].a, 1e-6) || near(end, s[j].b, 1e-6));
      if (!met)
        return ::testing::AssertionFailure()
               << "loose end (" << end.x << ", " << end.y << ") of member " << i;
    }
  }
  return ::testing::AssertionSuccess();
}

class SlottedHousing : public testing::Test {
 protected:
  tqtest::KernelFixture kernel_;
  Inputs d = example();

  std::vector<Call> draw(Generator g) {
    tqk::reset();
    tqk::set_tracing(true);
    g(d.data());
    return calls();
  }
};

TEST_F(SlottedHousing, EveryVariantOfTheExampleDrawsThroughTheSelector) {
  std::array<double, 101> R{};
  for (int k = 1; k <= 91; ++k) R[k + 9] = d[k];
  std::string T(240, ' ');
  T.replace(0, 2, "Z1");
  T[160] = 'S';
  for (const View &v : kViews) {
    tqk::reset();
    const int I[2] = {0, v.code};
    int status = -1;
    tq9304_(I, R.data(), T.data(), &status);
    EXPECT_EQ(status, 0) << v.set;
    EXPECT_TRUE(tqk::warnings().empty()) << v.set << ": " << tqk::warnings()[0].routine;
    EXPECT_EQ(tqk::open_set_depth(), 0) << v.set;
    EXPECT_EQ(tqk::frame_depth(), 0) << v.set;
    const auto dr = tqk::drawing();
    ASSERT_GE(dr.sets.size(), 2u) << v.set;
    EXPECT_EQ(dr.sets[1].name, v.set);
    EXPECT_EQ(dr.sets[1].parent, 0);
    EXPECT_EQ(dr.sets[0].name, "TQ77" + std::to_string(22 + (v.code - 21) / 10));
    int own = 0;
    for (const auto &e : dr.entities) own += e.set == 1;
    EXPECT_GT(own, 20) << v.set;
  }
}

// Frame of every view on every path: its set opened first and closed last under
// the same name, contour style first, centre-line style (width, then font)
// exactly once, and the same number of defrvl(0.1) before the closing value.
TEST_F(SlottedHousing, FrameOfEveryViewOnEveryPath) {
  const struct {
    int k;
    double v;
  } variants[] = {{0, 0}, {68, 0}, {71, 0}, {88, 0}, {41, 30}};
  for (const View &v : kViews) {
    for (const auto &var : variants) {
      d = example();
      if (var.k) d[var.k] = var.v;
      const auto cs = draw(v.draw);
      const std::string tag = std::string(v.set) + " d" + std::to_string(var.k);
      ASSERT_GE(cs.size(), 6u) << tag;
      EXPECT_EQ(cs[0].name, "setbgn");
      EXPECT_EQ(cs[0].args, (std::vector<std::string>{"6", '"' + std::string(v.set) + '"'}));
      EXPECT_EQ(cs[1].args, (std::vector<std::string>{"0", "[]", "1"})) << tag;
      EXPECT_EQ(cs[1].name, "fonent");
      EXPECT_EQ(cs[2].name, "wident");
      const std::size_t n = cs.size();
      EXPECT_EQ(cs[n - 3].name, "defrvl");
      EXPECT_EQ(std::stod(cs[n - 3].args[0]), v.closing) << tag;
      EXPECT_EQ(cs[n - 2].name, "setend");
      EXPECT_EQ(cs[n - 2].args, cs[0].args);
      EXPECT_EQ(cs[n - 1].name, "clrtmp");
      int plain = 0, style = 0;
      for (std::size_t k = 0; k + 1 < n; ++k) {
        plain += cs[k].name == "defrvl" && cs[k].args[0] == "0.1";
        style += cs[k].name == "wident" && cs[k].args[2] == "2" && cs[k + 1].name == "fonent" &&
                 cs[k + 1].args[2] == "5";
      }
      EXPECT_EQ(plain, v.plain) << tag;
      EXPECT_EQ(style, 1) << tag;
      EXPECT_EQ(tqk::open_set_depth(), 0) << tag;
      EXPECT_EQ(tqk::frame_depth(), 0) << tag;
      // TQ2836 has no switch in d71: a recess of no width cannot be rounded.
      if (!(var.k == 71 && v.code == 61)) {
        EXPECT_TRUE(tqk::warnings().empty()) << tag;
      }
    }
  }
}

// The order of the calls, written down from the construction of each view
// for the example part (slots, notch, recess, both rib fillets all drawn).
TEST_F(SlottedHousing, CallOrderOfEachView) {
  const std::string disc =
      "arc3pt lin2pt arc3pt lin2pt arc3pt arcf2e*2 grpgen mirgen*3 grpgen silgen fixent*2 ";
  const std::string mirrored = "grpgen mirgen grpgen ";
  const std::string feet = repeat("refpos TQ0600 refpos refpos TQ0611 refpos", 2);
  const std::string side_end = "defrvl wident fonent lin2pt*4 grpgen fixent defrvl setend clrtmp";
  const std::string inner =
      "lin2pt*8 grpgen fixent lin2pt*2 arcf2e grpgen fixent lin2pt grpgen fixent ";
  const std::string outline = "lin2pt*26 arcf2e*14 grpgen silgen fixent*2 defrvl ";
  const std::map<std::string, std::string> expected = {
      {"TQ2834",
       "setbgn fonent wident pntcab pntcre pntcab vecgen pntcre*50 lin2pt*2 " + disc + "defrvl " +
           "lin2pt*7 " + mirrored + "silgen fixent*2 defrvl " + "lin2pt*5 " + mirrored + "fixent " +
           "vecgen arc3pt*2 dupmov*4 arc3pt lin2pt*2 pnti2e lin2pt " + mirrored + "fixent " +
           "cirrvc silgen fixent*2 defrvl " + "vecgen cirrvc movvec silgen fixent*2 defrvl " +
           "vecgen cirrvc movvec silgen fixent*2 " + "vecgen cirrvc movvec fixent defrvl " +
           "cirrvc*2 grpgen fixent defrvl " + "wident fonent cirrvc fixent " +
           repeat("refpos TQ0600 refpos", 7) + "TQ0601 refpos TQ0601 refpos " + feet +
           "defrvl setend clrtmp"},
      {"TQ2835", "setbgn fonent wident pntcab pntcre*33 lin2pt*2 defrvl lin2pt*7 " + mirrored +
                     "silgen fixent*2 defrvl " + "lin2pt*3 arcf2e*2 " + mirrored +
                     "fixent defrvl " + "lin2pt*3 " + mirrored + "fixent " +
                     "lin2pt*3 arcf2e*2 grpgen fixent defrvl " + disc + "defrvl " +
                     "wident fonent TQ0601 refpos TQ0601 refpos " + feet + "defrvl setend clrtmp"},
      {"TQ2832", "setbgn fonent wident pntcab pntcre*54 " + outline + inner +
                     "lin2pt*5 arcf2e*2 grpgen fixent " + side_end},
      {"TQ2837", "setbgn fonent wident pntcab pntcre*64 " +
                     std::string("lin2pt*5 arcf2e*2 grpgen silgen fixent*2 defrvl ") + outline +
                     "lin2pt*4 arcf2e*2 grpgen silgen fixent*2 defrvl " + inner +
                     "lin2pt*2 grpgen fixent " + side_end},
      {"TQ2833", "setbgn fonent wident pntcab*2 pntcre*48 vecgen lin2pt " +
                     repeat("vecgen cirrvc movvec", 2) + "lin2pt*5 arcf2e*4 " + mirrored +
                     "silgen fixent*2 defrvl " + "lin2pt*5 arcf2e*2 grpgen silgen fixent*2 " +
                     "lin2pt*4 arcf2e grpgen silgen fixent*2 defrvl " + "lin2pt*13 arcf2e*6 " +
                     mirrored + "silgen fixent*2 defrvl " +
                     "lin2pt*4 grpgen silgen fixent*2 defrvl " +
                     "lin2pt*4 arcf2e lin2pt*2 arcf2e lin2pt " + mirrored + "fixent " +
                     "lin2pt arc3pt lin2pt grpgen fixent defrvl wident fonent " +
                     repeat("refpos TQ0601 refpos", 4) + "defrvl setend clrtmp"},
      {"TQ2836", "setbgn fonent wident pntcab*3 pntcre*69 vecgen*2 lin2pt*2 " +
                     std::string("lin2pt*5 arcf2e ") + mirrored + "silgen fixent*2 defrvl " +
                     "lin2pt*6 arcf2e*4 grpgen silgen fixent*2 " +
                     "lin2pt*6 arcf2e*4 grpgen silgen fixent*2 defrvl " + "lin2pt*11 arcf2e " +
                     mirrored + "silgen fixent*2 defrvl " + "lin2pt*7 arcf2e*3 " + mirrored +
                     "fixent " + "lin2pt*6 arcf2e*5 " + mirrored + "fixent " + "lin2pt*2 arcf2e " +
                     mirrored + "fixent " + "lin2pt " + mirrored + "fixent " +
                     "lin2pt*3 arcf2e*3 grpgen fixent defrvl " + repeat("vecgen cirrvc movvec", 2) +
                     "lin2pt*8 arcf2e*4 " + mirrored + "silgen fixent*2 defrvl " +
                     repeat("vecgen cirrvc movvec", 2) +
                     "lin2pt*4 arcf2e*3 lin2pt*3 arcf2e*3 grpgen mirgen grpgen mirgen grpgen " +
                     "fixent defrvl wident fonent " + repeat("refpos TQ0601 refpos", 4) +
                     "defrvl setend clrtmp"},
  };
  for (const View &v : kViews) {
    const auto got = names(draw(v.draw));
    const auto want = expand(expected.at(v.set));
    EXPECT_EQ(got, want) << v.set;
  }
}

// Lines that are only mirror axes or carry a fillet stay temporary; every
// other line ends up fixed. Indices count the view's lin2pt calls from 1.
TEST_F(SlottedHousing, OnlyHelperLinesStayTemporary) {
  const std::map<std::string, std::set<int>> helpers = {
      {"TQ2834", {1, 2, 18}},  // the two mirror axes, the line cut with the wave
      {"TQ2835", {1, 2}},
      {"TQ2832", {38, 39}},  // second copies of the boss edge and the slot line
      {"TQ2837", {}},
      {"TQ2833", {1, 33, 34}},                 // main axis, copies of the foot edge
      {"TQ2836", {1, 2, 38, 47, 58, 59, 62}},  // axis, spare line, fillet carriers
  };
  for (const View &v : kViews) {
    const auto lines = made(draw(v.draw), "lin2pt");
    std::set<int> temporary;
    for (std::size_t k = 0; k < lines.size(); ++k)
      if (!tqk::is_permanent(lines[k])) temporary.insert(static_cast<int>(k) + 1);
    EXPECT_EQ(temporary, helpers.at(v.set)) << v.set;
  }
}

// The wave holds two arcs per pass of a loop that runs while 1, 3, 5, ... stays
// below 2 (d44 - 1); a count that cannot be read or would overfill the list
// draws fewer passes, never more than the list holds.
TEST_F(SlottedHousing, WaveChainFollowsTheCount) {
  const struct {
    double d44;
    int arcs;
  } cases[] = {{1, 2}, {3, 6}, {1.4, 2}, {2.6, 6}, {0, 2}, {-5, 2}, {kNaN, 2}, {1e9, 996}};
  for (const auto &c : cases) {
    d[44] = c.d44;
    const auto cs = draw(tq::tq2834);
    const int copies = static_cast<int>(made(cs, "dupmov").size());
    EXPECT_EQ(2 + copies, c.arcs) << "d44 = " << c.d44;
    // The wave group, made after the cut: the chain, its first arc, the top
    // line and the line from the foot.
    int wave = 0;
    for (std::size_t k = 0; k < cs.size() && !wave; ++k)
      if (cs[k].name == "pnti2e") wave = std::stoi(cs[k + 2].args[0]);
    EXPECT_EQ(wave, c.arcs + 3) << "d44 = " << c.d44;
    EXPECT_LE(wave, 1000);
    EXPECT_EQ(tqk::open_set_depth(), 0);
  }
}

// The side edge is cut with the chain's last arc, not its first, and the line
// from the foot ends where the wave ends, on the line x = d27/2.
TEST_F(SlottedHousing, SideEdgeEndsAtTheLastWaveArc) {
  for (const double d44 : {1.0, 3.0, 4.0}) {
    d[44] = d44;
    const auto cs = draw(tq::tq2834);
    const auto cut = calls_of(cs, "pnti2e");
    ASSERT_EQ(cut.size(), 1u);
    const auto copies = made(cs, "dupmov");
    const auto arcs = made(cs, "arc3pt");
    const int last = copies.empty() ? arcs[4] : copies.back();  // A5 follows the disc arcs
    EXPECT_EQ(handle(cut[0]->args[1]), last) << d44;
    const auto lines = made(cs, "lin2pt");
    const tqk::Shape l19 = tqk::shape_of(lines.back());
    const double y_end = sind(30) * d[62] - d[46] - d[62] - d44 * d[45];
    EXPECT_NEAR(l19.b.x, d[27] / 2, 1e-9) << d44;
    EXPECT_NEAR(l19.b.y, y_end, 1e-9) << d44;
    const auto P = points(cs);
    EXPECT_TRUE(near(l19.a, P[52 - 1], 1e-9));  // from the top of the foot
  }
}

// The slot flanks start on the hub circle d6 and end on the rim d72 (slots at
// 45 degrees); the disc is centred on the main axis in TQ2834 and on the lower
// axis in TQ2835.
TEST_F(SlottedHousing, SlottedDiscPoints) {
  const struct {
    Generator g;
    double cy;
  } views[] = {{tq::tq2834, 0}, {tq::tq2835, -d[8]}};
  for (const auto &v : views) {
    const auto P = points(draw(v.g));
    auto radius = [&](int k) { return std::hypot(P[k - 1].x, P[k - 1].y - v.cy); };
    for (int k : {22, 23, 25}) EXPECT_NEAR(radius(k), d[6] / 2, 1e-9) << "P" << k;
    for (int k : {20, 21, 24, 26, 27, 28}) EXPECT_NEAR(radius(k), d[72] / 2, 1e-9) << "P" << k;
    // The flanks run across and up: P24 beside P23, P26 above P25.
    EXPECT_NEAR(P[24 - 1].y, P[23 - 1].y, 1e-12);
    EXPECT_NEAR(P[26 - 1].x, P[25 - 1].x, 1e-12);
    EXPECT_NEAR(P[22 - 1].x, sind(d[67]) * d[6] / 2, 1e-12);
    // The mirror line through the disc centre, d11 long.
    EXPECT_NEAR(P[29 - 1].y, v.cy, 1e-12);
    EXPECT_NEAR(P[29 - 1].x - P[30 - 1].x, d[11], 1e-12);
  }
}

// Without slots each end view draws the plain circle of the slot-bottom
// diameter about its disc centre, lifted by one unit, with a silhouette.
TEST_F(SlottedHousing, PlainDiscWithoutSlots) {
  d[68] = 0;
  const struct {
    Generator g;
    const char *set;
    double cy;
    std::size_t arcs;  // the wave's arcs only
  } views[] = {{tq::tq2834, "TQ2834", 0, 3}, {tq::tq2835, "TQ2835", -d[8], 0}};
  for (const auto &v : views) {
    const auto cs = draw(v.g);
    EXPECT_EQ(made(cs, "arc3pt").size(), v.arcs) << v.set;
    const auto circle = tqk::shape_of(made(cs, "cirrvc")[0]);
    EXPECT_EQ(circle.kind, tqk::Kind::Circle);
    EXPECT_NEAR(circle.r, d[6] / 2, 1e-12);
    EXPECT_NEAR(circle.c.x, 0, 1e-12);
    EXPECT_NEAR(circle.c.y, v.cy, 1e-12);
    EXPECT_NEAR(circle.c.z, 1, 1e-12);
    int copies = 0;
    for (const auto &e : tqk::drawing().entities)
      copies += e.silhouette && e.shape.kind == tqk::Kind::Circle &&
                std::fabs(e.shape.r - d[6] / 2) < 1e-12;
    EXPECT_EQ(copies, 1) << v.set;
  }
}

// Each branch of a view draws the groups its condition asks for.
TEST_F(SlottedHousing, GroupsFollowTheConditions) {
  auto sizes = [&](Generator g) {
    std::vector<int> out;
    const auto cs = draw(g);
    for (const Call *c : calls_of(cs, "grpgen")) out.push_back(std::stoi(c->args[0]));
    return out;
  };
  auto count = [](const std::vector<int> &v, int n) {
    int c = 0;
    for (int x : v) c += x == n;
    return c;
  };
  const Inputs base = example();
  // TQ2835: the notch (5 members, not mirrored) only for d71 != 0.
  d = base;
  EXPECT_EQ(count(sizes(tq::tq2835), 5), 2);  // the foot and the notch
  d[71] = 0;
  EXPECT_EQ(count(sizes(tq::tq2835), 5), 1);
  // TQ2832 and TQ2837: the slot lines at the lower axis only for d68 != 0.
  d = base;
  EXPECT_EQ(sizes(tq::tq2832).size(), 6u);
  EXPECT_EQ(count(sizes(tq::tq2837), 2), 1);
  d[68] = 0;
  EXPECT_EQ(sizes(tq::tq2832).size(), 5u);
  EXPECT_EQ(count(sizes(tq::tq2837), 2), 0);
  // TQ2833: 6 inner edges, 7 with the slot line.
  d = base;
  EXPECT_EQ(count(sizes(tq::tq2833), 7), 2);  // the lower boss and the inner edges
  d[68] = 0;
  EXPECT_EQ(count(sizes(tq::tq2833), 7), 1);
  EXPECT_EQ(count(sizes(tq::tq2833), 6), 1);
  // TQ2836: the rib fillets F13 and F18, the slot line and the recess.
  const struct {
    int k;
    double v;
    std::vector<int> groups;
  } plan[] = {
      {0, 0, {6, 2, 10, 10, 12, 2, 10, 2, 10, 2, 3, 2, 1, 2, 5, 14, 2, 10, 2, 2}},
      {9, 50, {6, 2, 10, 10, 12, 2, 9, 2, 10, 2, 3, 2, 1, 2, 5, 14, 2, 10, 2, 2}},   // no F13
      {75, 3, {6, 2, 10, 10, 12, 2, 9, 2, 10, 2, 3, 2, 1, 2, 5, 14, 2, 10, 2, 2}},   // no F13
      {76, 30, {6, 2, 10, 10, 12, 2, 10, 2, 9, 2, 3, 2, 1, 2, 5, 14, 2, 10, 2, 2}},  // no F18
      {68, 0, {6, 2, 10, 10, 12, 2, 10, 2, 10, 2, 3, 2, 5, 14, 2, 10, 2, 2}},
      {88, 0, {6, 2, 10, 10, 12, 2, 10, 2, 10, 2, 3, 2, 1, 2, 14, 2, 10, 2, 2}},
  };
  for (const auto &c : plan) {
    d = base;
    if (c.k) d[c.k] = c.v;
    EXPECT_EQ(sizes(tq::tq2836), c.groups) << "d" << c.k << " = " << c.v;
  }
}

// TQ2833: the last outline fillet runs on from the one before it where the
// step at the cut is shorter than two fillet radii, else from the step line.
TEST_F(SlottedHousing, LastPlanFilletFollowsTheStep) {
  for (const double d33 : {130.0, 100.0}) {
    d[33] = d33;
    const auto cs = draw(tq::tq2833);
    const auto fillets = calls_of(cs, "arcf2e");
    const auto lines = made(cs, "lin2pt");
    // F12 and F13 are the 12th and 13th fillet; L26 the 26th line.
    const bool short_step = sind(1.5) / cosd(1.5) * d[21] + d[72] / 2 + d[91] >= d33 / 2 - d[91];
    EXPECT_EQ(short_step, d33 == 100.0);
    const int from = handle(fillets[12]->args[0]);
    EXPECT_EQ(from, short_step ? handle(fillets[11]->result) : lines[25]) << d33;
    EXPECT_EQ(handle(fillets[12]->args[1]), lines[26]);
  }
}

// TQ2836: the slot corner radius is d91 while the band leaves no more room,
// else half the band width left beside the slot ends.
TEST_F(SlottedHousing, FootSlotCornerRadius) {
  const struct {
    double d10, d78, d89, r;
  } cases[] = {
      {32, 8, 8, 2.5}, {40, 4, 8, 8}, {30, 5, 8, 2.5}, {36, 5, 8, 2.5}, {36.5, 5, 8, 5.25}};
  for (const auto &c : cases) {
    d[10] = c.d10;
    d[78] = c.d78;
    d[89] = c.d89;
    const auto cs = draw(tq::tq2836);
    const auto circles = made(cs, "cirrvc");  // C1, C2, C3, C4
    int seen = 0;
    for (const Call *f : calls_of(cs, "arcf2e")) {
      const int a = handle(f->args[0]);
      if (a == circles[2] || a == circles[3]) {
        EXPECT_EQ(std::stod(f->args[2]), c.r) << c.d10 << " " << c.d78;
        ++seen;
      }
    }
    EXPECT_EQ(seen, 2);
    // The slot ends turn opposite ways: C4 stands on the downward normal.
    const auto vectors = calls_of(cs, "vecgen");
    const auto c4 = calls_of(cs, "cirrvc")[3];
    EXPECT_EQ(c4->args[1], vectors[1]->result);
  }
}

// Heights that the side and plan views derive from the flange and the slots.
TEST_F(SlottedHousing, FlangeAndSlotHeights) {
  for (const double d41 : {0.0, 30.0}) {
    for (const double d68 : {26.0, 0.0}) {
      d[41] = d41;
      d[68] = d68;
      const double flange = d[58] / 2 + d[60];
      const double H = cosd(d41) * flange;
      const double h = d68 == 0 ? d[6] / 2 : sind(d[67]) * d[6] / 2 + sind(d[67]) * d68 / 2;
      const std::string tag = "d41 " + std::to_string(d41) + " d68 " + std::to_string(d68);
      for (Generator g : {tq::tq2832, tq::tq2837}) {
        const auto P = points(draw(g));
        EXPECT_NEAR(P[18 - 1].y, H, 1e-9) << tag;  // flange edge at the flange face
        EXPECT_NEAR(P[23 - 1].y, -H, 1e-9) << tag;
        EXPECT_NEAR(P[17 - 1].y, H + (d[17] - d[74]) * kT, 1e-9) << tag;
        EXPECT_NEAR(P[52 - 1].y, -d[8] + h, 1e-9) << tag;
        EXPECT_NEAR(P[54 - 1].y, -d[8] - h, 1e-9) << tag;
      }
      const double half = sind(d41 + d[42]) * flange;
      auto P = points(draw(tq::tq2833));
      EXPECT_NEAR(P[13 - 1].y, half, 1e-9) << tag;
      EXPECT_NEAR(P[49 - 1].y, -h, 1e-9) << tag;
      P = points(draw(tq::tq2836));
      EXPECT_NEAR(P[17 - 1].y, half, 1e-9) << tag;
      EXPECT_NEAR(P[55 - 1].y, -h, 1e-9) << tag;
    }
  }
}

// The turned side view starts its foot at d81 and draws the bosses of the
// flange back and the pocket.
TEST_F(SlottedHousing, TurnedSideViewDifferences) {
  const auto near_side = points(draw(tq::tq2832));
  const auto cs = draw(tq::tq2837);
  const auto P = points(cs);
  ASSERT_EQ(P.size(), 65u);
  const double L = d[16] + d[17];
  EXPECT_TRUE(near(P[2 - 1], {d[81], -d[7], 0}));
  EXPECT_TRUE(near(near_side[2 - 1], {d[16] + d[81], -d[7], 0}));
  EXPECT_NEAR(P[24 - 1].x, L - d[80], 1e-9);
  EXPECT_TRUE(near(P[25 - 1], {L - d[80], -(d[38] + d[51]), 0}));
  EXPECT_NEAR(P[26 - 1].x, L - d[74], 1e-9);
  EXPECT_TRUE(near(P[46 - 1], near_side[46 - 1]));  // foot holes stay where they were
  EXPECT_TRUE(near(P[56 - 1], {L - d[74], -(d[47] + d[55] + d[91]), 0}));
  EXPECT_TRUE(near(P[59 - 1], {L - d[73], -(d[47] - d[55]), 0}));
  EXPECT_TRUE(
      near(P[61 - 1], {L - d[73] + L - d[74], -(d[47] - d[55]) + d[39] - d[28] / 2 - d[91], 0}));
  EXPECT_TRUE(near(P[64 - 1], {L - d[74] - d[30], d[39] + d[28] / 2 - d[91], 0}));
  // The boss at the flange back and the pocket are closed contours.
  const auto groups = made(cs, "grpgen");
  EXPECT_TRUE(closed({groups[0]}));
  EXPECT_TRUE(closed({groups[2]}));
}

// Every point of the plan view is built one unit above its base.
TEST_F(SlottedHousing, PlanViewPointsRiseOneUnitPerStep) {
  const auto cs = draw(tq::tq2833);
  for (const Call *c : calls_of(cs, "pntcre")) EXPECT_EQ(c->args[3], "1");
  const auto P = points(cs);
  EXPECT_EQ(P[4 - 1].z, 1);
  EXPECT_EQ(P[5 - 1].z, 2);   // P4 + (0, d10, 1)
  EXPECT_EQ(P[8 - 1].z, 4);   // P5, P7, P8
  EXPECT_EQ(P[46 - 1].z, 2);  // on P3
}

// Mirror twins are mirror images: the outlines about their axis, the disc
// quarter about both axes, the foot-hole slots about the line through the
// hole centres.
TEST_F(SlottedHousing, MirrorTwinsAreMirrorImages) {
  auto group_after = [](const std::vector<Call> &cs, int mirror_index) {
    const Call *m = calls_of(cs, "mirgen")[mirror_index];
    return std::make_pair(handle(m->args[0]), handle(m->result));
  };
  // End views: disc copies M1 (vertical), M2 (horizontal), outline M4 / M1.
  {
    const auto cs = draw(tq::tq2834);
    auto [g, m] = group_after(cs, 0);
    EXPECT_TRUE(mirror_image(g, m, true, 0));
    std::tie(g, m) = group_after(cs, 1);
    EXPECT_TRUE(mirror_image(g, m, false, 0));
    for (int k : {3, 4, 5}) {  // outline, foot, wave
      std::tie(g, m) = group_after(cs, k);
      EXPECT_TRUE(mirror_image(g, m, true, 0)) << k;
    }
  }
  {
    const auto cs = draw(tq::tq2835);
    for (int k : {0, 1, 2}) {  // outline, foot, parallel line
      auto [g, m] = group_after(cs, k);
      EXPECT_TRUE(mirror_image(g, m, true, 0)) << k;
    }
    auto [g, m] = group_after(cs, 4);  // disc about the lower axis
    EXPECT_TRUE(mirror_image(g, m, false, -d[8]));
  }
  // Plan views about the main axis.
  {
    const auto cs = draw(tq::tq2833);
    for (int k : {0, 1, 2}) {
      auto [g, m] = group_after(cs, k);
      EXPECT_TRUE(mirror_image(g, m, false, 0)) << k;
    }
  }
  {
    const auto cs = draw(tq::tq2836);
    for (int k : {0, 1, 2, 3, 4, 5, 6, 8}) {
      auto [g, m] = group_after(cs, k);
      EXPECT_TRUE(mirror_image(g, m, false, 0)) << k;
    }
    auto [g, m] = group_after(cs, 7);  // slots about the line through the holes
    EXPECT_TRUE(mirror_image(g, m, false, d[2] / 2));
  }
}

// Contours close: the side outlines, the mirrored end and plan outlines, and
// each foot-hole slot with its mirror image.
TEST_F(SlottedHousing, OutlinesAreClosed) {
  auto grp = [](const std::vector<Call> &cs, int k) { return made(cs, "grpgen")[k]; };
  auto cs = draw(tq::tq2832);
  EXPECT_TRUE(closed({grp(cs, 0)})) << "TQ2832";
  cs = draw(tq::tq2837);
  EXPECT_TRUE(closed({grp(cs, 1)})) << "TQ2837";
  cs = draw(tq::tq2834);
  EXPECT_TRUE(closed({grp(cs, 3)})) << "TQ2834";
  EXPECT_TRUE(closed({grp(cs, 1)})) << "TQ2834 disc";
  cs = draw(tq::tq2835);
  EXPECT_TRUE(closed({grp(cs, 1)})) << "TQ2835";
  cs = draw(tq::tq2833);
  EXPECT_TRUE(closed({grp(cs, 5)})) << "TQ2833";
  cs = draw(tq::tq2836);
  const auto groups = made(cs, "grpgen");
  EXPECT_TRUE(closed({groups[5]})) << "TQ2836";
  const auto mirrors = made(cs, "mirgen");
  // G19 holds both slots and their mirror images; take each slot apart.
  const auto slot = leaves(groups[groups.size() - 3]);     // G18
  const auto image = leaves(mirrors[mirrors.size() - 2]);  // M8
  ASSERT_EQ(slot.size(), 10u);
  for (int first : {0, 5}) {
    std::vector<int> one;
    for (int k = first; k < first + 5; ++k) one.push_back(slot[k]), one.push_back(image[k]);
    EXPECT_TRUE(closed(one)) << "slot " << first / 5 + 1;
  }
}

// The bolt-hole centre lines are d60 long and radial, centred on the bolt
// circle at the bottom and at +-a1, +-a2, +-a3; the foot-hole lines stand at
// +-d2/2.
TEST_F(SlottedHousing, BoltHoleCentreLinesAreRadial) {
  d[41] = 20;
  d[42] = 30;
  d[43] = 40;
  draw(tq::tq2834);
  const auto dr = tqk::drawing();
  std::multiset<long> angles;
  std::vector<double> foot;
  for (const auto &e : dr.entities) {
    if (e.set < 0 || dr.sets[e.set].name != "TQ0600") continue;
    const auto &s = e.shape;
    const double mx = (s.a.x + s.b.x) / 2, my = (s.a.y + s.b.y) / 2;
    const double len = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
    if (std::fabs(len - d[60]) < 1e-9) {
      EXPECT_NEAR(std::hypot(mx, my), d[58] / 2, 1e-9);
      EXPECT_NEAR((s.b.x - s.a.x) * my - (s.b.y - s.a.y) * mx, 0, 1e-9);  // radial
      const long a = std::lround(std::atan2(mx, my) * 180 / kPi);
      angles.insert(a == -180 ? 180 : a);
    } else {
      EXPECT_NEAR(len, 1.1 * d[3], 1e-9);
      EXPECT_NEAR(s.a.x, s.b.x, 1e-9);
      EXPECT_NEAR(my, d[3] / 2 - d[7], 1e-9);
      foot.push_back(mx);
    }
  }
  EXPECT_EQ(angles, (std::multiset<long>{180, 20, -20, 50, -50, 90, -90}));
  ASSERT_EQ(foot.size(), 2u);
  EXPECT_NEAR(foot[0], -d[2] / 2, 1e-9);
  EXPECT_NEAR(foot[1], d[2] / 2, 1e-9);
  EXPECT_EQ(tqk::frame_depth(), 0);
}

// Dimensions that cannot be read still leave every set closed and the
// reference position where it was.
TEST_F(SlottedHousing, UnreadableDimensionsStillCloseTheView) {
  for (const double fill : {kNaN, 0.0, std::numeric_limits<double>::infinity()}) {
    for (const View &v : kViews) {
      d.fill(fill);
      draw(v.draw);
      EXPECT_EQ(tqk::open_set_depth(), 0) << v.set << " " << fill;
      EXPECT_EQ(tqk::frame_depth(), 0) << v.set << " " << fill;
      const auto dr = tqk::drawing();
      ASSERT_FALSE(dr.sets.empty());
      EXPECT_EQ(dr.sets[0].name, v.set);
    }
  }
}

// Traces of two views of the example, each checked call by call against the
// construction (points, lines, fillets, groups, symbols and their placement).
// Regression guards for the exact arguments the host receives.
TEST_F(SlottedHousing, TraceOfTheSideView) {
  draw(tq::tq2832);
  EXPECT_EQ(tqtest::normalize_handles(tqk::trace_text()), R"TRACE(setbgn 6 "TQ2832"
fonent 0 [] 1
wident 0 [] 1
pntcab 0 0 0 0 -> #1
pntcre #1 20 -110 0 0 -> #2
pntcre #1 240 -30 0 0 -> #3
pntcre #2 43 0 0 0 -> #4
pntcre #4 0 5 0 0 -> #5
pntcre #2 180 5 0 0 -> #6
pntcre #6 0 -5 0 0 -> #7
pntcre #2 218 0 0 0 -> #8
pntcre #8 0 20 0 0 -> #9
pntcre #1 200 -90 0 0 -> #10
pntcre #1 200 -80 0 0 -> #11
pntcre #11 40 0 0 0 -> #12
pntcre #12 0 100 0 0 -> #13
pntcre #13 -20 0 0 0 -> #14
pntcre #1 220 45 0 0 -> #15
pntcre #1 60 45 0 0 -> #16
pntcre #1 60 91.04671912485888 0 0 -> #17
pntcre #17 -40 -1.0467191248588767 0 0 -> #18
pntcre #1 20 20 0 0 -> #19
pntcre #1 0 20 0 0 -> #20
pntcre #1 0 -20 0 0 -> #21
pntcre #1 20 -20 0 0 -> #22
pntcre #1 20 -90 0 0 -> #23
pntcre #23 30 -1.0467191248588767 0 0 -> #24
pntcre #1 50 -67 0 0 -> #25
pntcre #25 10 0 0 0 -> #26
pntcre #1 60 -90 0 0 -> #27
pntcre #2 0 20 0 0 -> #28
pntcre #26 0 -2.5 0 0 -> #29
pntcre #15 0 -10 0 0 -> #30
pntcre #15 -20 -15 0 0 -> #31
pntcre #11 0 -2.5 0 0 -> #32
pntcre #1 140 -105 0 0 -> #33
pntcre #33 0 150 0 0 -> #34
pntcre #34 20 0 0 0 -> #35
pntcre #35 0 -150 0 0 -> #36
pntcre #1 21 -35 0 0 -> #37
pntcre #1 50 -35 0 0 -> #38
pntcre #1 59 -35 0 0 -> #39
pntcre #1 61 -5 0 0 -> #40
pntcre #1 139 -5 0 0 -> #41
pntcre #1 -5 0 0 0 -> #42
pntcre #1 5 0 0 0 -> #43
pntcre #1 235 -30 0 0 -> #44
pntcre #1 245 -30 0 0 -> #45
pntcre #1 34 -111 0 0 -> #46
pntcre #46 0 22 0 0 -> #47
pntcre #46 188 0 0 0 -> #48
pntcre #47 188 0 0 0 -> #49
pntcre #12 -17.5 -0.45793961712575854 0 0 -> #50
pntcre #3 -17.5 -33.94112549695428 0 0 -> #51
pntcre #3 0 33.94112549695428 0 0 -> #52
pntcre #3 -17.5 33.94112549695428 0 0 -> #53
pntcre #3 0 -33.94112549695428 0 0 -> #54
pntcre #3 -17.5 -33.94112549695428 0 0 -> #55
lin2pt #2 #4 0 -> #56
lin2pt #4 #5 0 -> #57
lin2pt #5 #6 0 -> #58
lin2pt #6 #7 0 -> #59
lin2pt #7 #8 0 -> #60
lin2pt #8 #9 0 -> #61
lin2pt #9 #10 0 -> #62
lin2pt #10 #11 0 -> #63
lin2pt #11 #12 0 -> #64
lin2pt #12 #13 0 -> #65
lin2pt #13 #14 0 -> #66
lin2pt #14 #15 0 -> #67
lin2pt #15 #16 0 -> #68
lin2pt #16 #17 0 -> #69
lin2pt #17 #18 0 -> #70
lin2pt #18 #19 0 -> #71
lin2pt #19 #20 0 -> #72
lin2pt #20 #21 0 -> #73
lin2pt #21 #22 0 -> #74
lin2pt #22 #23 0 -> #75
lin2pt #23 #24 0 -> #76
lin2pt #24 #25 0 -> #77
lin2pt #25 #26 0 -> #78
lin2pt #26 #27 0 -> #79
lin2pt #27 #28 0 -> #80
lin2pt #28 #2 0 -> #81
arcf2e #57 #58 3 0 -> #82
arcf2e #58 #59 3 0 -> #83
arcf2e #61 #62 2.5 0 -> #84
arcf2e #62 #63 2.5 0 -> #85
arcf2e #63 #64 2.5 0 -> #86
arcf2e #66 #67 2.5 0 -> #87
arcf2e #67 #68 2.5 0 -> #88
arcf2e #69 #70 2.5 0 -> #89
arcf2e #70 #71 2.5 0 -> #90
arcf2e #75 #76 2.5 0 -> #91
arcf2e #77 #78 2.5 0 -> #92
arcf2e #78 #79 2.5 0 -> #93
arcf2e #79 #80 2.5 0 -> #94
arcf2e #80 #81 2.5 0 -> #95
grpgen 40 [#56 #57 #58 #59 #60 #61 #62 #63 #64 #65 #66 #67 #68 #69 #70 #71 #72 #73 #74 #75 #76 #77 #78 #79 #80 #81 #82 #83 #84 #85 #86 #87 #88 #89 #90 #91 #92 #93 #94 #95] 0 -> #96
silgen 1 [#96] 0 -> #97
fixent 1 [#96]
fixent 1 [#97]
defrvl 0.1
lin2pt #29 #16 0 -> #98
lin2pt #16 #15 0 -> #99
lin2pt #15 #30 0 -> #100
lin2pt #30 #31 0 -> #101
lin2pt #31 #32 0 -> #102
lin2pt #19 #22 0 -> #103
lin2pt #33 #34 0 -> #104
lin2pt #35 #36 0 -> #105
grpgen 8 [#98 #99 #100 #101 #102 #103 #104 #105] 0 -> #106
fixent 1 [#106]
lin2pt #39 #37 0 -> #107
lin2pt #24 #38 0 -> #108
arcf2e #108 #107 2.5 0 -> #109
grpgen 3 [#107 #108 #109] 0 -> #110
fixent 1 [#110]
lin2pt #40 #41 0 -> #111
grpgen 1 [#111] 0 -> #112
fixent 1 [#112]
lin2pt #11 #12 0 -> #113
lin2pt #55 #54 0 -> #114
lin2pt #55 #54 0 -> #115
lin2pt #53 #52 0 -> #116
lin2pt #50 #51 0 -> #117
arcf2e #117 #114 2.5 0 -> #118
arcf2e #113 #117 2.5 0 -> #119
grpgen 5 [#115 #116 #117 #118 #119] 0 -> #120
fixent 1 [#120]
defrvl 0.1
wident 0 [] 2
fonent 0 [] 5
lin2pt #42 #43 0 -> #121
lin2pt #44 #45 0 -> #122
lin2pt #46 #47 0 -> #123
lin2pt #48 #49 0 -> #124
grpgen 4 [#121 #122 #123 #124] 0 -> #125
fixent 1 [#125]
defrvl -0.2
setend 6 "TQ2832"
clrtmp
)TRACE");
}

TEST_F(SlottedHousing, TraceOfTheEndViewWithoutFlange) {
  draw(tq::tq2835);
  EXPECT_EQ(tqtest::normalize_handles(tqk::trace_text()), R"TRACE(setbgn 6 "TQ2835"
fonent 0 [] 1
wident 0 [] 1
pntcab 0 0 0 0 -> #1
pntcre #1 0 -30 0 0 -> #2
pntcre #2 0 0 1 0 -> #3
pntcre #1 0 -105 0 0 -> #4
pntcre #4 0 150 0 0 -> #5
pntcre #4 -88 0 0 0 -> #6
pntcre #6 0 -5 0 0 -> #7
pntcre #4 -128 -5 0 0 -> #8
pntcre #8 0 20 0 0 -> #9
pntcre #4 -80 55 0 0 -> #10
pntcre #4 -80 150 0 0 -> #11
pntcre #11 13.429921312711684 0 0 0 -> #12
pntcre #10 13.429921312711684 0 0 0 -> #13
pntcre #9 13.429921312711684 0 0 0 -> #14
pntcre #8 5.9588977065251925 0 0 0 -> #15
pntcre #4 -120 -5 0 0 -> #16
pntcre #16 0 20 0 0 -> #17
pntcre #4 -88 15 0 0 -> #18
pntcre #7 0 20 0 0 -> #19
pntcre #2 0 50 0 0 -> #20
pntcre #2 19.134171618254488 46.19397662556434 0 0 -> #21
pntcre #2 24.74873734152916 24.748737341529164 0 0 -> #22
pntcre #2 13.785862430727 32.170638741577235 0 0 -> #23
pntcre #2 38.27597161351923 32.170638741577235 0 0 -> #24
pntcre #2 32.170638741577235 13.785862430726997 0 0 -> #25
pntcre #2 32.170638741577235 38.27597161351923 0 0 -> #26
pntcre #2 46.19397662556434 19.13417161825449 0 0 -> #27
pntcre #2 50 0 0 0 -> #28
pntcre #2 128 0 0 0 -> #29
pntcre #2 -128 0 0 0 -> #30
pntcre #2 0 -50 0 0 -> #31
pntcre #31 -15 0 0 0 -> #32
pntcre #2 -15 -32.170638741577235 0 0 -> #33
pntcre #33 -2.5 0 0 0 -> #34
lin2pt #4 #5 0 -> #35
lin2pt #29 #30 0 -> #36
defrvl 0.1
lin2pt #4 #6 0 -> #37
lin2pt #6 #7 0 -> #38
lin2pt #7 #8 0 -> #39
lin2pt #8 #9 0 -> #40
lin2pt #9 #10 0 -> #41
lin2pt #10 #11 0 -> #42
lin2pt #11 #5 0 -> #43
grpgen 7 [#37 #38 #39 #40 #41 #42 #43] 0 -> #44
mirgen #44 #35 0 -> #45
grpgen 2 [#44 #45] 0 -> #46
silgen 1 [#46] 0 -> #47
fixent 1 [#46]
fixent 1 [#47]
defrvl 0.1
lin2pt #16 #17 0 -> #48
lin2pt #17 #19 0 -> #49
lin2pt #19 #6 0 -> #50
arcf2e #48 #49 2.5 0 -> #51
arcf2e #49 #50 2.5 0 -> #52
grpgen 5 [#48 #49 #50 #51 #52] 0 -> #53
mirgen #53 #35 0 -> #54
grpgen 2 [#53 #54] 0 -> #55
fixent 1 [#55]
defrvl 0.1
lin2pt #12 #13 0 -> #56
lin2pt #13 #14 0 -> #57
lin2pt #14 #15 0 -> #58
grpgen 3 [#56 #57 #58] 0 -> #59
mirgen #59 #35 0 -> #60
grpgen 2 [#59 #60] 0 -> #61
fixent 1 [#61]
lin2pt #31 #32 0 -> #62
lin2pt #32 #33 0 -> #63
lin2pt #33 #34 0 -> #64
arcf2e #62 #63 2.5 0 -> #65
arcf2e #63 #64 2.5 0 -> #66
grpgen 5 [#62 #63 #64 #65 #66] 0 -> #67
fixent 1 [#67]
defrvl 0.1
arc3pt #20 #21 #24 0 -> #68
lin2pt #24 #23 0 -> #69
arc3pt #23 #22 #25 0 -> #70
lin2pt #25 #26 0 -> #71
arc3pt #26 #27 #28 0 -> #72
arcf2e #69 #70 2.5 0 -> #73
arcf2e #70 #71 2.5 0 -> #74
grpgen 7 [#68 #69 #70 #71 #72 #73 #74] 0 -> #75
mirgen #75 #35 0 -> #76
mirgen #75 #36 0 -> #77
mirgen #76 #36 0 -> #78
grpgen 4 [#75 #76 #77 #78] 0 -> #79
silgen 1 [#79] 0 -> #80
fixent 1 [#79]
fixent 1 [#80]
defrvl 0.1
wident 0 [] 2
fonent 0 [] 5
fonent 0 [] 5
wident 0 [] 2
pntcab 0 0 0 0 -> #81
pntcre #81 0 1.25 0 0 -> #82
pntcre #81 0 -1.25 0 0 -> #83
pntcre #81 1.25 0 0 0 -> #84
pntcre #81 -1.25 0 0 0 -> #85
grpbgn -> #86
lin2pt #82 #83 0 -> #87
lin2pt #84 #85 0 -> #88
grpend #86
setbgn 6 "TQ0601"
fixent 1 [#86]
setend 6 "TQ0601"
clrtmp
refpos 0 0 0 0 -30 0 0 0 0
fonent 0 [] 5
wident 0 [] 2
pntcab 0 0 0 0 -> #89
pntcre #89 0 1.25 0 0 -> #90
pntcre #89 0 -1.25 0 0 -> #91
pntcre #89 1.25 0 0 0 -> #92
pntcre #89 -1.25 0 0 0 -> #93
grpbgn -> #94
lin2pt #90 #91 0 -> #95
lin2pt #92 #93 0 -> #96
grpend #94
setbgn 6 "TQ0601"
fixent 1 [#94]
setend 6 "TQ0601"
clrtmp
refpos 0 0 0 0 30 0 0 0 0
refpos 0 0 0 -104 -100 0 90 0 0
fonent 0 [] 5
wident 0 [] 2
pntcab 0 0 0 0 -> #97
pntcre #97 11 0 0 0 -> #98
pntcre #97 -11 0 0 0 -> #99
lin2pt #98 #99 0 -> #100
setbgn 6 "TQ0600"
fixent 1 [#100]
setend 6 "TQ0600"
clrtmp
refpos 0 0 0 104 100 0 -90 0 0
refpos 0 0 0 -104 -90 0 90 0 0
fonent 0 [] 4
wident 0 [] 2
pntcab 0 0 0 0 -> #101
pntcre #101 0 8 0 0 -> #102
pntcre #101 0 -8 0 0 -> #103
pntcre #101 -20 -8 0 0 -> #104
pntcre #101 -20 8 0 0 -> #105
grpbgn -> #106
lin2pt #102 #105 0 -> #107
lin2pt #104 #103 0 -> #108
grpend #106
setbgn 6 "TQ0611"
fixent 1 [#106]
setend 6 "TQ0611"
clrtmp
refpos 0 0 0 104 90 0 -90 0 0
refpos 0 0 0 104 -100 0 90 0 0
fonent 0 [] 5
wident 0 [] 2
pntcab 0 0 0 0 -> #109
pntcre #109 11 0 0 0 -> #110
pntcre #109 -11 0 0 0 -> #111
lin2pt #110 #111 0 -> #112
setbgn 6 "TQ0600"
fixent 1 [#112]
setend 6 "TQ0600"
clrtmp
refpos 0 0 0 -104 100 0 -90 0 0
refpos 0 0 0 104 -90 0 90 0 0
fonent 0 [] 4
wident 0 [] 2
pntcab 0 0 0 0 -> #113
pntcre #113 0 8 0 0 -> #114
pntcre #113 0 -8 0 0 -> #115
pntcre #113 -20 -8 0 0 -> #116
pntcre #113 -20 8 0 0 -> #117
grpbgn -> #118
lin2pt #114 #117 0 -> #119
lin2pt #116 #115 0 -> #120
grpend #118
setbgn 6 "TQ0611"
fixent 1 [#118]
setend 6 "TQ0611"
clrtmp
refpos 0 0 0 -104 90 0 -90 0 0
defrvl -0.5
setend 6 "TQ2835"
clrtmp
)TRACE");
}

}  // namespace
