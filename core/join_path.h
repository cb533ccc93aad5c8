// The path rule for the program's own files: a directory setting, a bare name and an
// extension joined into one DOS path, with every blank dropped (settings are blank-padded).
#pragma once

#include <string>
#include <string_view>

namespace kelvra::core {

// The directory with its blanks removed, a backslash when what is left is longer than three
// characters (so "C:\" and "B:" take none), then the name and the extension without blanks:
// ("C:\", "X.S93") -> "C:\X.S93", ("C:\TAX", "X", ".S93") -> "C:\TAX\X.S93",
// ("B:", "X.S93") -> "B:X.S93".
std::string JoinPath(std::string_view directory, std::string_view name,
                     std::string_view extension = {});

}  // namespace kelvra::core
