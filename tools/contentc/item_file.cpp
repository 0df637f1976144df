// The item compiler: `[item ID]` sections into ItemTemplate records.
#include "tools/contentc/item_file.h"

#include <array>
#include <set>
#include <sstream>
#include <string_view>

namespace content {

namespace {

// Names of the 16 item statistics, by index.
constexpr std::array<std::string_view, 16> kStatNames = {
    "attack", "bonus",    "defence", "accuracy",     "avoid",      "str",   "dex", "int",
    "luk",    "critical", "attack2", "magicDefence", "resistance", "speed", "hp",  "mp"};

// Returns -1 for an unknown name and leaves the error to the caller, which has the source entry to
// report it against.
int StatIndex(std::string_view name) {
  for (size_t i = 0; i < kStatNames.size(); ++i) {
    if (kStatNames[i] == name) return static_cast<int>(i);
  }
  return -1;
}

template <class T>
void Set(const Section& s, std::string_view key, T& field, int64_t lo, int64_t hi) {
  // An absent key leaves the field as it was. Int checks the range before the cast narrows the
  // value, so lo and hi must lie within what T can hold.
  if (const Entry* e = s.Find(key)) field = static_cast<T>(e->Int(lo, hi));
}

void SetText(const Section& s, std::string_view key, ByteText& field) {
  if (const Entry* e = s.Find(key)) {
    CheckPrintable(e->value, *e);
    // Longer texts are refused here, while the source line is still known; EncodeItemFile can only
    // say that the file as a whole failed.
    if (e->value.size() > 255) e->Fail("a text of more than 255 characters");
    field = ByteText::FromString(e->value);
  }
}

// A flag of -1 marks a listed job and 0 any other: "0 3" gives -1, 0, 0, -1, 0, 0. The word "all"
// works only as the whole value. An empty value clears every flag, while an item without the key
// keeps the template's default.
void SetJobs(const Entry& e, std::array<int16_t, 6>& flags) {
  flags.fill(0);
  if (e.value == "all") {
    flags.fill(-1);
    return;
  }
  std::istringstream in(e.value);
  std::string word;
  while (in >> word) flags[static_cast<size_t>(ParseInt(word, 0, 5, e))] = -1;
}

ItemTemplate BuildOne(const Section& s) {
  static const std::vector<std::string_view> kFields = {
      "name",   "description", "jobs",         "reqLevel",   "reqStr",     "reqDex",
      "reqInt", "reqLuk",      "quality",      "buyPrice",   "count",      "sellPrice",
      "icon",   "type",        "family",       "kind",       "tab",        "tier",
      "target", "param",       "upgradeSlots", "nameColour", "tradeState", "reserved"};
  // Keys are checked before any value is read. Set ignores absent keys, so without this pass a
  // misspelt field would vanish without a message.
  std::set<std::string> keys;
  for (const Entry& e : s.entries) {
    if (!keys.insert(e.key).second) e.Fail("\"" + e.key + "\" is given twice");
    // Any key with the "stat." prefix passes here; the name after the dot is judged in the loop
    // over statistics below.
    bool known = e.key.rfind("stat.", 0) == 0;
    for (std::string_view k : kFields) known = known || e.key == k;
    if (!known) e.Fail("unknown item field \"" + e.key + "\"");
  }
  ItemTemplate t;
  // Gives errors about the item ID the position of the section header, as the ID is not an entry
  // of its own.
  Entry where;
  where.file = s.file;
  where.line = s.line;
  t.id = static_cast<int16_t>(ParseInt(s.name, 1, 32767, where));
  // The default has to be set before the lookup of "quality" below, which replaces it when the key
  // is present.
  t.quality = 0.5f;
  SetText(s, "name", t.name);
  SetText(s, "description", t.description);
  if (const Entry* e = s.Find("jobs")) SetJobs(*e, t.jobFlags);
  Set(s, "reqLevel", t.reqLevel, 0, 32767);
  Set(s, "reqStr", t.reqStr, 0, 32767);
  Set(s, "reqDex", t.reqDex, 0, 32767);
  Set(s, "reqInt", t.reqInt, 0, 32767);
  Set(s, "reqLuk", t.reqLuk, 0, 32767);
  if (const Entry* e = s.Find("quality")) t.quality = static_cast<float>(e->Number());
  Set(s, "buyPrice", t.buyPrice, 0, INT32_MAX);
  Set(s, "count", t.count, 0, INT32_MAX);
  Set(s, "sellPrice", t.sellPrice, 0, INT32_MAX);
  Set(s, "icon", t.icon, 0, 32767);
  Set(s, "type", t.type, 0, 255);
  Set(s, "family", t.family, 0, 255);
  Set(s, "kind", t.kind, 0, 255);
  Set(s, "tab", t.tab, 0, 2);
  Set(s, "tier", t.tier, 0, 255);
  Set(s, "target", t.target, 0, 255);
  Set(s, "param", t.param, 0, 255);
  Set(s, "upgradeSlots", t.upgradeSlots, 0, 255);
  Set(s, "nameColour", t.nameColour, 0, 255);
  Set(s, "tradeState", t.tradeState, 0, 3);
  Set(s, "reserved", t.reserved, 0, 255);
  for (const Entry& e : s.entries) {
    if (e.key.rfind("stat.", 0) != 0) continue;
    int i = StatIndex(std::string_view(e.key).substr(5));
    if (i < 0) e.Fail("unknown statistic \"" + e.key.substr(5) + "\"");
    // The value may carry a spread after "~": "12 ~ 3" stores 12 in stats and 3 in variance. Only
    // the spaces beside the tilde need trimming here.
    std::string value = e.value, range;
    if (size_t tilde = value.find('~'); tilde != std::string::npos) {
      range = value.substr(tilde + 1);
      value = value.substr(0, tilde);
      while (!value.empty() && value.back() == ' ') value.pop_back();
      while (!range.empty() && range.front() == ' ') range.erase(range.begin());
    }
    t.stats[static_cast<size_t>(i)] = static_cast<int16_t>(ParseInt(value, -32768, 32767, e));
    // Without a tilde, or with nothing after it, the variance keeps its default.
    if (!range.empty()) t.variance[static_cast<size_t>(i)] = static_cast<uint8_t>(ParseInt(range, 0, 255, e));
  }
  return t;
}

}  // namespace

std::vector<ItemTemplate> BuildItemTemplates(const std::vector<Section>& sections) {
  std::vector<ItemTemplate> out;
  std::set<int16_t> ids;
  for (const Section& s : sections) {
    if (s.kind != "item") s.Fail("an item source holds only [item ID] sections");
    ItemTemplate t = BuildOne(s);
    // IDs are compared as parsed numbers, across all source files passed in together. The test
    // comes after BuildOne because the number is parsed there.
    if (!ids.insert(t.id).second) s.Fail("item " + s.name + " is given twice");
    out.push_back(std::move(t));
  }
  return out;
}

std::vector<uint8_t> EncodeItemFile(const std::vector<ItemTemplate>& templates) {
  codec::Writer w;
  // The count has to come first: the reader takes it to know how many templates follow, and the
  // content check reports any bytes left after the last one.
  w.I32(static_cast<int32_t>(templates.size()));
  for (const ItemTemplate& t : templates) w(t);
  // Every text was checked against its source line; a value the writer still
  // refuses is a fault of this compiler, never written cut.
  if (!w.ok()) throw SourceError("the item file cannot be written: " + w.error());
  // std::move is needed because `bytes` is a member of the local writer; a plain return would copy
  // it.
  return std::move(w.bytes);
}

}  // namespace content
