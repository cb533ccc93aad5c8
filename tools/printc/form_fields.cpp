#include "tools/printc/form_fields.h"

#include <filesystem>
#include <fstream>
#include <map>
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

// The forms of a folder by catalogue stem, each read and compiled once, when first asked for:
// a form laid out over another asks for the place of every one of its fields.
class FormsFolder {
 public:
  explicit FormsFolder(std::string dir) : dir_(std::move(dir)) {}

  // The place of field `name` of the form with catalogue stem `stem`; only forms with places
  // of their own answer, as when the whole set compiles.
  std::optional<formc::ReferencedPlace> FindPlace(const std::string& stem, const std::string& name,
                                                  std::string& why) {
    const Form& form = FormOf(stem);
    if (!form.found) {
      why = "no form in " + dir_ + " has the catalogue stem " + stem;
      return std::nullopt;
    }
    if (!form.screen) {
      why = stem + " did not compile on its own";
      return std::nullopt;
    }
    for (const formc::CompiledField& f : form.screen->fields) {
      if (f.name == name && f.offset) return formc::ReferencedPlace{*f.offset, f.width, f.fieldClass};
    }
    why = stem + " has no placed field " + name;
    return std::nullopt;
  }

 private:
  struct Form {
    bool found = false;
    std::optional<formc::CompiledScreen> screen;
  };

  const Form& FormOf(const std::string& stem) {
    if (const auto it = forms_.find(stem); it != forms_.end()) return it->second;
    Form& form = forms_[stem];
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
      if (entry.path().extension() != ".form") continue;
      const auto text = ReadText(entry.path().string());
      if (!text) continue;
      formc::Diagnostics quiet;
      const formc::ScreenSource src = formc::ParseSource(*text, entry.path().string(), quiet);
      if (!quiet.Empty() || StemOf(src) != stem) continue;
      form.found = true;
      form.screen = formc::CompileScreen(src, quiet);
      break;
    }
    return form;
  }

  std::string dir_;
  std::map<std::string, Form> forms_;
};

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
  FormsFolder folder(formsDir);
  const formc::PlaceLookup lookup = [&folder](const std::string& stem, const std::string& name,
                                              std::string& why) { return folder.FindPlace(stem, name, why); };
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
