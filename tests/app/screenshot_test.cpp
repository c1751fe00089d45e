// Runs the built client under a virtual X server and checks the pictures it writes: not blank, showing
// the fighters and the HP bars where the frame's layout says it drew them, and those where the game
// says its fighters stand and filled as far as their HP goes.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "png_reader.h"

namespace {

namespace fs = std::filesystem;

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && ::access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
  return false;
}

// An X server of our own on a free display, started with -displayfd so parallel tests never race
// for a display number.
class VirtualDisplay {
 public:
  bool Start() {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (::poll(&p, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (number.empty()) return false;
    display_ = ":" + number;
    return true;
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& name() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

struct Record {
  std::string kind, path;
  float x = 0, y = 0, w = 0, h = 0;
  float r = 0, g = 0, b = 0, a = 0;
};

std::vector<Record> ReadLayout(const std::string& file) {
  std::vector<Record> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> f;
    std::stringstream fields(line);
    for (std::string s; std::getline(fields, s, '\t');) f.push_back(s);
    if (f.size() < 6 || f[0] == "screen") continue;
    Record r{f[0], f[1], std::stof(f[2]), std::stof(f[3]), std::stof(f[4]), std::stof(f[5])};
    if (r.kind == "image" && f.size() >= 10) {
      r.r = std::stof(f[6]);
      r.g = std::stof(f[7]);
      r.b = std::stof(f[8]);
      r.a = std::stof(f[9]);
    }
    out.push_back(r);
  }
  return out;
}

// What the game reports of the screenshot's frame (app/screenshot_facts.h).
struct Facts {
  struct Fighter {
    std::string path;
    float x = 0, y = 0, z = 0;
    int hp = -1, maxHp = -1;
  };
  std::map<int, Fighter> fighters;  // by player number
  bool haveCamera = false;
  float position[3] = {}, right[3] = {}, up[3] = {}, size = 0;
};

Facts ReadFacts(const std::string& file) {
  Facts facts;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> f;
    std::stringstream fields(line);
    for (std::string s; std::getline(fields, s, '\t');) f.push_back(s);
    if (f.size() == 2 && f[0] == "hud") {
      const std::regex player(R"re("player(\d)": \{"hp": (-?\d+), "maxHP": (-?\d+))re");
      for (std::sregex_iterator m(f[1].begin(), f[1].end(), player), end; m != end; ++m) {
        Facts::Fighter& fighter = facts.fighters[std::stoi((*m)[1])];
        fighter.hp = std::stoi((*m)[2]);
        fighter.maxHp = std::stoi((*m)[3]);
      }
    } else if (f.size() == 6 && f[0] == "fighter") {
      Facts::Fighter& fighter = facts.fighters[std::stoi(f[1])];
      fighter.path = f[2];
      fighter.x = std::stof(f[3]);
      fighter.y = std::stof(f[4]);
      fighter.z = std::stof(f[5]);
    } else if (f.size() == 11 && f[0] == "camera") {
      facts.haveCamera = true;
      for (int i = 0; i < 3; ++i) {
        facts.position[i] = std::stof(f[static_cast<size_t>(1 + i)]);
        facts.right[i] = std::stof(f[static_cast<size_t>(4 + i)]);
        facts.up[i] = std::stof(f[static_cast<size_t>(7 + i)]);
      }
      facts.size = std::stof(f[10]);
    }
  }
  return facts;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct Shot {
  int exitCode = -1;
  std::string output;
  client_test::Picture picture;
  std::vector<Record> layout;
  Facts facts;
  std::string problem;  // why there is no picture
};

// The run exited cleanly with a picture of the whole 1280×720 window.
::testing::AssertionResult Pictured(const Shot& run) {
  if (run.exitCode != 0)
    return ::testing::AssertionFailure() << "exit code " << run.exitCode << "\n" << run.output;
  if (run.picture.width != 1280 || run.picture.height != 720)
    return ::testing::AssertionFailure()
           << "picture " << run.picture.width << "×" << run.picture.height << " " << run.problem;
  return ::testing::AssertionSuccess();
}

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb)";
    if (!display_.Start()) GTEST_SKIP() << "Xvfb did not start";
    dir_ = fs::temp_directory_path() / ("quillfen-shot-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
  }

  // Runs `exe args` on the display with a fresh save; returns the exit code, `output` gets what it printed.
  int Play(const std::string& exe, const std::string& args, std::string& output) {
    const std::string log = (dir_ / "play.log").string();
    const std::string command =
        "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" DISPLAY=" + display_.name() + " QUILLFEN_SAVE='" +
        (dir_ / "play.db").string() + "' '" + exe + "' " + args + " >'" + log + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  Shot Shoot(const std::string& exe, const std::string& args, int frame,
             const std::string& window = "1280x720") {
    Shot run;
    const std::string png = (dir_ / ("shot" + window + ".png")).string();
    const std::string layout = (dir_ / ("shot" + window + ".layout")).string();
    const std::string facts = (dir_ / ("shot" + window + ".facts")).string();
    const std::string log = (dir_ / "run.log").string();
    // Mesa's drivers and D-Bus keep allocations past exit that the leak checker would blame on the
    // client; the client's own code is leak-checked by the in-process tests.
    const std::string command =
        "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" DISPLAY=" + display_.name() + " QUILLFEN_SAVE='" +
        (dir_ / "save.db").string() + "' QUILLFEN_SCREENSHOT_LAYOUT='" + layout +
        "' QUILLFEN_SCREENSHOT_FACTS='" + facts + "' '" + exe + "' " + args + " --window " + window +
        " --screenshot '" + png + "' --at-frame " + std::to_string(frame) + " >'" + log + "' 2>&1";
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (auto pic = client_test::ReadPng(png, &run.problem)) run.picture = std::move(*pic);
    run.layout = ReadLayout(layout);
    run.facts = ReadFacts(facts);
    return run;
  }

  VirtualDisplay display_;
  fs::path dir_;
};

// Many colours and no single colour over most of the screen.
void ExpectNotBlank(const client_test::Picture& pic, size_t minColours = 200) {
  std::set<uint32_t> colours;
  std::map<uint32_t, int> counts;
  for (int y = 0; y < pic.height; y += 4)
    for (int x = 0; x < pic.width; x += 4) {
      const uint8_t* p = pic.at(x, y);
      const uint32_t c = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
      colours.insert(c);
      ++counts[c];
    }
  int most = 0;
  for (const auto& [c, n] : counts) most = std::max(most, n);
  EXPECT_GT(colours.size(), minColours) << "hardly any colours: a blank picture";
  EXPECT_LT(most, (pic.width / 4) * (pic.height / 4) / 2) << "one colour covers half the picture";
}

// The widget shows its own colour across its rectangle (sampled off the middle, where labels sit).
void ExpectColourAt(const client_test::Picture& pic, const Record& r) {
  int matching = 0;
  for (float u : {0.04f, 0.12f, 0.88f, 0.96f}) {
    const int x = static_cast<int>(r.x + r.w * u), y = static_cast<int>(r.y + r.h * 0.5f);
    ASSERT_TRUE(x >= 0 && y >= 0 && x < pic.width && y < pic.height) << r.path << " is off screen";
    const uint8_t* p = pic.at(x, y);
    const bool same =
        std::abs(p[0] - r.r * 255) < 12 && std::abs(p[1] - r.g * 255) < 12 && std::abs(p[2] - r.b * 255) < 12;
    matching += same ? 1 : 0;
  }
  EXPECT_GE(matching, 3) << r.path << " does not show its colour " << r.r << " " << r.g << " " << r.b;
}

// A drawn model differs from its surroundings in a good share of its bounding box.
void ExpectModelDrawn(const client_test::Picture& pic, const Record& r) {
  ASSERT_GT(r.w, 10.0f) << r.path;
  ASSERT_GT(r.h, 10.0f) << r.path;
  const int x0 = std::max(0, static_cast<int>(r.x)),
            x1 = std::min(pic.width - 1, static_cast<int>(r.x + r.w));
  const int y0 = std::max(0, static_cast<int>(r.y)),
            y1 = std::min(pic.height - 1, static_cast<int>(r.y + r.h));
  ASSERT_LT(x0, x1) << r.path << " is off screen";
  ASSERT_LT(y0, y1) << r.path << " is off screen";
  // Just outside the box to the left and right is the scene behind the model.
  auto sample = [&](int x, int y) {
    const uint8_t* p = pic.at(std::clamp(x, 0, pic.width - 1), std::clamp(y, 0, pic.height - 1));
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  int differing = 0, total = 0;
  for (int y = y0; y <= y1; y += 2) {
    const auto left = sample(x0 - 6, y), right = sample(x1 + 6, y);
    for (int x = x0; x <= x1; x += 2) {
      const auto c = sample(x, y);
      auto far = [&](const std::array<int, 3>& o) {
        return std::abs(c[0] - o[0]) + std::abs(c[1] - o[1]) + std::abs(c[2] - o[2]) > 40;
      };
      differing += far(left) && far(right) ? 1 : 0;
      ++total;
    }
  }
  EXPECT_GT(differing, total / 6) << r.path << ": its box looks like the background";
}

TEST_F(ScreenshotTest, PreviewSceneDrawsItsWidgetsAndFighters) {
  const Shot run = Shoot(QUILLFEN_PREVIEW_EXE, "--scene ClientPreview", 90);
  ASSERT_TRUE(Pictured(run));
  ExpectNotBlank(run.picture);

  std::vector<Record> models, bars;
  for (const Record& r : run.layout) {
    if (r.kind == "model") models.push_back(r);
    if (r.kind == "image" && EndsWith(r.path, "HPFill")) bars.push_back(r);
  }
  ASSERT_EQ(models.size(), 2u) << run.output;
  ASSERT_EQ(bars.size(), 2u);
  for (const Record& m : models) ExpectModelDrawn(run.picture, m);
  for (const Record& b : bars) ExpectColourAt(run.picture, b);
  // Player 1 stands on the left and its bar is in the top-left corner; player 2 mirrors that.
  const auto& p1 = EndsWith(models[0].path, "Player1/Character") ? models[0] : models[1];
  const auto& p2 = &p1 == &models[0] ? models[1] : models[0];
  EXPECT_LT(p1.x + p1.w * 0.5f, 640.0f);
  EXPECT_GT(p2.x + p2.w * 0.5f, 640.0f);
}

// Where the fight camera shows a world point, worked out here from the camera the game reports (an
// orthographic view along its forward axis, `size` half the view's height), not by the renderer.
std::array<float, 2> OnScreen(const Facts& f, const Facts::Fighter& at, int width, int height) {
  const float d[3] = {at.x - f.position[0], at.y - f.position[1], at.z - f.position[2]};
  auto dot = [&](const float* axis) { return d[0] * axis[0] + d[1] * axis[1] + d[2] * axis[2]; };
  const float halfWidth = f.size * static_cast<float>(width) / static_cast<float>(height);
  return {0.5f * static_cast<float>(width) * (1.0f + dot(f.right) / halfWidth),
          0.5f * static_cast<float>(height) * (1.0f - dot(f.up) / f.size)};
}

// Pixels of the fill's colour along row `y` of `area`: the left and right ends of the drawn fill.
std::array<int, 2> FillExtent(const client_test::Picture& pic, const Record& fill, int x0, int x1, int y) {
  std::array<int, 2> extent{x1, x0 - 1};
  for (int x = x0; x < x1; ++x) {
    const uint8_t* p = pic.at(x, y);
    if (std::abs(p[0] - fill.r * 255) < 12 && std::abs(p[1] - fill.g * 255) < 12 &&
        std::abs(p[2] - fill.b * 255) < 12) {
      extent[0] = std::min(extent[0], x);
      extent[1] = std::max(extent[1], x);
    }
  }
  return extent;
}

// The picture against what the game reports of the frame: each fighter's body lies inside the box
// its model was drawn in, and each HP bar is filled by hp / max HP of that fighter.
void ExpectFightMatchesTheGame(const Shot& run) {
  const Facts& facts = run.facts;
  ASSERT_TRUE(facts.haveCamera) << "the game reported no camera\n" << run.output;
  ASSERT_EQ(facts.fighters.size(), 2u) << run.output;
  const int width = run.picture.width, height = run.picture.height;
  // The canvas is 1920×1080 scaled to the window; a bar's fill area sits 4 of its pixels inside it.
  const float inset = 4.0f * static_cast<float>(height) / 1080.0f;
  for (const auto& [number, fighter] : facts.fighters) {
    SCOPED_TRACE("player " + std::to_string(number));
    ASSERT_FALSE(fighter.path.empty());
    ASSERT_GT(fighter.maxHp, 0);

    const auto model = std::find_if(run.layout.begin(), run.layout.end(), [&](const Record& r) {
      return r.kind == "model" && r.path.rfind(fighter.path + "/", 0) == 0;
    });
    ASSERT_NE(model, run.layout.end()) << fighter.path << " was not drawn";
    // Bodies are drawn between their last two physics steps: a few pixels of slack.
    const auto [x, y] = OnScreen(facts, fighter, width, height);
    constexpr float kSlack = 8.0f;
    EXPECT_GE(x, model->x - kSlack);
    EXPECT_LE(x, model->x + model->w + kSlack);
    EXPECT_GE(y, model->y - kSlack);
    EXPECT_LE(y, model->y + model->h + kSlack);

    const std::string bar = "Player" + std::to_string(number) + "UI/HPBar/";
    auto part = [&](const char* name) {
      return std::find_if(run.layout.begin(), run.layout.end(),
                          [&](const Record& r) { return r.kind == "image" && EndsWith(r.path, bar + name); });
    };
    const auto background = part("Background"), fill = part("FillArea/Fill");
    ASSERT_NE(background, run.layout.end());
    ASSERT_NE(fill, run.layout.end());
    const float areaWidth = background->w - 2.0f * inset;
    // A row near the top of the fill area, clear of the HP label.
    const int row = static_cast<int>(background->y + inset + 3.0f);
    const auto [left, right] = FillExtent(run.picture, *fill, static_cast<int>(background->x),
                                          static_cast<int>(background->x + background->w), row);
    const float expected = areaWidth * static_cast<float>(fighter.hp) / static_cast<float>(fighter.maxHp);
    EXPECT_NEAR(static_cast<float>(right - left + 1), expected, 3.0f)
        << fighter.hp << " / " << fighter.maxHp << " HP";
  }
}

// Two fighters drawn where the game has them, and the HP bars top left and top right filled by their
// HP in the fill colour.
void ExpectFight(const Shot& run) {
  ASSERT_TRUE(Pictured(run));
  ExpectNotBlank(run.picture);

  std::vector<Record> models, bars;
  for (const Record& r : run.layout) {
    if (r.kind == "model") models.push_back(r);
    if (r.kind == "image" && EndsWith(r.path, "HPBar/FillArea/Fill")) bars.push_back(r);
  }
  ASSERT_EQ(models.size(), 2u) << "two fighters on screen\n" << run.output;
  ASSERT_EQ(bars.size(), 2u) << "two HP bars";
  for (const Record& m : models) ExpectModelDrawn(run.picture, m);
  for (const Record& b : bars) ExpectColourAt(run.picture, b);
  const bool firstIsLeft = bars[0].x < bars[1].x;
  const Record& left = firstIsLeft ? bars[0] : bars[1];
  const Record& right = firstIsLeft ? bars[1] : bars[0];
  EXPECT_LT(left.x + left.w, 640.0f) << "player 1's bar sits top left";
  EXPECT_TRUE(EndsWith(left.path, "Player1UI/HPBar/FillArea/Fill"));
  EXPECT_GT(right.x, 640.0f) << "player 2's bar sits top right";
  EXPECT_LT(left.y, 200.0f);
  EXPECT_LT(right.y, 200.0f);
  ExpectFightMatchesTheGame(run);
}

TEST_F(ScreenshotTest, FightShowsBothFightersAndBothHpBars) {
  // The game's own executable, on a fresh save (quality 0: no screen effects to lean on). With this
  // seed the bot has landed its first hits by then, so player 1's bar is no longer full.
  ExpectFight(Shoot(QUILLFEN_EXE, "--fight --seed 3", 360));
}

// Played on the real clock, the window quits by itself once it has shown the frames asked for.
TEST_F(ScreenshotTest, TheWindowQuitsAfterTheFramesAskedFor) {
  for (const char* quality : {"0", "2"}) {
    std::string output;
    EXPECT_EQ(Play(QUILLFEN_EXE,
                   std::string("--fight --seed 3 --frames 5 --frame-stats --quality ") + quality, output),
              0)
        << output;
    EXPECT_NE(output.find("frame-stats: 5 frames rendered"), std::string::npos) << output;
  }
}

// --quality picks the screen effects for the run: quality 2's vignette darkens the picture's corners,
// which the fresh save's quality 0 leaves alone.
TEST_F(ScreenshotTest, TheQualityOptionPicksTheScreenEffects) {
  auto corners = [](const client_test::Picture& pic) {
    long sum = 0;
    for (int y : {4, pic.height - 5})
      for (int x : {4, pic.width - 5})
        for (int c = 0; c < 3; ++c) sum += pic.at(x, y)[c];
    return sum;
  };
  const Shot plain = Shoot(QUILLFEN_EXE, "--fight --seed 3", 30);
  const Shot best = Shoot(QUILLFEN_EXE, "--fight --seed 3 --quality 2", 30);
  ASSERT_TRUE(Pictured(plain));
  ASSERT_TRUE(Pictured(best));
  EXPECT_LT(corners(best.picture) + 40, corners(plain.picture));
}

// The fight camera zooms out on squarer screens; it has to know the window's shape when the fight's
// first scene wakes, not the default screen it had before the window opened.
TEST_F(ScreenshotTest, TheFirstFightZoomsForTheWindowsShape) {
  auto fighterHeights = [&](const std::string& window) {
    const Shot run = Shoot(QUILLFEN_EXE, "--fight --seed 5", 90, window);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::vector<float> heights;
    for (const Record& r : run.layout)
      if (r.kind == "model") heights.push_back(r.h);
    std::sort(heights.begin(), heights.end());
    return heights;
  };
  const std::vector<float> wide = fighterHeights("1280x720"), square = fighterHeights("960x720");
  ASSERT_EQ(wide.size(), 2u);
  ASSERT_EQ(square.size(), 2u);
  // Same height in pixels, same fight: the fighters shrink by the zoom's ratio between 4:3 (1.57) and
  // 16:9 (1.57 − 0.57 × (16/9 − 1.3339) / 0.8308).
  const float wideZoom = 1.57f - 0.57000005f * ((1280.0f / 720.0f - 1.3339f) / 0.83081007f);
  for (size_t i = 0; i < 2; ++i) EXPECT_NEAR(square[i] / wide[i], wideZoom / 1.57f, 0.02f) << i;
}

TEST_F(ScreenshotTest, ShowcaseShowsTwoFightersAndNoControls) {
  const Shot run = Shoot(QUILLFEN_EXE, "--showcase --seed 3", 120);
  ASSERT_TRUE(Pictured(run));
  ExpectNotBlank(run.picture, 100);  // the arena, two small fighters and the count-in
  std::vector<Record> models;
  for (const Record& r : run.layout) {
    if (r.kind == "model") models.push_back(r);
    // The attract mode's canvas shows its banners and nothing to press.
    if (r.kind == "image" || r.kind == "text") {
      const bool banner =
          r.path.starts_with("MainCanvas/RoundBanner") || r.path.starts_with("MainCanvas/StatusNetwork") ||
          r.path.starts_with("MainCanvas/EndGameBanner") || r.path == "MainCanvas/BgTranstation";
      EXPECT_TRUE(banner) << r.path << " shows in the attract mode";
    }
  }
  ASSERT_EQ(models.size(), 2u) << "two fighters\n" << run.output;
  for (const Record& m : models) ExpectModelDrawn(run.picture, m);
  // Side by side, one in each half.
  const bool firstIsLeft = models[0].x < models[1].x;
  EXPECT_LT((firstIsLeft ? models[0] : models[1]).x, 640.0f);
  EXPECT_GT((firstIsLeft ? models[1] : models[0]).x, 640.0f);
}

// Brightness (r + g + b) along row `y` from x0 to x1, one sample every `step` pixels.
std::vector<int> RowBrightness(const client_test::Picture& pic, int y, int x0, int x1, int step) {
  std::vector<int> row;
  for (int x = x0; x < x1; x += step) {
    const uint8_t* p = pic.at(x, y);
    row.push_back(p[0] + p[1] + p[2]);
  }
  return row;
}

// A main texture is painted as its pattern, and sliding the texture's offset moves the pattern.
TEST_F(ScreenshotTest, PatternsShowAndDriftWithTheTextureOffset) {
  const Shot early = Shoot(QUILLFEN_PREVIEW_EXE, "--scene PatternPreview --quality 0", 20);
  const Shot later = Shoot(QUILLFEN_PREVIEW_EXE, "--scene PatternPreview --quality 0", 50);
  ASSERT_TRUE(Pictured(early));
  ASSERT_TRUE(Pictured(later));
  const std::vector<int> before = RowBrightness(early.picture, 200, 0, 1280, 8);  // across the energy bands
  const std::vector<int> after = RowBrightness(later.picture, 200, 0, 1280, 8);
  const auto [darkest, brightest] = std::minmax_element(before.begin(), before.end());
  EXPECT_GT(*brightest - *darkest, 120) << "no bands across a plain colour";
  int moved = 0;
  for (size_t i = 0; i < before.size(); ++i) moved += std::abs(before[i] - after[i]) > 30 ? 1 : 0;
  EXPECT_GT(moved, static_cast<int>(before.size()) / 4) << "the bands did not drift";
}

// Pixels of row `y` between x0 and x1 that are neither dark nor bright: the ramps of blurred edges.
long Ramps(const client_test::Picture& pic, int y, int x0, int x1) {
  const std::vector<int> row = RowBrightness(pic, y, x0, x1, 1);
  return std::count_if(row.begin(), row.end(), [](int b) { return b > 60 && b < 600; });
}

// Quality 2 adds motion blur and depth of field: the stripes far behind the focus soften, those in
// focus stay crisp and so does a see-through pane in focus, the lamp that turns red and blue every
// frame keeps some of the last frame's colour, and the HUD badge blinking with it does not, drawn
// after the screen effects.
TEST_F(ScreenshotTest, QualityTwoBlursWhatMovesAndWhatIsOutOfFocusButNeverTheHud) {
  const Shot plain = Shoot(QUILLFEN_PREVIEW_EXE, "--scene PostPreview --quality 1", 20);
  const Shot best = Shoot(QUILLFEN_PREVIEW_EXE, "--scene PostPreview --quality 2", 20);
  ASSERT_TRUE(Pictured(plain));
  ASSERT_TRUE(Pictured(best));

  // The preview's camera shows 10 units over the 720 rows, centred: the rows in focus cross y = 216,
  // those far behind y = 504, both between x = 208 and 640; the see-through pane spans x = 748 to 856
  // on row 504, and the lamp sits at (1000, 216).
  constexpr int kFocusedRow = 216, kFarRow = 504, kStripesFrom = 200, kStripesTo = 650;
  constexpr int kPaneFrom = 700, kPaneTo = 900;
  constexpr long kCrisp = 3;  // a blurred edge ramps over four pixels or more
  for (int row : {kFocusedRow, kFarRow})
    EXPECT_LT(Ramps(plain.picture, row, kStripesFrom, kStripesTo), kCrisp)
        << "crisp at quality 1, row " << row;
  EXPECT_LT(Ramps(best.picture, kFocusedRow, kStripesFrom, kStripesTo), kCrisp) << "in focus: still crisp";
  EXPECT_GT(Ramps(best.picture, kFarRow, kStripesFrom, kStripesTo), 80) << "far behind the focus: soft";
  EXPECT_LT(Ramps(best.picture, kFarRow, kPaneFrom, kPaneTo), kCrisp)
      << "a see-through shape in focus stays crisp, though only the far background lies behind it";

  auto mixed = [](const uint8_t* p) { return std::min(p[0], p[2]); };  // red and blue at once
  EXPECT_LT(mixed(plain.picture.at(1000, kFocusedRow)), 20) << "one colour without motion blur";
  EXPECT_GT(mixed(best.picture.at(1000, kFocusedRow)), 60) << "this frame's colour and some of the last";

  for (const Shot* shot : {&plain, &best}) {
    const auto badge = std::find_if(shot->layout.begin(), shot->layout.end(),
                                    [](const Record& r) { return EndsWith(r.path, "Badge"); });
    ASSERT_NE(badge, shot->layout.end());
    const uint8_t* p = shot->picture.at(static_cast<int>(badge->x + badge->w / 2),
                                        static_cast<int>(badge->y + badge->h / 2));
    EXPECT_LT(mixed(p), 20) << "the HUD never smears";
    ExpectColourAt(shot->picture, *badge);
  }
}

TEST_F(ScreenshotTest, PreviewPlaysTheFightWithTheGamesContent) {
  const Shot run = Shoot(QUILLFEN_PREVIEW_EXE, "--scene GameplayOffline", 150);
  if (run.exitCode == 2 && run.output.find("no scene") != std::string::npos)
    GTEST_SKIP() << "the preview was built without the game's content";
  ExpectFight(run);
}

}  // namespace
