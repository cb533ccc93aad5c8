#include "tools/formc/return_block.h"

#include <charconv>
#include <sstream>
#include <string_view>
#include <vector>

namespace kelvra::formc {

namespace {

constexpr int kValueBytes = 4;

struct Slot {
  std::string name;
  int index = 0;
  bool pair = false;
  std::string comment;
};

struct Table {
  std::string name, space, comment;
  int formType = 0;
  int offset = 0, copies = 0;
  std::vector<Slot> slots;
  int slotCount = 0;
  int ownerSlot = -1;
  int End() const { return offset + copies * slotCount * kValueBytes; }
};

struct Record {
  std::string name, comment;
  int offset = 0, bytes = 0;
};

std::optional<int> Int(std::string_view s) {
  int v = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

bool IsName(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

bool IsSpace(std::string_view s) {
  if (s.empty() || s[0] < 'a' || s[0] > 'z') return false;
  for (const char c : s) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

std::string Comments(const std::string& lines) {
  std::string out;
  std::istringstream in(lines);
  std::string line;
  while (std::getline(in, line)) out += "//" + line + "\n";
  return out;
}

class BlockCompiler {
 public:
  BlockCompiler(const std::string& file, const StemLookup& typeOf, Diagnostics& diags)
      : file_(file), typeOf_(typeOf), diags_(diags) {}

  std::optional<std::string> Run(const std::string& text) {
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
      ++line_;
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      std::string comment;
      if (const std::size_t hash = raw.find('#'); hash != std::string::npos) {
        comment = raw.substr(hash + 1);
        raw.erase(hash);
      }
      std::istringstream words(raw);
      std::vector<std::string> tok;
      for (std::string w; words >> w;) tok.push_back(w);
      if (tok.empty()) {
        // A comment of its own lines describes what follows it; a blank line ends it.
        if (!comment.empty()) pending_ += comment + "\n";
        else pending_.clear();
        continue;
      }
      Statement(tok, comment);
    }
    if (!size_) Error(0, "the source has no 'block N' line");
    if (!diags_.Empty()) return std::nullopt;
    const int used = position_;
    if (used > *size_ - tailBytes_) {
      Error(0, "the tables and records take " + std::to_string(used) + " bytes, more than the " +
                   std::to_string(*size_ - tailBytes_) + " before the tail");
      return std::nullopt;
    }
    return Header();
  }

 private:
  void Error(int line, std::string message) { diags_.Error(file_, line, std::move(message)); }

  void Statement(const std::vector<std::string>& tok, const std::string& comment) {
    const std::string& word = tok[0];
    if (word == "block") {
      if (size_) return Error(line_, "a source has one 'block' line");
      const auto v = tok.size() == 2 ? Int(tok[1]) : std::nullopt;
      if (!v || *v < 1 || *v > 0xFFFF) return Error(line_, "write 'block N', the block's bytes");
      size_ = *v;
      pending_.clear();
      return;
    }
    if (!size_) return Error(line_, "the source starts with 'block N'");
    if (tail_) return Error(line_, "nothing follows the tail");
    if (word == "table") return TableLine(tok);
    if (word == "value" || word == "pair" || word == "owner") return SlotLine(tok, comment);
    if (word == "bytes" || word == "tail") return RecordLine(tok, comment);
    Error(line_, "unknown statement '" + word + "'");
  }

  void TableLine(const std::vector<std::string>& tok) {
    Table t;
    t.comment = pending_;
    pending_.clear();
    t.offset = position_;
    if (tok.size() < 2 || !IsName(tok[1])) return Error(line_, "write 'table NAME [form=STEM] copies=N slots=SPACE'");
    t.name = tok[1];
    bool copies = false;
    for (std::size_t k = 2; k < tok.size(); ++k) {
      const std::string& o = tok[k];
      if (o.rfind("form=", 0) == 0) {
        const auto type = typeOf_(o.substr(5));
        if (!type) return Error(line_, "no form has the catalogue stem " + o.substr(5));
        t.formType = *type;
      } else if (o.rfind("copies=", 0) == 0) {
        const auto v = Int(o.substr(7));
        if (!v || *v < 1 || *v > 255) return Error(line_, "copies= is a number 1..255");
        t.copies = *v;
        copies = true;
      } else if (o.rfind("slots=", 0) == 0 && IsSpace(o.substr(6))) {
        t.space = o.substr(6);
      } else {
        return Error(line_, "unknown table option '" + o + "'");
      }
    }
    if (!copies || t.space.empty()) return Error(line_, "a table names its copies= and its slots=");
    for (const Table& other : tables_) {
      if (other.name == t.name || other.space == t.space) return Error(line_, "table " + t.name + " or its slots are named twice");
      if (t.formType != 0 && other.formType == t.formType) return Error(line_, "form " + std::to_string(t.formType) + " publishes into one table");
    }
    tables_.push_back(std::move(t));
    open_ = true;
  }

  void SlotLine(const std::vector<std::string>& tok, const std::string& comment) {
    if (!open_) return Error(line_, "'" + tok[0] + "' belongs to a table");
    Table& t = tables_.back();
    if (tok.size() != 2 || !IsName(tok[1])) return Error(line_, "write '" + tok[0] + " NAME'");
    for (const Slot& s : t.slots) {
      if (s.name == tok[1]) return Error(line_, "slot " + tok[1] + " is named twice in " + t.name);
    }
    if (tok[0] == "owner") {
      if (t.ownerSlot >= 0) return Error(line_, "a table has one owner slot");
      t.ownerSlot = t.slotCount;
    }
    if (!pending_.empty()) {
      // A comment line inside a table stays before the slot it stands before.
      t.slots.push_back(Slot{"", -1, false, pending_});
      pending_.clear();
    }
    const bool pair = tok[0] == "pair";
    t.slots.push_back(Slot{tok[1], t.slotCount, pair, comment});
    t.slotCount += pair ? 2 : 1;
    position_ = t.End();
  }

  void RecordLine(const std::vector<std::string>& tok, const std::string& comment) {
    open_ = false;
    const auto n = tok.size() == 3 ? Int(tok[2]) : std::nullopt;
    if (!n || *n < 1 || !IsName(tok[1])) return Error(line_, "write '" + tok[0] + " NAME N'");
    Record r{tok[1], pending_ + comment, position_, *n};
    pending_.clear();
    if (tok[0] == "tail") {
      r.offset = *size_ - *n;
      tail_ = r;
      tailBytes_ = *n;
      return;
    }
    records_.push_back(r);
    position_ += *n;
  }

  std::string Header() const {
    const std::string base = file_.substr(file_.find_last_of('/') + 1);
    std::string out = "// Generated by formc from " + base + "; edit the source, not this file.\n" +
                      "#pragma once\n\n#include <array>\n#include <cstdint>\n\n";
    out += "namespace kelvra::forms::return_block {\n\n";
    out += "inline constexpr std::uint16_t kBytes = " + std::to_string(*size_) + ";\n";
    if (tail_) {
      out += Comments(tail_->comment);
      out += "inline constexpr std::uint16_t k" + tail_->name + "Offset = " + std::to_string(tail_->offset) + ";\n";
      out += "inline constexpr std::uint16_t k" + tail_->name + "Bytes = " + std::to_string(tail_->bytes) + ";\n";
    }
    out += "\n}  // namespace kelvra::forms::return_block\n\nnamespace kelvra::calc {\n\n";
    out +=
        "// One table of the block: for one form type (0 for the return totals) how many copies it\n"
        "// holds and how many 32-bit values (slots) each copy publishes; copy k is element k - 1.\n"
        "struct SummaryTable {\n"
        "  std::uint8_t formType;\n"
        "  std::uint16_t offset;\n"
        "  std::uint8_t copies;\n"
        "  std::uint8_t slots;\n"
        "  constexpr std::uint16_t Bytes() const { return static_cast<std::uint16_t>(copies * slots * 4); }\n"
        "  constexpr std::uint16_t End() const { return static_cast<std::uint16_t>(offset + Bytes()); }\n"
        "};\n";
    std::string map;
    for (const Table& t : tables_) {
      out += "\n" + Comments(t.comment) + "namespace " + t.space + " {\nenum Slot : std::uint8_t {\n";
      map += "table k" + t.name + " " + std::to_string(t.formType) + " " + std::to_string(t.offset) + " " +
             std::to_string(t.copies) + " " + std::to_string(t.slotCount) + "\\n";
      for (const Slot& s : t.slots) {
        if (s.index < 0) {
          for (const char c : Comments(s.comment)) out += out.back() == '\n' ? std::string("  ") + c : std::string(1, c);
          continue;
        }
        std::string note = s.comment;
        if (s.pair) note += note.empty() ? " the taxpayer's; + 1 the spouse's" : "; + 1 the spouse's";
        out += "  k" + s.name + " = " + std::to_string(s.index) + "," + (note.empty() ? "" : "  //" + note) + "\n";
        map += "  " + t.space + "::k" + s.name + " " + std::to_string(t.offset + kValueBytes * s.index) + "\\n";
      }
      out += "  kSlotCount = " + std::to_string(t.slotCount) + ",\n};\n";
      if (t.ownerSlot >= 0) out += "inline constexpr int kOwnerSlot = " + std::to_string(t.ownerSlot) + ";\n";
      out += "}  // namespace " + t.space + "\n";
      out += "inline constexpr SummaryTable k" + t.name + "{" + std::to_string(t.formType) + ", " +
             std::to_string(t.offset) + ", " + std::to_string(t.copies) + ", " + t.space + "::kSlotCount};\n";
    }
    for (const Record& r : records_) {
      out += "\n" + Comments(r.comment);
      out += "inline constexpr std::uint16_t k" + r.name + "Offset = " + std::to_string(r.offset) + ";\n";
      out += "inline constexpr std::uint16_t k" + r.name + "Bytes = " + std::to_string(r.bytes) + ";\n";
      map += "bytes k" + r.name + "Offset " + std::to_string(r.offset) + " " + std::to_string(r.bytes) + "\\n";
    }
    if (tail_) {
      map += "tail k" + tail_->name + " " + std::to_string(tail_->offset) + " " + std::to_string(tail_->bytes) + "\\n";
    }
    map += "end " + std::to_string(position_) + "\\n";
    out += "\n// Where the next table goes: the tables and records above end here.\n";
    out += "inline constexpr std::uint16_t kSummariesEnd = " + std::to_string(position_) + ";\n\n";
    out += "// Every table, with the slot of its copies' owner code (-1 for none).\n";
    out += "struct PublishedTable {\n  const SummaryTable* table;\n  int ownerSlot;\n};\n";
    out += "inline constexpr std::array<PublishedTable, " + std::to_string(tables_.size()) + "> kSummaryTables = {{\n";
    for (const Table& t : tables_) {
      out += "    {&k" + t.name + ", " + std::to_string(t.ownerSlot) + "},\n";
    }
    out += "}};\n\n";
    out += "// The map of the block: each table (form type, offset, copies, slots a copy), the offset\n"
           "// of each named slot of its first copy, and the records.\n";
    out += "inline constexpr const char* kReturnBlockMap =\n    \"" + map + "\";\n";
    out += "\n}  // namespace kelvra::calc\n";
    return out;
  }

  std::string file_;
  const StemLookup& typeOf_;
  Diagnostics& diags_;
  int line_ = 0;
  std::optional<int> size_;
  std::string pending_;
  std::vector<Table> tables_;
  std::vector<Record> records_;
  std::optional<Record> tail_;
  int tailBytes_ = 0;
  int position_ = 0;
  bool open_ = false;
};

}  // namespace

std::optional<std::string> CompileReturnBlock(const std::string& text, const std::string& file,
                                              const StemLookup& typeOfStem, Diagnostics& diags) {
  return BlockCompiler(file, typeOfStem, diags).Run(text);
}

}  // namespace kelvra::formc
