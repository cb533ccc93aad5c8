#include "ui/key_labels.h"

#include <array>

namespace kelvra::ui {

namespace {

constexpr std::array<std::string_view, kKeyLabelCount> kKeyLabelTable = {
    "      ", " Help ", "  Go  ", "ChgDir", "Return", " Save ", "Forms ", " Supp ",
    "Recalc", " Menu ", "Ovride", "  Yes ", "  No  ", "  ALL ", "C Mem ", "Deflts",
    "      ", "Mem - ", "R Mem ", "Save R", "NoSave", "Print ", "Prime ", " View ",
    "Print ", " Save ", "DEL Ln", "INS Ln", "Codes ", "Lettrs",
};

}  // namespace

std::string_view KeyLabel(std::size_t index) {
  return index < kKeyLabelTable.size() ? kKeyLabelTable[index] : kKeyLabelTable[0];
}

}  // namespace kelvra::ui
