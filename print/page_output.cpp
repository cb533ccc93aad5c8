#include "print/page_output.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/form_store.h"
#include "forms/form_types.h"
#include "print/control_bytes.h"
#include "print/empty_page.h"
#include "print/field_print_text.h"
#include "print/overlay_shift.h"
#include "print/print_commands.h"
#include "print/print_modes.h"
#include "ui/field_value.h"
#include "ui/key_codes.h"
#include "ui/messages.h"
#include "ui/word_table.h"

namespace kelvra::print {
namespace {

constexpr std::uint8_t kEndOfText = 26;  // dropped from direct output
constexpr std::string_view kLaserLineFeed = "\x1b&a+120V";  // one line down, kLineHeight
constexpr std::string_view kOverlaySuffix = ".HP";
constexpr std::array<std::string_view, 3> kOverlayPlaces{"", "B:", "j:\\lasermrg\\"};
constexpr std::string_view kStrikeAnyKey = "Strike any key when ready...";

}  // namespace

PageOutput::PageOutput(const PrintSettings& settings, PrinterChannel& channel, PrintScreen& screen,
                       PageHooks hooks)
    : settings_(settings), channel_(channel), screen_(screen), hooks_(std::move(hooks)) {}

bool PageOutput::Electronic() const { return settings_.Electronic(); }

bool PageOutput::Laser() const { return settings_.PrinterType == '5' || settings_.PrinterType == '6'; }

bool PageOutput::PaperToPrinter() const { return !Electronic() && settings_.ListToDisk != 'Y'; }

bool PageOutput::Buffered() const { return !IsDirectSection(state_.currentSection); }

int PageOutput::PrintForm(const FormJob& job) {
  job_ = &job;
  printedFields_.fill(false);
  std::fill_n(state_.lineBuffer.begin(), kLineWidth, ' ');
  state_.suppressNext = false;
  stop_ = false;
  lastKey_ = 1;
  mode_ = EffectiveMode(job.formType, job.formClass, settings_.FormsMode, settings_.SubstituteMode);
  wanted_ = WantedSection(mode_);

  const std::string name = PrintFileName(job.fileStem, wanted_);
  const auto bytes = OpenPrintFile(hooks_.files, name);
  if (!bytes) {
    screen_.Show(13, 26, "Error with    ");
    screen_.Show(13, 40, name);
    screen_.ShowMessage(mode_ == '3' ? ui::msg::kPagewrightNotInstalled : ui::msg::kPrintFileNotFound);
    job_ = nullptr;
    return ui::key::kEsc;
  }
  PrintFileReader reader(*bytes);
  if (hooks_.readerChanged) hooks_.readerChanged(&reader);
  Run(reader);
  if (hooks_.readerChanged) hooks_.readerChanged(nullptr);
  job_ = nullptr;
  return stop_ ? ui::key::kEsc : lastKey_;
}

void PageOutput::Run(PrintFileReader& reader) {
  const bool polled = screen_.TakesKeys();
  while (!reader.AtEnd()) {
    if (auto key = polled ? screen_.PolledKey() : std::nullopt) {
      lastKey_ = *key;
      if (*key == ui::key::kEsc) {
        stop_ = true;
        return;
      }
    }
    Dispatch(*reader.Next(), reader);
  }
}

void PageOutput::Dispatch(std::uint8_t b, PrintFileReader& reader) {
  if (b == kSectionMark) {
    if (reader.Peek() == kSectionMark) {
      reader.Next();
      if (auto mode = reader.Next()) state_.currentSection = static_cast<char>(*mode);
      return;
    }
    if (state_.currentSection == wanted_) PutText("/", true);
    return;
  }
  if (state_.currentSection != wanted_) return;
  if (ui::StartsWordCode(b)) {
    const std::uint8_t code = b == ui::kWordEscape ? reader.Next().value_or(0) : b;
    PutText(ui::ExpandWord(code), true);
  } else if (IsCommand(b)) {
    Command(b, reader);
  } else if (Buffered() || b != kEndOfText) {
    const char c = static_cast<char>(b);
    PutText(std::string_view(&c, 1), true);
  }
}

void PageOutput::Command(std::uint8_t cmd, PrintFileReader& reader) {
  const bool electronic = Electronic();
  switch (cmd) {
    case kCarriageReturn:
      if (!Buffered()) channel_.SendByte(kCarriageReturnByte);
      state_.column = 0;
      break;
    case kEndLine:
      EndOfLine();
      break;
    case kImage: {
      const std::uint8_t slot = reader.Next().value_or(0);
      channel_.SendCode('N');
      channel_.SendImage(slot);
      break;
    }
    case kTab:
      Tab(reader.Next().value_or(0));
      break;
    case kFieldValue:
    case kElectronicValue:
    case kPaperValue: {
      const int index = reader.Next().value_or(0);
      if (cmd == kFieldValue || (cmd == kElectronicValue) == electronic) {
        FieldValue(index, false);
      }
      break;
    }
    case kSuppressibleValue:
      FieldValue(reader.Next().value_or(0), true);
      break;
    case kCheckMark:
    case kElectronicCheckMark:
    case kPaperCheckMark: {
      const int index = reader.Next().value_or(0);
      reader.Next();  // not used
      const char wanted = static_cast<char>(reader.Next().value_or(0));
      if (cmd == kCheckMark || (cmd == kElectronicCheckMark) == electronic) {
        CheckMark(index, wanted);
      }
      break;
    }
    case kKeyword:
    case kElectronicKeyword:
    case kPaperKeyword: {
      const std::string name = reader.ReadText();
      if (cmd == kKeyword || (cmd == kElectronicKeyword) == electronic) Keyword(name);
      break;
    }
    case kPageStart:
      StartPage(reader);
      break;
    case kCodeL:
      SendCodeAt('L');
      break;
    case kCodeM:
      SendCodeAt('M');
      break;
    case kCodeI:
      SendCodeAt('I');
      break;
    case kCodeJ:
      SendCodeAt('J');
      break;
    case kCodeE:
      SendCodeAt('E');
      break;
    case kCodeF:
      SendCodeAt('F');
      break;
    case kCodeG:
      SendCodeAt('G');
      break;
    case kCodeA:
      SendCodeAt('A');
      break;
    case kCodeB:
      SendCodeAt('B');
      break;
    case kUnderlineOn:
      state_.underline = true;
      UnderlineCode('C');
      break;
    case kUnderlineOff:
      state_.underline = false;
      UnderlineCode('D');
      break;
    case kPageEnd:
      EndOfPage();
      break;
    case kReset:
      if (!electronic) {
        SendCodeAt('A');
        SendCodeAt('M');
        UnderlineCode('D');
        SendCodeAt('F');
        SendCodeAt('J');
        SendCodeAt('K');
      }
      break;
    case kRepeat: {
      const char c = static_cast<char>(reader.Next().value_or(' '));
      const std::size_t count = reader.Next().value_or(0);
      PutText(std::string(count + 1, c), true);
      break;
    }
    case kMarker:
      Marker(reader.ReadText());
      break;
    case kLaserCodeK:
      if (Laser()) SendCodeAt('K');
      break;
    case kNothing:
      break;
    default:  // 224, 252..254 go out as they are, even from a line-building section
      channel_.SendByte(cmd);
      break;
  }
}

void PageOutput::PutText(std::string_view text, bool underlineBlanks) {
  const bool underscore = underlineBlanks && state_.underline && !Laser();
  const bool buffered = Buffered();
  for (char c : text) {
    if (underscore && c == ' ') c = '_';
    if (buffered) {
      if (state_.column < kLineBufferSize) state_.lineBuffer[state_.column] = c;
      ++state_.column;
    } else {
      channel_.SendByte(static_cast<std::uint8_t>(c));
    }
  }
}

void PageOutput::SendText(std::string_view text) { PutText(text, false); }

void PageOutput::PutValue(std::string value) {
  if (value.empty()) return;
  const bool graphic = mode_ == '4';
  if (graphic) SendCodeAt('M');
  PutText(value, false);
  if (graphic) SendCodeAt('L');
}

const ui::FieldDef* PageOutput::Field(int index) const {
  if (job_ == nullptr || job_->fields == nullptr || job_->values == nullptr) return nullptr;
  if (index < 0 || static_cast<std::size_t>(index) >= job_->fields->fields.size()) return nullptr;
  return &job_->fields->fields[static_cast<std::size_t>(index)];
}

void PageOutput::FieldValue(int fieldIndex, bool suppressible) {
  if (job_ == nullptr || job_->blank) return;
  if (fieldIndex >= 0 && static_cast<std::size_t>(fieldIndex) < printedFields_.size()) {
    printedFields_[static_cast<std::size_t>(fieldIndex)] = true;
  }
  if (suppressible && state_.suppressNext) {
    state_.suppressNext = false;
    return;
  }
  const ui::FieldDef* field = Field(fieldIndex);
  if (field == nullptr) return;
  const ValueStyle style{settings_.RoundToDollars == 'Y', Electronic()};
  std::string value = FieldPrintText(*job_->values, *field, style);
  if (!suppressible && Electronic() && hooks_.statementReference) {
    hooks_.statementReference(value, fieldIndex);
  }
  PutValue(std::move(value));
}

void PageOutput::CheckMark(int fieldIndex, char wanted) {
  if (job_ == nullptr || job_->blank) return;
  const ui::FieldDef* field = Field(fieldIndex);
  if (field == nullptr) return;
  const char type = ui::FieldTypeOf(*field);
  char first = ' ';
  if (type == 'A') {
    const std::string text = ui::ReadFieldText(*job_->values, *field);
    first = text.empty() ? '\0' : text.front();
  } else if (type == 'B' || type == 'Y') {
    first = static_cast<char>(ui::ReadFieldNumber(*job_->values, *field));
  } else {
    const std::string text = FieldPrintText(*job_->values, *field, {});
    const auto pos = text.find_first_not_of(' ');
    first = pos == std::string::npos ? '\0' : text[pos];
  }
  if (first == wanted) PutValue("X");
}

void PageOutput::Keyword(std::string_view name) {
  if (!hooks_.keyword) return;
  PutValue(hooks_.keyword(name));
}

void PageOutput::Tab(int column) {
  const int codes = static_cast<int>(state_.codeCount);
  int target = 0;
  if (mode_ == '3') {
    target = column + codes + settings_.ColumnOffset - 3;
    if (job_ != nullptr && job_->formType == forms::type::ESTWK && state_.pageCharacter == '3') {
      --target;
    }
  } else if (state_.currentSection == '2') {
    target = column + codes + settings_.ColumnOffset - 1;
  } else if (state_.currentSection == '1') {
    target = column + codes - 1;
  } else {
    channel_.SendByte(kCarriageReturnByte);
    for (int i = 1; i < column; ++i) channel_.SendByte(' ');
    return;
  }
  state_.column = static_cast<std::size_t>(std::max(target, 0));
}

void PageOutput::SendCodeAt(char code) {
  if (!Buffered()) {
    channel_.SendCode(code);
    return;
  }
  const std::string bytes = hooks_.codeBytes ? hooks_.codeBytes(code) : std::string();
  if (bytes.empty()) return;
  const std::size_t at = std::min(state_.column, kLineBufferSize);
  state_.lineBuffer.insert(at, bytes);
  state_.lineBuffer.resize(kLineBufferSize);
  state_.column += bytes.size();
  state_.codeCount += bytes.size();
}

void PageOutput::UnderlineCode(char code) {
  if (settings_.UseUnderline != 'Y' && state_.currentSection != '4') return;
  if (job_ != nullptr && job_->blank && mode_ != '4') return;
  SendCodeAt(code);
}

void PageOutput::SendBytes(std::string_view bytes) {
  for (char c : bytes) channel_.SendByte(static_cast<std::uint8_t>(c));
}

void PageOutput::ClearLine() { state_.lineBuffer.assign(kLineBufferSize, ' '); }

void PageOutput::FlushLine() {
  const std::size_t length = std::min(kLineWidth + state_.codeCount, kLineBufferSize);
  SendBytes(std::string_view(state_.lineBuffer).substr(0, length));
  ClearLine();
}

void PageOutput::EndLine() {
  channel_.SendByte(kCarriageReturnByte);
  state_.verticalPosition += kLineHeight;
  ++state_.lineNumber;
  if (Laser() && mode_ == '4') {
    SendBytes(kLaserLineFeed);
  } else {
    channel_.SendByte(kLineFeedByte);
  }
}

bool PageOutput::FlushOrSkipLine() {
  if (state_.currentSection == '2' && state_.skippedLines < settings_.LineOffset) {
    ClearLine();
    ++state_.skippedLines;
    return false;
  }
  FlushLine();
  return true;
}

void PageOutput::EndOfLine() {
  if (!Buffered() || FlushOrSkipLine()) EndLine();
  state_.codeCount = 0;
  state_.column = 0;
}

void PageOutput::EndOfPage() {
  if (Buffered()) FlushOrSkipLine();
  if (PaperToPrinter()) {
    channel_.SendByte(kFormFeedByte);
  } else {
    EndLine();
  }
  state_.codeCount = 0;
  state_.column = 0;
  state_.skippedLines = 0;
}

void PageOutput::ShowProgress() {
  const std::string page(1, state_.pageCharacter);
  const std::string& display = job_ != nullptr ? job_->displayName : std::string();
  screen_.Show(9, 26, "Working on tax return:");
  screen_.Show(9, 49, returnName_);
  screen_.Show(11, 26, settings_.PrintToList == 'Y' ? "Building page " : "Printing page ");
  screen_.Show(11, 40, page);
  screen_.Show(11, 42, "of ");
  screen_.Show(11, 45, display);
}

void PageOutput::StartPage(PrintFileReader& reader) {
  state_.pageCharacter = static_cast<char>(reader.Next().value_or(' '));
  state_.codeCount = 0;
  state_.column = 0;
  state_.skippedLines = 0;
  state_.lineNumber = 1;
  state_.verticalPosition = kPageTopPosition;
  const std::uint8_t type = job_ != nullptr ? job_->formType : 0;
  const bool blank = job_ != nullptr && job_->blank;

  screen_.ClearRows(3, 22);
  if (settings_.PauseEachPage == 'Y') {
    if (hooks_.flushOutput) hooks_.flushOutput();
    screen_.Show(11, 26, "Ready to print PAGE ");
    screen_.Show(11, 46, std::string(1, state_.pageCharacter));
    screen_.Show(11, 48, "of ");
    screen_.Show(11, 51, job_ != nullptr ? job_->displayName : std::string());
    screen_.Show(13, 26, kStrikeAnyKey);
    screen_.WaitKey();
    screen_.ClearRows(11, 13);
  }
  ShowProgress();

  const char formClass = job_ != nullptr ? job_->formClass : 'Y';
  if ((type == forms::type::F1040 && settings_.FormsMode == '2') ||
      (formClass == 'N' && settings_.SubstituteMode == '2')) {
    if (hooks_.setUpFieldsForPrinting) hooks_.setUpFieldsForPrinting();
  }
  if (settings_.SkipEmptyPages == 'Y' && !blank && !core::IsMainFormType(type) && job_ != nullptr) {
    const EmptyPageContext page{type, state_.pageCharacter, job_->fields, job_->values, hooks_.copyCount,
                                &printedFields_};
    if (SkipIfEmptyPage(reader, page)) return;
  }
  if (PaperToPrinter()) SendBytes(initBytes_);
  if (state_.currentSection == '2' && settings_.LineOffset < 0) {
    for (int i = 0; i < -settings_.LineOffset; ++i) EndLine();
  }
  const bool laserPage = Laser() && !Electronic() && mode_ != '3' && mode_ != '4';
  if (laserPage || (type == forms::type::ESTWK && state_.pageCharacter == '3')) {
    channel_.SendCode('A');
    channel_.SendCode('K');
  }
}

void PageOutput::Marker(std::string_view name) {
  if (Electronic()) {
    SendBytes("\\\\");
    SendBytes(name);
    EndLine();
    return;
  }
  if (mode_ != '3') return;
  std::string file(name);
  file += kOverlaySuffix;
  const auto overlay = FindFile(hooks_.files, file, kOverlayPlaces);
  if (!overlay) {
    screen_.ShowMessage(ui::msg::kPagewrightNotInstalled);
    return;
  }
  // The overlay moves with the values: by the column offset, and in a Data Only section by
  // the line offset.
  const int lines = state_.currentSection == '2' ? settings_.LineOffset : 0;
  for (std::uint8_t b : ShiftOverlay(*overlay, settings_.ColumnOffset, lines)) channel_.SendByte(b);
}

void PageOutput::ChangePaper() {
  channel_.SendByte(kFormFeedByte);
  if (settings_.PauseEachPage != 'Y') return;
  if (hooks_.flushOutput) hooks_.flushOutput();
  screen_.Show(11, 26, "Change paper...                         ");
  screen_.Show(13, 26, kStrikeAnyKey);
  screen_.WaitKey();
  screen_.ClearRows(11, 13);
}

}  // namespace kelvra::print
