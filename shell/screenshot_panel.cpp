// The screenshot panel: capture, save, share and close.
#include "shell/screenshot_panel.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "pet/pet_controller.h"
#include "pet/player_prefs_key.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/saved_file.h"
#include "platform/core/wall_clock.h"
#include "platform/render/camera.h"
#include "platform/render/png.h"
#include "platform/services/services.h"
#include "platform/ui/ui_widget.h"
#include "shell/house_menu.h"
#include "shell/screenshot_folder.h"

namespace {

// The texture widget takes RGBA rows bottom first; images keep their rows top first.
std::shared_ptr<const std::vector<std::uint8_t>> TexturePixels(const platform::Image& image) {
  const int width = image.width(), height = image.height(), channels = image.channels();
  // Four bytes per pixel whatever the source has; a three-channel image gets alpha 255. The loop
  // reads in[2], so the source needs at least three channels.
  auto rgba = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(width) *
                                                          static_cast<std::size_t>(height) * 4);
  std::uint8_t* out = rgba->data();
  for (int y = 0; y < height; ++y) {
    // In an image of height 3, output row 0 comes from source row 2 and output row 2 from source
    // row 0. The row start is computed from the stride each time rather than carried over from the
    // previous row.
    const std::uint8_t* in =
        image.pixels().data() + static_cast<std::size_t>(height - 1 - y) * image.stride();
    for (int x = 0; x < width; ++x, in += channels) {
      *out++ = in[0];
      *out++ = in[1];
      *out++ = in[2];
      *out++ = channels == 4 ? in[3] : 255;
    }
  }
  return rgba;
}

// The next-to-last "/"-separated component of the data path.
std::string StemOfDataPath(const std::string& dataPath) {
  const std::size_t last = dataPath.rfind('/');
  // A slash at position 0 has nothing before it, and last - 1 would wrap around below.
  if (last == std::string::npos || last == 0) return {};
  const std::size_t before = dataPath.rfind('/', last - 1);
  // For "/data/Pet/files" the slashes found are the ones around "Pet", which is returned; "a/b"
  // has no earlier slash, so the part starts at 0 and gives "a".
  const std::size_t start = before == std::string::npos ? 0 : before + 1;
  return dataPath.substr(start, last - start);
}

}  // namespace

std::string ScreenshotPanel::SavedNotice(std::string_view fileName, std::string_view folderInWords) {
  return "Photo saved as " + std::string(fileName) + " in " + std::string(folderInWords) + ".";
}

void ScreenshotPanel::Start() {
  if (!PlayerSet) PlayerSet = engine().FindObjectOfType<PetController>();
}

platform::Camera* ScreenshotPanel::CaptureCamera() const {
  if (platform::Camera* camera = CurrentCamera.get()) return camera;
  return platform::Camera::main(engine());
}

void ScreenshotPanel::CaptureRenderTexture() {
  // This return and the one for a missing camera come before timeScale is set to 0, so a refused
  // capture does not leave the game paused with no panel to resume it.
  if (PlayerPrefsKey::IsMouseOveUGUI()) return;
  platform::Camera* camera = CaptureCamera();
  if (!camera) {
    platform::Log::Warning("ScreenShotControl: no camera to capture");
    return;
  }
  // Pinned so that getFileName and getResolution, which go through CaptureCamera again, describe
  // the camera that is rendered here.
  CurrentCamera = camera;
  IsTakeShot = true;
  engine().time.timeScale = 0;
  // Settles the directory before a path is built in it, and makes it again if it was removed since
  // it was chosen.
  checkSaveDirectory();
  // The cast drops the fraction: 721 pixels at a multiplier of 1.5 become 1081.
  const int width = static_cast<int>(static_cast<float>(camera->pixelWidth()) * renderSizeMultiplier);
  const int height = static_cast<int>(static_cast<float>(camera->pixelHeight()) * renderSizeMultiplier);
  tempTexture = camera->Render(width, height);
  const std::string directory = getSaveDirectory();
  // The name is fixed at capture time, so its date is that of the picture, and sharing and then
  // saving write the same file instead of two. Without a directory the path stays empty: the
  // picture is still shown, and WritePicture refuses it later.
  tempPath = directory.empty()
                 ? std::string()
                 : (std::filesystem::path(directory) / UnusedFileName(directory, getFileName())).string();
  tempBytes = platform::EncodePng(tempTexture);
  // The panel shows what the file will hold.
  if (std::optional<platform::Image> shown = platform::DecodePng(tempBytes)) {
    if (platform::UITexture* texture = TextureShot.get())
      texture->SetPixels(TexturePixels(*shown), shown->width(), shown->height());
  }
  SetPanelShown(true);
  IsTakeShot = false;
}

void ScreenshotPanel::SaveScreenShot() {
  // Time resumes whether or not the write succeeds, and the panel closes either way; a failure
  // shows up in the log, not as an open panel.
  engine().time.timeScale = 1;
  if (PetController* pet = PlayerSet.get()) pet->EnterScreen();
  if (WritePicture()) platform::Log::Info("Screenshot saved: " + tempPath);
  SetPanelShown(false);
}

void ScreenshotPanel::ShareTexture() {
  engine().time.timeScale = 1;
  // The desktop's share sheet takes a file: the picture goes where a save would put it.
  const std::string picture = WritePicture() ? tempPath : std::string();
  engine().System<platform::Services>().native().Share(
      HouseMenu::kShareTitle, HouseMenu::ShareMessage(engine().application.identifier), picture);
}

void ScreenshotPanel::CloseScreenShot() {
  engine().time.timeScale = 1;
  tempBytes.clear();
  // Clearing alone keeps the vector's capacity; this asks for the memory back. tempPath is left as
  // it was, which does no harm because WritePicture stops on empty bytes first.
  tempBytes.shrink_to_fit();
  if (platform::UITexture* texture = TextureShot.get()) texture->ClearPixels();
  SetPanelShown(false);
}

bool ScreenshotPanel::checkSaveDirectory() {
  // The choice is cached for the process, but the directory itself can disappear in the meantime,
  // hence the check on every call.
  const std::string& directory = ScreenshotFolder::SaveDirectory(engine().application.persistentDataPath);
  if (directory.empty()) return false;
  if (platform::files::IsDirectory(directory)) return true;
  platform::Log::Info("creating directory: " + directory);
  return platform::files::CreateDirectory(directory);
}

std::string ScreenshotPanel::getSaveDirectory() const {
  return ScreenshotFolder::SaveDirectory(engine().application.persistentDataPath);
}

std::string ScreenshotPanel::getFileName() const {
  // Parts are appended in a fixed order, for example "Pet_Main
  // Camera_2024-05-01-09-03-07_1080x1920.png"; the zero padding makes names that differ only in
  // their date sort by time.
  std::string name =
      customName.empty() ? StemOfDataPath(engine().application.persistentDataPath) : customName;
  if (includeCamName) {
    const platform::Camera* camera = CaptureCamera();
    name += "_" + (camera ? camera->gameObject().name : std::string("CameraName"));
  }
  if (includeDate) {
    const platform::LocalDateTime t = platform::WallClock::Now();
    name += fmt::format("_{:04}-{:02}-{:02}-{:02}-{:02}-{:02}", t.year, t.month, t.day, t.hour, t.minute,
                        t.second);
  }
  if (includeResolution) name += "_" + getResolution();
  if (fileType == FileType::PNG) {
    name += ".png";
  } else if (fileType == FileType::JPG) {
    name += ".jpg";
  }
  // Applied to the finished name, so a slash in customName or in the camera's name becomes "_"
  // instead of pointing into another directory.
  return SafeFileName(name);
}

std::string ScreenshotPanel::getResolution() const {
  const platform::Camera* camera = CaptureCamera();
  if (!camera) return "-x-";
  // The multiplier follows captureMethod, and the fraction is cut off as in CaptureRenderTexture,
  // so with RenderTexture the text equals the size rendered there.
  const float scale = captureMethod == CaptureMethod::RenderTexture
                          ? renderSizeMultiplier
                          : static_cast<float>(captureSizeMultiplier);
  const int width = static_cast<int>(static_cast<float>(camera->pixelWidth()) * scale);
  const int height = static_cast<int>(static_cast<float>(camera->pixelHeight()) * scale);
  return std::to_string(width) + "x" + std::to_string(height);
}

bool ScreenshotPanel::WritePicture() {
  // Reached when nothing has been captured yet, or after CloseScreenShot has dropped the picture.
  if (tempBytes.empty()) {
    platform::Log::Warning("ScreenShotControl: there is no picture to write");
    return false;
  }
  if (tempPath.empty()) {
    platform::Log::Warning("ScreenShotControl: no save directory; the picture is not written");
    return false;
  }
  std::string why;
  if (platform::files::WriteFileAtomic(tempPath, tempBytes, &why)) {
    // The path was joined from directory and name at capture, so splitting it gives back the
    // directory in the spelling InWords compares against.
    const std::filesystem::path written(tempPath);
    engine().System<platform::Services>().toasts().Push(
        platform::ToastKind::Notice,
        SavedNotice(written.filename().string(),
                    ScreenshotFolder::InWords(written.parent_path().string(),
                                              engine().application.persistentDataPath)));
    return true;
  }
  platform::Log::Error("ScreenShotControl: could not write " + tempPath + " (" + why + ")");
  return false;
}

void ScreenshotPanel::SetPanelShown(bool shown) {
  if (platform::GameObject* panel = ScreenShotPanel.get()) panel->SetActive(shown);
}

const platform::OperationTable* ScreenshotPanel::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(ScreenshotPanel, CaptureRenderTexture), PLATFORM_OP(ScreenshotPanel, SaveScreenShot),
      PLATFORM_OP(ScreenshotPanel, ShareTexture), PLATFORM_OP(ScreenshotPanel, CloseScreenShot)};
  return &table;
}
