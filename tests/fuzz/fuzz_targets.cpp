/*
 * Feeds text from outside into the game's own readers: spec tables, language texts, saved parts,
 * server answers, requests, raw HTTP bytes, CSV and rich text. `Seeds` gives sound inputs, and
 * `Run` returns false for what a reader refuses, while a broken rule leaves it as an exception.
 * Targets that play build a new `DataRun` for each input, because the game's state sits in
 * singletons; the two server targets talk to a local backend instead. `All` ties each target's
 * name to a factory.
 */
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/font.h"
#include "engine/widgets/rich_text.h"
#include "engine/widgets/text_shape.h"
#include "fuzz/data_run.h"
#include "fuzz/fuzz_target.h"
#include "gamedata/save/data_type.h"
#include "gamedata/save/player_data_extension.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/save_archive.h"
#include "gamedata/spec/legacy/data_table.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "localserver/backend.h"
#include "localserver/server.h"
#include "online/boot/auth_manager.h"
#include "online/net/ef_login.h"
#include "online/net/ef_version.h"
#include "online/net/hbx_auth.h"
#include "online/net/net_manager.h"
#include "support/socket_client.h"

namespace raxen {
namespace {

using nlohmann::json;

// Without a line break the whole text is the line, and the `min` keeps the cut from running past
// the end: "a\nb" gives "a" and leaves "b", while "a" gives "a" and leaves nothing. A carriage
// return stays in the line.
std::string TakeLine(std::string_view& text) {
  const std::string line(text.substr(0, text.find('\n')));
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line;
}

/// A player is made and played on the tables. Tables that contradict one another may throw, but no worse.
class Tables final : public FuzzTarget {
  std::vector<std::string> Seeds() override {
    constexpr size_t kRowsKept = 3;
    json document = json::parse(ShippedDocument("spec"));
    for (auto& [name, rows] : document["spec_data"].items()) {
      // Lists of up to seven rows stay whole. A longer one keeps the first three rows of each
      // kind: ten rows of kind 0 shrink to three, and five each of kinds 0 and 1 to six.
      if (rows.size() <= 7) continue;
      std::map<int, size_t> seen;
      json kept = json::array();
      for (const json& row : rows) {
        // A missing field counts as 0, so all rows with neither field share kind 0.
        const int kind = row.value("equipmentType", 0) + row.value("questType", 0);
        if (seen[kind]++ < kRowsKept) kept.push_back(row);
      }
      rows = kept;
    }
    return {document.dump()};
  }

  bool Run(std::string_view input) override {
    DataRun run;
    try {
      // Only `MalformedDocument` counts as a refusal. Any other exception from the parser leaves
      // `Run` and is a finding.
      SpecDataManager::Instance().SetSpecData(ServerSpecDataContainer::Parse(input));
    } catch (const MalformedDocument&) {
      return false;
    }
    // The player is made from the input's tables. `StoreNewPlayer` would put the shipped ones back
    // in their place.
    if (!run.Load(true)) return false;
    // What the run caught is not looked at, unlike in `SaveParts`, because contradictory tables
    // may throw.
    run.Play();
    return true;
  }
};

/// Every text is looked up in both languages and filled with each kind of argument.
class Texts final : public FuzzTarget {
  std::vector<std::string> Seeds() override {
    std::vector<std::string> seeds = {R"({"Localize":[{"key":"a","en":"{0:D2} {1:N1} {2:P0} {{","kr":"{1:#,##0.#}"}],)"
                                      R"("Tutorial":[{"key":"b","en":"{2:F3} {3} {4}"}]})"};
    const json shipped = json::parse(ShippedDocument("language"));
    for (const json& row : shipped.at("Localize")) {
      // Keeps the shipped rows whose English text has a second placeholder, each in a document of
      // its own. The empty Tutorial list gives that document the same two lists as the handmade
      // seed.
      if (row.value("en", "").find("{1") == std::string::npos) continue;
      seeds.push_back(json{{"Localize", json::array({row})}, {"Tutorial", json::array()}}.dump());
    }
    return seeds;
  }

  bool Run(std::string_view input) override {
    const DataRun run;
    try {
      SpecDataManager::Instance().SetLocalization(ServerLocalizationContainer::Parse(input));
    } catch (const MalformedDocument&) {
      return false;
    }
    const ServerLocalizationContainer& texts = *SpecDataManager::Instance().LocalizationContainer();
    for (const int language : {Localize::kEnglish, Localize::kKorean}) {
      Localize::SetLanguage(language);
      for (const auto* rows : {&*texts.Localize, &*texts.Tutorial}) {
        for (const LocalizationData& row : *rows) {
          // Five arguments fill {0} to {4}, and the second call changes the type or the extreme at
          // each place: {0} gets -7 and then a tiny negative double, {1} gets 1e300 and then the
          // lowest 64-bit integer, {2} an ordinary float and then NaN.
          Localize::GetStringFormat(*row.key, -7, 1e300, 0.995f, "text", Enum_ItemGrade::D);
          Localize::GetStringFormat(*row.key, -1e-300, INT64_MIN, std::nan(""), true, HUGE_VAL);
        }
      }
    }
    return true;
  }
};

/// The input is a part's key, a line break and its text. A part that reads at all replaces the server's copy in the
/// end, so it must load, play without an exception, and be saved in a form that reads again.
class SaveParts final : public FuzzTarget {
  // The game writes these seeds itself: a new player is stored, loaded and played, and his parts
  // are then read from the preferences.
  std::vector<std::string> Seeds() override {
    DataRun run;
    run.StoreNewPlayer();
    run.Load(false);
    run.Play();
    std::vector<std::string> seeds;
    for (const eDataType type : kPartTypes) {
      json part = json::parse(Preferences::GetString(ToStorageKey(type)));
      // A list is padded as it is loaded, and a short seed is changed where it matters more often.
      for (json& member : part) {
        if (!member.is_object()) continue;
        for (json& list : member) {
          // Only lists two levels down are cut, to their first two entries: [5,6,7,8] becomes
          // [5,6].
          if (list.is_array() && list.size() > 2) list.erase(list.begin() + 2, list.end());
        }
      }
      seeds.push_back(ToStorageKey(type) + "\n" + part.dump());
    }
    return seeds;
  }

  bool Run(std::string_view input) override {
    // Compares the first line with the storage key of each part type. `TakeLine` also moves
    // `input` on, so that from here it holds only the part's text.
    const auto type = std::ranges::find(kPartTypes, TakeLine(input), &ToStorageKey);
    if (type == kPartTypes.end()) return false;
    DataRun run;
    try {
      // The part is parsed before anything is stored, so a refused one ends the run without a
      // player being made.
      if (!PlayerDataExtension::ParsePart(*type, input)) return false;
    } catch (const MalformedSave&) {
      return false;
    }
    run.StoreNewPlayer();
    // Must follow `StoreNewPlayer`, which writes all parts and would overwrite this one. The other
    // parts stay those of a new player.
    Preferences::SetString(ToStorageKey(*type), input);
    // The part has already parsed, so a load that fails now is a finding and not a refusal.
    if (!run.Load(false)) throw std::logic_error("locked out: " + PlayerDataManager::Instance().LoadFailure());
    run.Play();
    if (!run.Exceptions().empty()) throw std::logic_error("thrown in play: " + run.Exceptions().front());
    // The second load reads what the play has saved, which closes the circle from text to game to
    // text.
    Require(run.Load(false), "what was saved loads again");
    return true;
  }
};

/// The input is a path, a line break and the answer to it, which goes to the boot's own handlers.
class Answers final : public FuzzTarget {
  // Stands in for the server when the game saves: whatever parts are sent, the reply is the same
  // prepared `answer`.
  struct AnsweringServer final : SavePort {
    Task<std::optional<PlayerSaveResponse>> Save(std::vector<NetPlayerSaveData>, bool) override { co_return answer; }

    PlayerSaveResponse answer;
  };

  std::vector<std::string> Seeds() override {
    // The line break inside each raw string belongs to the input, where it parts the path from the
    // body.
    return {R"(version
{"data":{"status":0,"app_version":100,"spec_version":1,"language_version":"2","isBannedMsg":"","isBannedExpired":0,)"
            R"("optionData":{"SAVE_INTERVAL":30}}})",
            R"(login
{"data":{"uid":1001,"nickname":"","isNew":0,"isBanned":0,"serverTimestamp":1735732900,"created":1735732800,)"
            R"("token":"a","save_duration":0}})",
            R"(auth
{"data":{"app_id":1,"jwt":"a","spec_option":[{"option_id":1,"option_value":"b"}]}})",
            R"(load
{"code":200,"msg":0,"data":[{"category":"stage","data":"{\"StageLevel\":3}","timestamp":1735732900},)"
            R"({"category":"USER","data":"{}","timestamp":5}]})",
            R"(save
{"code":200,"msg":0,"data":{"serverTimestamp":1735732900,"userData":[{"category":"stage","timestamp":1735732900}]}})"};
  }

  bool Run(std::string_view input) override {
    const std::string path = TakeLine(input);
    DataRun run;
    AuthManager& boot = AuthManager::Instance();
    // These two answers end with their handler, and no player is loaded. A version that was
    // accepted must also give a text that is not empty.
    if (path == "version") return EFVersion::SetVersionJson(input) && !EFVersion::VersionData()->ToString().empty();
    if (path == "auth") return HbxAuth::SetAuthJson(input);
    // Any path other than the ones named is treated as "save", so a changed path still reaches a
    // parser.
    if (!(path == "login" ? EFLogin::SetLoginJson(input) : path == "load" ? Sync(run, input) : Answer(input))) {
      return false;
    }
    boot.Object().SetActive(false);  // Or the next frame would start a real boot.

    // For "load", `Sync` has already stored the player and offered him the server's parts. Storing
    // him again would write a new player's parts over the result.
    if (path != "load") run.StoreNewPlayer();
    Require(run.Load(false), "no answer locks the player out");
    run.Play();
    if (!run.Exceptions().empty()) throw std::logic_error("thrown in play: " + run.Exceptions().front());
    return true;
  }

  static bool Sync(DataRun& run, std::string_view body) {
    const auto response = GetUserResponse::Parse(body);
    if (!response) return false;
    // The new player is stored first, so that the server's parts meet local ones. This happens
    // only once the body has parsed.
    run.StoreNewPlayer();
    for (const NetPlayerData& part : NetManager::ParsePlayerData(response->data)) {
      PlayerDataManager::Instance().TrySyncServerPart(part.DataType, *part.SaveData, part.SaveTimeStamp);
    }
    return true;
  }

  static bool Answer(std::string_view body) {
    const auto response = SetUserResponse::Parse(body);
    // `Wire` hands back the server it put in place, and the parsed data becomes its reply to the
    // saves made during `Play`. A body that fails to parse leaves the port as it was.
    if (response) Port<SavePort>::Wire<AnsweringServer>().answer = response->data;
    return response.has_value();
  }
};

/// The input is a method, a path and an authorization, a line each, and the body. A guest is logged in already, and
/// TOKEN stands for his token.
class Requests final : public FuzzTarget {
  static constexpr const char* kLogin = R"({"auth_platform":"guest","auth_id":"","d":"a","p":"android","v":100})";

  std::vector<std::string> Seeds() override {
    // An empty third line means no authorization. The body begins after the third line break and
    // may hold more of them.
    return {"GET\n/spec_data_1.json\n\n",
            "POST\n/version\n\n"
            R"({"d":"a","p":"android","v":"100"})",
            std::string("POST\n/auth/login\n\n") + kLogin,
            "POST\n/data/getUserData\nBearer TOKEN\n"
            R"({"uid":1001,"token":"TOKEN","category":"ALL"})",
            "POST\n/data/setUserData\nBearer TOKEN\n"
            R"({"uid":1001,"token":"TOKEN","datas":[{"category":"user","data":"{}"},{"category":"stage","data":""}]})",
            "POST\n/auth\n\n"
            R"({"token":"app","extra_param":{"uid":1001}})",
            "POST\n/index.php\n\n"
            R"({"token":"app","event_name":"session","event_params":{"a":[1]}})"};
  }

  bool Run(std::string_view input) override {
    // Each input gets a new backend with a clock that stands at 1, so logins made by earlier
    // inputs are not in its memory.
    localserver::Backend backend(
        {.contentFolder = _contentFolder, .appToken = "app", .partNames = StorageKeys(), .clock = [] { return 1; }});
    const std::string token = json::parse(backend.Handle({"POST", "/auth/login", "", kLogin}).body)["data"]["token"];
    std::string text(input);
    // Done before the text is split, so the token can stand in the path, the authorization or the
    // body alike.
    for (size_t at = 0; (at = text.find("TOKEN", at)) != std::string::npos;) text.replace(at, 5, token);

    std::string_view rest = text;
    // The braces matter: they fix evaluation from left to right, so the three calls take the
    // method, the path and the authorization in that order, and `rest` is then the body.
    const localserver::Request request{TakeLine(rest), TakeLine(rest), TakeLine(rest), std::string(rest)};
    const localserver::Answer answer = backend.Handle(request);
    Require(answer.status < 500, "no request is the server's fault");
    Require(json::accept(answer.body), "every answer is JSON");
    const bool isDataServed = answer.status == 200 && request.path.starts_with("/data/");
    // Binds only answers with status 200 under /data/. A refusal may come with any authorization.
    Require(!isDataServed || request.authorization == "Bearer " + token, "data needs the token");
    return answer.status == 200;
  }

  const std::string _contentFolder = Resources::ContentFolder();
};

/// Raw bytes reach the built-in server through its socket. SECRET stands for its secret and HOST for its address; a
/// \x01 makes the client pause before what follows, and a \x04 makes it hang up there. At the end the client says that
/// it sends no more, and reads the answer.
class HttpLayer final : public FuzzTarget {
  // Bounds the time that one input can take: at most seven pauses, after which the eighth piece is
  // sent whole, with any \x01 left in it.
  static constexpr size_t kMaxPieces = 8;

  // The length is counted before `Substitute` runs, so it is right only for a body without SECRET
  // or HOST. Each line in `headers` has to bring its own CRLF.
  static std::string Post(const char* path, const std::string& body, const std::string& headers = "") {
    return fmt::format(
        "POST /SECRET/{} HTTP/1.1\r\nHost: HOST\r\nContent-Type: application/json\r\n{}"
        "Content-Length: {}\r\n\r\n{}",
        path, headers, body.size(), body);
  }

  static std::string Version() { return Post("version", R"({"d":"a","p":"android","v":"100"})"); }

  std::vector<std::string> Seeds() override {
    const json numbers = json::parse(std::ifstream(_contentFolder + "/versions.json"));
    // Has no blank line to end the head, so that each seed below can add headers first or break
    // off early.
    const std::string texts =
        fmt::format("GET /SECRET/spec_language_{}.json HTTP/1.1\r\nHost: HOST\r\n", numbers["language"].get<int>());
    std::string pieces = Version();
    // The places are all worked out before the first insertion and run from back to front, so no
    // insertion shifts a later one. They split the body, the head before Content-Length, the word
    // Host, and the path, where 13 is the length of "POST /SECRET/".
    for (const size_t at : {pieces.size() - 5, pieces.find("Content-Length"), pieces.find("st: "), size_t{13}})
      pieces.insert(at, "\x01");
    const std::string event = Post("index.php", R"({"token":"app","event_name":"x"})");
    std::string cutBody = event;
    // The name with its colon and space is 16 characters long. The body has 32 bytes, so the
    // changed header promises 28 that never come.
    cutBody.replace(cutBody.find("Content-Length: ") + 16, 2, "60");
    return {texts + "Accept: */*\r\n\r\n",
            Version(),
            pieces,
            Post("auth/login", R"({"auth_platform":"guest","auth_id":"","d":"a","p":"android","v":100})",
                 "Expect: 100-continue\r\n"),
            Version() + Version(),
            event,
            cutBody,
            "POST /SECRET/version HTTP/1.1\r\nHost: HOST\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n{}\r\n",
            "POST /version HTTP/1.1\r\nHost: HOST\r\nOrigin: http://a.test\r\nContent-Length: 2\r\n\r\n{}",
            texts + "X: " + std::string(70000, 'x') + "\r\n\r\n",
            texts + "\x04\r\n"};
  }

  bool Run(std::string_view input) override {
    const std::string text = Substitute(input);
    // Has to be cleared for each input, since the sound request at the end of the previous one has
    // set it.
    _isHandled = false;
    const bool hangsUp = text.find('\x04') != std::string::npos;
    // Nothing from the \x04 on is sent. Without one, `find` gives `npos` and the whole text goes
    // out.
    const std::string sent = text.substr(0, text.find('\x04'));
    const std::string answer = Exchange(sent, hangsUp);

    const int status = SocketClient::StatusOf(answer);
    Require(answer.empty() || status >= 100, "an answer begins with a status");
    Require(status < 500, "no request is the server's fault");
    std::string whole = sent;
    // With the pauses taken out, a secret or a header that was sent in pieces is found whole.
    std::erase(whole, '\x01');
    Require(!_isHandled || (whole.find("/" + _secret + "/") != std::string::npos &&
                            HeaderValues(whole, "host") == std::vector{_host} && HeaderValues(whole, "origin").empty()),
            "only a request with the secret, the server's own host and no origin is handled");
    // One server serves all inputs, so this shows that it outlived the last one. It has to come
    // after the check of `_isHandled`, which this request sets as well.
    const std::string after = Exchange(_soundRequest, false);
    if (SocketClient::StatusOf(after) != 200)
      throw std::logic_error(fmt::format("the server still answers, not \"{}\"", after.substr(0, after.find('\r'))));
    return status == 200;
  }

  /// The values of a header as the server reads them: from lines that end in CRLF, and never an empty one. A value
  /// with an escape stands for the header's own.
  std::vector<std::string> HeaderValues(std::string_view text, std::string_view name) const {
    std::vector<std::string> values;
    // The cut keeps the line feed of the last header line. If the head never ends, `npos` plus 1
    // wraps to 0 and the head is empty, so no values are found.
    const std::string_view head = text.substr(0, text.find("\n\r\n") + 1);
    // Starting at the first line feed skips the request line.
    for (size_t begin = head.find('\n'); begin != std::string_view::npos; begin = head.find('\n', begin + 1)) {
      std::string_view line = head.substr(begin + 1, head.find('\n', begin + 1) - begin - 1);
      // Only the text's side is lowered, so `name` must be given in lower case. The size check
      // comes before the index that relies on it.
      const bool names =
          line.ends_with('\r') && line.size() > name.size() && line[name.size()] == ':' &&
          std::ranges::equal(line.substr(0, name.size()), name, [](char a, char b) { return std::tolower(a) == b; });
      if (!names) continue;
      // Drops the name, the colon and the closing carriage return: "host: a\r" has 8 characters,
      // and the 2 from place 5 on are " a".
      line = line.substr(name.size() + 1, line.size() - name.size() - 2);
      while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
      if (!line.empty()) values.emplace_back(line.find('%') == std::string_view::npos ? line : _host);
    }
    return values;
  }

  std::string Substitute(std::string_view input) const {
    std::string text(input);
    for (const auto& [name, value] :
         {std::pair<std::string_view, std::string_view>{"SECRET", _secret}, {"HOST", _host}}) {
      // The search goes on behind the inserted value, so a value is not searched for the name it
      // has just replaced.
      for (size_t at = 0; (at = text.find(name, at)) != std::string::npos; at += value.size())
        text.replace(at, name.size(), value);
    }
    return text;
  }

  std::string Exchange(std::string_view text, bool hangsUp) const {
    SocketClient client(_server.SocketPath(), 10);
    Require(client.IsConnected(), "the server takes connections");
    for (size_t piece = 1;; ++piece) {
      const size_t pause = piece < kMaxPieces ? text.find('\x01') : std::string_view::npos;
      // A failed send only ends the sending. The answer is still read, as the server may have
      // replied before it had everything.
      if (!client.Send(text.substr(0, pause)) || pause == std::string_view::npos) break;
      text.remove_prefix(pause + 1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Returns without `EndSending`, so the client goes away in the middle of its request and no
    // answer is read.
    if (hangsUp) return "";
    // Comes before the reading, so that a server still waiting for a promised body learns that no
    // more will come.
    client.EndSending();
    return client.Answer();
  }

  const std::string _contentFolder = Resources::ContentFolder();
  // The order of these members matters. The server's handler uses the backend and the flag, so
  // both are made before it and destroyed after it; the host and the secret are cut from its
  // address, and the sound request needs both.
  localserver::Backend _backend{
      {.contentFolder = _contentFolder, .appToken = "app", .partNames = StorageKeys(), .clock = [] { return 1; }}};
  std::atomic<bool> _isHandled = false;
  localserver::Server _server{[this](const localserver::Request& request) {
    _isHandled = true;
    return _backend.Handle(request);
  }};
  // Skips the seven characters of the scheme and stops at the last slash. With that slash at 20,
  // the host is the 13 characters from 7 on, and the secret starts at 21.
  const std::string _host = _server.Address().substr(7, _server.Address().rfind('/') - 7);
  const std::string _secret = _server.Address().substr(_server.Address().rfind('/') + 1);
  const std::string _soundRequest = Substitute(Version());
};

/// The rows are read into a field of each kind.
class Csv final : public FuzzTarget {
  struct Row : Data {
    // Ties each column's name to a field of this very row, so `Fill` writes straight into it.
    // `Index` comes from `Data`.
    DataTableLoader::Columns Columns() {
      return {{"Index", Index}, {"Name", name}, {"Flies", flies}, {"Speed", speed}, {"Gold", gold}, {"Home", home}};
    }

    std::string name;
    bool flies = false;
    float speed = 0;
    double gold = 0;
    Enum_DataTableType home{};
  };

  std::vector<std::string> Seeds() override {
    // Mixes both line endings, quoted cells with a comma or escaped quotes, a row without an
    // index, spaces around a value, an exponent and a name outside ASCII.
    return {
        "Index,Name,Flies,Speed,Gold,Home\r\n1,\"a, \\\"b\\\"\",True,1.5,\"1,000\",2\n,skipped\n2,박쥐, false "
        ",-2e3,7\n"};
  }

  bool Run(std::string_view input) override {
    Log::SetEnabled(false);
    const std::vector<DataReader::Row> rows = DataReader::ParseCSV(input);
    for (const DataReader::Row& cells : rows) {
      // A new row for each line, so that a cell which sets nothing leaves the default and not the
      // previous line's value.
      Row row;
      DataTableLoader("Row").Fill(row, row.Columns(), cells, 1);
    }
    return !rows.empty();
  }

  // One run serves all inputs here, as reading rows needs no player.
  DataRun _run;
};

/// The text is shaped with the game's font and fitted into a small box.
class RichText final : public FuzzTarget {
  std::vector<std::string> Seeds() override {
    // The second seed leaves its tags open, has a lone "<", and ends in a character of four bytes.
    return {"<color=#FFC94A>Gold</color> <size=80%>x<b>12</b></size><br>AVAST, a longish line\tto wrap",
            "<sprite=currencies/gold> <color=\"red\"><size=28>골드 획득\n<a> < \xF0\x9F\x94\xA5"};
  }

  bool Run(std::string_view input) override {
    for (const bool wraps : {false, true}) {
      TextShape shape;
      shape.Shape(input, {.wraps = wraps}, Font::Default());
      const Vec2 size = shape.Measure(200);
      const TextShape::Fitting& fitting = shape.Fit({200, 80});
      // One check covers four numbers, because an infinity or a NaN in any of them makes the sum
      // not finite.
      Require(std::isfinite(size.x + size.y + fitting.size + fitting.height), "a text has a size");
      for (const TextShape::Line& line : fitting.lines) {
        // `end` is one past the last character, so it may equal the number of characters, and an
        // empty line has both ends equal.
        Require(line.begin <= line.end && line.end <= shape.Characters().size(), "a line lies within its text");
      }
    }
    return !StripTags(input).empty();
  }

  DataRun _run;
};

// Returns the base type so that its address fits `Factory`. The targets keep their overrides
// private and are used through `FuzzTarget`.
template <class Target>
std::unique_ptr<FuzzTarget> Make() {
  return std::make_unique<Target>();
}

}  // namespace

// Holds factories and not targets, so only the chosen target is constructed; `HttpLayer`, for one,
// sets up its server as a member.
const std::map<std::string, FuzzTarget::Factory>& FuzzTarget::All() {
  static const std::map<std::string, Factory> kTargets = {
      {"tables", Make<Tables>},     {"texts", Make<Texts>}, {"saves", Make<SaveParts>},    {"answers", Make<Answers>},
      {"requests", Make<Requests>}, {"csv", Make<Csv>},     {"rich_text", Make<RichText>}, {"http", Make<HttpLayer>},
  };
  return kTargets;
}

}  // namespace raxen
