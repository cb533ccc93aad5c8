#include "tools/printc/form_fields.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/formc/screen_compiler.h"
#include "tools/formc/source_parser.h"

namespace kelvra::printc {

namespace {

std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string StemOf(const formc::ScreenSource& src) {
  return src.catalogue ? src.catalogue->substr(0, src.catalogue->find(',')) : std::string{};
}

// The place of field `name` of the form with catalogue stem `stem` among the sources of a
// folder; only forms with places of their own answer, as when the whole set compiles.
std::optional<formc::ReferencedPlace> FindPlace(const std::string& formsDir, const std::string& stem,
                                                const std::string& name, std::string& why) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(formsDir, ec)) {
    if (entry.path().extension() != ".form") continue;
    const auto text = ReadText(entry.path().string());
    if (!text) continue;
    formc::Diagnostics quiet;
    const formc::ScreenSource src = formc::ParseSource(*text, entry.path().string(), quiet);
    if (!quiet.Empty() || StemOf(src) != stem) continue;
    const auto screen = formc::CompileScreen(src, quiet);
    if (!screen) {
      why = stem + " did not compile on its own";
      return std::nullopt;
    }
    for (const formc::CompiledField& f : screen->fields) {
      if (f.name == name && f.offset) return formc::ReferencedPlace{*f.offset, f.width, f.fieldClass};
    }
    why = stem + " has no placed field " + name;
    return std::nullopt;
  }
  why = "no form in " + formsDir + " has the catalogue stem " + stem;
  return std::nullopt;
}

}  // namespace

std::optional<FormFields> LoadFormFields(const std::string& formPath, const std::string& formsDir,
                                         formc::Diagnostics& diags) {
  const auto text = ReadText(formPath);
  if (!text) {
    diags.Error(formPath, 0, "cannot read the form source");
    return std::nullopt;
  }
  const std::size_t before = diags.List().size();
  const formc::ScreenSource src = formc::ParseSource(*text, formPath, diags);
  if (diags.List().size() != before) return std::nullopt;
  const formc::PlaceLookup lookup = [&](const std::string& stem, const std::string& name,
                                        std::string& why) { return FindPlace(formsDir, stem, name, why); };
  const auto screen = formc::CompileScreen(src, diags, lookup);
  if (!screen) return std::nullopt;
  FormFields out;
  out.stem = StemOf(src);
  for (const formc::CompiledField& f : screen->fields) {
    out.byName[f.name] = f.number;
    out.widthOf[f.name] = f.length;
  }
  return out;
}

}  // namespace kelvra::printc
