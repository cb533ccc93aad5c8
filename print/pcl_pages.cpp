#include <algorithm>
#include <optional>
#include <vector>

#include "print/control_bytes.h"
#include "print/paper_feed.h"
#include "print/printed_stream.h"

namespace kelvra::print {
namespace {

// The top margin after a reset: half an inch.
constexpr double kResetTopMargin = kDecipointsPerInch / 2;

bool IsGroup(std::uint8_t b) { return b >= 0x60 && b <= 0x7E; }
bool IsParameterized(std::uint8_t b) { return b >= 0x21 && b <= 0x2F; }
bool IsFinal(std::uint8_t b) { return b >= 0x40 && b <= 0x5E; }

// One parameter of a PCL command: its value, whether it moves relative to the cursor (a sign
// before it), and its letter in upper case.
struct Parameter {
  double value = 0;
  bool relative = false;
  char letter = 0;
};

class PclReader {
 public:
  // The job starts on a printer in the state the driver's page set-up leaves it (6 lines an
  // inch, no top margin): the Laser and Graphic pages, which send no reset of their own, are
  // laid out for 66 lines from the top of the sheet.
  explicit PclReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
    Reset();
    TopMargin(0);
  }

  std::vector<PrintedPage> Read() {
    while (at_ < bytes_.size()) {
      const std::uint8_t b = bytes_[at_++];
      if (b == kEscapeByte) {
        Command();
      } else {
        paper_.PlainByte(b, vmi_);
      }
    }
    return paper_.TakePages();
  }

 private:
  double Home() const { return topMargin_ + kBaselineDrop * vmi_ / kPrintedLineHeight; }

  void Reset() {
    paper_.bold = paper_.doubleStrike = paper_.underline = false;
    paper_.cell = kPrintedCellWidth;
    paper_.x = 0;
    vmi_ = kPrintedLineHeight;
    topMargin_ = kResetTopMargin;
    raster_.reset();
    rasterDot_ = kDecipointsPerInch / 75;
    saved_.clear();
    paper_.ToTop(Home());
  }

  void Command() {
    if (at_ >= bytes_.size()) return;
    const std::uint8_t kind = bytes_[at_++];
    if (!IsParameterized(kind)) {
      if (kind == 'E') {
        // A reset prints the page begun, and starts the next one in the defaults.
        if (paper_.SheetBegun()) paper_.FormFeed();
        Reset();
      }
      return;
    }
    std::uint8_t group = 0;
    if (at_ < bytes_.size() && IsGroup(bytes_[at_])) group = bytes_[at_++];
    while (const std::optional<Parameter> p = NextParameter()) {
      Apply(static_cast<char>(kind), static_cast<char>(group), *p);
      if (p->letter == 'W') {
        // Data bytes follow the command.
        const double left = static_cast<double>(bytes_.size() - at_);
        const auto taken = static_cast<std::size_t>(std::clamp(p->value, 0.0, left));
        if (kind == '*' && group == 'b') RasterRow(bytes_.subspan(at_, taken));
        at_ += taken;
      }
      if (final_) break;
    }
  }

  // The next value and letter of the command; nothing when the command is malformed.
  std::optional<Parameter> NextParameter() {
    Parameter p;
    std::size_t i = at_;
    if (i < bytes_.size() && (bytes_[i] == '+' || bytes_[i] == '-')) {
      p.relative = true;
      ++i;
    }
    const bool negative = i > at_ && bytes_[at_] == '-';
    double value = 0, scale = 0;
    while (i < bytes_.size() && ((bytes_[i] >= '0' && bytes_[i] <= '9') || bytes_[i] == '.')) {
      if (bytes_[i] == '.') {
        scale = scale == 0 ? 1 : scale;
      } else if (scale == 0) {
        value = value * 10 + (bytes_[i] - '0');
      } else {
        scale /= 10;
        value += (bytes_[i] - '0') * scale;
      }
      ++i;
    }
    if (i >= bytes_.size()) return std::nullopt;
    const std::uint8_t letter = bytes_[i];
    if (!IsGroup(letter) && !IsFinal(letter)) return std::nullopt;
    final_ = IsFinal(letter);
    p.letter = static_cast<char>(final_ ? letter : letter - 0x20);
    p.value = negative ? -value : value;
    at_ = i + 1;
    return p;
  }

  // Moves and sizes stay on the sheet, as the printer keeps the cursor on its page: no
  // command can run the paper on for pages.
  void Apply(char kind, char group, const Parameter& p) {
    const auto place = [&p](double& coordinate, double origin, double unit, double limit) {
      const double placed = p.relative ? coordinate + p.value * unit : origin + p.value * unit;
      coordinate = std::clamp(placed, 0.0, limit);
    };
    if (kind == '&' && group == 'a') {
      if (p.letter == 'R') place(paper_.baseline, Home(), vmi_, kSheetHeight);
      if (p.letter == 'V') place(paper_.baseline, topMargin_, 1, kSheetHeight);
      if (p.letter == 'C') place(paper_.x, 0, paper_.cell, kSheetWidth);
      if (p.letter == 'H') place(paper_.x, 0, 1, kSheetWidth);
    } else if (kind == '&' && group == 'f' && p.letter == 'S') {
      if (p.value == 0) saved_.push_back({paper_.x, paper_.baseline});
      if (p.value == 1 && !saved_.empty()) {
        paper_.x = saved_.back().first;
        paper_.baseline = saved_.back().second;
        saved_.pop_back();
      }
    } else if (kind == '&' && group == 'd') {
      paper_.underline = p.letter == 'D';
    } else if (kind == '&' && group == 'l') {
      if (p.letter == 'D' && p.value > 0) vmi_ = std::min(kDecipointsPerInch / p.value, kSheetHeight);
      if (p.letter == 'C' && p.value > 0) vmi_ = std::min(p.value * kDecipointsPerInch / 48, kSheetHeight);
      if (p.letter == 'E') TopMargin(std::clamp(p.value * vmi_, 0.0, kSheetHeight));
    } else if (kind == '&' && group == 'k' && p.letter == 'H' && p.value > 0) {
      paper_.cell = std::min(p.value * kDecipointsPerInch / 120, kSheetWidth);
    } else if ((kind == '(' || kind == ')') && group == 's') {
      if (p.letter == 'H' && p.value > 0) paper_.cell = std::min(kDecipointsPerInch / p.value, kSheetWidth);
      if (p.letter == 'B') paper_.bold = p.value > 0;
    } else if (kind == '*' && group == 'p') {
      if (p.letter == 'X') place(paper_.x, 0, kDecipointsPerInch / 300, kSheetWidth);
      if (p.letter == 'Y') place(paper_.baseline, topMargin_, kDecipointsPerInch / 300, kSheetHeight);
    } else if (kind == '*' && group == 't' && p.letter == 'R' && p.value > 0) {
      rasterDot_ = std::min(kDecipointsPerInch / p.value, kSheetHeight);
    } else if (kind == '*' && group == 'r') {
      if (p.letter == 'A' && !raster_) raster_ = RasterStart(p.value == 1 ? paper_.x : 0);
      // The rows of a raster image are drawn below the cursor, which stays where the image
      // began: the text of the line goes on from there.
      if (p.letter == 'B' || p.letter == 'C') raster_.reset();
    }
  }

  // A new top margin; the head at the top of an untouched sheet moves to the new first line.
  void TopMargin(double margin) {
    const bool atTop = paper_.x == 0 && paper_.baseline == Home();
    topMargin_ = margin;
    if (atTop) {
      paper_.ToTop(Home());
    }
  }

  struct Raster {
    double left = 0, top = 0;
  };
  Raster RasterStart(double left) {
    paper_.Settle();
    return Raster{left, paper_.baseline};
  }

  void RasterRow(std::span<const std::uint8_t> row) {
    if (!raster_) raster_ = RasterStart(0);
    const std::size_t dots = row.size() * 8;
    std::size_t d = 0;
    while (d < dots) {
      const auto set = [&row](std::size_t k) { return (row[k / 8] & (0x80 >> (k % 8))) != 0; };
      if (!set(d)) {
        ++d;
        continue;
      }
      const std::size_t start = d;
      while (d < dots && set(d)) ++d;
      paper_.AddDots(raster_->left + static_cast<double>(start) * rasterDot_, raster_->top,
                     static_cast<double>(d - start) * rasterDot_, rasterDot_);
    }
    raster_->top += rasterDot_;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool final_ = false;
  PaperFeed paper_;
  double vmi_ = kPrintedLineHeight;
  double topMargin_ = kResetTopMargin;
  std::optional<Raster> raster_;
  double rasterDot_ = kDecipointsPerInch / 75;
  std::vector<std::pair<double, double>> saved_;
};

}  // namespace

std::vector<PrintedPage> PclPages(std::span<const std::uint8_t> bytes) { return PclReader(bytes).Read(); }

}  // namespace kelvra::print
