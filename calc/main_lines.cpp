#include "calc/main_lines.h"

namespace kelvra::calc {

namespace f1040 = forms::f1040;

MainLines::MainLines(core::System& sys) : sys_(sys), lines_(sys, sys.store.copies[0].CopyType) {}

std::optional<std::uint8_t> MainLines::FieldOf(f1040::Field line) const {
  const std::uint8_t t = Type();
  if (t == f1040::kFormType) return line;
  if (!core::IsMainFormType(t) || line >= f1040::kPlaces.size()) return std::nullopt;
  const forms::FieldPlace& wanted = f1040::kPlaces[line];
  if (wanted.offset == forms::kNoPlace) return std::nullopt;
  const auto places = sys_.store.places[t];
  for (std::size_t f = 0; f < places.size() && f <= 0xFF; ++f) {
    if (places[f].offset == wanted.offset && places[f].width == wanted.width) return static_cast<std::uint8_t>(f);
  }
  return std::nullopt;
}

Amount MainLines::Value(f1040::Field line) {
  const auto f = FieldOf(line);
  return f ? lines_.Value(*f) : 0;
}

std::string MainLines::Text(f1040::Field line) {
  const auto f = FieldOf(line);
  return f ? lines_.Text(*f) : std::string();
}

char MainLines::Char(f1040::Field line) {
  const Amount v = Value(line);
  return v <= 0 || v > 0xFF ? ' ' : static_cast<char>(v);
}

std::uint8_t MainLines::State(f1040::Field line) {
  const auto f = FieldOf(line);
  return f ? lines_.State(*f) : 0;
}

Amount MainLines::Put(f1040::Field line, Amount value) {
  const auto f = FieldOf(line);
  return f ? lines_.Put(*f, value) : 0;
}

void MainLines::PutText(f1040::Field line, std::string_view text) {
  if (const auto f = FieldOf(line)) lines_.PutText(*f, text);
}

Amount MainLines::Supply(f1040::Field line, Amount value) {
  const auto f = FieldOf(line);
  return f ? lines_.Supply(*f, value) : 0;
}

}  // namespace kelvra::calc
