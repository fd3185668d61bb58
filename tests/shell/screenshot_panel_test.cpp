// The screenshot panel in the living room: file names, capture and save, share, close, the save directory's
// candidates and a write that fails.
#include "shell/screenshot_panel.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "pet/pet_controller.h"
#include "platform/anim/animator.h"
#include "platform/core/wall_clock.h"
#include "platform/render/camera.h"
#include "platform/render/png.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_widget.h"
#include "shell/house_menu.h"
#include "shell/screenshot_folder.h"
#include "tests/scenes/layout_faults.h"

namespace {

namespace fs = std::filesystem;
using platform::LogLevel;
using platform::testing::Harness;
using platform::testing::HarnessOptions;

// A scratch folder, with $XDG_PICTURES_DIR pointed inside it so no test writes to the user's pictures.
class ScratchFolder {
 public:
  // The process id in the folder's name keeps two runs at the same time apart, and the test's own
  // name keeps tests within one run apart. The variable is changed last, after its old value has
  // been stored for the destructor.
  explicit ScratchFolder(const std::string& name)
      : path_(fs::temp_directory_path() / ("pompom-shot-" + name + "-" + std::to_string(::getpid()))) {
    // A run that was cut short can leave a folder behind, and a later process may get the same id.
    // Its old files would then turn up in Files().
    fs::remove_all(path_);
    fs::create_directories(path_);
    // The text is copied into a string at once, because the pointer from getenv may not survive
    // the setenv below. A variable that was not set leaves previous_ without a value.
    if (const char* old = std::getenv("XDG_PICTURES_DIR")) previous_ = old;
    ::setenv("XDG_PICTURES_DIR", (path_ / "pictures").c_str(), 1);
  }
  ~ScratchFolder() {
    // Unset and empty are different states of the environment, so a variable that did not exist
    // before is removed again and not set to an empty string.
    if (previous_) {
      ::setenv("XDG_PICTURES_DIR", previous_->c_str(), 1);
    } else {
      ::unsetenv("XDG_PICTURES_DIR");
    }
    fs::remove_all(path_);
  }
  const fs::path& path() const { return path_; }
  // Every file under the folder but the settings store's.
  std::vector<fs::path> Files() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(path_)) {
      // rfind with position 0 matches only at the start of the name, so files whose names merely
      // begin with prefs.db are left out too, such as a journal that the store keeps beside it.
      if (entry.is_regular_file() && entry.path().filename().string().rfind("prefs.db", 0) != 0)
        files.push_back(entry.path());
    }
    return files;
  }

 private:
  fs::path path_;
  // Holds no value when the variable was not set at construction, which the destructor tells apart
  // from an empty one.
  std::optional<std::string> previous_;
};

struct FixedClock {
  // The fixed moment appears in file names as 2025-03-03-10-00-05, with each field after the year
  // padded to two digits. Tests can therefore compare whole names.
  FixedClock() {
    platform::WallClock::SetSource([] { return platform::LocalDateTime{2025, 3, 3, 10, 0, 5}; });
  }
  // The source is a static setting that would outlive this object, so it is cleared here for the
  // tests that follow.
  ~FixedClock() { platform::WallClock::SetSource({}); }
};

// The house with a data folder, once the menu is back after the entrance.
class ScreenShot : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order: the clock first, then the harness, then this folder.
  // The harness is therefore gone before its data folder is deleted, so the folder has to stay
  // declared above it.
  ScratchFolder scratch{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  // Optional, so that SetUp can build it with the scratch path and start the fixed clock only
  // afterwards.
  std::optional<Harness> h;
  std::optional<FixedClock> clock;
  // Points into the loaded scene and owns nothing, so it is good only while the harness and that
  // scene live.
  ScreenshotPanel* shot = nullptr;

  void SetUp() override {
    h.emplace(HarnessOptions{.dataDir = scratch.path() / "data"});
    // After the harness, which puts the real clock back for each new process.
    clock.emplace();
    ASSERT_TRUE(h->LoadScene("GameScene"));
    // The entrance has to finish first, since the buttons the tests tap belong to the menu that
    // comes back after it.
    h->StepSeconds(6);
    shot = h->FindObjectOfType<ScreenshotPanel>();
    ASSERT_NE(shot, nullptr);
  }
  bool PanelShown() const { return shot->ScreenShotPanel->activeSelf(); }
};

TEST_F(ScreenShot, FileNamesFollowTheEnabledPartsAndStaySafe) {
  // The house leaves the camera's name out; with it in, the name carries it.
  EXPECT_EQ(shot->getFileName(), "Pompom_2025-03-03-10-00-05_1280x720.png");
  shot->includeCamName = true;
  EXPECT_EQ(shot->getFileName(), "Pompom_Main Camera_2025-03-03-10-00-05_1280x720.png");
  struct Case {
    // One row of the table: a label for failure messages, a change made to a fresh panel, and the
    // name it should give. A null expected name stands for one that depends on the scratch folder
    // and is worked out in the loop.
    const char* name;
    void (*configure)(ScreenshotPanel&);
    const char* expected;
  } cases[] = {
      {"jpg", [](ScreenshotPanel& s) { s.fileType = ScreenshotPanel::FileType::JPG; },
       "Pompom_Main Camera_2025-03-03-10-00-05_1280x720.jpg"},
      {"no extension", [](ScreenshotPanel& s) { s.fileType = static_cast<ScreenshotPanel::FileType>(5); },
       "Pompom_Main Camera_2025-03-03-10-00-05_1280x720"},
      {"parts off",
       [](ScreenshotPanel& s) {
         s.includeCamName = false;
         s.includeDate = false;
       },
       "Pompom_1280x720.png"},
      {"render texture size",
       [](ScreenshotPanel& s) {
         // The date is left out to keep the expected name short. The 1280x720 screen times 0.5
         // gives 640x360, and the method has to be RenderTexture for this multiplier to be the one
         // tested.
         s.includeDate = false;
         s.captureMethod = ScreenshotPanel::CaptureMethod::RenderTexture;
         s.renderSizeMultiplier = 0.5f;
       },
       "Pompom_Main Camera_640x360.png"},
      {"capture size",
       [](ScreenshotPanel& s) {
         s.includeDate = false;
         // This multiplier is tested with the default capture method: 1280x720 times 2 gives
         // 2560x1440.
         s.captureSizeMultiplier = 2;
       },
       "Pompom_Main Camera_2560x1440.png"},
      {"stem from the data path",
       [](ScreenshotPanel& s) {
         s.customName.clear();
         s.includeDate = false;
         s.includeResolution = false;
       },
       nullptr},
      {"unsafe stem",
       [](ScreenshotPanel& s) {
         // The slash and the newline each become one underscore while the two dots stay, so the
         // stem turns into .._up_here and names a file, not a parent folder.
         s.customName = "../up\nhere";
         s.includeCamName = s.includeDate = s.includeResolution = false;
       },
       ".._up_here.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from a new component, so one row's changes cannot reach the next. A new
    // panel includes the camera's name, the date and the resolution by default, which is why most
    // rows expect all three.
    ScreenshotPanel& s = *shot->gameObject().AddComponent<ScreenshotPanel>();
    s.customName = "Pompom";
    c.configure(s);
    // The stem is the data path's next-to-last component: the scratch folder's name.
    const std::string expected =
        c.expected ? c.expected : scratch.path().filename().string() + "_Main Camera.png";
    EXPECT_EQ(s.getFileName(), expected);
    h->engine().Destroy(s);
  }
  // With the camera inactive and the reference dropped, the panel has no camera to ask. The name
  // then carries the placeholder CameraName, and the size has a dash for each number.
  h->Find("Main Camera")->SetActive(false);
  shot->CurrentCamera.reset();
  EXPECT_EQ(shot->getFileName(), "Pompom_CameraName_2025-03-03-10-00-05_-x-.png");
}

TEST_F(ScreenShot, CaptureShowsThePictureAndSavingWritesItAsPngAndReplaysTheEntrance) {
  ASSERT_TRUE(h->TapWidget("ScreenShotButton"));
  EXPECT_TRUE(PanelShown());
  EXPECT_FALSE(shot->IsTakeShot);
  EXPECT_EQ(h->engine().time.timeScale, 0.0f);
  const fs::path expected = scratch.path() / "data" / "files" / "Pompom_2025-03-03-10-00-05_1280x720.png";
  // The path is settled at capture, before anything is written, and the save below uses the same
  // one.
  EXPECT_EQ(shot->tempPath, expected.string());
  EXPECT_TRUE(platform::Log::Contains("creating directory: " + (scratch.path() / "data" / "files").string()));
  EXPECT_EQ(shot->TextureShot->pixelWidth(), 1280);
  EXPECT_EQ(shot->TextureShot->pixelHeight(), 720);
  // The panel's copy has its rows bottom first: the wall is near its end, the floor near its start.
  const std::vector<std::uint8_t>& rgba = *shot->TextureShot->pixels();
  // Row 20 and row 700 lie near opposite ends of the 720 rows. With four bytes a pixel, column 5
  // of row 20 starts at byte (20 * 1280 + 5) * 4 = 102420.
  for (const int y : {20, 700}) {
    const platform::Rgba8 p = shot->tempTexture.GetPixel(5, y);
    const std::size_t i = (static_cast<std::size_t>(y) * 1280 + 5) * 4;
    EXPECT_EQ((platform::Rgba8{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]}), p) << y;
  }
  // If both rows had the same colour, a copy turned upside down would pass the loop above as well.
  EXPECT_NE(shot->tempTexture.GetPixel(5, 20), shot->tempTexture.GetPixel(5, 700));

  ASSERT_TRUE(h->TapWidget("SaveShot"));
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(h->engine().time.timeScale, 1.0f);
  std::optional<platform::Image> saved = platform::LoadPng(expected);
  ASSERT_TRUE(saved);
  // PNG loses nothing, so the picture read back from disk must equal the captured one pixel for
  // pixel, with its rows the same way up.
  EXPECT_EQ(*saved, shot->tempTexture);
  EXPECT_EQ(saved->width(), 1280);
  EXPECT_EQ(saved->height(), 720);
  EXPECT_EQ(scratch.Files(), std::vector<fs::path>{expected}) << "no temporary file";
  auto* pet = h->FindObjectOfType<PetController>();
  EXPECT_TRUE(pet->playerAni->GetCurrentAnimatorStateInfo(0).IsName("enterGame")) << "the pet walks in again";
  // The menu stays hidden while the entrance plays, so a second picture has to wait until it is
  // over.
  EXPECT_FALSE(HouseMenu::instance->MainPanel->activeSelf());
}

TEST_F(ScreenShot, AJpgNameStillHoldsPngBytes) {
  shot->fileType = ScreenshotPanel::FileType::JPG;
  shot->CaptureRenderTexture();
  shot->SaveScreenShot();
  // Checks that the name really ends in .jpg, since reading a .png file back would prove nothing
  // here.
  ASSERT_EQ(shot->tempPath.substr(shot->tempPath.size() - 4), ".jpg");
  EXPECT_TRUE(platform::LoadPng(shot->tempPath));
}

TEST_F(ScreenShot, SharingWritesThePictureAndLeavesThePanelOpenWithTheClockRunning) {
  shot->CaptureRenderTexture();
  ASSERT_TRUE(h->TapWidget("ShareShot"));
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(h->engine().time.timeScale, 1.0f);
  // Stops the test when nothing was shared, because the next line takes the first entry.
  ASSERT_EQ(h->native().shares().size(), 1u);
  const auto& share = h->native().shares()[0];
  EXPECT_EQ(share.title, "Share to Friends");
  EXPECT_EQ(share.message, HouseMenu::ShareMessage("com.pompom.pet"));
  EXPECT_EQ(share.imagePath, shot->tempPath);
  EXPECT_TRUE(platform::LoadPng(share.imagePath));
}

TEST_F(ScreenShot, SharingSaysInWordsWhereThePictureIsAndKeepsClearOfThePanelsButtons) {
  ASSERT_TRUE(h->TapWidget("ScreenShotButton"));
  ASSERT_TRUE(h->TapWidget("ShareShot"));
  std::vector<std::string> notices;
  for (const platform::Toast& toast : h->services().toasts().items()) notices.push_back(toast.text);
  // The whole list is compared, so the order counts as well: the notice about the saved file comes
  // before the text of the share.
  EXPECT_EQ(notices,
            (std::vector<std::string>{
                ScreenshotPanel::SavedNotice("Pompom_2025-03-03-10-00-05_1280x720.png",
                                             "the game's data folder (files)"),
                "Share to Friends (with a picture): I find a cool Chatter Game, the link is the store "
                "page of Pompom . Wish play with you.Come join me! "}));
  // Every fault becomes a failure of its own, so one run reports them all.
  for (const std::string& fault : screen_checks::LayoutFaults(h->engine())) ADD_FAILURE() << fault;
}

TEST_F(ScreenShot, TwoPicturesInTheSameSecondGetTwoNames) {
  // The clock stands still, so both rounds ask for the same name. The second finds it taken and
  // gets _2 before the extension.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(h->TapWidget("ScreenShotButton"));
    ASSERT_TRUE(h->TapWidget("SaveShot"));
    // Saving replays the entrance, and the screenshot button can be tapped again only once the
    // menu is back.
    h->StepSeconds(6);
  }
  const fs::path files = scratch.path() / "data" / "files";
  std::vector<fs::path> saved = scratch.Files();
  // A directory iterator gives no fixed order. After sorting, the plain name comes first, because
  // a dot sorts before an underscore.
  std::sort(saved.begin(), saved.end());
  EXPECT_EQ(saved, (std::vector<fs::path>{files / "Pompom_2025-03-03-10-00-05_1280x720.png",
                                          files / "Pompom_2025-03-03-10-00-05_1280x720_2.png"}));
}

TEST_F(ScreenShot, ClosingDropsTheBytesAndTheBackKeyDoesTheSame) {
  shot->CaptureRenderTexture();
  // Without bytes here, the check after closing would pass even if closing dropped nothing.
  ASSERT_FALSE(shot->tempBytes.empty());
  ASSERT_TRUE(h->TapWidget("CloseShot"));
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(shot->tempBytes.empty());
  EXPECT_EQ(h->engine().time.timeScale, 1.0f);
  // Capturing alone writes no picture; that happens only on saving or sharing.
  EXPECT_TRUE(scratch.Files().empty());

  shot->CaptureRenderTexture();
  h->PressKey("escape");
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(shot->tempBytes.empty());
}

TEST_F(ScreenShot, APictureThatCannotBeWrittenLogsItsPathAndLeavesNoFile) {
  shot->CaptureRenderTexture();
  // The capture has already settled its path inside this folder, so removing the folder now makes
  // the write fail. The save does not create it again.
  fs::remove_all(scratch.path() / "data" / "files");
  // Drops what setup and capture logged, so the single error counted below comes from the save.
  platform::Log::Clear();
  shot->SaveScreenShot();
  ASSERT_EQ(platform::Log::Count(LogLevel::Error), 1u);
  EXPECT_NE(platform::Log::Lines().back().text.find(shot->tempPath), std::string::npos);
  EXPECT_TRUE(scratch.Files().empty());
  // The panel closes after a failed write too, so the player is not left with a stopped game.
  EXPECT_FALSE(PanelShown());
}

TEST_F(ScreenShot, TheSaveDirectoryIsTheFirstUsableCandidate) {
  const fs::path root = scratch.path();
  const std::string pictures = (root / "pictures" / "Pompom").string();
  // The data folder's own files directory comes before the pictures folder. With an empty data
  // path, only the pictures folder remains.
  EXPECT_EQ(ScreenshotFolder::CandidateDirectories("/data/pompom"),
            (std::vector<std::string>{"/data/pompom/files", pictures}));
  EXPECT_EQ(ScreenshotFolder::CandidateDirectories(""), std::vector<std::string>{pictures});

  // The data folder is missing, so its candidate is skipped; the pictures folder exists and takes it.
  fs::create_directories(root / "pictures");
  // Forgets the directory chosen earlier, so the next call goes through the candidates again.
  ScreenshotFolder::Reset();
  platform::Log::Clear();
  // Only the last folder of a candidate is created, and its parent must exist. Pompom is made
  // inside pictures, but files is not made inside the missing gone.
  EXPECT_EQ(ScreenshotFolder::SaveDirectory((root / "gone").string()), pictures);
  EXPECT_TRUE(platform::Log::Contains("creating directory: " + pictures));
  EXPECT_TRUE(fs::is_directory(pictures));

  // A candidate that cannot hold files is dropped with its warning.
  fs::create_directories(root / "blocked");
  // An ordinary file takes the name the folder needs. Unlike a permission bit, this stops root
  // too, so the test gives the same result for every user. The temporary stream closes at the end
  // of the statement, before the directory is looked for.
  std::ofstream(root / "blocked" / "files") << "not a folder";
  ScreenshotFolder::Reset();
  EXPECT_EQ(ScreenshotFolder::SaveDirectory((root / "blocked").string()), pictures);
  EXPECT_TRUE(platform::Log::Contains(
      LogLevel::Warning, "persistent data path not writable: " + (root / "blocked" / "files").string()));
}

TEST(ScreenShotNowhere, WithNoUsableDirectoryNothingIsWrittenAnywhere) {
  // Declared before the harness so that it outlives it. The line below points the variable at a
  // folder that does not exist, and the destructor still restores the value from before the test.
  ScratchFolder scratch("nowhere");
  ::setenv("XDG_PICTURES_DIR", (scratch.path() / "missing").c_str(), 1);
  const fs::path before = fs::current_path();
  // No data folder is passed here, unlike in the fixture, so neither candidate can be used.
  Harness h;
  ASSERT_TRUE(h.LoadScene("GameScene"));
  h.StepSeconds(6);
  auto* shot = h.FindObjectOfType<ScreenshotPanel>();
  shot->CaptureRenderTexture();
  // An empty path is how the panel records that there is nowhere to save. SaveScreenShot then
  // warns and writes nothing.
  EXPECT_TRUE(shot->tempPath.empty());
  EXPECT_TRUE(shot->ScreenShotPanel->activeSelf()) << "the picture is still shown";
  shot->SaveScreenShot();
  EXPECT_TRUE(platform::Log::Contains(LogLevel::Warning,
                                      "ScreenShotControl: no save directory; the picture is not written"));
  EXPECT_TRUE(scratch.Files().empty());
  EXPECT_FALSE(fs::exists(scratch.path() / "missing"));
  EXPECT_EQ(fs::current_path(), before);
}

TEST(SafeFileName, KeepsOrdinaryNamesAndReplacesWhatAPathWouldRead) {
  EXPECT_EQ(SafeFileName("Pompom_Main Camera_2025-03-03-10-00-05_1280x720.png"),
            "Pompom_Main Camera_2025-03-03-10-00-05_1280x720.png");
  // Slash, backslash, tab and the delete character each become one underscore, so the name keeps
  // its length.
  EXPECT_EQ(SafeFileName("a/b\\c\td\x7f"), "a_b_c_d_");
  // A name made only of one or two dots means a folder, so it is replaced as a whole by a single
  // underscore. Dots inside a longer name stay.
  EXPECT_EQ(SafeFileName(".."), "_");
  EXPECT_EQ(SafeFileName("."), "_");
}

}  // namespace
