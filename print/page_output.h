// The print-file interpreter: prints one copy of one form by walking its print file, filling
// in the copy's values, and sending the result through the printer channel, line by line
// from a line buffer (Draft, Data Only) or byte by byte (Graphic, laser overlays).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "print/empty_page.h"
#include "print/print_settings.h"
#include "print/print_file.h"
#include "print/printer_channel.h"
#include "ui/screen_fields.h"

namespace kelvra::print {

inline constexpr std::size_t kLineBufferSize = 199;
inline constexpr std::size_t kLineWidth = 80;
// Where a laser page's images go: the top of the line being printed, in decipoints from the
// top of the page the driver's page set-up (code K: six lines an inch, no top margin) leaves.
// A print file's page is 66 lines of a sixth of an inch, on every printer.
inline constexpr int kPageTopPosition = 0;  // decipoints
inline constexpr int kLineHeight = 120;     // decipoints

// The screen side of printing: progress texts, the pause before a page, key polling.
class PrintScreen {
 public:
  virtual ~PrintScreen() = default;
  virtual void Show(int row, int column, std::string_view text) = 0;
  virtual void ClearRows(int firstRow, int lastRow) = 0;
  virtual int WaitKey() = 0;                // the key pressed (an extended key as one code)
  virtual std::optional<int> PolledKey() = 0;  // a key already pressed, read; else nothing
  // False for a screen no key ever reaches (a script's print run): nothing is polled then.
  virtual bool TakesKeys() const { return true; }
  virtual void ShowMessage(int code) = 0;
};

// What the interpreter asks of the rest of the system.
struct PageHooks {
  // The bytes of the driver's control code 'A'..'O' (empty when undefined).
  std::function<std::string(char code)> codeBytes;
  // The value of a keyword on the form; it may set the suppress flag.
  std::function<std::string(std::string_view keyword)> keyword;
  // The number of copies of a form type in the return.
  std::function<int(std::uint8_t formType)> copyCount;
  // In an electronic run a printed field value may be replaced by a statement reference.
  std::function<void(std::string& value, int fieldIndex)> statementReference;
  // Brings the list file's bytes to disk before the program waits for the user.
  std::function<void()> flushOutput;
  // Sets the form's field table up again for printing Data Only values.
  std::function<void()> setUpFieldsForPrinting;
  // Print files and laser overlays by DOS path.
  FileLookup files;
  // The reader of the print file being printed while a form prints, nothing afterwards:
  // keywords that read their own bytes from the file follow it.
  std::function<void(PrintFileReader*)> readerChanged;
};

// One form to print and where its values are.
struct FormJob {
  std::uint8_t formType = 0;
  char formClass = 'Y';             // 'X' main forms, 'Y' flagged, 'N' substitute forms
  std::string fileStem;             // print-file stem from the catalogue
  std::string displayName;          // shown in the progress text
  ui::ScreenFields* fields = nullptr;  // the form's field table
  ui::ValueRecords* values = nullptr;  // the selected copy's values
  bool blank = false;               // a blank-forms run: no values at all
};

// The state of the page being built; it also carries over from form to form.
struct PageState {
  std::string lineBuffer = std::string(kLineBufferSize, ' ');
  std::size_t column = 0;
  std::size_t codeCount = 0;
  int skippedLines = 0;
  int lineNumber = 1;
  int verticalPosition = kPageTopPosition;
  char currentSection = '1';
  bool underline = false;
  char pageCharacter = ' ';
  bool suppressNext = false;
};

class PageOutput {
 public:
  // The run's settings give the print settings and the run's mode; returnName and initBytes
  // (the parsed initialisation string) are the return's.
  PageOutput(const PrintSettings& settings, PrinterChannel& channel, PrintScreen& screen, PageHooks hooks);

  void SetReturnName(std::string name) { returnName_ = std::move(name); }
  void SetInitBytes(std::string bytes) { initBytes_ = std::move(bytes); }

  // Prints the form: 27 when Esc was pressed or its print file is missing, else the last
  // key read (1 when none).
  int PrintForm(const FormJob& job);

  // The end-of-line sequence; statements use it too.
  void EndLine();
  // Prints the line buffer cut at the visible width plus the code bytes in it; blanks it.
  void FlushLine();
  void ClearLine();
  // Text and codes by the buffered or direct rule of the current section.
  void SendText(std::string_view text);
  void SendCodeAt(char code);
  // Form feed and, when pausing for each page, a wait for new paper.
  void ChangePaper();

  PageState& State() { return state_; }
  const PageState& State() const { return state_; }

 private:
  bool Electronic() const;
  bool Laser() const;
  bool PaperToPrinter() const;  // a paper run that is not written to disk for another program
  bool Buffered() const;

  void Run(PrintFileReader& reader);
  void Dispatch(std::uint8_t b, PrintFileReader& reader);
  void Command(std::uint8_t cmd, PrintFileReader& reader);
  void PutText(std::string_view text, bool underlineBlanks);
  void PutValue(std::string value);
  void FieldValue(int fieldIndex, bool suppressible);
  void CheckMark(int fieldIndex, char wanted);
  void Keyword(std::string_view name);
  void Tab(int column);
  // Data Only lines at the top of a page may be suppressed; true when the line was printed.
  bool FlushOrSkipLine();
  void EndOfLine();
  void EndOfPage();
  void StartPage(PrintFileReader& reader);
  // Codes C and D go out only where underlining is wanted.
  void UnderlineCode(char code);
  void Marker(std::string_view name);
  void SendBytes(std::string_view bytes);
  void ShowProgress();
  const ui::FieldDef* Field(int index) const;

  const PrintSettings& settings_;
  PrinterChannel& channel_;
  PrintScreen& screen_;
  PageHooks hooks_;
  std::string returnName_;
  std::string initBytes_;
  PageState state_;
  const FormJob* job_ = nullptr;
  // The fields the form's pages printed so far: the name and number heading each page do
  // not make a later page worth printing.
  PrintedFields printedFields_{};
  char mode_ = '1';
  char wanted_ = '1';
  int lastKey_ = 1;
  bool stop_ = false;
};

}  // namespace kelvra::print
