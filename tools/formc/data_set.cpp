#include "tools/formc/data_set.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/form_type_range.h"
#include "platform/little_endian.h"
#include "tools/formc/catalogue.h"
#include "tools/formc/header_writer.h"
#include "tools/formc/return_block.h"
#include "tools/formc/screen_compiler.h"
#include "tools/formc/screen_encoder.h"
#include "tools/formc/source_parser.h"
#include "tools/formc/traits_compiler.h"

namespace kelvra::formc {

namespace {

constexpr std::size_t kIndexSlots = 77;

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return s;
}

// "NN_stem.form" gives NN and stem; "fiscrnK.menu" gives K. Returns false for other names.
bool SplitFormName(const std::string& base, int& type, std::string& stem) {
  const std::string ext = ".form";
  if (base.size() <= ext.size() || base.compare(base.size() - ext.size(), ext.size(), ext) != 0) {
    return false;
  }
  const std::size_t underscore = base.find('_');
  if (underscore == 0 || underscore == std::string::npos || underscore > 3) return false;
  const std::string digits = base.substr(0, underscore);
  if (digits.find_first_not_of("0123456789") != std::string::npos) return false;
  type = std::stoi(digits);
  stem = base.substr(underscore + 1, base.size() - ext.size() - underscore - 1);
  return !stem.empty() && stem.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") ==
                              std::string::npos;
}

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
  return s;
}

bool SplitMenuName(const std::string& base, int& number) {
  if (base.size() != 12 || base.compare(0, 6, "fiscrn") != 0 || base.compare(7, 5, ".menu") != 0 ||
      base[6] < '1' || base[6] > '4') {
    return false;
  }
  number = base[6] - '0';
  return true;
}

}  // namespace

std::string FormScreenFileBytes(const std::vector<std::pair<int, std::string>>& screensByType) {
  std::array<std::int32_t, kIndexSlots> offsets{};
  std::string body;
  std::vector<std::pair<int, std::string>> sorted = screensByType;
  std::sort(sorted.begin(), sorted.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [type, bytes] : sorted) {
    offsets[static_cast<std::size_t>(type - 1)] =
        static_cast<std::int32_t>(kIndexSlots * 4 + body.size());
    body += bytes;
  }
  std::string out;
  for (const std::int32_t o : offsets) platform::AppendLe32(out, static_cast<std::uint32_t>(o));
  return out + body;
}

std::optional<DataSetOutput> CompileDataSet(const std::vector<SourceFile>& sources,
                                            Diagnostics& diags) {
  struct Unit {
    const SourceFile* file;
    std::string stem;
    ScreenSource source;
    std::optional<CompiledScreen> screen;
    bool parsed = false;
  };
  std::vector<std::unique_ptr<Unit>> units;
  std::array<const Unit*, core::kFormTypeCount> formOwner{};
  std::array<const Unit*, 5> menuOwner{};
  std::map<std::string, const Unit*> stemOwner;

  std::vector<const SourceFile*> blockSources;
  for (const SourceFile& file : sources) {
    if (file.path.size() > 6 && file.path.compare(file.path.size() - 6, 6, ".block") == 0) {
      blockSources.push_back(&file);
      continue;
    }
    auto unit = std::make_unique<Unit>();
    unit->file = &file;
    const std::size_t before = diags.List().size();
    unit->source = ParseSource(file.text, file.path, diags);
    const ScreenSource& src = unit->source;
    const std::string base = BaseName(file.path);
    int number = 0;
    std::string stem;
    if (src.isMenu) {
      if (!SplitMenuName(base, number)) {
        diags.Error(file.path, 0, "a menu source is named fiscrnK.menu, K = 1..4");
      } else if (src.menuNumber != 0 && number != src.menuNumber) {
        diags.Error(file.path, src.headerLine,
                    "file name says FISCRN" + std::to_string(number) + ".S93 but the source says FISCRN" +
                        std::to_string(src.menuNumber) + ".S93");
      } else if (src.menuNumber != 0) {
        if (const Unit* other = menuOwner[static_cast<std::size_t>(number)]) {
          diags.Error(file.path, src.headerLine,
                      "FISCRN" + std::to_string(number) + ".S93 is also defined in " + other->file->path);
        }
        menuOwner[static_cast<std::size_t>(number)] = unit.get();
      }
      unit->stem = "fiscrn" + std::to_string(number);
    } else if (src.formType != 0) {
      if (!SplitFormName(base, number, stem)) {
        diags.Error(file.path, 0, "a form source is named NN_stem.form (NN the FormType, stem lower case)");
      } else if (number != src.formType) {
        diags.Error(file.path, src.headerLine,
                    "file name says form " + std::to_string(number) + " but the source says form " +
                        std::to_string(src.formType));
      } else {
        if (const Unit* other = formOwner[static_cast<std::size_t>(number)]) {
          diags.Error(file.path, src.headerLine,
                      "form " + std::to_string(number) + " is also defined in " + other->file->path);
        }
        formOwner[static_cast<std::size_t>(number)] = unit.get();
        if (const auto it = stemOwner.find(stem); it != stemOwner.end()) {
          diags.Error(file.path, src.headerLine,
                      "stem " + stem + " is also used by " + it->second->file->path);
        }
        stemOwner[stem] = unit.get();
        std::string error;
        if (src.catalogue) {
          const auto entry = ParseCatalogueLine(*src.catalogue, error);
          if (entry && Lower(entry->fileStem) != stem) {
            diags.Error(file.path, src.catalogueLine,
                        "catalogue stem " + entry->fileStem + " does not match the file name's " + stem);
          }
        }
      }
      unit->stem = stem;
    }
    unit->parsed = diags.List().size() == before;
    if (unit->parsed && !unit->source.UsesOtherForms()) {
      unit->screen = CompileScreen(unit->source, diags);
    }
    units.push_back(std::move(unit));
  }

  // Forms that store at other forms' places compile once those forms are laid out. The
  // places come from forms that have their own; a chain of borrowing is refused.
  std::map<std::string, const Unit*> byStem;
  for (const auto& unit : units) {
    if (!unit->source.isMenu) byStem[Upper(unit->stem)] = unit.get();
  }
  const PlaceLookup lookup = [&](const std::string& stem, const std::string& name,
                                 std::string& why) -> std::optional<ReferencedPlace> {
    const auto it = byStem.find(stem);
    if (it == byStem.end()) {
      why = "no form has the catalogue stem " + stem;
      return std::nullopt;
    }
    const Unit& other = *it->second;
    if (other.source.UsesOtherForms()) {
      why = stem + " takes its places from another form; refer to that form";
      return std::nullopt;
    }
    if (!other.screen) {
      why = stem + " did not compile";
      return std::nullopt;
    }
    for (const CompiledField& f : other.screen->fields) {
      if (f.name != name) continue;
      if (!f.offset) {
        why = stem + "." + name + " has no place in the line data";
        return std::nullopt;
      }
      return ReferencedPlace{*f.offset, f.width, f.fieldClass};
    }
    why = stem + " has no field " + name;
    return std::nullopt;
  };
  for (const auto& unit : units) {
    if (unit->parsed && unit->source.UsesOtherForms()) {
      unit->screen = CompileScreen(unit->source, diags, lookup);
    }
  }
  if (!diags.Empty()) return std::nullopt;

  std::vector<TraitsUnit> traitUnits;
  for (const auto& unit : units) {
    if (unit->source.isMenu) continue;
    std::string error;
    const auto entry = ParseCatalogueLine(*unit->source.catalogue, error);
    traitUnits.push_back(TraitsUnit{unit->file->path, Upper(unit->stem),
                                    entry ? entry->flag : 'N',
                                    &unit->source, &*unit->screen});
  }
  const TraitsHeaders traits = CompileTraits(traitUnits, diags);
  if (blockSources.size() > 1) diags.Error(blockSources[1]->path, 0, "the data set has one return-wide block");
  std::optional<std::string> block;
  if (!blockSources.empty()) {
    const StemLookup typeOf = [&byStem](const std::string& stem) -> std::optional<int> {
      const auto it = byStem.find(stem);
      if (it == byStem.end()) return std::nullopt;
      return it->second->source.formType;
    };
    block = CompileReturnBlock(blockSources.front()->text, blockSources.front()->path, typeOf, diags);
  }
  if (!diags.Empty()) return std::nullopt;

  DataSetOutput out;
  std::array<std::optional<std::string>, core::kFormTypeCount> catalogue{};
  std::vector<std::pair<int, std::string>> screens;
  std::vector<HeaderSource> headers;
  for (const auto& unit : units) {
    const CompiledScreen& screen = *unit->screen;
    headers.push_back(HeaderSource{unit->stem, BaseName(unit->file->path), &screen});
    if (screen.isMenu) {
      out.dataFiles["FISCRN" + std::to_string(screen.menuNumber) + ".S93"] = EncodeScreen(screen);
      continue;
    }
    catalogue[static_cast<std::size_t>(screen.formType)] = *unit->source.catalogue;
    if (screen.HasScreen()) screens.emplace_back(screen.formType, EncodeScreen(screen));
  }
  std::sort(headers.begin(), headers.end(), [](const HeaderSource& a, const HeaderSource& b) {
    const int ta = a.screen->isMenu ? 100 + a.screen->menuNumber : a.screen->formType;
    const int tb = b.screen->isMenu ? 100 + b.screen->menuNumber : b.screen->formType;
    return ta < tb;
  });
  out.dataFiles[kCatalogueFile] = CatalogueFileText(catalogue);
  out.dataFiles[kFormScreenFile] = FormScreenFileBytes(screens);
  out.headers[kFieldPlaceHeader] = FieldPlaceHeaderText();
  for (const HeaderSource& h : headers) out.headers[HeaderFileName(h.stem)] = FormHeaderText(h);
  out.headers[kFormIndexHeader] = FormIndexHeaderText(headers);
  out.headers[kFormTraitsHeader] = traits.traits;
  out.headers[kFormTypesHeader] = traits.types;
  if (block) out.headers[kReturnBlockHeader] = *block;
  return out;
}

}  // namespace kelvra::formc
