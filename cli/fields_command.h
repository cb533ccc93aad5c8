// `kelvra fields FORM`: the names of a form's fields, their classes and the line or box
// each stands for, as the screen labels it.
#pragma once

#include <string>
#include <vector>

#include "cli/subcommands.h"

namespace kelvra::cli {

inline constexpr std::string_view kFieldsHelp =
    "Usage: kelvra fields FORM\n"
    "\n"
    "Lists the fields of a form: each field's name, its class and the text the screen\n"
    "shows beside it (the line or box it stands for). FORM is a form type number (1 is\n"
    "Form 1040, 43 Form W-2) or a form's short name as the catalogue gives it (W2, W-2,\n"
    "1040, SCHA).\n"
    "\n"
    "Classes: A text, B one character, Y yes or no, I whole number, N number, $ amount,\n"
    "% percentage, Z ZIP code, @ date, X computed.\n";

int FieldsCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace kelvra::cli
