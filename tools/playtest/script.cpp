// Parsing playtest scripts.
#include "tools/playtest/script.h"

#include <sstream>

namespace playtest {
namespace {

// Reads a whole word as a decimal int. Callers can trust `out` only on true: "12x" stores 12 and
// still returns false, while a word with no leading digits, or one too large for int, leaves `out`
// as it was. Signs are accepted, so callers that need a lower bound test it themselves.
bool Number(const std::string& s, int& out) {
  if (s.empty()) return false;
  size_t used = 0;
  try {
    // stoi throws on text without a number and on values outside int; the catch turns both into a
    // plain refusal, so a typo in a script never ends the program.
    out = std::stoi(s, &used);
  } catch (...) {
    return false;
  }
  // stoi stops at the first character it can't use, so the count of used characters must match the
  // length. For "12x" it is 2 against 3.
  return used == s.size();
}

// Turns a button name or its number into 1, 2 or 4. Other numbers, such as 3, are refused even
// though Number has already stored them in `out`.
bool Button(const std::string& s, int& out) {
  if (s == "left")
    out = 1;
  else if (s == "right")
    out = 2;
  else if (s == "middle")
    out = 4;
  else if (!Number(s, out) || (out != 1 && out != 2 && out != 4))
    return false;
  return true;
}

// The rest of the line after the first `words` words.
std::string Rest(const std::string& line, int words) {
  // Works on the raw line instead of the split words so that spacing inside the text survives.
  // Each round skips the spaces before a word, then the word itself, which also copes with an
  // indented line.
  size_t i = 0;
  for (int w = 0; w < words; ++w) {
    while (i < line.size() && line[i] == ' ') ++i;
    while (i < line.size() && line[i] != ' ') ++i;
  }
  // Only one separating space is dropped; further ones belong to the text. "type", two spaces and
  // "a b" yields " a b" with one leading space.
  if (i < line.size() && line[i] == ' ') ++i;
  // `i` is never past the end, and substr at exactly the end gives an empty string, so a line with
  // nothing after its words is fine here.
  return line.substr(i);
}

// The comparison named by `op` as a Compare value in `out`.
bool CompareOp(const std::string& op, int& out) {
  // The result goes out as an int because Command keeps it in a plain number field; whoever
  // evaluates it has to cast it back to Compare. `out` is untouched when no entry matches.
  static const std::pair<const char*, Compare> kOps[] = {
      {"=", Compare::Equal},      {"!=", Compare::NotEqual}, {"<", Compare::Less},
      {"<=", Compare::LessEqual}, {">", Compare::Greater},   {">=", Compare::GreaterEqual}};
  for (const auto& [name, value] : kOps) {
    if (op == name) {
      out = static_cast<int>(value);
      return true;
    }
  }
  return false;
}

}  // namespace

// The measured value stands on the left and the script's number on the right, so "> 5" holds for 6
// and not for 5.
bool Compares(long long value, Compare op, long long wanted) {
  switch (op) {
    case Compare::Equal:
      return value == wanted;
    case Compare::NotEqual:
      return value != wanted;
    case Compare::Less:
      return value < wanted;
    case Compare::LessEqual:
      return value <= wanted;
    case Compare::Greater:
      return value > wanted;
    case Compare::GreaterEqual:
      return value >= wanted;
  }
  // Reached only when `op` holds none of the enumerators, which a cast from an arbitrary int can
  // produce; such a comparison never holds.
  return false;
}

// Each line is split into words, the first word picks a branch, and the branch fills and checks
// one Command. Parsing stops at the first bad line, leaving the commands before it in `out`, so
// the return value must be checked before `out` is used. `error` is written only on failure and is
// not cleared on success.
bool ParseScript(const std::string& source, std::vector<Command>& out, std::string& error) {
  std::istringstream in(source);
  std::string line;
  int number = 0;
  out.clear();
  while (std::getline(in, line)) {
    // Counted before blank lines and comments are skipped, so the number matches what a text
    // editor shows.
    ++number;
    // getline removes only the line feed. With CRLF endings the carriage return would otherwise
    // end up in texts taken by Rest and in error messages.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    // The emptiness test must come first, since w[0] doesn't exist on a blank line. A '#' starts a
    // comment only at the beginning of the first word; later in the line it is ordinary text.
    if (w.empty() || w[0][0] == '#') continue;
    // A fresh Command for every line, so fields a branch leaves alone keep their defaults, such as
    // d = -1 for "any count".
    Command c;
    c.line = number;
    auto bad = [&](const char* what) {
      error = "line " + std::to_string(number) + ": " + what + ": " + line;
      return false;
    };
    const std::string& v = w[0];
    if (v == "frames") {
      c.verb = Verb::Frames;
      // As in the other branches, the word count is tested first, and short-circuiting keeps w[1]
      // from being read when it is absent. Zero frames is allowed.
      if (w.size() != 2 || !Number(w[1], c.a) || c.a < 0) return bad("expected frames N");
    } else if (v == "key") {
      if (w.size() != 3 || (w[1] != "down" && w[1] != "up") || !Number(w[2], c.a) || c.a < 1 || c.a > 255) {
        return bad("expected key down|up CODE");
      }
      c.verb = w[1] == "down" ? Verb::KeyDown : Verb::KeyUp;
    } else if (v == "type") {
      c.verb = Verb::Type;
      // A bare "type" passes with an empty text; there is no word count check here.
      c.text = Rest(line, 1);
    } else if (v == "move") {
      c.verb = Verb::Move;
      if (w.size() != 3 || !Number(w[1], c.a) || !Number(w[2], c.b)) return bad("expected move X Y");
    } else if (v == "press" || v == "release") {
      c.verb = v == "press" ? Verb::Press : Verb::Release;
      if (w.size() != 2 || !Button(w[1], c.a)) return bad("expected press|release 1|2|4");
    } else if (v == "click") {
      // Locals instead of fields of `c`, because one click becomes several commands. `button`
      // stays 1, the left one, when the fourth word is left out.
      int x = 0, y = 0, button = 1;
      if (w.size() < 3 || w.size() > 4 || !Number(w[1], x) || !Number(w[2], y) ||
          (w.size() == 4 && !Button(w[3], button))) {
        return bad("expected click X Y [BUTTON]");
      }
      // These lists fill Command by position: line, verb, a, b, text. Reordering its fields would
      // break them. All five carry the click's line number. "click 10 20 middle" gives Move 10 20,
      // Frames 1, Press 4, Frames 1, Release 4.
      out.push_back({number, Verb::Move, x, y, {}});
      out.push_back({number, Verb::Frames, 1, 0, {}});
      out.push_back({number, Verb::Press, button, 0, {}});
      out.push_back({number, Verb::Frames, 1, 0, {}});
      out.push_back({number, Verb::Release, button, 0, {}});
      // Skips the push_back at the end of the loop, which would add the untouched `c` as an extra
      // Frames command.
      continue;
    } else if (v == "book") {
      c.verb = Verb::Book;
      if (w.size() != 2 || !Number(w[1], c.a)) return bad("expected book N");
    } else if (v == "shot") {
      c.verb = Verb::Shot;
      if (w.size() != 2) return bad("expected shot FILE.png");
      c.text = w[1];
    } else if (v == "expect") {
      // Branches that ask for a minimum or exact count in their own condition, such as map,
      // message and talk, don't match a shorter line; "expect map" alone therefore ends as
      // "unknown expectation" instead of getting a usage message.
      if (w.size() >= 2 && w[1] == "screen") {
        c.verb = Verb::ExpectScreen;
        if (w.size() != 3 || !Number(w[2], c.a)) return bad("expected expect screen N");
      } else if (w.size() >= 3 && w[1] == "map") {
        c.verb = Verb::ExpectMap;
        c.text = Rest(line, 2);
      } else if (w.size() >= 3 && w[1] == "message") {
        c.verb = Verb::ExpectMessage;
        c.text = Rest(line, 2);
      } else if (w.size() >= 2 && w[1] == "slot") {
        c.verb = Verb::ExpectSlot;
        if (w.size() < 4 || !Number(w[2], c.a) || c.a < 1 || c.a > 6)
          return bad("expected expect slot 1..6 NAME");
        // Three words are skipped, so names may contain spaces: "expect slot 2 Big Bob" stores a =
        // 2 and "Big Bob".
        c.text = Rest(line, 3);
      } else if (w.size() == 3 && w[1] == "talk") {
        c.verb = Verb::ExpectTalk;
        c.text = w[2];
      } else if (w.size() >= 2 && w[1] == "page") {
        c.verb = Verb::ExpectPage;
        if (w.size() != 3 || !Number(w[2], c.a)) return bad("expected expect page N");
      } else if (w.size() >= 2 && w[1] == "quest") {
        c.verb = Verb::ExpectQuest;
        // -1 means the state is neither "new" nor "closed" and must still be read as a number; the
        // check below does that only for a negative b. "expect quest 12 3" goes from -1 to 3,
        // while "new" is already 0 and skips that step.
        c.b = w.size() == 4 && w[3] == "new" ? 0 : w.size() == 4 && w[3] == "closed" ? 255 : -1;
        if (w.size() != 4 || !Number(w[2], c.a) || (c.b < 0 && (!Number(w[3], c.b) || c.b < 0 || c.b > 255)))
          return bad("expected expect quest ID new|closed|PROGRESS");
      } else if (w.size() >= 2 && w[1] == "switch") {
        c.verb = Verb::ExpectSwitch;
        if (w.size() != 4 || !Number(w[2], c.a) || c.a < 1 || c.a > 999 || !Number(w[3], c.b))
          return bad("expected expect switch 1..999 VALUE");
      } else if (w.size() >= 2 && w[1] == "tracker") {
        c.verb = Verb::ExpectTracker;
        // 2 marks a wrong word or word count, as it is none of the three stored values, so the
        // check below needs to test only for it.
        c.b = w.size() == 4 ? (w[3] == "met" ? -1 : w[3] == "unmet" ? 1 : w[3] == "none" ? 0 : 2) : 2;
        if (w.size() != 4 || !Number(w[2], c.a) || c.b == 2)
          return bad("expected expect tracker QUEST met|unmet|none");
      } else if (w.size() >= 2 && w[1] == "job") {
        c.verb = Verb::ExpectJob;
        if (w.size() != 3 || !Number(w[2], c.a)) return bad("expected expect job N");
      } else if (w.size() >= 2 && w[1] == "character") {
        c.verb = Verb::ExpectCharacter;
        // The size test guards w[3], and CompareOp stores the operator in c.b. A failure here also
        // keeps w[4] from being read in the next condition.
        bool opFound = w.size() == 5 && CompareOp(w[3], c.b);
        if (!opFound || !Number(w[4], c.a) ||
            (w[2] != "level" && w[2] != "exp" && w[2] != "money" && w[2] != "hp")) {
          return bad("expected expect character level|exp|money|hp =|!=|<|<=|>|>= VALUE");
        }
        c.text = w[2];
      } else if (w.size() >= 2 && w[1] == "item") {
        c.verb = Verb::ExpectItem;
        if (w.size() != 4 || !Number(w[2], c.a) || !Number(w[3], c.b) || c.a < 1 || c.b < 0)
          return bad("expected expect item ID COUNT");
      } else if (w.size() >= 3 && w[1] == "notice") {
        c.verb = Verb::ExpectNotice;
        c.text = Rest(line, 2);
      } else if (w.size() >= 2 && w[1] == "equip") {
        c.verb = Verb::ExpectEquip;
        // The item ID goes into c, not b, as it does for "give" and "expect tab".
        if (w.size() != 4 || !Number(w[2], c.a) || c.a < 1 || c.a > 26 || !Number(w[3], c.c))
          return bad("expected expect equip 1..26 ID");
      } else if (w.size() >= 2 && w[1] == "tab") {
        c.verb = Verb::ExpectTab;
        // An omitted COUNT leaves d at -1, which matches any count: "expect tab 0 5 200" stores a
        // = 0, b = 5, c = 200, d = -1.
        if (w.size() < 5 || w.size() > 6 || !Number(w[2], c.a) || c.a < 0 || c.a > 2 || !Number(w[3], c.b) ||
            c.b < 1 || c.b > 75 || !Number(w[4], c.c) || (w.size() == 6 && !Number(w[5], c.d)))
          return bad("expected expect tab 0..2 1..75 ID [COUNT]");
      } else if (w[1] == "browser") {
        c.verb = Verb::ExpectBrowser;
        if (w.size() != 4 || !Number(w[2], c.a) || !Number(w[3], c.b))
          return bad("expected expect browser COUNT PAGE");
      } else if (w[1] == "detail") {
        c.verb = Verb::ExpectDetail;
        if (w.size() != 3 || !Number(w[2], c.a)) return bad("expected expect detail ID");
      } else if (w[1] == "sources") {
        c.verb = Verb::ExpectSources;
        // The counts don't fill the fields in alphabetical order: "expect sources 7 1 2 3 4"
        // stores a = 7, b = 1 (mobs), n = 2 (shops), c = 3 (gachapons), d = 4 (quests).
        if (w.size() != 7 || !Number(w[2], c.a) || !Number(w[3], c.b) || !Number(w[4], c.n) ||
            !Number(w[5], c.c) || !Number(w[6], c.d))
          return bad("expected expect sources ID MOBS SHOPS GACHAPONS QUESTS");
      } else if (w.size() >= 2 && w[1] == "npc") {
        c.verb = Verb::ExpectNpc;
        if (w.size() < 4) return bad("expected expect npc KEY NAME");
        c.text = w[2];
        c.name = Rest(line, 3);
      } else if (w[1] == "footholds") {
        c.verb = Verb::ExpectFootholds;
        if (w.size() != 3 || !Number(w[2], c.a)) return bad("expected expect footholds COUNT");
      } else if (w.size() >= 2 && w[1] == "bubble") {
        c.verb = Verb::ExpectBubble;
        // Five words at least, so the expected text can't be missing. The key is a single word,
        // and everything after N is the text.
        if (w.size() < 5 || !Number(w[3], c.a)) return bad("expected expect bubble KEY N TEXT");
        c.text = w[2];
        c.name = Rest(line, 4);
      } else if (w.size() >= 2 && w[1] == "document") {
        c.verb = Verb::ExpectDocument;
        if (w.size() < 5 || !Number(w[3], c.a)) return bad("expected expect document KEY ENTRY TEXT");
        c.text = w[2];
        c.name = Rest(line, 4);
      } else if (w.size() >= 2 && w[1] == "document-page") {
        c.verb = Verb::ExpectDocumentPage;
        // A wrong word count is folded into "no slash found", so one test below covers both. "2/5"
        // splits into 2 and 5; in "1/2/3" the second half "2/3" is refused by Number.
        const size_t slash = w.size() == 3 ? w[2].find('/') : std::string::npos;
        if (slash == std::string::npos || !Number(w[2].substr(0, slash), c.a) ||
            !Number(w[2].substr(slash + 1), c.b))
          return bad("expected expect document-page N/M");
      } else if (w.size() >= 2 && w[1] == "reward") {
        c.verb = Verb::ExpectReward;
        if (w.size() != 6 || !Number(w[3], c.a) || !Number(w[4], c.b) || !Number(w[5], c.n))
          return bad("expected expect reward KEY ENTRY COMMAND COUNT");
        c.text = w[2];
      } else if (w.size() >= 2 && w[1] == "stash") {
        c.verb = Verb::ExpectStash;
        // Same layout and limits as "expect tab", including d = -1 for any count.
        if (w.size() < 5 || w.size() > 6 || !Number(w[2], c.a) || c.a < 0 || c.a > 2 || !Number(w[3], c.b) ||
            c.b < 1 || c.b > 75 || !Number(w[4], c.c) || (w.size() == 6 && !Number(w[5], c.d)))
          return bad("expected expect stash 0..2 1..75 ID [COUNT]");
      } else if (w.size() >= 2 && w[1] == "stash-money") {
        c.verb = Verb::ExpectStashMoney;
        if (w.size() != 4 || !CompareOp(w[2], c.b) || !Number(w[3], c.a))
          return bad("expected expect stash-money =|!=|<|<=|>|>= VALUE");
      } else if (w.size() >= 2 && w[1] == "world") {
        c.verb = Verb::ExpectWorld;
        if (w.size() != 3 || !Number(w[2], c.a)) return bad("expected expect world N");
      } else if (w.size() >= 2 && w[1] == "setting") {
        c.verb = Verb::ExpectSetting;
        if (w.size() != 4 || !Number(w[3], c.a)) return bad("expected expect setting NAME N");
        c.text = w[2];
      } else if (w.size() >= 2 && w[1] == "key") {
        c.verb = Verb::ExpectKey;
        if (w.size() != 5 || !Number(w[2], c.a) || c.a < 1 || c.a > 6 || !Number(w[3], c.b) || c.b < 0 ||
            c.b > 48 || !Number(w[4], c.n))
          return bad("expected expect key SLOT(1..6) ACTION(0..48) CODE");
      } else if (w.size() >= 2 && w[1] == "card") {
        c.verb = Verb::ExpectCard;
        if (w.size() < 5 || !Number(w[2], c.a) || c.a < 1 || c.a > 18)
          return bad("expected expect card 1..18 NAME COUNT");
        // Name and count stay together in one text: "expect card 3 Red Cap 5" stores "Red Cap 5".
        c.text = Rest(line, 3);
      } else if (w.size() >= 3 && w[1] == "bestiary") {
        c.verb = Verb::ExpectBestiary;
        c.text = Rest(line, 2);
      } else if (w.size() == 2 && w[1] == "no-messages") {
        c.verb = Verb::ExpectNoMessages;
      } else if (w[1] == "effect" || w[1] == "no-effect") {
        c.verb = w[1] == "effect" ? Verb::ExpectEffect : Verb::ExpectNoEffect;
        if (w.size() != 3 || !Number(w[2], c.a) || c.a < 1 || c.a > 155)
          return bad("expected expect effect 1..155");
      } else if (w[1] == "quick") {
        c.verb = Verb::ExpectQuick;
        if (w.size() != 4 || !Number(w[2], c.a) || c.a < 1 || c.a > 5 || !Number(w[3], c.b) || c.b < 0)
          return bad("expected expect quick 1..5 COUNT");
      } else if (w[1] == "skill") {
        c.verb = Verb::ExpectSkill;
        if (w.size() != 5 || !Number(w[2], c.a) || c.a < 1 || c.a > 20 || !Number(w[3], c.b) ||
            !Number(w[4], c.n))
          return bad("expected expect skill 1..20 ID LEVEL");
      } else if (w[1] == "popup") {
        c.verb = Verb::ExpectPopup;
        if (w.size() != 3 || !Number(w[2], c.a) || c.a < 0) return bad("expected expect popup N");
      } else if (w[1] == "popup-line") {
        c.verb = Verb::ExpectPopupLine;
        if (w.size() < 4 || !Number(w[2], c.a) || c.a < 1) return bad("expected expect popup-line N TEXT");
        c.text = Rest(line, 3);
      } else if (w[1] == "avatar") {
        c.verb = Verb::ExpectAvatar;
        // The operator is in b and the value in a, as for "expect character" and "expect
        // stash-money", although the script writes the operator first.
        if (w.size() != 5 || (w[2] != "x" && w[2] != "y" && w[2] != "rope") || !CompareOp(w[3], c.b) ||
            !Number(w[4], c.a))
          return bad("expected expect avatar x|y|rope =|!=|<|<=|>|>= VALUE");
        c.text = w[2];
      } else if (w[1] == "hair") {
        c.verb = Verb::ExpectHair;
        if (w.size() != 6 || !Number(w[2], c.a) || !Number(w[3], c.b) || !Number(w[5], c.n) ||
            (w[4] != "back-x" && w[4] != "back-y" && w[4] != "front-x" && w[4] != "front-y"))
          return bad("expected expect hair 0|1 ID back-x|back-y|front-x|front-y VALUE");
        c.text = w[4];
      } else if (w[1] == "face") {
        c.verb = Verb::ExpectFace;
        if (w.size() != 7 || !Number(w[2], c.a) || !Number(w[3], c.b) || !Number(w[4], c.c) || c.c < 0 ||
            c.c > 2 || (w[5] != "x" && w[5] != "y") || !Number(w[6], c.n))
          return bad("expected expect face 0|1 ID 0..2 x|y VALUE");
        c.text = w[5];
      } else if (w[1] == "book") {
        c.verb = Verb::ExpectBook;
        const bool text = w.size() >= 4 && w[3] == "text";
        // This `number` hides the line counter inside the branch. `bad` was bound to the outer
        // one, so its message still names the right line.
        const bool number = w.size() == 5 && (w[3] == "assets" || w[3] == "cover") && Number(w[4], c.n);
        // The conditional keeps w[2] from being read when the book number is left out.
        if (!Number(w.size() >= 3 ? w[2] : "", c.a) || (!text && !number))
          return bad("expected expect book N text TEXT|assets COUNT|cover N");
        // `text` says which field is compared. The expected value is then in `name` for "text" and
        // in n for "assets" and "cover".
        c.text = w[3];
        if (text) c.name = Rest(line, 4);
      } else if (w[1] == "file") {
        c.verb = Verb::ExpectFile;
        // -1 stands for any size. A size given in the script must be 0 or more, so it can't be
        // mistaken for that.
        c.a = -1;
        if (w.size() < 3 || w.size() > 4 || (w.size() == 4 && (!Number(w[3], c.a) || c.a < 0)))
          return bad("expected expect file NAME [BYTES]");
        c.text = w[2];
      } else if (w[1] == "entry") {
        c.verb = Verb::ExpectEntry;
        // Six words at least, so the title has one word or more; it may contain spaces.
        if (w.size() < 6 || !Number(w[3], c.a) || c.a < 1 || !Number(w[4], c.b))
          return bad("expected expect entry KEY N QUEST TITLE");
        c.text = w[2];
        c.name = Rest(line, 5);
      } else if (w[1] == "page-command") {
        c.verb = Verb::ExpectPageCommand;
        if (w.size() != 7 || !Number(w[3], c.a) || !Number(w[4], c.b) || c.b < 1 || !Number(w[5], c.n) ||
            c.n < 1)
          return bad("expected expect page-command KEY ENTRY PAGE(1..) SLOT(1..) KIND|none");
        c.text = w[2];
        c.name = w[6];
      } else {
        return bad("unknown expectation");
      }
    } else if (v == "saves") {
      if (w.size() != 2 || (w[1] != "fail" && w[1] != "work"))
        return bad("expected saves fail or saves work");
      c.verb = w[1] == "fail" ? Verb::SavesFail : Verb::SavesWork;
    } else if (v == "cut") {
      c.verb = Verb::Cut;
      if (w.size() != 3 || !Number(w[2], c.a) || c.a < 0) return bad("expected cut FILE BYTES");
      c.text = w[1];
    } else if (v == "give") {
      c.verb = Verb::Give;
      // Replaces the default of -1, which means "any count" in expectations, because creating
      // items needs a real number.
      c.d = 1;
      if (w.size() < 2 || w.size() > 3 || !Number(w[1], c.c) || (w.size() == 3 && !Number(w[2], c.d)))
        return bad("expected give ID [COUNT]");
    } else if (v == "exp" || v == "damage") {
      c.verb = v == "exp" ? Verb::GiveExp : Verb::Damage;
      if (w.size() != 2 || !Number(w[1], c.a) || c.a < 0) return bad("expected exp|damage N");
    } else if (v == "learn") {
      c.verb = Verb::Learn;
      if (w.size() != 2 || !Number(w[1], c.a) || c.a < 1 || c.a > 32767) return bad("expected learn ID");
    } else if (v == "equip") {
      c.verb = Verb::Equip;
      c.n = 1;
      if (w.size() < 3 || w.size() > 4 || !Number(w[1], c.a) || c.a < 1 || c.a > 26 || !Number(w[2], c.b) ||
          (w.size() == 4 && (!Number(w[3], c.n) || c.n < 1)))
        return bad("expected equip 1..26 ID [COUNT]");
    } else if (v == "kill") {
      c.verb = Verb::Kill;
      c.b = 1;
      if (w.size() < 2 || w.size() > 3 || !Number(w[1], c.a) ||
          (w.size() == 3 && (!Number(w[2], c.b) || c.b < 1)))
        return bad("expected kill MOB [COUNT]");
    } else if (v == "reward") {
      // "reward show" must be exactly these two words. Anything else is taken as a plain reward
      // and has to bring three numbers, a check that the show form skips.
      c.verb = w.size() == 2 && w[1] == "show" ? Verb::RewardShow : Verb::Reward;
      if (c.verb == Verb::Reward &&
          (w.size() != 4 || !Number(w[1], c.a) || !Number(w[2], c.b) || !Number(w[3], c.n)))
        return bad("expected reward KIND ID AMOUNT or reward show");
    } else if (v == "developer") {
      c.verb = Verb::Developer;
      if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return bad("expected developer on|off");
      c.a = w[1] == "on" ? 1 : 0;
    } else if (v == "dialog") {
      c.verb = Verb::Dialog;
      // Filter 1 applies when none is given, and b stays 0 for a file name.
      c.a = 1;
      // The two keywords count only with their exact number of words: "dialog shot" alone and
      // "dialog cancel 2" are read as file names, the latter with filter 2.
      if (w.size() == 2 && w[1] == "cancel") {
        c.b = 1;
      } else if (w.size() == 3 && w[1] == "shot") {
        c.b = 2;
        c.text = w[2];
      } else if (w.size() == 2 || (w.size() == 3 && Number(w[2], c.a) && c.a >= 1)) {
        c.text = w[1];
      } else {
        return bad("expected dialog NAME [FILTER], dialog cancel or dialog shot FILE.png");
      }
    } else if (v == "quit") {
      c.verb = Verb::Quit;
    } else {
      return bad("unknown command");
    }
    // The shared end for every accepted line except "click", which has already added its own
    // commands.
    out.push_back(c);
  }
  // A script of only blank lines and comments succeeds with `out` empty.
  return true;
}

}  // namespace playtest
