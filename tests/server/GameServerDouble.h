#pragma once
// The game server's double for tests and scripted runs: the cloud endpoint, the PvP endpoint, the
// geolocation service and the flag folder on one loopback server (127.0.0.1, a free port), its
// rows in SQLite. It checks the wire form of every request strictly (a violation answers 400 and
// is kept in `violations`) and can be told to fail an action once or until cleared. The rules it
// follows are in README.md beside this file. Every method is safe from any thread.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace server_double {

// How an action fails instead of answering.
struct Fault {
  enum class Kind {
    Status,     // `status` with `body`
    Close,      // the connection drops before any body byte
    Stall,      // held for `stall`, then the real answer
    Verbatim,   // status 200 with `body` exactly
    Cut,        // the real answer's length, then half its bytes
    Junk,       // status 200 with `mebibytes` MiB of junk text
    RandomBytes // status 200 with `bytes` bytes from `seed`
  };
  Kind kind = Kind::Status;
  int status = 500;
  std::string body{};
  std::chrono::milliseconds stall{0};
  int mebibytes = 1;
  std::size_t bytes = 256;
  std::uint32_t seed = 1;
  bool once = true;  // false: until ClearFaults
};

struct Options {
  std::filesystem::path db{};  // empty: a database in memory
  int ranks = 0;               // generated players on ranks 1 to `ranks`
  std::vector<int> missing{};  // ranks left empty among them
};

class GameServerDouble {
 public:
  static constexpr const char* kCloudPath = "/Tavrell/SaveDataUser.php";
  static constexpr const char* kPvPPath = "/Tavrell/PVPMode.php";
  static constexpr const char* kGeolocationPath = "/check";
  static constexpr int kStartEnergy = 5;

  explicit GameServerDouble(Options options = {});
  ~GameServerDouble();
  GameServerDouble(const GameServerDouble&) = delete;
  GameServerDouble& operator=(const GameServerDouble&) = delete;

  // "http://127.0.0.1:<port>"
  std::string BaseUrl() const;

  // A cloud row for `userId` holding the bundle text `standardData`.
  void PutCloudRow(const std::string& userId, const std::string& userName, const std::string& standardData,
                   bool blocked = false);
  // A rank reward waiting for `userId` on `rank` (the player's PvP row is made when missing).
  void PutReward(const std::string& userId, int rank);

  // `action` is the request's action name ("GetUserData", "SetUserData", "RegisterNewUser", one of
  // the fifteen PvP actions, "check" for the geolocation query, "flag" for a flag picture).
  void SetFault(const std::string& action, Fault fault);
  void ClearFaults();

  // Reads for tests (the same tables scripted checks query with sqlite3).
  std::string CloudField(const std::string& userId, const std::string& column) const;
  bool HasCloudRow(const std::string& userId) const;
  std::string PvPField(const std::string& userId, const std::string& column) const;
  int CountRows(const std::string& table) const;
  // "seq action: reason" for every violation so far.
  std::vector<std::string> Violations() const;
  // The actions of the requests so far, in arrival order.
  std::vector<std::string> Actions() const;

  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace server_double
