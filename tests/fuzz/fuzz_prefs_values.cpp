// The settings store's values as the game reads them: a store whose rows (of the game's keys or any other)
// hold any type number and any stored value, read through every typed getter, then by the game itself: its
// sound settings applied and a scene played for a few frames. Nothing crashes or trips a sanitizer, and the
// volumes the game sets are numbers from 0 to 1.
//
// Input: a scene byte, then rows of [key byte][type byte][storage byte][length byte][value bytes].
#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/host/session.h"
#include "platform/prefs/prefs.h"
#include "shell/sound_settings.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Every key the game stores, and the scenes that read them.
constexpr const char* kKeys[] = {
    "GameCoins",          "StrengthValue",      "StrengthTime",   "HaveBuyBall",  "StateDog_0",
    "CurrentDog",         "FirstLoadMore",      "MoreGameLink",   "Memory_Score", "GameDrawLineCup",
    "GameHop_HighScore",  "GameVeer_HighScore", "CurrentPlayer",  "SoundVolume",  "Money",
    "GameBreakBestScore", "HIGHSCORE",          "MutePreference", "bestScore",    "sound",
    "EffectsVolume",      "VoiceVolume",        "MusicVolume",    "SoundMuted",   "MicrophoneOn",
    "TouchHintDone",      "RivuvaUnlock"};
constexpr const char* kScenes[] = {"GameScene",  "Main",     "Games",           "PlayerStore",
                                   "GameMemory", "GameHop",  "GameVeer",        "GameBreakOut",
                                   "GameJump",   "GameMath", "GameDrawLineMenu"};
constexpr int kFrames = 5;

struct Reader {
  const std::uint8_t* at;
  const std::uint8_t* end;
  bool more() const { return at < end; }
  std::uint8_t Byte() { return at < end ? *at++ : 0; }
  std::string Bytes(std::size_t n) {
    n = std::min<std::size_t>(n, static_cast<std::size_t>(end - at));
    std::string bytes(reinterpret_cast<const char*>(at), n);
    at += n;
    return bytes;
  }
};

// Writes one row as it might be found in the file: SQLite keeps whatever a column is given.
void Insert(sqlite3* db, Reader& in) {
  const std::uint8_t keyByte = in.Byte();
  const std::string key = keyByte < std::size(kKeys) ? kKeys[keyByte] : in.Bytes(keyByte % 16);
  const int type = static_cast<std::int8_t>(in.Byte());
  const std::uint8_t storage = in.Byte();
  const std::string value = in.Bytes(in.Byte() % 32);
  sqlite3_stmt* row = nullptr;
  if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1, &row,
                         nullptr) != SQLITE_OK)
    std::abort();
  sqlite3_bind_text(row, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(row, 2, type);
  switch (storage % 5) {
    case 0: {
      std::int64_t v = 0;
      std::memcpy(&v, value.data(), std::min(value.size(), sizeof v));
      sqlite3_bind_int64(row, 3, v);
      break;
    }
    case 1: {
      double v = 0;
      std::memcpy(&v, value.data(), std::min(value.size(), sizeof v));
      sqlite3_bind_double(row, 3, v);
      break;
    }
    case 2:
      sqlite3_bind_text(row, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
      break;
    case 3:
      sqlite3_bind_blob(row, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
      break;
    default:
      sqlite3_bind_null(row, 3);
      break;
  }
  sqlite3_step(row);
  sqlite3_finalize(row);
}

// Every getter on every key the store holds or the game asks for.
void ReadEveryWay(const platform::Prefs& prefs) {
  for (const char* key : kKeys) {
    (void)prefs.GetInt(key, 7);
    (void)prefs.GetFloat(key, 0.5f);
    (void)prefs.GetString(key, "default");
    (void)prefs.ValueText(key);
    (void)prefs.HasKey(key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::StartTheGameOnce();
  static const fuzz::ScratchFolder folder("pompom-fuzz-values");
  const std::filesystem::path& dir = folder.path;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "prefs.db";
  // The store's own schema first, then the rows behind its back.
  { platform::Prefs::OpenFile(file).SetInt("GameCoins", 200); }
  Reader in{data, data + size};
  const char* scene = kScenes[in.Byte() % std::size(kScenes)];
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) std::abort();
  while (in.more()) Insert(db, in);
  sqlite3_close(db);

  ReadEveryWay(platform::Prefs::OpenFile(file));
  platform::SessionOptions options;
  options.dataDir = dir;
  platform::Session session(options);
  ReadEveryWay(platform::Prefs::Of(session.engine()));
  shell::ApplySavedSoundSettings(session.engine());
  const platform::AudioSystem& audio = session.engine().System<platform::AudioSystem>();
  for (int group = 0; group < platform::kAudioGroupCount; ++group) {
    const float volume = audio.groupVolume(static_cast<platform::AudioGroup>(group));
    if (!(volume >= 0 && volume <= 1)) std::abort();
  }
  session.LoadScene(scene);
  session.Step(kFrames);
  return 0;
}
