// Small helpers for compiling sources held in strings.
#pragma once

#include <optional>
#include <string>

#include "forms/form_traits.h"
#include "tools/formc/diagnostics.h"
#include "tools/formc/screen_compiler.h"
#include "tools/formc/screen_decoder.h"
#include "tools/formc/screen_encoder.h"
#include "tools/formc/source_parser.h"

namespace kelvra::formc::testing {

// A form source of type 13 (generic layout, 98 bytes of line data) around a body.
inline std::string Form(const std::string& body) {
  return "form 13\ncatalogue SCHR,Sch R,N,1,Test form,\n" + body;
}
inline std::string Menu(const std::string& body) { return "menu FISCRN1.S93\n" + body; }

// The size and set-up the program declares for the source's form type, for a test source
// that declares none itself.
inline void TakeProgramTraits(ScreenSource& source) {
  if (source.isMenu || source.formType < 1 || source.formType >= static_cast<int>(forms::kFormTraits.size())) return;
  const forms::FormTraits& t = forms::kFormTraits[static_cast<std::size_t>(source.formType)];
  if (!source.traits.size) source.traits.size = t.dataSize;
  if (!source.traits.setup) source.traits.setup = kSetUpNames[static_cast<int>(t.setUp) - 1];
}

// A form source of a data set with the program's traits of its type added after its
// catalogue line (and no place in the print order), unless it declares a size itself.
inline std::string WithProgramTraits(const std::string& text) {
  if (text.rfind("form ", 0) != 0 || text.find("\nsize ") != std::string::npos) return text;
  const std::size_t catalogue = text.find("\ncatalogue ");
  if (catalogue == std::string::npos) return text;
  const std::size_t end = text.find('\n', catalogue + 1);
  const int type = std::stoi(text.substr(5));
  if (type < 1 || type >= static_cast<int>(forms::kFormTraits.size()) || end == std::string::npos) return text;
  const forms::FormTraits& t = forms::kFormTraits[static_cast<std::size_t>(type)];
  const std::string traits = "size " + std::to_string(t.dataSize) + "\nsetup " +
                             kSetUpNames[static_cast<int>(t.setUp) - 1] + "\nprint none\nlist " +
                             std::to_string(type) + "\n";
  return text.substr(0, end + 1) + traits + text.substr(end + 1);
}

struct Compiled {
  std::optional<CompiledScreen> screen;
  std::string bytes;
  std::string errors;  // "file:line: message" lines
};

inline Compiled Compile(const std::string& text, const std::string& file = "t.form") {
  Diagnostics diags;
  ScreenSource source = ParseSource(text, file, diags);
  TakeProgramTraits(source);
  Compiled out;
  if (diags.Empty()) out.screen = CompileScreen(source, diags);
  if (out.screen) out.bytes = EncodeScreen(*out.screen);
  out.errors = diags.Text();
  return out;
}

inline DecodedScreen Decode(const std::string& bytes) {
  std::string error;
  const auto screen = DecodeScreen(bytes, 0, error);
  return screen ? *screen : DecodedScreen{};
}

// Bytes written as hex pairs and quoted ASCII runs: Bytes("2D 01 'ab' FF").
inline std::string Bytes(const std::string& written) {
  std::string out;
  std::size_t i = 0;
  while (i < written.size()) {
    if (written[i] == ' ') {
      ++i;
    } else if (written[i] == '\'') {
      const std::size_t end = written.find('\'', i + 1);
      out += written.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      out += static_cast<char>(std::stoi(written.substr(i, 2), nullptr, 16));
      i += 2;
    }
  }
  return out;
}

}  // namespace kelvra::formc::testing
