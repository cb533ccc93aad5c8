#include "print/printer_output.h"


#include "core/system.h"
#include "platform/dos_files.h"
#include "platform/printer_ports.h"
#include "ui/key_input.h"
#include "ui/messages.h"

namespace kelvra::print {

int PrinterPortNumber(char printerPort) {
  if (printerPort < '1' || printerPort > '4') return 1;
  return printerPort - '0';
}

namespace {
// A list file is written in blocks of this size: a byte at a time costs a system call each.
constexpr std::size_t kListBlock = 16 * 1024;
}  // namespace

void PrinterOutput::SetListFile(int handle) {
  FlushListFile();
  listFile_ = handle;
  listFailed_ = false;
}

void PrinterOutput::ClearListFile() {
  FlushListFile();
  listFile_ = -1;
}

void PrinterOutput::FlushListFile() {
  if (listFile_ >= 0 && !pending_.empty() && !listFailed_) {
    const platform::DosResult written = files_.Write(listFile_, pending_);
    listFailed_ = !written.ok() || written.value != pending_.size();
  }
  pending_.clear();
}

void PrinterOutput::SendByte(std::uint8_t b) {
  if (settings_.PrintToList == 'Y' && capture_ != nullptr) {
    capture_->push_back(b);
    return;
  }
  if (settings_.PrintToList == 'Y' && listFile_ >= 0) {
    pending_.push_back(b);
    if (pending_.size() >= kListBlock) FlushListFile();
    return;
  }
  ports_.Write(PrinterPortNumber(settings_.PrinterPort), b);
}

void PrinterOutput::EndPrinterJob() { ports_.Close(PrinterPortNumber(settings_.PrinterPort)); }

bool CheckPrinterReady(core::System& sys) {
  const std::uint8_t status = sys.host.printers.Status(PrinterPortNumber(sys.options.PrinterPort));
  if ((status & kPrinterNotReadyBits) == 0) return true;
  ui::ShowMessage(sys.tk, ui::msg::kPrinterNotReady);
  return ui::ReadKey(sys.tk) != ui::key::kEsc;
}

}  // namespace kelvra::print
