// The save's notice on screen: a banner across the top when the save was restored or started anew,
// gone after a few seconds; while progress is not being saved it stays up.
#include "app/client/save_notice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/runtime/standard_systems.h"
#include "engine/store/saved_state.h"
#include "engine/ui/text.h"

namespace {

// An in-memory store that reports what a real one would after a restore, or while it cannot save.
class ReportingStore final : public engine::SaveStore {
 public:
  ReportingStore(std::string notice, bool saving) : notice_(std::move(notice)), saving_(saving) {}
  int GetInt(const std::string& k, int d) const override { return map_->GetInt(k, d); }
  float GetFloat(const std::string& k, float d) const override { return map_->GetFloat(k, d); }
  std::string GetString(const std::string& k, const std::string& d) const override {
    return map_->GetString(k, d);
  }
  void SetInt(const std::string& k, int v) override { map_->SetInt(k, v); }
  void SetFloat(const std::string& k, float v) override { map_->SetFloat(k, v); }
  void SetString(const std::string& k, const std::string& v) override { map_->SetString(k, v); }
  bool HasKey(const std::string& k) const override { return map_->HasKey(k); }
  void Commit() override { map_->Commit(); }
  bool dirty() const override { return map_->dirty(); }
  bool saving() const override { return saving_; }
  std::string notice() const override { return notice_; }

 private:
  // Keys and commits go to this in-memory store; only saving() and notice() are answered from the
  // values given to the constructor.
  std::unique_ptr<engine::SaveStore> map_ = engine::SaveStore::OpenInMemory();
  std::string notice_;
  bool saving_;
};

struct NoticeCase {
  const char* what;
  const char* notice;
  bool saving;
  // Whether the banner must still be up a second after its normal time: no for a restored save,
  // yes while nothing is saved.
  bool stillShownLater;
};

TEST(SaveNoticeTest, TheBannerSaysWhatHappenedToTheSave) {
  const NoticeCase cases[] = {
      {"restored", "Your save was damaged and has been restored from a backup.", true, false},
      {"not saving", "Progress is not being saved.", false, true},
  };
  for (const NoticeCase& k : cases) {
    SCOPED_TRACE(k.what);
    engine::Engine engine;
    engine::AddStandardSystems(engine);
    ReportingStore store(k.notice, k.saving);
    // SavedState is handed the address of a local, so the store has to stay alive until
    // Use(nullptr) below.
    engine::SavedState::Use(&store);
    engine::GameObject* banner = client::ShowSaveNotice();
    // ShowSaveNotice can return null, so stop here before the pointer is used.
    ASSERT_NE(banner, nullptr);
    auto* notice = banner->GetComponent<client::SaveNotice>();
    engine.RunFrames(1);
    EXPECT_TRUE(notice->showing());
    EXPECT_EQ(notice->label->text, k.notice);
    // The count takes 60 frames to the second and rounds up, to end at least one second past
    // kShownSeconds; a value of 6 would give 7 × 60 = 420 frames.
    engine.RunFrames(static_cast<int>(std::ceil((client::SaveNotice::kShownSeconds + 1.0f) * 60.0f)));
    EXPECT_EQ(notice->showing(), k.stillShownLater);
    // The store is declared after the engine and so is destroyed first; clearing the pointer keeps
    // the engine's teardown from finding a dead store.
    engine::SavedState::Use(nullptr);
  }
}

TEST(SaveNoticeTest, NothingToTellShowsNothing) {
  engine::Engine engine;
  ReportingStore store("", true);
  engine::SavedState::Use(&store);
  EXPECT_EQ(client::ShowSaveNotice(), nullptr);
  engine::SavedState::Use(nullptr);
}

}  // namespace
