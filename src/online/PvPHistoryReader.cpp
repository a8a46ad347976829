/*
 * Parses the history answer with pugixml and turns its battle elements into HistoryPvP rows. Read
 * loads the text and walks the whole tree, and the walker hands each battle element to one shared
 * BattleReader, which fills a row from the element's direct children. Text fields pass through
 * TextOf, and number fields go on from there to the strict decimal reader. Bad numbers are counted
 * across all rows, so they cost a single log line at the end.
 */
#include "online/PvPHistoryReader.h"

#include <pugixml.hpp>
#include <string>

#include "engine/core/Log.h"
#include "online/PvPReaders.h"

namespace {

// Every text and CDATA piece under `node`, in document order. Walked without recursion: the
// document is another's text and may nest deeper than the stack allows.
void AppendText(const pugi::xml_node& node, std::string& out) {
  // Goes down into a non-empty element first, then on to the next sibling, and climbs when there
  // is none. For the text a, an element holding c, then the text d, the result is "acd".
  pugi::xml_node at = node.first_child();
  while (at) {
    const pugi::xml_node_type type = at.type();
    if (type == pugi::node_pcdata || type == pugi::node_cdata) out += at.value();
    if (type == pugi::node_element && at.first_child()) {
      at = at.first_child();
      continue;
    }
    while (at && !at.next_sibling()) {
      at = at.parent();
      // Back at the starting node the walk must end; going on would add the text of that node's
      // own siblings.
      if (at == node) return;
    }
    if (at) at = at.next_sibling();
  }
}

std::string TextOf(const pugi::xml_node& node) {
  std::string text;
  AppendText(node, text);
  return text;
}

class BattleReader {
 public:
  // Adds exactly one row, even for a battle with no known child, which then holds the defaults. A
  // nested battle is skipped here as an unknown name and gets its own row from the walker, after
  // the outer one.
  void Battle(const pugi::xml_node& battle, std::vector<HistoryPvP>& out) {
    HistoryPvP row;
    for (pugi::xml_node child = battle.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      const std::string_view name = child.name();
      if (name == "idBattle") {
        row.idBattle = Integer(child);
      } else if (name == "idComperit") {
        row.idComperit = TextOf(child);
      } else if (name == "userRank") {
        row.userRank = Integer(child);
      } else if (name == "nameComperit") {
        row.nameComperit = TextOf(child);
      } else if (name == "rankComperit") {
        row.rankComperit = Integer(child);
      } else if (name == "heroInfo") {
        row.heroInfo = TextOf(child);
      } else if (name == "pvpData") {
        row.pvpData = TextOf(child);
      } else if (name == "comHeroInfo") {
        row.comHeroInfo = TextOf(child);
      } else if (name == "comPvpData") {
        row.comPvpData = TextOf(child);
      } else if (name == "countryComperit") {
        row.countryComperit = TextOf(child);
      } else if (name == "victory") {
        row.victory = Integer(child);
      } else if (name == "isAttack") {
        row.isAttack = Integer(child);
      }
    }
    out.push_back(std::move(row));
  }

  int badIntegers = 0;

 private:
  int Integer(const pugi::xml_node& node) {
    // The pieces are joined before parsing, so the text 1 followed by a CDATA piece 2 reads as 12.
    if (std::optional<int> value = PvPReaders::ReadDecimal(TextOf(node))) return *value;
    ++badIntegers;
    return 0;
  }
};

}  // namespace

std::optional<std::vector<HistoryPvP>> PvPHistoryReader::Read(std::string_view text) {
  std::vector<HistoryPvP> battles;
  // Empty text must leave here, since pugixml reports it as an error; the caller gets an empty
  // list and not nullopt.
  if (text.empty()) return battles;
  pugi::xml_document document;
  // Default options: no DTD, no external entities; predefined and numeric references only.
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    engine::Log::Debug(std::string("online: the battle history (") + std::to_string(text.size()) +
                       " bytes) is no XML document: " + parsed.description() + " at byte " +
                       std::to_string(parsed.offset));
    return std::nullopt;
  }
  BattleReader reader;
  // Document order, at any depth (a battle inside a battle counts too).
  struct Walker : pugi::xml_tree_walker {
    // A local struct cannot use the enclosing function's variables, so both are handed over as
    // pointers before the traversal.
    BattleReader* reader = nullptr;
    std::vector<HistoryPvP>* out = nullptr;
    bool for_each(pugi::xml_node& node) override {
      if (node.type() == pugi::node_element && std::string_view(node.name()) == "battle") reader->Battle(node, *out);
      // Returning false would end the traversal and lose the battles that follow.
      return true;
    }
  } walker;
  walker.reader = &reader;
  walker.out = &battles;
  document.traverse(walker);
  if (reader.badIntegers > 0) {
    engine::Log::Debug("online: the battle history has " + std::to_string(reader.badIntegers) +
                       " number(s) that are no integer; read as 0");
  }
  return battles;
}
