#include "server/GameServerDouble.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "platform/support/TestHttpServer.h"
#include "server/DoubleWire.h"

namespace server_double {

using platform::test::RecordedRequest;
using platform::test::ScriptedAnswer;

namespace {

// A 6 x 4 two-colour flag, enough for a picture decoder to accept.
constexpr unsigned char kFlagPng[] = {0x89,0x50,0x4e,0x47,0x0d,0x0a,0x1a,0x0a,0x00,0x00,0x00,0x0d,0x49,0x48,0x44,0x52,0x00,0x00,0x00,0x06,0x00,0x00,0x00,0x04,0x08,0x02,0x00,0x00,0x00,0x22,0x66,0xd9,0x14,0x00,0x00,0x00,0x17,0x49,0x44,0x41,0x54,0x78,0xda,0x63,0xb8,0xa5,0x2a,0x8b,0x86,0x18,0xb0,0x08,0xfd,0xff,0x8f,0x8e,0xb0,0x08,0x01,0x00,0xd2,0x60,0x25,0x39,0x6d,0x48,0x37,0x28,0x00,0x00,0x00,0x00,0x49,0x45,0x4e,0x44,0xae,0x42,0x60,0x82};

// IF NOT EXISTS lets an existing database file be opened again with its rows kept. Query binds all
// values as text; the INTEGER columns turn numeric text into numbers on storing, so ranks sort as
// 9, 10 and not as "10", "9". Rank is not UNIQUE, which the swap in ChangeRank relies on.
constexpr const char* kSchema = R"sql(
PRAGMA journal_mode=WAL;
CREATE TABLE IF NOT EXISTS cloud(id INTEGER PRIMARY KEY AUTOINCREMENT, userID TEXT UNIQUE NOT NULL, userName TEXT,
  platform TEXT, version TEXT, standardData TEXT, isBlock TEXT);
CREATE TABLE IF NOT EXISTS pvp(userID TEXT UNIQUE NOT NULL, id INTEGER PRIMARY KEY AUTOINCREMENT, userName TEXT,
  rank INTEGER, country TEXT, timeZone TEXT, energy INTEGER, teamInfo TEXT, heroInfo TEXT, pvpData TEXT,
  rankReward INTEGER DEFAULT 0, isReward INTEGER DEFAULT 0, competitor TEXT DEFAULT '', isBoss INTEGER DEFAULT 0,
  isBlock INTEGER DEFAULT 0, pvpHistory TEXT DEFAULT '');
CREATE TABLE IF NOT EXISTS history(userID TEXT, idBattle INTEGER PRIMARY KEY AUTOINCREMENT, idComperit TEXT,
  userRank INTEGER, nameComperit TEXT, rankComperit INTEGER, heroInfo TEXT, pvpData TEXT, comHeroInfo TEXT,
  comPvpData TEXT, countryComperit TEXT, victory INTEGER, isAttack INTEGER);
CREATE TABLE IF NOT EXISTS requests(seq INTEGER PRIMARY KEY AUTOINCREMENT, method TEXT, path TEXT, action TEXT,
  status INTEGER);
CREATE TABLE IF NOT EXISTS violations(seq INTEGER, action TEXT, reason TEXT);
)sql";

// Paired by index with kZones: Generate takes one index modulo this array's size and uses it for
// both, so the two must stay equally long and in the same order.
constexpr const char* kCountries[] = {"VN", "US", "JP", "FR", "BR", "DE", "KR", "TH", "GB", "IN"};
constexpr const char* kZones[] = {"Asia/Ho_Chi_Minh", "America/New_York", "Asia/Tokyo", "Europe/Paris",
                                  "America/Sao_Paulo", "Europe/Berlin", "Asia/Seoul", "Asia/Bangkok",
                                  "Europe/London", "Asia/Kolkata"};

using Row = std::vector<std::string>;

}  // namespace

// Holds the state and the handlers behind the public class. The server's workers reach it through
// Serve and the test's thread through the public methods.
struct GameServerDouble::Impl {
  // Already listening once constructed, before the database is open. Until the constructor
  // installs its route, requests get the test server's 404.
  platform::test::TestHttpServer http;
  // Guards db and faults. It is not recursive: Serve and the public methods take it, and the
  // helpers below expect it held and never lock it themselves.
  mutable std::mutex mutex;
  sqlite3* db = nullptr;
  // Keyed by the action name a handler reports, such as "GetUser", "check" or "flag"; cloud and
  // PvP actions share the one table.
  std::unordered_map<std::string, Fault> faults;

  // ---- SQLite, under the mutex ----------------------------------------------------------------
  std::vector<Row> Query(const std::string& sql, const std::vector<std::string>& params = {}) const {
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in sql is compiled, which is why the schema with its several
    // statements goes through sqlite3_exec instead.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error("server double: " + std::string(sqlite3_errmsg(db)) + " in " + sql);
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
      // SQLite numbers parameters from 1, hence i + 1. SQLITE_TRANSIENT makes it copy the text, so
      // params need not outlive the call, and the explicit length keeps embedded zero bytes.
      sqlite3_bind_text(statement, static_cast<int>(i + 1), params[i].data(), static_cast<int>(params[i].size()),
                        SQLITE_TRANSIENT);
    }
    std::vector<Row> rows;
    int rc = 0;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      Row row;
      for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        // A NULL column comes back as a null pointer and becomes an empty string, so callers
        // cannot tell NULL from empty text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
        row.emplace_back(text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, c))) : "");
      }
      rows.push_back(std::move(row));
    }
    // Finalized before the result is checked, so a failed step releases the statement too; one
    // left open would keep sqlite3_close from closing the database.
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) throw std::runtime_error("server double: " + std::string(sqlite3_errmsg(db)));
    return rows;
  }
  // First column of the first row. No row, NULL and empty text all give an empty string, so
  // existence checks ask for COUNT(*), which always yields a row.
  std::string One(const std::string& sql, const std::vector<std::string>& params = {}) const {
    std::vector<Row> rows = Query(sql, params);
    return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
  }

  // ---- Generated players -----------------------------------------------------------------------
  static std::string HeroInfoJson(const std::string& name) {
    // ordered_json keeps the keys in the order they are set here; plain nlohmann::json would sort
    // them by name.
    nlohmann::ordered_json heroes = nlohmann::ordered_json::array();
    for (int id = 1; id <= 30; ++id) {
      nlohmann::ordered_json hero;
      hero["level"] = 1;
      hero["star"] = 0;
      hero["idSkill_Lw"] = -1;
      hero["numberFragment"] = 0;
      hero["maxFragment"] = 20;
      // Heroes 1 to 3 start unlocked, matching the selected list [1,2,3] that Generate stores as
      // the player's pvpData.
      hero["isUnlock"] = id <= 3;
      hero["slot"] = {0, 0, 0};
      hero["isUnlockSkill"] = false;
      hero["buySkill"] = {0, 0, 0, 0, 0};
      heroes.push_back(hero);
    }
    nlohmann::ordered_json info;
    info["heroInfo"] = heroes;
    info["idAvatar"] = 1;
    info["nameUser"] = name;
    info["pointPvP"] = 0;
    return info.dump();
  }
  // Fills the ladder with one player per rank, leaving out the ranks in missing: ranks 5 with
  // missing {3} writes players 1, 2, 4 and 5, and a missingRank request over 1 to 5 on a new
  // database then answers "3".
  void Generate(int ranks, const std::vector<int>& missing) {
    const std::string team = R"({"isReceive":[false,false,false,false,false]})";
    const std::string selected = R"({"selected":[1,2,3]})";
    for (int rank = 1; rank <= ranks; ++rank) {
      if (std::find(missing.begin(), missing.end(), rank) != missing.end()) continue;
      const std::string name = "Player " + std::to_string(rank);
      const std::size_t k = static_cast<std::size_t>(rank) % std::size(kCountries);
      // REPLACE goes by the unique userID, so starting again on an existing file resets the
      // generated players, with new ids, and leaves rows of other users alone.
      Query("INSERT OR REPLACE INTO pvp(userID, userName, rank, country, timeZone, energy, teamInfo, heroInfo, "
            "pvpData) VALUES(?,?,?,?,?,?,?,?,?)",
            {"player_" + std::to_string(rank), name, std::to_string(rank), kCountries[k], kZones[k],
             std::to_string(kStartEnergy), team, HeroInfoJson(name), selected});
    }
  }

  // ---- Answers ---------------------------------------------------------------------------------
  static ScriptedAnswer Text(std::string body, int status = 200) {
    return ScriptedAnswer{.status = status, .body = std::move(body)};
  }

  // Records a request that broke the wire form and answers 400. Handlers return this directly,
  // without WithFault, so a scripted fault never hides a violation and a one-time fault is not
  // used up by it.
  ScriptedAnswer Violation(const std::string& action, const std::string& reason) {
    // The request's own row is written only after its handler returns, so the next free number is
    // the seq that row will get. Both steps happen under one lock, so no other request can take
    // it.
    const std::string seq = One("SELECT COALESCE(MAX(seq), 0) + 1 FROM requests");
    Query("INSERT INTO violations(seq, action, reason) VALUES(?,?,?)", {seq, action, reason});
    std::fprintf(stderr, "server double: wire violation in %s: %s\n", action.c_str(), reason.c_str());
    return Text("bad request: " + reason, 400);
  }

  ScriptedAnswer Serve(const RecordedRequest& request);
  ScriptedAnswer Cloud(const RecordedRequest& request, std::string& action);
  ScriptedAnswer PvP(const RecordedRequest& request, std::string& action);
  ScriptedAnswer PvPAction(const std::string& action, const Fields& fields);
  ScriptedAnswer Geolocation(const RecordedRequest& request, std::string& action);
  ScriptedAnswer Flag(const RecordedRequest& request, std::string& action);
  ScriptedAnswer WithFault(const std::string& action, ScriptedAnswer real);

  nlohmann::ordered_json PvPRow(const Row& r, bool rankOrder) const;
  // The column order is a contract: PvPRow and PvPAction read rows by number, for example 3 for
  // rank, 5 and 6 for the reward, 14 for heroInfo and 15 for pvpData. Add new columns at the end
  // or renumber both.
  std::string SelectPvP() const {
    return "SELECT id, userID, userName, rank, country, rankReward, isReward, timeZone, competitor, energy, isBoss, "
           "isBlock, pvpHistory, teamInfo, heroInfo, pvpData FROM pvp ";
  }
};

// Turns a row of SelectPvP into JSON. The values are the same either way; rankOrder only moves the
// three texts, since key order is part of the answer's text.
nlohmann::ordered_json GameServerDouble::Impl::PvPRow(const Row& r, bool rankOrder) const {
  // NULL columns arrive as empty text and count as 0. Other text that is no number makes std::stoi
  // throw, which Serve turns into a 500.
  auto number = [](const std::string& text) { return text.empty() ? 0 : std::stoi(text); };
  nlohmann::ordered_json row;
  row["id"] = number(r[0]);
  row["userID"] = r[1];
  row["userName"] = r[2];
  row["rank"] = number(r[3]);
  row["country"] = r[4];
  row["rankReward"] = number(r[5]);
  row["isReward"] = number(r[6]);
  row["timeZone"] = r[7];
  row["competitor"] = r[8];
  row["energy"] = number(r[9]);
  if (rankOrder) {
    // A leaderboard row has the three texts before isBoss.
    row["teamInfo"] = r[13];
    row["heroInfo"] = r[14];
    row["pvpData"] = r[15];
  }
  row["isBoss"] = number(r[10]);
  row["isBlock"] = number(r[11]);
  row["pvpHistory"] = r[12];
  if (!rankOrder) {
    row["teamInfo"] = r[13];
    row["heroInfo"] = r[14];
    row["pvpData"] = r[15];
  }
  return row;
}

// Handles one request from start to log entry under the lock, so requests run one at a time. A
// stall does not hold up the others here: the waiting is done by the HTTP server after this
// returns.
ScriptedAnswer GameServerDouble::Impl::Serve(const RecordedRequest& request) {
  std::lock_guard lock(mutex);
  // Handlers fill this in as soon as they know the action. It stays "?" in the log when the fields
  // cannot be parsed or there are none.
  std::string action = "?";
  ScriptedAnswer answer;
  try {
    if (request.path == kCloudPath) {
      answer = Cloud(request, action);
    } else if (request.path == kPvPPath) {
      answer = PvP(request, action);
    } else if (request.path == kGeolocationPath) {
      answer = Geolocation(request, action);
    } else {
      // Flag also takes the unknown paths: it answers 404 for them, and they are logged under the
      // action "flag".
      answer = Flag(request, action);
    }
  } catch (const std::exception& e) {
    // A database error or a failed number conversion becomes a 500 here, so the request still
    // reaches the log below.
    std::fprintf(stderr, "%s\n", e.what());
    answer = Text("server error", 500);
  }
  // Logs the status after any fault: a scripted 503 shows as 503, while a cut or stalled answer
  // keeps its real status. This must follow the handler, because Violation has predicted this
  // row's seq.
  Query("INSERT INTO requests(method, path, action, status) VALUES(?,?,?,?)",
        {request.method, request.path, action, std::to_string(answer.status)});
  std::fprintf(stderr, "server double: %s %s %s -> %d\n", request.method.c_str(), request.path.c_str(),
               action.c_str(), answer.status);
  return answer;
}

// Swaps or damages an answer that is already complete. The real work has been done by then, so a
// faulted SetUserData still stores its row while the client sees a failure, as when a reply is
// lost on the way.
ScriptedAnswer GameServerDouble::Impl::WithFault(const std::string& action, ScriptedAnswer real) {
  auto it = faults.find(action);
  if (it == faults.end()) return real;
  // Copied because erase destroys the table's entry, and the fault is still needed afterwards.
  const Fault fault = it->second;
  if (fault.once) faults.erase(it);
  switch (fault.kind) {
    case Fault::Kind::Status:
      return Text(fault.body, fault.status);
    case Fault::Kind::Close:
      // No answer goes out: the requests table shows status 0.
      return ScriptedAnswer{.kind = ScriptedAnswer::Kind::CloseConnection, .status = 0};
    case Fault::Kind::Stall:
      // The real status and body stay, so after the delay the client gets the normal answer.
      real.kind = ScriptedAnswer::Kind::Stall;
      real.stall = fault.stall;
      return real;
    case Fault::Kind::Verbatim:
      // The scripted body replaces the real one with status 200, so the client sees a success with
      // unexpected content.
      return Text(fault.body);
    case Fault::Kind::Cut:
      real.kind = ScriptedAnswer::Kind::Cut;
      // Half the body, rounded down: of 101 bytes, 50 go out while the length still announces 101.
      real.cutAt = real.body.size() / 2;
      return real;
    case Fault::Kind::Junk: {
      std::string junk;
      junk.reserve(static_cast<std::size_t>(fault.mebibytes) << 20);
      while (junk.size() < (static_cast<std::size_t>(fault.mebibytes) << 20)) junk += "{[\"junk\",0.5e999,";
      // The loop adds whole 17-byte pieces and can overshoot: for 1 MiB it stops at 1048577 bytes,
      // and this trims the text to exactly 1048576.
      junk.resize(static_cast<std::size_t>(fault.mebibytes) << 20);
      return Text(std::move(junk));
    }
    case Fault::Kind::RandomBytes: {
      // mt19937 gives the same sequence for the same seed, so a failing test can be repeated with
      // identical bytes.
      std::mt19937 random(fault.seed);
      std::string bytes(fault.bytes, '\0');
      for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
      return Text(std::move(bytes));
    }
  }
  return real;
}

// ---- Cloud ---------------------------------------------------------------------------------------

ScriptedAnswer GameServerDouble::Impl::Cloud(const RecordedRequest& request, std::string& action) {
  // A GET carries its fields in the query; any other method is read from the body.
  const bool get = request.method == "GET";
  Fields fields;
  std::string error;
  if (!ParseFields(get ? request.query : request.body, fields, error)) return Violation(action, error);
  if (fields.empty()) return Violation(action, "no action");
  // The first field's name is the action. It is set before the other checks so that their
  // violations are logged under it.
  action = fields[0].name;
  const char* wanted = nullptr;
  std::vector<std::string> order;
  if (action == "GetUserData") {
    wanted = "GET";
    order = {"GetUserData", "userID"};
  } else if (action == "SetUserData") {
    wanted = "POST";
    order = {"SetUserData", "userID", "version", "platform", "userName", "standardData", "isBlock"};
  } else if (action == "RegisterNewUser") {
    wanted = "POST";
    order = {"RegisterNewUser", "userID", "version", "platform", "userName", "standardData"};
  } else {
    return Violation(action, "unknown cloud action");
  }
  if (request.method != wanted) return Violation(action, "sent as " + request.method);
  // Besides checking the wire, this fixes what each position means: the code below reads fields by
  // index, so a change to an order list above must be carried into those indexes.
  if (std::string why = CheckOrder(fields, order); !why.empty()) return Violation(action, why);
  // Cloud actions carry the value 1, as in "GetUserData=1&userID=u1". The PvP endpoint differs and
  // accepts no value on its action.
  if (fields[0].bare || fields[0].value != "1") return Violation(action, "the action's value is not 1");
  if (std::string why = get ? CheckNoCache(request) : CheckPost(request); !why.empty()) return Violation(action, why);

  const std::string& userId = fields[1].value;
  ScriptedAnswer answer;
  if (action == "GetUserData") {
    std::vector<Row> rows =
        Query("SELECT id, userID, userName, platform, version, standardData, isBlock FROM cloud WHERE userID = ?",
              {userId});
    // Three answers: "0" for an unknown user, "-1" for a blocked one, otherwise the row as JSON.
    // Its values are all strings, the id included.
    if (rows.empty()) {
      answer = Text("0");
    } else if (rows[0][6] == "1") {
      answer = Text("-1");
    } else {
      nlohmann::ordered_json row;
      const char* keys[] = {"id", "userID", "userName", "platform", "version", "standardData", "isBlock"};
      for (std::size_t i = 0; i < std::size(keys); ++i) row[keys[i]] = rows[0][i];
      answer = Text(row.dump());
    }
  } else if (action == "SetUserData") {
    if (fields[6].value != "0" && fields[6].value != "1") return Violation(action, "isBlock is not 0 or 1");
    // The upsert keeps an existing row's id and overwrites the rest, isBlock included, so a save
    // sent with isBlock 0 lifts a block.
    Query("INSERT INTO cloud(userID, version, platform, userName, standardData, isBlock) VALUES(?,?,?,?,?,?) "
          "ON CONFLICT(userID) DO UPDATE SET version = excluded.version, platform = excluded.platform, "
          "userName = excluded.userName, standardData = excluded.standardData, isBlock = excluded.isBlock",
          {userId, fields[2].value, fields[3].value, fields[4].value, fields[5].value, fields[6].value});
    answer = Text("0");
  } else {
    // Here "0" means the user already exists and the stored row stays untouched; a new user gets
    // "1" and starts unblocked.
    if (!One("SELECT COUNT(*) FROM cloud WHERE userID = ?", {userId}).starts_with("0")) {
      answer = Text("0");
    } else {
      Query("INSERT INTO cloud(userID, version, platform, userName, standardData, isBlock) VALUES(?,?,?,?,?,'0')",
            {userId, fields[2].value, fields[3].value, fields[4].value, fields[5].value});
      answer = Text("1");
    }
  }
  return WithFault(action, std::move(answer));
}


// ---- PvP -----------------------------------------------------------------------------------------

namespace {

// The wire form of one PvP action: its HTTP method and the exact order of the fields that follow
// the action itself.
struct PvPForm {
  const char* method;
  std::vector<std::string> fields;  // after the action
};

// The full list of accepted PvP actions, built once on first use. A new action needs an entry here
// and a branch in PvPAction; with the entry alone it would fall through to the InsertBot code at
// the end.
const std::map<std::string, PvPForm>& PvPForms() {
  static const std::map<std::string, PvPForm> forms = {
      {"GetUser", {"GET", {"userID"}}},
      {"InsertNewUser", {"POST", {"userID", "userName", "country", "timeZone", "teamInfo", "heroInfo", "pvpData"}}},
      {"GetCompetitor", {"GET", {"userID", "isRefresh"}}},
      {"DecreaseEnergy", {"POST", {"userID"}}},
      {"ResetEnergy", {"POST", {"userID"}}},
      {"GetTop", {"GET", {}}},
      {"RankReward", {"GET", {"userID"}}},
      {"UserGetReward", {"POST", {"userID"}}},
      {"GetPVPHistory", {"GET", {"userID"}}},
      {"ChangeRank", {"POST", {"userID", "victory", "comperitRank"}}},
      {"UpdatePvPData", {"POST", {"userID", "pvpData"}}},
      {"UpdateHeroInfo", {"POST", {"userID", "heroInfo"}}},
      {"UpdateTeamInfo", {"POST", {"userID", "pvpData"}}},
      {"missingRank", {"GET", {"minRank", "maxRank"}}},
      {"InsertBot", {"POST", {"userID", "userName", "rank", "country", "timeZone", "teamInfo", "heroInfo", "pvpData"}}},
  };
  return forms;
}

// Accepts an optional minus and decimal digits, ten characters at most in all. Empty text, a lone
// "-" and "+5" are refused.
bool IsInteger(const std::string& text) {
  if (text.empty() || text.size() > 10) return false;
  std::size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

// Works through the input once and writes to a new string, so the ampersands it adds are not
// escaped again. Quotes pass unchanged, which is enough for element text, its only use here.
std::string XmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

// Checks a PvP request step by step against its entry in PvPForms, and only a request that passes
// them all reaches PvPAction and the fault table.
ScriptedAnswer GameServerDouble::Impl::PvP(const RecordedRequest& request, std::string& action) {
  const bool get = request.method == "GET";
  Fields fields;
  std::string error;
  if (!ParseFields(get ? request.query : request.body, fields, error)) return Violation(action, error);
  if (fields.empty()) return Violation(action, "no action");
  action = fields[0].name;
  auto form = PvPForms().find(action);
  if (form == PvPForms().end()) return Violation(action, "unknown PvP action");
  if (request.method != form->second.method) return Violation(action, "sent as " + request.method);
  std::vector<std::string> order = {action};
  order.insert(order.end(), form->second.fields.begin(), form->second.fields.end());
  if (std::string why = CheckOrder(fields, order); !why.empty()) return Violation(action, why);
  // A query's action stands bare, as in "GetUser&userID=u1", while a post's action has an "=" with
  // nothing after it, as in "ResetEnergy=&userID=u1".
  if (get && !fields[0].bare) return Violation(action, "the action of a query carries a value");
  if (!get && (fields[0].bare || !fields[0].value.empty())) return Violation(action, "the action field is not empty");
  // missingRank is the one GET that must come without the no-cache headers.
  std::string why = !get ? CheckPost(request) : action == "missingRank" ? CheckNoCacheHeaders(request)
                                                                         : CheckNoCache(request);
  if (!why.empty()) return Violation(action, why);
  // Checked by name over all actions, starting after the action field. This way "victory=abc" is
  // logged as a violation with status 400 and does not surface later as a failed conversion and a
  // 500.
  for (const char* number : {"isRefresh", "victory", "comperitRank", "minRank", "maxRank", "rank"}) {
    for (std::size_t i = 1; i < fields.size(); ++i) {
      if (fields[i].name == number && !IsInteger(fields[i].value)) return Violation(action, std::string(number) + " is not an integer");
    }
  }
  // PvPAction runs before WithFault is entered, so its database changes stand whatever the fault
  // does to the answer.
  return WithFault(action, PvPAction(action, fields));
}

// Carries out an action whose form has been checked. Most answers are short codes whose meaning
// depends on the action: "0" is an unknown user for ChangeRank, but an already existing one for
// InsertNewUser.
ScriptedAnswer GameServerDouble::Impl::PvPAction(const std::string& action, const Fields& fields) {
  auto value = [&](const char* name) -> std::string {
    for (const Field& f : fields) {
      if (f.name == name) return f.value;
    }
    return {};
  };
  const std::string userId = value("userID");
  // Empty or a single row, since userID is unique. Actions without a userID, such as GetTop, skip
  // the query.
  std::vector<Row> self = userId.empty() ? std::vector<Row>{} : Query(SelectPvP() + "WHERE userID = ?", {userId});

  if (action == "GetUser") {
    if (self.empty()) return Text("-1");
    return Text(PvPRow(self[0], false).dump());
  }
  if (action == "InsertNewUser") {
    if (!self.empty()) return Text("0");
    // A newcomer goes below the lowest rank in use: 101 when the last is 100, and 1 on an empty
    // ladder.
    const std::string bottom = One("SELECT COALESCE(MAX(rank), 0) + 1 FROM pvp");
    Query("INSERT INTO pvp(userID, userName, rank, country, timeZone, energy, teamInfo, heroInfo, pvpData) "
          "VALUES(?,?,?,?,?,?,?,?,?)",
          {userId, value("userName"), bottom, value("country"), value("timeZone"), std::to_string(kStartEnergy),
           value("teamInfo"), value("heroInfo"), value("pvpData")});
    return Text("1");
  }
  if (action == "GetCompetitor") {
    if (self.empty()) return Text("-1");
    const std::string& rank = self[0][3];
    // The leader has nobody above and gets "2"; "3" below means the player is not first, yet no
    // row with a better rank exists.
    if (rank == "1") return Text("2");
    // The three nearest players above, closest first: rank 10 gets 9, 8 and 7. Gaps are skipped,
    // so without a rank 9 it gets 8, 7 and 6.
    std::vector<Row> above = Query(SelectPvP() + "WHERE rank < CAST(? AS INTEGER) ORDER BY rank DESC LIMIT 3", {rank});
    if (above.empty()) return Text("3");
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Row& row : above) list.push_back(PvPRow(row, false));
    nlohmann::ordered_json answer;
    answer["listCompetitor"] = list;
    return Text(answer.dump());
  }
  if (action == "DecreaseEnergy" || action == "ResetEnergy") {
    if (self.empty()) return Text("0");
    // MAX with two arguments is SQLite's scalar form, so a player with energy 0 stays at 0 and
    // still gets "1".
    Query(action == "DecreaseEnergy" ? "UPDATE pvp SET energy = MAX(energy - 1, 0) WHERE userID = ?"
                                     : "UPDATE pvp SET energy = " + std::to_string(kStartEnergy) + " WHERE userID = ?",
          {userId});
    return Text("1");
  }
  if (action == "GetTop") {
    std::vector<Row> top = Query(SelectPvP() + "ORDER BY rank ASC LIMIT 50");
    if (top.empty()) return Text("0");
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Row& row : top) list.push_back(PvPRow(row, true));
    nlohmann::ordered_json answer;
    answer["topRank"] = list;
    return Text(answer.dump());
  }
  if (action == "RankReward") {
    nlohmann::ordered_json answer;
    // An unknown user gets zeros in the usual JSON shape, not an error code.
    answer["rankReward"] = self.empty() ? 0 : std::stoi(self[0][5]);
    answer["isReward"] = self.empty() ? 0 : std::stoi(self[0][6]);
    return Text(answer.dump());
  }
  if (action == "UserGetReward") {
    // Only isReward is cleared, so a second claim answers "0", while RankReward goes on reporting
    // the old rankReward.
    if (self.empty() || self[0][6] == "0") return Text("0");
    Query("UPDATE pvp SET isReward = 0 WHERE userID = ?", {userId});
    return Text("1");
  }
  if (action == "GetPVPHistory") {
    std::vector<Row> battles = Query(
        "SELECT idBattle, idComperit, userRank, nameComperit, rankComperit, heroInfo, pvpData, comHeroInfo, "
        "comPvpData, countryComperit, victory, isAttack FROM history WHERE userID = ? ORDER BY idBattle",
        {userId});
    // No battles gives an empty body, not an empty history element.
    if (battles.empty()) return Text("");
    // Must match the SELECT list above item by item, because column i is written under names[i].
    const char* names[] = {"idBattle", "idComperit", "userRank", "nameComperit", "rankComperit", "heroInfo",
                           "pvpData", "comHeroInfo", "comPvpData", "countryComperit", "victory", "isAttack"};
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><history>";
    for (const Row& battle : battles) {
      xml += "<battle>";
      for (std::size_t i = 0; i < std::size(names); ++i) {
        xml += std::string("<") + names[i] + ">" + XmlEscaped(battle[i]) + "</" + names[i] + ">";
      }
      xml += "</battle>";
    }
    xml += "</history>";
    return Text(xml);
  }
  if (action == "ChangeRank") {
    if (self.empty()) return Text("0");
    // Both ranks are taken before any update; the swap below needs the values as they were.
    const std::string myRank = self[0][3];
    const std::string theirRank = value("comperitRank");
    std::vector<Row> other = Query(SelectPvP() + "WHERE rank = CAST(? AS INTEGER)", {theirRank});
    const bool won = value("victory") == "1";
    // Every battle is recorded, won or lost, with both sides' data as it stands now. Only the
    // attacker gets a row, hence the fixed 1 for isAttack, and the opponent's columns stay empty
    // when nobody holds that rank.
    Query("INSERT INTO history(userID, idComperit, userRank, nameComperit, rankComperit, heroInfo, pvpData, "
          "comHeroInfo, comPvpData, countryComperit, victory, isAttack) VALUES(?,?,?,?,?,?,?,?,?,?,?,1)",
          {userId, other.empty() ? "" : other[0][1], myRank, other.empty() ? "" : other[0][2], theirRank,
           self[0][14], self[0][15], other.empty() ? "" : other[0][14], other.empty() ? "" : other[0][15],
           other.empty() ? "" : other[0][4], won ? "1" : "0"});
    // Ranks change only on a win against an existing, better placed player. They are compared as
    // numbers because "10" sorts before "9" as text.
    if (won && !other.empty() && std::stoi(theirRank) < std::stoi(myRank)) {
      // With rank 10 beating rank 7, the loser moves to 10 first and the winner then takes 7. For
      // a moment both have 10, so the updates go by userID and not by rank.
      Query("UPDATE pvp SET rank = CAST(? AS INTEGER) WHERE userID = ?", {myRank, other[0][1]});
      Query("UPDATE pvp SET rank = CAST(? AS INTEGER) WHERE userID = ?", {theirRank, userId});
    }
    return Text("1");
  }
  if (action == "UpdatePvPData" || action == "UpdateHeroInfo" || action == "UpdateTeamInfo") {
    if (self.empty()) return Text("0");
    // "UpdateTeamInfo" carries the friend-zone record under the field name "pvpData".
    const std::string column = action == "UpdatePvPData" ? "pvpData" : action == "UpdateHeroInfo" ? "heroInfo" : "teamInfo";
    const std::string field = action == "UpdateHeroInfo" ? "heroInfo" : "pvpData";
    // SQL cannot take a column name as a bound parameter, so column is put into the statement from
    // the three literals above; the value itself is bound.
    Query("UPDATE pvp SET " + column + " = ? WHERE userID = ?", {value(field.c_str()), userId});
    return Text("1");
  }
  if (action == "missingRank") {
    // Ranks start at 1, so a lower bound of -5 becomes 1. When maxRank lies below the result, the
    // loop does not run and the body is empty.
    const int low = std::max(1, std::stoi(value("minRank")));
    const int high = std::min(std::stoi(value("maxRank")), low + 100000);  // a bounded walk
    std::string missing;
    for (int rank = low; rank <= high; ++rank) {
      // One query per rank, both ends included: with ranks 1, 2 and 4 taken, asking for 1 to 5
      // gives "3#5".
      if (One("SELECT COUNT(*) FROM pvp WHERE rank = ?", {std::to_string(rank)}) == "0") {
        missing += (missing.empty() ? "" : "#") + std::to_string(rank);
      }
    }
    return Text(missing);
  }
  // InsertBot: the bot replaces whatever row has its user id.
  Query("DELETE FROM pvp WHERE userID = ?", {userId});
  // The old row had to go first, as userID is unique. The new one gets a fresh id and default
  // reward and history values, and its rank is stored as sent without moving other players.
  Query("INSERT INTO pvp(userID, userName, rank, country, timeZone, energy, teamInfo, heroInfo, pvpData) "
        "VALUES(?,?,CAST(? AS INTEGER),?,?,?,?,?,?)",
        {userId, value("userName"), value("rank"), value("country"), value("timeZone"), std::to_string(kStartEnergy),
         value("teamInfo"), value("heroInfo"), value("pvpData")});
  return Text("1");
}

// ---- Geolocation and flags -----------------------------------------------------------------------

ScriptedAnswer GameServerDouble::Impl::Geolocation(const RecordedRequest& request, std::string& action) {
  // Set before the first check, so violations are logged under "check", which is also the name to
  // use for a fault.
  action = "check";
  Fields fields;
  std::string error;
  if (request.method != "GET") return Violation(action, "sent as " + request.method);
  if (!ParseFields(request.query, fields, error)) return Violation(action, error);
  if (std::string why = CheckOrder(fields, {"access_key", "format"}); !why.empty()) return Violation(action, why);
  if (fields[1].value != "1") return Violation(action, "format is not 1");
  if (std::string why = CheckNoCache(request); !why.empty()) return Violation(action, why);
  const std::string& key = fields[0].value;
  // Tests only the key's form: 32 characters, digits or lowercase a to f. A key that fails is no
  // wire violation; it gets a 200 with the error object built below.
  const bool good = key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) {
                      return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                    });
  nlohmann::ordered_json answer;
  if (good) {
    answer["ip"] = "127.0.0.1";
    answer["country_code"] = "VN";
    // Points back at this same server, so a client that follows the link lands in Flag.
    answer["location"]["country_flag"] = http.BaseUrl() + "/Flags/VN.png";
    answer["time_zone"]["id"] = "Asia/Ho_Chi_Minh";
  } else {
    answer["success"] = false;
    answer["error"]["code"] = 101;
    answer["error"]["type"] = "invalid_access_key";
    answer["error"]["info"] = "You have not supplied a valid API Access Key.";
  }
  return WithFault(action, ScriptedAnswer{.body = answer.dump(), .contentType = "application/json"});
}

ScriptedAnswer GameServerDouble::Impl::Flag(const RecordedRequest& request, std::string& action) {
  action = "flag";
  const std::string_view path = request.path;
  // 13 is 7 for "/Flags/", 2 for the country letters and 4 for ".png". The size is tested first so
  // that path[7] and path[8] exist. Every pair of capital letters gets the same picture.
  const bool flag = request.method == "GET" && path.size() == 13 && path.starts_with("/Flags/") &&
                    path.ends_with(".png") && std::isupper(static_cast<unsigned char>(path[7])) &&
                    std::isupper(static_cast<unsigned char>(path[8]));
  // A plain 404, neither recorded as a violation nor open to a fault.
  if (!flag) return Text("not found", 404);
  // The length is given because the picture contains zero bytes, where a C string would end.
  std::string png(reinterpret_cast<const char*>(kFlagPng), sizeof kFlagPng);
  return WithFault(action, ScriptedAnswer{.body = std::move(png), .contentType = "image/png"});
}

// ---- The double ----------------------------------------------------------------------------------

GameServerDouble::GameServerDouble(Options options) : impl(std::make_unique<Impl>()) {
  // Without a path the database lives in memory and is gone once the connection closes; a file
  // keeps its rows for a later run.
  const std::string path = options.db.empty() ? ":memory:" : options.db.string();
  if (sqlite3_open(path.c_str(), &impl->db) != SQLITE_OK) {
    throw std::runtime_error("server double: cannot open " + path);
  }
  // Waits up to two seconds for a lock held by another connection to the file before a statement
  // fails as busy.
  sqlite3_busy_timeout(impl->db, 2000);
  char* error = nullptr;
  if (sqlite3_exec(impl->db, kSchema, nullptr, nullptr, &error) != SQLITE_OK) {
    // The text is copied first, since sqlite3_free releases the message it comes from.
    std::string text = error ? error : "?";
    sqlite3_free(error);
    throw std::runtime_error("server double: schema: " + text);
  }
  {
    std::lock_guard lock(impl->mutex);
    impl->Generate(options.ranks, options.missing);
  }
  // The handler keeps a plain pointer, which stays valid because the destructor stops the server
  // before Impl goes away.
  Impl* self = impl.get();
  auto serve = [self](const RecordedRequest& request) { return self->Serve(request); };
  // Installed last, so no request can reach Serve before the tables and players exist.
  impl->http.RouteOthers(serve);
}

// The server stops first: a worker still inside Serve would otherwise use a closed database. An
// earlier Stop by the test does no harm, as the thread is joined only once.
GameServerDouble::~GameServerDouble() {
  Stop();
  sqlite3_close(impl->db);
}

// Also cuts running stalls short. The database stays open, so the rows, violations and actions can
// still be read afterwards.
void GameServerDouble::Stop() { impl->http.Stop(); }

std::string GameServerDouble::BaseUrl() const { return impl->http.BaseUrl(); }

// Replaces the user's whole row, giving it a new id, where a SetUserData request would keep the
// old one. A blocked row makes GetUserData answer "-1".
void GameServerDouble::PutCloudRow(const std::string& userId, const std::string& userName,
                                   const std::string& standardData, bool blocked) {
  std::lock_guard lock(impl->mutex);
  impl->Query("INSERT OR REPLACE INTO cloud(userID, userName, platform, version, standardData, isBlock) "
              "VALUES(?,?,'Android','1.0',?,?)",
              {userId, userName, standardData, blocked ? "1" : "0"});
}

// Grants a reward that RankReward then reports and UserGetReward accepts once. The rank given is
// the rewarded one and does not move the player; an unknown user is first added at the bottom of
// the ladder.
void GameServerDouble::PutReward(const std::string& userId, int rank) {
  std::lock_guard lock(impl->mutex);
  if (impl->One("SELECT COUNT(*) FROM pvp WHERE userID = ?", {userId}) == "0") {
    const std::string bottom = impl->One("SELECT COALESCE(MAX(rank), 0) + 1 FROM pvp");
    impl->Query("INSERT INTO pvp(userID, userName, rank, country, timeZone, energy, teamInfo, heroInfo, pvpData) "
                "VALUES(?,?,?,'VN','Asia/Ho_Chi_Minh',5,'','','')",
                {userId, userId, bottom});
  }
  impl->Query("UPDATE pvp SET rankReward = ?, isReward = 1 WHERE userID = ?", {std::to_string(rank), userId});
}

// A later fault for the same action replaces the earlier one. A name that no handler reports is
// stored but never takes effect.
void GameServerDouble::SetFault(const std::string& action, Fault fault) {
  std::lock_guard lock(impl->mutex);
  impl->faults[action] = std::move(fault);
}

void GameServerDouble::ClearFaults() {
  std::lock_guard lock(impl->mutex);
  impl->faults.clear();
}

// Gives an empty string for a missing row as well as for an empty column; HasCloudRow tells the
// two apart.
std::string GameServerDouble::CloudField(const std::string& userId, const std::string& column) const {
  std::lock_guard lock(impl->mutex);
  return impl->One("SELECT \"" + column + "\" FROM cloud WHERE userID = ?", {userId});
}

bool GameServerDouble::HasCloudRow(const std::string& userId) const {
  std::lock_guard lock(impl->mutex);
  return impl->One("SELECT COUNT(*) FROM cloud WHERE userID = ?", {userId}) != "0";
}

std::string GameServerDouble::PvPField(const std::string& userId, const std::string& column) const {
  std::lock_guard lock(impl->mutex);
  return impl->One("SELECT \"" + column + "\" FROM pvp WHERE userID = ?", {userId});
}

// Takes any table of the schema, such as "history" or "violations". An unknown name makes Query
// throw.
int GameServerDouble::CountRows(const std::string& table) const {
  std::lock_guard lock(impl->mutex);
  return std::stoi(impl->One("SELECT COUNT(*) FROM \"" + table + "\""));
}

std::vector<std::string> GameServerDouble::Violations() const {
  std::lock_guard lock(impl->mutex);
  std::vector<std::string> lines;
  for (const Row& row : impl->Query("SELECT seq, action, reason FROM violations ORDER BY rowid")) {
    lines.push_back(row[0] + " " + row[1] + ": " + row[2]);
  }
  return lines;
}

// One entry per logged request in order of arrival at Serve, refused and faulted ones included, so
// a test can check the exact sequence of calls.
std::vector<std::string> GameServerDouble::Actions() const {
  std::lock_guard lock(impl->mutex);
  std::vector<std::string> actions;
  for (const Row& row : impl->Query("SELECT action FROM requests ORDER BY seq")) actions.push_back(row[0]);
  return actions;
}

}  // namespace server_double
