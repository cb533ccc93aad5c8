// The laser overlay of a Data Only page (NAME.HP): the pre-printed form's own text, drawn in
// PCL 5 under the values that a Laser run prints. Each text lands where the Laser run puts a
// value written at the same source column and line, so a page's picture can hold the form's
// text and its value markers side by side.
#pragma once

#include <string>

namespace kelvra::printc {

class LaserOverlay {
 public:
  // Text whose first character stands at the 0-based cell of the page's 0-based line.
  void AddText(int line, int cell, const std::string& text);

  // The overlay's bytes: the cursor position is saved, each text is placed by absolute row
  // and column, and the position is restored, so that the page's own lines go on where they
  // were. No page reset or form feed: the page belongs to the interpreter.
  std::string Bytes() const;

  bool Empty() const { return body_.empty(); }

 private:
  std::string body_;
};

}  // namespace kelvra::printc
