// ScreenshotPanel: the house's screenshot panel. It captures the camera's picture, shows it with save,
// share and close buttons, writes it as a PNG into the save directory and hands it to the share sheet.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/image.h"

namespace platform {
class Camera;
class UITexture;
}  // namespace platform

class PetController;

class ScreenshotPanel : public platform::Behaviour {
 public:
  enum class FileType { PNG = 0, JPG = 1 };
  enum class CaptureMethod { CaptureScreenshot = 0, RenderTexture = 1, Cutout = 2 };

  // Configuration.
  // The captured picture's size relative to the camera's pixel size.
  float renderSizeMultiplier = 1.0f;
  // The size named in the file when captureMethod is not RenderTexture.
  int captureSizeMultiplier = 1;
  // File-name stem; empty: the next-to-last component of the data path.
  std::string customName;
  // Kept for the scene's configuration; the save path does not use them.
  std::string customDirectory;
  bool applicationPath = true;
  bool includeCamName = true;
  bool includeDate = true;
  bool includeResolution = true;
  FileType fileType = FileType::PNG;
  CaptureMethod captureMethod = CaptureMethod::CaptureScreenshot;
  // The main camera when not set.
  platform::Ref<platform::Camera> CurrentCamera;
  platform::Ref<platform::GameObject> ScreenShotPanel;
  platform::Ref<platform::UITexture> TextureShot;
  // Looked up in the scene when not set.
  platform::Ref<PetController> PlayerSet;

  // What the player is told once the picture is written: its file name and where it is, in words.
  static std::string SavedNotice(std::string_view fileName, std::string_view folderInWords);

  // State: the last capture's PNG bytes, file path and picture.
  std::vector<std::uint8_t> tempBytes;
  std::string tempPath;
  platform::Image tempTexture;
  // A capture is running; the menu reads it.
  bool IsTakeShot = false;

  void Start() override;
  const platform::OperationTable* Operations() const override;

  // Takes a picture and shows the panel; the game pauses until save, share or close.
  void CaptureRenderTexture();
  // Writes the picture, replays the pet's entrance and closes the panel.
  void SaveScreenShot();
  // Shares the picture; the panel stays open.
  void ShareTexture();
  // Drops the picture and closes the panel.
  void CloseScreenShot();

  // Makes sure the save directory exists; false when there is none.
  bool checkSaveDirectory();
  std::string getSaveDirectory() const;
  // The stem, then "_" + camera name, "_" + local date and time, "_" + resolution as enabled, then the
  // extension; made safe for the file system.
  std::string getFileName() const;
  // "<width>x<height>", or "-x-" without a camera.
  std::string getResolution() const;

 private:
  platform::Camera* CaptureCamera() const;
  // Writes tempBytes to tempPath and says where in a notice; logs what went wrong and returns false
  // otherwise.
  bool WritePicture();
  void SetPanelShown(bool shown);
};
