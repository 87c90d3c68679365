#include "engine/store/PlayerPrefs.h"

#include <cstdio>
#include <system_error>

#include "engine/store/SqliteStore.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"

// Reads are served from a map filled at open, so a read never touches the disk. Every set
// goes to the map and then to SQLite in autocommit, so it is committed before it returns.
namespace engine {
namespace {

namespace fs = std::filesystem;

struct State {
  SqliteStore store;
  SqliteStore::Values values;
  void (*saved)() = nullptr;
};

State& TheState() {
  static State state;
  return state;
}

std::string Quoted(const fs::path& file) { return "\"" + file.string() + "\""; }

// SQLite keeps a file's log and index beside it under these suffixes.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file.string() + std::string(suffix));
}

// "prefs.db.corrupt-20261223-093000", numbered on when that name is taken.
fs::path SetAsideName(const fs::path& file) {
  const LocalDateTime now = Clock::NowLocal();
  char stamp[96];
  std::snprintf(stamp, sizeof stamp, ".corrupt-%04d%02d%02d-%02d%02d%02d", now.date.year, now.date.month, now.date.day,
                now.hour, now.minute, now.second);
  fs::path name = WithSuffix(file, stamp);
  std::error_code error;
  for (int n = 2; fs::exists(name, error); ++n) name = WithSuffix(file, stamp + ("-" + std::to_string(n)));
  return name;
}

// The log and index go with the file under its new name, where SQLite would look for them,
// so the set-aside copy can still be opened whole; and a fresh file never meets an old log.
bool SetAside(const fs::path& file, fs::path& movedTo) {
  movedTo = SetAsideName(file);
  std::error_code error;
  fs::rename(file, movedTo, error);
  if (error) return false;
  for (const char* suffix : kCompanions) {
    const fs::path companion = WithSuffix(file, suffix);
    if (fs::exists(companion, error)) fs::rename(companion, WithSuffix(movedTo, suffix), error);
  }
  return true;
}

bool RunInMemory(const std::string& why) {
  log::Warn("Saved data: " + why + "; this run keeps its data in memory only and saves nothing");
  return false;
}

SqliteStore::OpenResult OpenSettingAside(const fs::path& file, const SqliteStore::OpenResult& result) {
  State& state = TheState();
  fs::path movedTo;
  if (!SetAside(file, movedTo)) {
    return {SqliteStore::Outcome::Unwritable,
            Quoted(file) + " is not a readable store (" + result.reason + ") and cannot be moved aside"};
  }
  log::Error("Saved data: " + Quoted(file) + " is not a readable store (" + result.reason + "); moved it to " +
             Quoted(movedTo) + " and started a fresh store");
  state.values.clear();
  return state.store.Open(file, state.values);
}

}  // namespace

bool PlayerPrefs::Open(const fs::path& file) {
  Close();
  State& state = TheState();
  std::error_code error;
  if (fs::is_directory(file, error)) return RunInMemory(Quoted(file) + " is a folder, not a store file");
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);

  SqliteStore::OpenResult result = state.store.Open(file, state.values);
  if (result.outcome == SqliteStore::Outcome::NotAStore) result = OpenSettingAside(file, result);
  if (result.outcome == SqliteStore::Outcome::Ready) return true;

  state.store.Close();
  state.values.clear();
  // What can still be read is kept for this run, so the player's progress shows.
  if (result.outcome == SqliteStore::Outcome::Unwritable) SqliteStore::LoadReadOnly(file, state.values);
  return RunInMemory(Quoted(file) + " cannot be written (" + result.reason + ")");
}

void PlayerPrefs::OpenInMemory() { Close(); }

void PlayerPrefs::Close() {
  TheState().store.Close();
  TheState().values.clear();
}

bool PlayerPrefs::IsSavingToDisk() { return TheState().store.IsOpen(); }

bool PlayerPrefs::HasKey(std::string_view key) { return TheState().values.contains(key); }

const PlayerPrefs::Value* PlayerPrefs::Find(std::string_view key) {
  const auto& values = TheState().values;
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
  const auto& values = TheState().values;
  const auto found = values.find(key);
  if (found == values.end()) return fallback;
  const int* number = std::get_if<int>(&found->second);
  return number != nullptr ? *number : fallback;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
  const auto& values = TheState().values;
  const auto found = values.find(key);
  if (found == values.end()) return std::string(fallback);
  const std::string* text = std::get_if<std::string>(&found->second);
  return text != nullptr ? *text : std::string(fallback);
}

namespace {
PlayerPrefs::Value& Slot(std::string_view key) {
  auto& values = TheState().values;
  auto found = values.find(key);
  if (found == values.end()) found = values.emplace(std::string(key), 0).first;
  return found->second;
}

void Persist(std::string_view key, const PlayerPrefs::Value& value) {
  SqliteStore& store = TheState().store;
  if (!store.IsOpen()) return;
  if (std::string error; !store.Write(key, value, error)) {
    log::Error("Saved data: \"" + std::string(key) + "\" could not be saved: " + error);
    return;
  }
  if (TheState().saved != nullptr) TheState().saved();
}
}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
  PlayerPrefs::Value& slot = Slot(key);
  slot = value;
  Persist(key, slot);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  PlayerPrefs::Value& slot = Slot(key);
  // Assigning into the string already held keeps its buffer: no allocation for a rewrite.
  if (auto* text = std::get_if<std::string>(&slot)) {
    text->assign(value);
  } else {
    slot = std::string(value);
  }
  Persist(key, slot);
}

void PlayerPrefs::Flush() {
  State& state = TheState();
  if (!state.store.IsOpen()) return;
  if (std::string error; !state.store.Checkpoint(error)) log::Warn("Saved data: flushing to disk failed: " + error);
  if (state.saved != nullptr) state.saved();
}

void PlayerPrefs::SetSavedObserver(void (*observer)()) { TheState().saved = observer; }

std::map<std::string, PlayerPrefs::Value> PlayerPrefs::All() {
  const auto& values = TheState().values;
  return {values.begin(), values.end()};
}

}  // namespace engine
