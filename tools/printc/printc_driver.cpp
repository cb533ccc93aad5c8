#include "tools/printc/printc_driver.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "print/print_file_name.h"
#include "tools/printc/form_fields.h"
#include "tools/printc/print_dump.h"
#include "tools/printc/print_source_compiler.h"

namespace kelvra::printc {

std::string GraphicFileName(const std::string& stem) { return print::PrintFileName(stem, '4'); }

int RunPrintc(const std::vector<std::string>& args, std::ostream& err) {
  std::string outDir, formsDir;
  std::vector<std::string> sources;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if ((args[i] == "--out-dir" || args[i] == "--forms-dir") && i + 1 < args.size()) {
      (args[i] == "--out-dir" ? outDir : formsDir) = args[i + 1];
      ++i;
    } else {
      sources.push_back(args[i]);
    }
  }
  if (outDir.empty() || formsDir.empty() || sources.empty()) {
    err << "usage: printc --out-dir DIR --forms-dir DIR SOURCE.print...\n";
    return 2;
  }
  formc::Diagnostics diags;
  std::map<std::string, std::string> files;  // file name -> bytes
  std::map<std::string, std::string> overlaySource;  // overlay file name -> the source naming it
  for (const std::string& path : sources) {
    const std::filesystem::path p(path);
    if (p.extension() != ".print") {
      diags.Error(path, 0, "a print source is named NN_stem.print after its form source");
      continue;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      diags.Error(path, 0, "cannot read the print source");
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::string formPath =
        (std::filesystem::path(formsDir) / p.stem()).string() + ".form";
    const auto form = LoadFormFields(formPath, formsDir, diags);
    if (!form) continue;
    const auto compiled = CompilePrintFiles(text.str(), path, *form, diags);
    if (!compiled) continue;
    const std::string name = form->stem + ".P93";
    if (files.count(name) != 0) {
      diags.Error(path, 0, "a second source for " + name);
      continue;
    }
    files[name] = compiled->printFile;
    if (!compiled->graphicFile.empty()) files[GraphicFileName(form->stem)] = compiled->graphicFile;
    for (const auto& [overlay, data] : compiled->overlays) {
      const std::string file = overlay + ".HP";
      const auto [it, fresh] = overlaySource.emplace(file, path);
      if (!fresh) {
        diags.Error(path, data.line, "the overlay " + file + " is merged by " + it->second + " too");
        continue;
      }
      files[file] = data.bytes;
    }
  }
  if (!diags.Empty()) {
    err << diags.Text();
    return 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  for (const auto& [name, bytes] : files) {
    const std::string target = (std::filesystem::path(outDir) / name).string();
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      err << target << ": cannot write\n";
      return 1;
    }
  }
  return 0;
}

int RunPrintDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) {
    err << "usage: printdump FORMSOURCE PRINTFILE\n";
    return 2;
  }
  formc::Diagnostics diags;
  const std::string formsDir = std::filesystem::path(args[0]).parent_path().string();
  const auto form = LoadFormFields(args[0], formsDir.empty() ? "." : formsDir, diags);
  if (!form) {
    err << diags.Text();
    return 1;
  }
  std::ifstream in(args[1], std::ios::binary);
  if (!in) {
    err << args[1] << ": cannot read\n";
    return 1;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string error;
  const auto text = DumpPrintFile(bytes.str(), *form, error);
  if (!text) {
    err << args[1] << ": " << error << "\n";
    return 1;
  }
  out << *text;
  return 0;
}

}  // namespace kelvra::printc
