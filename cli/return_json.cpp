#include "cli/return_json.h"

#include <algorithm>
#include <cstdio>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "cli/field_names.h"
#include "cli/field_text.h"
#include "cli/json_input.h"
#include "cli/return_files.h"
#include "core/attach_search.h"
#include "core/attach_table.h"
#include "core/copy_add.h"
#include "core/copy_selection.h"
#include "core/form_access.h"
#include "core/new_return.h"
#include "forms/stmt_fields.h"
#include "platform/cp437.h"
#include "returns/return_save.h"
#include "ui/field_value.h"

namespace kelvra::cli {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

std::string FieldNameOf(std::uint8_t type, std::uint8_t field) {
  const std::span<const char* const> names = FieldNamesOf(type);
  return field < names.size() ? std::string(names[field]) : std::to_string(field);
}

std::optional<std::uint8_t> NumberOfField(std::uint8_t type, std::string_view name) {
  const int number = FieldNumberOf(type, name);
  if (number < 0) return std::nullopt;
  return static_cast<std::uint8_t>(number);
}

// A return's texts are held in code page 437, as the screen shows them; JSON carries UTF-8.
std::string Utf8Of(std::string_view text) { return platform::Cp437TextToUtf8(text); }

std::string DescriptionOf(const core::FormCopy& copy) {
  return TrimmedText(std::string_view(copy.Description.data(), copy.Description.size()));
}

// Makes copy `slot` the live copy of its type with its screen current, so its fields are
// bound to its values.
bool MakeLive(core::System& sys, int slot) {
  const std::uint8_t t = sys.store.copies[static_cast<std::size_t>(slot)].CopyType;
  if (sys.screens.MakeScreenCurrent(t) != 1) return false;
  return core::IsMainFormType(t) || core::SelectCopy(sys, t, slot) == 1;
}

// Whether a copy of type child may hang from line `field` of a parent of parentType: a
// line-detail statement hangs from any line; any other form only where the calculation adds
// it (the attach table) or where the parent's screen offers it as the line's supporting form.
// A copy hung anywhere else would be saved but read by no routine, its figures lost.
bool MayHangFrom(core::System& sys, std::uint8_t child, std::uint8_t parentType, std::uint8_t field) {
  if (child == forms::stmt::kFormType) return true;
  for (const core::AttachRecord& record : core::AttachTable) {
    if (record.child == core::kEndOfAttachTable) break;
    if (record.child == child && record.parent == parentType && record.field == field) return true;
  }
  if (sys.screens.MakeScreenCurrent(parentType) != 1) return false;
  const std::vector<ui::FieldDef>& defs = sys.screens.Form().fields.fields;
  return field < defs.size() && defs[field].FieldExtra == child;
}

// A field's value as "value" shows it; empty when it holds none.
std::string ShownValue(core::System& sys, const ui::FieldDef& def) {
  const char cls = ui::FieldTypeOf(def);
  if (cls == 'A') return TrimmedText(ui::ReadFieldText(sys.store, def));
  const std::int32_t number = ui::ReadFieldNumber(sys.store, def);
  return number == 0 ? std::string() : NumberText(cls, number);
}

// A shown value in a message: UTF-8, "blank" when there is none.
std::string Shown(const std::string& value) { return value.empty() ? "blank" : Utf8Of(value); }

ordered_json FieldsToJson(core::System& sys, std::uint8_t t) {
  ordered_json fields = ordered_json::object();
  const std::vector<ui::FieldDef>& defs = sys.screens.Form().fields.fields;
  const std::span<const char* const> names = FieldNamesOf(t);
  const core::FieldStateArray& state = sys.store.FieldStateOf(t);
  const std::size_t count = std::min({defs.size(), names.size(), state.size()});
  for (std::size_t i = 0; i < count; ++i) {
    const ui::FieldDef& def = defs[i];
    const char cls = ui::FieldTypeOf(def);
    std::string value;
    bool hasValue = false;
    if (cls == 'A') {
      value = TrimmedText(ui::ReadFieldText(sys.store, def));
      hasValue = !value.empty();
    } else {
      const std::int32_t number = ui::ReadFieldNumber(sys.store, def);
      value = NumberText(cls, number);
      hasValue = !value.empty() && number != 0;
    }
    const std::uint8_t fieldState = state[i];
    if (!hasValue && fieldState == 0) continue;
    ordered_json field = {{"value", Utf8Of(value)}, {"class", std::string(1, cls)}};
    if ((fieldState & core::kAttachedCopyBits) != 0) field["supplied_by"] = fieldState & core::kAttachedCopyBits;
    if ((fieldState & core::kOverriddenValue) != 0) field["overridden"] = true;
    fields[names[i]] = std::move(field);
  }
  return fields;
}

}  // namespace

nlohmann::ordered_json ReturnToJson(core::System& sys) {
  ordered_json doc;
  doc["name"] = Utf8Of(TrimmedText(sys.CurrentReturnName));
  doc["description"] = Utf8Of(TrimmedText(sys.ReturnDescription));
  ordered_json copies = ordered_json::array();
  for (int slot = 0; slot <= sys.store.LastCopyIndex; ++slot) {
    const core::FormCopy copy = sys.store.copies[static_cast<std::size_t>(slot)];
    if (!copy.InUse()) continue;
    const std::uint8_t t = copy.CopyType;
    ordered_json entry;
    entry["type"] = t;
    entry["form"] = Utf8Of(sys.forms[t].DisplayName);
    entry["copy"] = copy.Ordinal;
    if (slot != 0) {
      entry["parent"] = {{"type", copy.ParentType},
                         {"copy", std::max<int>(copy.ParentOrdinal, 1)},
                         {"field", FieldNameOf(copy.ParentType, copy.ParentField)}};
    }
    if (const std::string description = DescriptionOf(copy); !description.empty()) {
      entry["description"] = Utf8Of(description);
    }
    if (!MakeLive(sys, slot)) {
      throw std::runtime_error("cannot read " + sys.forms[t].DisplayName + " copy " + std::to_string(copy.Ordinal));
    }
    entry["fields"] = FieldsToJson(sys, t);
    copies.push_back(std::move(entry));
  }
  doc["copies"] = std::move(copies);
  return doc;
}

namespace {

struct ParentRef {
  std::uint8_t type = 0;
  int copy = 1;
  std::string field;
};

// One copy as the JSON lists it, once its own keys have been read.
struct CopyEntry {
  std::size_t position = 0;  // in the JSON's list, from 0
  std::uint8_t type = 0;
  int copy = 1;  // the copy's number among its type in the JSON
  std::optional<ParentRef> parent;
  std::string description;
  const json* fields = nullptr;
  int slot = -1;  // where it went in the copy table
};

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// "U+20AC" for a character, with the character itself when it shows.
std::string CharacterName(char32_t ch) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
  if (ch < 0x20 || ch == 0x7F || ch == 0xFFFD) return code;
  std::string shown = "\"";
  platform::AppendUtf8(shown, ch);
  return shown + "\" (" + code + ")";
}

class Importer {
 public:
  Importer(core::System& sys, ImportProblems& problems) : sys_(sys), problems_(problems) {}

  void Build(const json& doc, std::string_view name) {
    if (!doc.is_object()) return Error("the JSON is not an object");
    for (const auto& [key, value] : doc.items()) {
      if (key != "name" && key != "description" && key != "copies") Error("unknown key \"" + QuotedText(key) + "\"");
    }
    ReadName(doc, name);
    ReadDescription(doc);
    const auto copies = doc.find("copies");
    if (copies == doc.end() || !copies->is_array()) return Error("copies: missing or not a list");
    for (std::size_t i = 0; i < copies->size(); ++i) ReadCopy(i, (*copies)[i]);
    if (!problems_.ok()) return;
    StartReturn();
    AttachCopies();
    for (CopyEntry& entry : entries_) {
      if (entry.slot >= 0) WriteFields(entry);
    }
    sys_.CurrentReturnName = returnName_;
    sys_.CurrentReturnName.resize(core::kReturnNameLength, ' ');
    sys_.ReturnDescription = description_;
    sys_.ReturnDescription.resize(core::kReturnDescriptionLength, ' ');
    sys_.ReturnUnchanged = 0;
  }

 private:
  void Error(std::string message) { problems_.errors.push_back(std::move(message)); }
  void DiskError(const std::string& label) {
    problems_.diskError = true;
    Error(label + ": " + std::string(kWorkFileFull));
  }

  // The JSON's text in the code page of the return; nothing after an error naming the first
  // character the code page lacks.
  std::optional<std::string> Cp437Text(const std::string& where, const std::string& text) {
    char32_t missing = 0;
    std::optional<std::string> held = platform::Utf8TextToCp437(text, missing);
    if (!held) Error(where + ": " + CharacterName(missing) + " is not a character of code page 437");
    return held;
  }

  std::string Label(const CopyEntry& entry) const {
    return sys_.forms[entry.type].DisplayName + " copy " + std::to_string(entry.copy);
  }

  void ReadName(const json& doc, std::string_view given) {
    std::string name(given);
    if (name.empty()) {
      const auto it = doc.find("name");
      if (it == doc.end()) return Error("name: missing (give it in the JSON or with --name)");
      if (!it->is_string()) return Error("name: not a string");
      name = it->get<std::string>();
    }
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (name.empty() || name.find(' ') != std::string::npos || !returns::IsPlainReturnName(name)) {
      return Error("name: \"" + QuotedText(name) + "\" is not a return name (1 to 8 letters or digits, no dot or path)");
    }
    returnName_ = name;
  }

  void ReadDescription(const json& doc) {
    const auto it = doc.find("description");
    if (it == doc.end()) return;
    if (!it->is_string()) return Error("description: not a string");
    const std::optional<std::string> text = Cp437Text("description", it->get<std::string>());
    if (!text) return;
    description_ = *text;
    if (description_.size() > core::kReturnDescriptionLength) {
      Error("description: longer than " + std::to_string(core::kReturnDescriptionLength) + " characters");
    }
  }

  // The form type that "type" and "form" name together, or nothing after an error.
  std::optional<std::uint8_t> ReadType(const std::string& where, const json& object) {
    std::optional<std::uint8_t> byNumber;
    std::optional<std::uint8_t> byName;
    if (const auto it = object.find("type"); it != object.end()) {
      if (!it->is_number_integer() || it->get<long long>() < 1 || it->get<long long>() >= core::kFormTypeCount) {
        Error(where + ": type " + QuotedValue(*it) + " is not a form type (1 to " +
              std::to_string(core::kFormTypeCount - 1) + ")");
        return std::nullopt;
      }
      byNumber = static_cast<std::uint8_t>(it->get<int>());
    }
    if (const auto it = object.find("form"); it != object.end()) {
      if (!it->is_string()) {
        Error(where + ": form: not a string");
        return std::nullopt;
      }
      const std::string form = it->get<std::string>();
      for (std::uint8_t t = 1; t < core::kFormTypeCount; ++t) {
        if (EqualNoCase(form, sys_.forms[t].DisplayName) || EqualNoCase(form, sys_.forms[t].FileStem)) {
          byName = t;
          break;
        }
      }
      if (!byName) {
        Error(where + ": unknown form \"" + QuotedText(form) + "\"");
        return std::nullopt;
      }
    }
    if (byNumber && byName && *byNumber != *byName) {
      Error(where + ": type " + std::to_string(*byNumber) + " is " + sys_.forms[*byNumber].DisplayName + ", not " +
            QuotedText(object["form"].get<std::string>()));
      return std::nullopt;
    }
    if (!byNumber && !byName) {
      Error(where + ": names no form (give \"type\" or \"form\")");
      return std::nullopt;
    }
    return byNumber ? byNumber : byName;
  }

  std::optional<int> ReadCopyNumber(const std::string& where, const json& object) {
    const auto it = object.find("copy");
    if (it == object.end()) return std::nullopt;
    if (!it->is_number_integer() || it->get<long long>() < 1 || it->get<long long>() > core::kLastCopySlot) {
      Error(where + ": copy " + QuotedValue(*it) + " is not a copy number");
      return 0;
    }
    return it->get<int>();
  }

  void ReadCopy(std::size_t position, const json& object) {
    const std::string where = "copies[" + std::to_string(position) + "]";
    if (!object.is_object()) return Error(where + ": not an object");
    for (const auto& [key, value] : object.items()) {
      if (key != "type" && key != "form" && key != "copy" && key != "parent" && key != "description" &&
          key != "fields") {
        Error(where + ": unknown key \"" + QuotedText(key) + "\"");
      }
    }
    const std::optional<std::uint8_t> type = ReadType(where, object);
    if (!type) return;
    CopyEntry entry;
    entry.position = position;
    entry.type = *type;
    const std::optional<int> number = ReadCopyNumber(where, object);
    if (number && *number == 0) return;
    entry.copy = number ? *number : ++lastNumber_[*type];
    lastNumber_[*type] = std::max(lastNumber_[*type], entry.copy);
    const std::string label = Label(entry);
    if (sys_.forms[*type].ScreenOffset == 0) return Error(label + ": the form is not available");
    if (!numbered_.emplace(std::pair{entry.type, entry.copy}, position).second) {
      return Error(label + ": listed twice");
    }
    const int most = std::max<int>(sys_.forms[*type].MaxCopies, 1);
    if (++counts_[*type] == most + 1) {
      Error(sys_.forms[*type].DisplayName + ": more than " + std::to_string(most) +
            (most == 1 ? " copy" : " copies"));
    }
    if (core::IsMainFormType(*type)) {
      if (mainType_ != 0) return Error(label + ": a second main form");
      mainType_ = *type;
      if (object.contains("parent")) Error(label + ": the main form hangs from nothing");
    } else if (const auto it = object.find("parent"); it != object.end()) {
      entry.parent = ReadParent(label, *it);
      if (!entry.parent) return;
    }
    if (const auto it = object.find("description"); it != object.end()) {
      if (!it->is_string()) return Error(label + ": description: not a string");
      const std::optional<std::string> text = Cp437Text(label + ": description", it->get<std::string>());
      if (!text) return;
      entry.description = *text;
      if (entry.description.size() > core::kDescriptionBytes) {
        return Error(label + ": description: longer than " + std::to_string(core::kDescriptionBytes) + " characters");
      }
    }
    if (const auto it = object.find("fields"); it != object.end()) {
      if (!it->is_object()) return Error(label + ": fields: not an object");
      entry.fields = &*it;
    }
    entries_.push_back(std::move(entry));
  }

  std::optional<ParentRef> ReadParent(const std::string& label, const json& object) {
    const std::string where = label + ": parent";
    if (!object.is_object()) {
      Error(where + ": not an object");
      return std::nullopt;
    }
    for (const auto& [key, value] : object.items()) {
      if (key != "type" && key != "form" && key != "copy" && key != "field") {
        Error(where + ": unknown key \"" + QuotedText(key) + "\"");
      }
    }
    const std::optional<std::uint8_t> type = ReadType(where, object);
    if (!type) return std::nullopt;
    ParentRef parent;
    parent.type = *type;
    const std::optional<int> number = ReadCopyNumber(where, object);
    if (number && *number == 0) return std::nullopt;
    parent.copy = number.value_or(1);
    const auto field = object.find("field");
    if (field == object.end() || !field->is_string()) {
      Error(where + ": field: missing or not a string");
      return std::nullopt;
    }
    parent.field = field->get<std::string>();
    if (!NumberOfField(parent.type, parent.field)) {
      Error(where + ": unknown field " + QuotedText(parent.field) + " of " + sys_.forms[parent.type].DisplayName);
      return std::nullopt;
    }
    return parent;
  }

  // An empty main form in slot 0, as a new return starts (without entering the editor).
  void StartReturn() {
    if (mainType_ == 0) mainType_ = 1;
    core::ClearReturnInMemory(sys_);
    core::ClearAllLineData(sys_);
    auto editForm = std::exchange(sys_.upper.EditForm, nullptr);
    core::StartNewReturn(sys_, mainType_);
    sys_.upper.EditForm = std::move(editForm);
    for (CopyEntry& entry : entries_) {
      if (core::IsMainFormType(entry.type)) {
        entry.slot = 0;
        slots_[{entry.type, entry.copy}] = 0;
      }
    }
    // Copies may name the main form as copy 1 of its type without listing it.
    slots_.emplace(std::pair{mainType_, 1}, 0);
  }

  // Attaches every copy whose parent is in the table, in the order listed, until no more
  // can be: a copy listed before its parent waits for it.
  void AttachCopies() {
    bool progress = true;
    while (progress) {
      progress = false;
      for (CopyEntry& entry : entries_) {
        if (entry.slot >= 0 || failed_.count(entry.position) != 0) continue;
        if (entry.parent && slots_.count({entry.parent->type, entry.parent->copy}) == 0) {
          if (numbered_.count({entry.parent->type, entry.parent->copy}) != 0) continue;
          Error(Label(entry) + ": parent " + sys_.forms[entry.parent->type].DisplayName + " copy " +
                std::to_string(entry.parent->copy) + " is not in the return");
          failed_.insert(entry.position);
          continue;
        }
        Attach(entry);
        progress = true;
      }
    }
    for (CopyEntry& entry : entries_) {
      if (entry.slot < 0 && failed_.count(entry.position) == 0) {
        Error(Label(entry) + ": its parent hangs from it");
      }
    }
  }

  void Attach(CopyEntry& entry) {
    const std::uint8_t t = entry.type;
    const std::optional<core::Attachment> at = core::FindAttachment(t, mainType_);
    int n = 0;
    if (entry.parent) {
      const ParentRef& ref = *entry.parent;
      const int parentSlot = slots_.at({ref.type, ref.copy});
      const std::uint8_t field = *NumberOfField(ref.type, ref.field);
      if (!MayHangFrom(sys_, t, ref.type, field)) {
        failed_.insert(entry.position);
        std::string message = Label(entry) + ": cannot hang from " + sys_.forms[ref.type].DisplayName +
                              " line " + QuotedText(ref.field) + " (no routine reads it there)";
        if (at) message += "; its place: " + sys_.forms[at->parentType].DisplayName + " line " +
                           FieldNameOf(at->parentType, at->field);
        return Error(message);
      }
      // A line the form has two attachments on ties the second field to it as the
      // preparer's add does; any other line (a statement's) hangs from itself alone.
      const std::uint8_t field2 = at && at->parentType == ref.type && at->field == field ? at->field2 : field;
      n = core::AddFormCopy(sys_, t, parentSlot, field, field2);
      if (n > 0) sys_.store.FieldStateOf(ref.type)[field] = static_cast<std::uint8_t>(n);
    } else if (!at || !core::IsMainFormType(at->parentType)) {
      failed_.insert(entry.position);
      return Error(Label(entry) + ": names no parent, and its place is not on the " +
                   sys_.forms[mainType_].DisplayName);
    } else {
      n = core::AddEngineCopy(sys_, t);
    }
    if (n == 0) {
      failed_.insert(entry.position);
      return DiskError(Label(entry));
    }
    if (n < 0) {
      failed_.insert(entry.position);
      return Error(Label(entry) + ": cannot be attached (the return is full or its chain too deep)");
    }
    entry.slot = n;
    slots_[{entry.type, entry.copy}] = n;
    core::FormCopy& copy = sys_.store.copies[static_cast<std::size_t>(n)];
    copy.BlankDescription();
    std::copy(entry.description.begin(), entry.description.end(), copy.Description.begin());
  }

  void WriteFields(const CopyEntry& entry) {
    if (entry.fields == nullptr) return;
    const std::string label = Label(entry);
    if (sys_.screens.MakeScreenCurrent(entry.type) != 1) return Error(label + ": its screen cannot be read");
    if (!core::IsMainFormType(entry.type) && core::SelectCopy(sys_, entry.type, entry.slot) != 1) {
      return DiskError(label);
    }
    const std::vector<ui::FieldDef>& defs = sys_.screens.Form().fields.fields;
    core::FieldStateArray& state = sys_.store.FieldStateOf(entry.type);
    for (const auto& [name, given] : entry.fields->items()) {
      const std::optional<std::uint8_t> number = NumberOfField(entry.type, name);
      if (!number || *number >= defs.size()) {
        Error(label + ": unknown field " + QuotedText(name));
        continue;
      }
      const ui::FieldDef& def = defs[*number];
      const char cls = ui::FieldTypeOf(def);
      std::string text;
      bool overridden = false;
      if (given.is_string()) {
        text = given.get<std::string>();
      } else if (given.is_object()) {
        if (!ReadFieldObject(label + ": " + name, given, cls, text, overridden)) continue;
      } else {
        Error(label + ": " + name + ": not a string or an object");
        continue;
      }
      const std::optional<std::string> held = Cp437Text(label + ": " + name, text);
      if (!held) continue;
      text = *held;
      const FieldInputResult value = ParseFieldText(cls, text, def.FieldLength);
      if (!value.ok()) {
        Error(label + ": " + name + ": " + value.error);
        continue;
      }
      if (const auto* written = std::get_if<std::string>(&value.value)) {
        ui::WriteFieldText(sys_.store, def, *written);
      } else {
        ui::WriteFieldNumber(sys_.store, def, std::get<std::int32_t>(value.value));
      }
      if (overridden) {
        state[*number] |= core::kOverriddenValue;
      } else {
        const int ordinal = sys_.store.copies[static_cast<std::size_t>(entry.slot)].Ordinal;
        problems_.given.push_back(GivenValue{label, entry.type, ordinal, *number, ShownValue(sys_, def)});
      }
    }
  }

  // {"value": ..., "class": ..., "supplied_by": ..., "overridden": ...}: the class must be
  // the field's; which copy supplies a line is the attachments' business, so it is not read.
  bool ReadFieldObject(const std::string& where, const json& object, char cls, std::string& text, bool& overridden) {
    bool ok = true;
    for (const auto& [key, value] : object.items()) {
      if (key == "value") {
        if (!value.is_string()) ok = (Error(where + ": value: not a string"), false);
        else text = value.get<std::string>();
      } else if (key == "class") {
        if (!value.is_string() || value.get<std::string>() != std::string(1, cls)) {
          ok = (Error(where + ": class " + QuotedValue(value) + ", but the field's class is " + std::string(1, cls)), false);
        }
      } else if (key == "overridden") {
        if (!value.is_boolean()) ok = (Error(where + ": overridden: not true or false"), false);
        else overridden = value.get<bool>();
      } else if (key == "supplied_by") {
        if (!value.is_number_integer()) ok = (Error(where + ": supplied_by: not a copy index"), false);
      } else {
        ok = (Error(where + ": unknown key \"" + QuotedText(key) + "\""), false);
      }
    }
    return ok;
  }

  core::System& sys_;
  ImportProblems& problems_;
  std::string returnName_;
  std::string description_;
  std::uint8_t mainType_ = 0;
  std::vector<CopyEntry> entries_;
  std::map<std::pair<std::uint8_t, int>, std::size_t> numbered_;  // JSON copy -> its position
  std::map<std::pair<std::uint8_t, int>, int> slots_;             // JSON copy -> its slot
  std::map<std::uint8_t, int> lastNumber_;
  std::map<std::uint8_t, int> counts_;
  std::set<std::size_t> failed_;
};

}  // namespace

ImportProblems ReturnFromJson(core::System& sys, std::string_view text, std::string_view name) {
  ImportProblems problems;
  JsonInput input = ParseJsonInput(text);
  if (!input.ok()) {
    problems.errors.push_back(std::move(input.error));
    return problems;
  }
  Importer(sys, problems).Build(input.doc, name);
  return problems;
}

std::vector<std::string> ReplacedValues(core::System& sys, const std::vector<GivenValue>& given) {
  std::vector<std::string> lines;
  for (const GivenValue& g : given) {
    const int slot = core::IsMainFormType(g.type) ? 0 : core::FindCopy(sys, g.type, g.ordinal);
    const std::string name = g.copyLabel + ": " + FieldNameOf(g.type, g.field);
    if (slot < 0 || (slot > 0 && sys.store.copies[static_cast<std::size_t>(slot)].CopyType != g.type)) {
      lines.push_back(name + ": " + Shown(g.text) + " given; the recalculation took the copy away");
      continue;
    }
    if (!MakeLive(sys, slot)) continue;
    const std::vector<ui::FieldDef>& defs = sys.screens.Form().fields.fields;
    if (g.field >= defs.size()) continue;
    const std::string now = ShownValue(sys, defs[g.field]);
    if (now != g.text) lines.push_back(name + ": " + Shown(g.text) + " given, " + Shown(now) + " computed");
  }
  return lines;
}

}  // namespace kelvra::cli
