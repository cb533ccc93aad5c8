#include "tools/formc/drivers.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "tools/formc/data_set.h"
#include "tools/formc/screen_decoder.h"
#include "tools/formc/screen_dump.h"

namespace kelvra::formc {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteIfChanged(const fs::path& path, const std::string& content, std::ostream& err) {
  if (const auto old = ReadFile(path); old && *old == content) return true;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  if (!out) {
    err << path.string() << ": cannot be written\n";
    return false;
  }
  return true;
}

}  // namespace

int RunFormc(const std::vector<std::string>& args, std::ostream& err) {
  std::string dataDir;
  std::string headerDir;
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if ((args[i] == "--data-dir" || args[i] == "--header-dir") && i + 1 < args.size()) {
      (args[i] == "--data-dir" ? dataDir : headerDir) = args[i + 1];
      ++i;
    } else if (!args[i].empty() && args[i][0] == '-') {
      err << "formc: unknown option " << args[i] << "\n";
      return 2;
    } else {
      paths.push_back(args[i]);
    }
  }
  if (dataDir.empty() || headerDir.empty()) {
    err << "usage: formc --data-dir DIR --header-dir DIR SOURCE...\n";
    return 2;
  }
  std::vector<SourceFile> sources;
  for (const std::string& path : paths) {
    const auto text = ReadFile(path);
    if (!text) {
      err << path << ": cannot be read\n";
      return 1;
    }
    sources.push_back(SourceFile{path, *text});
  }
  Diagnostics diags;
  const auto output = CompileDataSet(sources, diags);
  if (!output) {
    err << diags.Text();
    return 1;
  }
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  fs::create_directories(headerDir, ec);
  bool ok = true;
  for (const auto& [name, bytes] : output->dataFiles) ok &= WriteIfChanged(fs::path(dataDir) / name, bytes, err);
  for (const auto& [name, text] : output->headers) ok &= WriteIfChanged(fs::path(headerDir) / name, text, err);
  return ok ? 0 : 1;
}

int RunScreenDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const std::function<bool(int formType)>& ownLayout) {
  if (args.empty() || args.size() > 2) {
    err << "usage: screendump MENUFILE | screendump FORMSCREENFILE TYPE\n";
    return 2;
  }
  const fs::path path = args[0];
  const auto file = ReadFile(path);
  if (!file) {
    err << path.string() << ": cannot be read\n";
    return 1;
  }
  DumpHeader header;
  std::size_t offset = 0;
  if (args.size() == 2) {
    int type = 0;
    try {
      type = std::stoi(args[1]);
    } catch (...) {
      type = 0;
    }
    if (type < 1 || type > 76) {
      err << "screendump: form type must be 1..76\n";
      return 2;
    }
    const auto at = ScreenOffsetOf(*file, type);
    if (!at) {
      err << path.string() << ": too short for a screen index\n";
      return 1;
    }
    if (*at <= 0) {
      err << path.string() << ": form " << type << " has no screen\n";
      return 1;
    }
    offset = static_cast<std::size_t>(*at);
    header.formType = type;
    header.ownLayout = ownLayout && ownLayout(type);
    if (const auto catalogue = ReadFile(path.parent_path() / kCatalogueFile)) {
      std::istringstream lines(*catalogue);
      std::string line;
      for (int n = 0; n <= type && std::getline(lines, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (n == type) header.catalogue = line;
      }
    }
  } else {
    header.isMenu = true;
    const std::string name = path.filename().string();
    header.menuNumber = 1;
    if (name.size() == 11 && (name[6] >= '1' && name[6] <= '4')) header.menuNumber = name[6] - '0';
  }
  std::string error;
  const auto screen = DecodeScreen(*file, offset, error);
  if (!screen) {
    err << path.string() << ": " << error << "\n";
    return 1;
  }
  out << DumpScreen(*screen, header);
  return 0;
}

}  // namespace kelvra::formc
