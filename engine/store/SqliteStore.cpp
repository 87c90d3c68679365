#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/system/Log.h"

namespace engine {
namespace {

// The table: kv(key TEXT PRIMARY KEY, int_value INTEGER, str_value TEXT) WITHOUT ROWID. A
// key's value is in exactly one of the two columns, so the type survives a round trip and
// the file reads plainly in the sqlite3 tool; WITHOUT ROWID because the key is the only way
// a row is ever found.
constexpr const char* kUpsert = "INSERT OR REPLACE INTO kv(key, int_value, str_value) VALUES (?1, ?2, ?3)";
const std::vector<std::string> kColumns{"key", "int_value", "str_value"};

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : code_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // The prepare code, then the code of the last step: SQLITE_ROW, SQLITE_DONE or an error.
  int Code() const { return code_; }
  bool NextRow() {
    if (code_ != SQLITE_OK && code_ != SQLITE_ROW) return false;
    code_ = sqlite3_step(stmt_);
    return code_ == SQLITE_ROW;
  }
  bool Failed() const { return code_ != SQLITE_OK && code_ != SQLITE_ROW && code_ != SQLITE_DONE; }
  bool IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
  sqlite3_int64 Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text == nullptr ? std::string{}
                           : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int code_;
};

SqliteStore::Outcome Classify(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
      return SqliteStore::Outcome::NotAStore;
    default:
      return SqliteStore::Outcome::Unwritable;
  }
}

SqliteStore::OpenResult Failure(sqlite3* db, int code, std::string_view during) {
  return {Classify(code), std::string(during) + ": " + sqlite3_errmsg(db)};
}

SqliteStore::OpenResult Rejected(std::string reason) { return {SqliteStore::Outcome::NotAStore, std::move(reason)}; }

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// One row into values; rows that fit neither type are reported and left out.
void AddRow(const Statement& row, SqliteStore::Values& values) {
  std::string key = row.Text(0);
  if (!row.IsNull(1)) {
    const sqlite3_int64 number = row.Int(1);
    // Only another program writes beyond an int; the nearest int keeps most of what it meant.
    const sqlite3_int64 nearest = std::clamp<sqlite3_int64>(number, INT_MIN, INT_MAX);
    if (nearest != number) {
      log::Warn("Saved data: \"" + key + "\" holds " + std::to_string(number) + ", beyond an int; read as " +
                std::to_string(nearest));
    }
    values.insert_or_assign(std::move(key), static_cast<int>(nearest));
  } else if (!row.IsNull(2)) {
    values.insert_or_assign(std::move(key), row.Text(2));
  } else {
    log::Warn("Saved data: \"" + key + "\" holds no value; left out");
  }
}

SqliteStore::OpenResult LoadRows(sqlite3* db, SqliteStore::Values& values) {
  Statement rows(db, "SELECT key, int_value, str_value FROM kv");
  while (rows.NextRow()) AddRow(rows, values);
  if (rows.Failed()) return Failure(db, rows.Code(), "reading the values");
  return {};
}

#if defined(__EMSCRIPTEN__)
// A browser's files live in memory and are copied whole to its own storage after each write:
// the store must be complete in its one file then, which a rollback journal (gone after each
// commit) gives and a write-ahead log beside the file does not.
constexpr const char* kJournalMode = "delete";
#else
constexpr const char* kJournalMode = "wal";
#endif

SqliteStore::OpenResult UseJournal(sqlite3* db) {
  Statement mode(db, (std::string("PRAGMA journal_mode=") + kJournalMode).c_str());
  if (!mode.NextRow()) return Failure(db, mode.Code(), std::string("switching to the journal mode ") + kJournalMode);
  if (mode.Text(0) != kJournalMode) {
    log::Warn("Saved data: the journal mode is " + mode.Text(0) + " here, not " + kJournalMode + "; writes are slower");
  }
  // NORMAL: in WAL mode a commit survives the process being killed at any moment (the WAL
  // write is in the system's cache); only a power cut can lose the last few commits. FULL
  // would add an fsync to every set for that case, which the game does not need.
  if (const int code = Exec(db, "PRAGMA synchronous=NORMAL"); code != SQLITE_OK) {
    return Failure(db, code, "setting synchronous");
  }
  return {};
}

SqliteStore::OpenResult CheckIntegrity(sqlite3* db) {
  Statement check(db, "PRAGMA quick_check");
  if (!check.NextRow()) return Failure(db, check.Code(), "checking the file");
  if (const std::string verdict = check.Text(0); verdict != "ok") return Rejected("damaged: " + verdict);
  return {};
}

std::vector<std::string> ColumnNames(Statement& statement, int column) {
  std::vector<std::string> names;
  while (statement.NextRow()) names.push_back(statement.Text(column));
  return names;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// A new file holds no table yet; an existing one must hold exactly ours.
SqliteStore::OpenResult CheckSchema(sqlite3* db) {
  Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
  const std::vector<std::string> names = ColumnNames(tables, 0);
  if (tables.Failed()) return Failure(db, tables.Code(), "reading the tables");
  if (names.empty()) return {};
  if (std::find(names.begin(), names.end(), "kv") == names.end()) {
    return Rejected("another kind of database (tables " + Joined(names) + ", no kv)");
  }
  Statement info(db, "PRAGMA table_info(kv)");
  const std::vector<std::string> columns = ColumnNames(info, 1);
  if (info.Failed()) return Failure(db, info.Code(), "reading the table");
  if (columns != kColumns) return Rejected("table kv has columns (" + Joined(columns) + ")");
  return {};
}

SqliteStore::OpenResult CreateTable(sqlite3* db) {
  const int code = Exec(db,
                        "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, "
                        "str_value TEXT) WITHOUT ROWID");
  return code == SQLITE_OK ? SqliteStore::OpenResult{} : Failure(db, code, "creating the table");
}

// sqlite3 opens read-only files silently; the first set would fail much later.
SqliteStore::OpenResult CheckWritable(sqlite3* db) {
  if (sqlite3_db_readonly(db, "main") == 1) return {SqliteStore::Outcome::Unwritable, "the file is read-only"};
  return {};
}

std::string ImmutableUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      uri += kHex[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

// Files that are plainly not SQLite are refused before SQLite opens them, so it cannot touch
// a log or index lying beside them: a set-aside file keeps its companions as they were.
std::string ForeignFileReason(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return {};
  const auto size = std::filesystem::file_size(file, error);
  if (error) return {};
  if (size == 0) {
    // Our store writes its header at once, so an empty file was emptied from outside, unless
    // its content still waits in the log.
    const std::filesystem::path wal = file.string() + "-wal";
    const bool logHoldsIt = std::filesystem::exists(wal, error) && std::filesystem::file_size(wal, error) > 0;
    return logHoldsIt ? std::string{} : "the file is empty";
  }
  static constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
  char head[sizeof kMagic] = {};
  std::ifstream in(file, std::ios::binary);
  in.read(head, sizeof head);
  if (in.gcount() < static_cast<std::streamsize>(sizeof head) || std::memcmp(head, kMagic, sizeof head) != 0) {
    return "not an SQLite file";
  }
  return {};
}

// A new store is made whole under a name of its own and then moved into place, so a process
// killed while the store is being made leaves no empty or half-made file that the next start
// would take for a damaged one; a leftover of such a kill is simply made again.
SqliteStore::OpenResult CreateInPlace(const std::filesystem::path& file) {
  const std::filesystem::path fresh = file.string() + ".new";
  std::error_code error;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(fresh.string() + suffix, error);
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  int code = sqlite3_open_v2(fresh.c_str(), &db, flags, nullptr);
  SqliteStore::OpenResult result;
  if (code != SQLITE_OK) result = Failure(db, code, "opening");
  if (result.outcome == SqliteStore::Outcome::Ready) result = UseJournal(db);
  if (result.outcome == SqliteStore::Outcome::Ready) result = CreateTable(db);
  // Closing the only connection moves the log into the file and removes the log.
  code = sqlite3_close_v2(db);
  if (result.outcome == SqliteStore::Outcome::Ready && code != SQLITE_OK) {
    result = {SqliteStore::Outcome::Unwritable, "making the new store: closing failed"};
  }
  if (result.outcome == SqliteStore::Outcome::Ready) {
    std::filesystem::rename(fresh, file, error);
    if (error) result = {SqliteStore::Outcome::Unwritable, "moving the new store into place: " + error.message()};
  }
  if (result.outcome != SqliteStore::Outcome::Ready) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(fresh.string() + suffix, error);
    // A failure to make it is a failure to write here, whatever SQLite called it.
    result.outcome = SqliteStore::Outcome::Unwritable;
  }
  return result;
}

}  // namespace

SqliteStore::~SqliteStore() { Close(); }

SqliteStore::OpenResult SqliteStore::Open(const std::filesystem::path& file, Values& values) {
  Close();
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    if (OpenResult made = CreateInPlace(file); made.outcome != Outcome::Ready) return made;
  }
  if (std::string reason = ForeignFileReason(file); !reason.empty()) return Rejected(std::move(reason));
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int code = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
  if (code != SQLITE_OK) {
    OpenResult result = Failure(db_, code, "opening");
    Close();
    return result;
  }
  OpenResult result = Prepare(values);
  if (result.outcome != Outcome::Ready) Close();
  return result;
}

SqliteStore::OpenResult SqliteStore::Prepare(Values& values) {
  sqlite3_extended_result_codes(db_, 1);
  // Another process (`hookline store set`) may hold the write lock for a moment.
  sqlite3_busy_timeout(db_, 250);
  // Nothing is written before the file is known to be ours: a file set aside stays as it was.
  for (auto step : {CheckWritable, CheckIntegrity, CheckSchema, UseJournal, CreateTable}) {
    if (OpenResult result = step(db_); result.outcome != Outcome::Ready) return result;
  }
  if (OpenResult result = LoadRows(db_, values); result.outcome != Outcome::Ready) return result;
  if (const int code = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
      code != SQLITE_OK) {
    return Failure(db_, code, "preparing the write");
  }
  return {};
}

bool SqliteStore::LoadReadOnly(const std::filesystem::path& file, Values& values) {
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  bool loaded = sqlite3_open_v2(ImmutableUri(file).c_str(), &db, flags, nullptr) == SQLITE_OK;
  if (loaded) loaded = CheckSchema(db).outcome == Outcome::Ready && LoadRows(db, values).outcome == Outcome::Ready;
  sqlite3_close_v2(db);
  if (!loaded) values.clear();
  return loaded;
}

void SqliteStore::Close() {
  sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  // The last connection to close checkpoints the log into the file and removes it.
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteStore::Write(std::string_view key, const PlayerPrefs::Value& value, std::string& error) {
  // An empty view may carry a null pointer, which SQLite would bind as NULL, not as "".
  const auto text = [](std::string_view s) { return s.data() != nullptr ? s.data() : ""; };
  sqlite3_bind_text(upsert_, 1, text(key), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(upsert_, 2, *number);
    sqlite3_bind_null(upsert_, 3);
  } else {
    const std::string& str = std::get<std::string>(value);
    sqlite3_bind_null(upsert_, 2);
    sqlite3_bind_text(upsert_, 3, str.c_str(), static_cast<int>(str.size()), SQLITE_STATIC);
  }
  const int code = sqlite3_step(upsert_);
  if (code != SQLITE_DONE) error = sqlite3_errmsg(db_);
  sqlite3_reset(upsert_);
  return code == SQLITE_DONE;
}

bool SqliteStore::Checkpoint(std::string& error) {
  // TRUNCATE syncs the log, copies it into the file, syncs the file and empties the log.
  const int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (code == SQLITE_OK) return true;
  error = sqlite3_errmsg(db_);
  return false;
}

}  // namespace engine
