#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace raxen::localserver {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& what, bool isDamage) : runtime_error(what), _isDamage(isDamage) {}

  /// Whether the file itself is broken, as opposed to full, read-only or out of reach.
  bool IsDamage() const { return _isDamage; }

 private:
  bool _isDamage;
};

/// One SQL database whose values come and go as JSON integers and strings. Every failure throws `DatabaseError`.
class Database {
 public:
  using Row = std::vector<nlohmann::json>;

  /// An empty path makes a database in memory.
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// Runs one statement with its `?` bound to `values`.
  std::vector<Row> Run(const char* sql, const Row& values = {});

  void Transaction(const std::function<void()>& statements);

 private:
  void Check(int result) const;

  sqlite3* _handle = nullptr;
};

}  // namespace raxen::localserver
