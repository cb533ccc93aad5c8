// Key scripts: a text that stands for a sequence of key presses, used to replay a session
// headless and to state the keys of a test.
//
//   printable characters stand for themselves (a blank types a space);
//   <Name> is a named key: <F1>..<F10>, <Alt-D>, <Alt-1>, <S-Tab>, <Esc>, <Enter>, <Tab>,
//   <Home>, <End>, <PgUp>, <PgDn>, <Up>, <Down>, <Left>, <Right>, <Ins>, <Del>, <BS>,
//   <C-End>, <Alt-F1> ... (any name platform/pc_keys.h knows; <lt>, <gt> and <hash> type
//   '<', '>' and '#');
//   # starts a comment that runs to the end of the line; line breaks type nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace kelvra::platform {

struct KeyScriptError {
  int line = 0;    // 1-based
  int column = 0;  // 1-based, of the '<' that opens the bad name
  std::string message;
};

struct KeyScript {
  std::vector<KeyPress> keys;
  std::vector<KeyScriptError> errors;
  bool ok() const { return errors.empty(); }
};

KeyScript ParseKeyScript(std::string_view text);

// "file:line:column: message" for a script read from a file.
std::string FormatKeyScriptError(const std::string& fileName, const KeyScriptError& error);

}  // namespace kelvra::platform
