#include "print/print_run.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "calc/copy_summary.h"
#include "calc/forms/asset_calc.h"
#include "calc/main_lines.h"
#include "core/copy_selection.h"
#include "core/form_binding.h"
#include "core/join_path.h"
#include "forms/form_types.h"
#include "platform/dos_files.h"
#include "platform/platform.h"
#include "print/blank_forms.h"
#include "print/capital_gain_statements.h"
#include "print/depreciation_statement.h"
#include "print/depreciation_statements.h"
#include "print/driver_channel.h"
#include "print/driver_code_bytes.h"
#include "print/driver_tables.h"
#include "print/form_print_job.h"
#include "print/init_string.h"
#include "print/keyword_values.h"
#include "print/name_lines.h"
#include "print/page_output.h"
#include "print/pdf_destination.h"
#include "print/print_file.h"
#include "print/print_modes.h"
#include "print/print_order.h"
#include "print/printer_driver.h"
#include "print/printer_output.h"
#include "print/return_pdf.h"
#include "print/statement_page_header.h"
#include "print/statement_pages.h"
#include "print/toolkit_print_screen.h"
#include "ui/key_codes.h"
#include "ui/messages.h"

namespace kelvra::print {
namespace {

// The slots of the form type's copies, in copy order.
std::vector<int> CopiesOfType(const core::System& sys, std::uint8_t formType) {
  std::vector<int> slots;
  for (int i = 0; i <= core::kLastCopySlot; ++i) {
    if (sys.store.copies[static_cast<std::size_t>(i)].CopyType == formType) slots.push_back(i);
  }
  std::stable_sort(slots.begin(), slots.end(), [&sys](int a, int b) {
    return sys.store.copies[static_cast<std::size_t>(a)].Ordinal <
           sys.store.copies[static_cast<std::size_t>(b)].Ordinal;
  });
  return slots;
}

// The walk over the print order: the statements at their place, then each copy taken at its
// place with the class it prints in. A visit returning kStopPrinting ends the walk with it.
int WalkPrintOrder(core::System& sys, const PrintSettings& o, const PrintMarks& marks,
                   const ReturnPrintSteps& steps, bool electronic, const std::function<int()>& atStatements,
                   const std::function<int(int slot, const FormClassing&)>& atCopy) {
  std::array<bool, core::kCopySlots> printed{};
  bool statementsDone = false;
  for (const OrderPlace& place : kPrintOrder) {
    if (place.statements) {
      if (atStatements() == kStopPrinting) return kStopPrinting;
      statementsDone = true;
      continue;
    }
    if (place.formType == 0) continue;
    if (statementsDone && o.SupportingDetail == 'N' && o.PrintScope == '1' &&
        place.formType != forms::type::ESTWK) {
      continue;
    }
    for (const int slot : CopiesOfType(sys, place.formType)) {
      const auto s = static_cast<std::size_t>(slot);
      if (place.person != ' ') {
        const char person = steps.personOf ? steps.personOf(slot) : '1';
        if ((person == '2') != (place.person == '2')) continue;
      }
      if (!marks[s] || printed[s]) continue;
      if (atCopy(slot, ClassifyForm(sys.forms, place.formType, electronic)) == kStopPrinting) {
        return kStopPrinting;
      }
      printed[s] = true;
    }
  }
  return 0;
}

bool PrintsCorrespondence(const PrintSettings& o, const ReturnPrintSteps& steps, bool electronic) {
  return !electronic && o.PrintScope != '2' && steps.printCorrespondence &&
         (o.PrintLetter == 'Y' || o.PrintInvoice == 'Y' || o.PrintOrganizer == 'Y');
}

// Whether the run would print anything at all: a marked copy that prints in this run, the
// statements (unless the return is known to have none), or the correspondence.
bool HasAnythingToPrint(core::System& sys, const PrintSettings& o, const PrintMarks& marks,
                        const ReturnPrintSteps& steps, bool electronic) {
  if (PrintsCorrespondence(o, steps, electronic)) return true;
  if (steps.printStatements && (!steps.hasStatements || steps.hasStatements())) return true;
  bool found = false;
  WalkPrintOrder(
      sys, o, marks, steps, electronic, [] { return 0; },
      [&found](int, const FormClassing& classing) {
        found = classing.printed;
        return found ? kStopPrinting : 0;
      });
  return found;
}

}  // namespace

char PersonOfCopy(const core::System& sys, int copyIndex) {
  if (copyIndex < 0 || copyIndex > core::kLastCopySlot) return '1';
  const core::FormCopy& copy = sys.store.copies[static_cast<std::size_t>(copyIndex)];
  // Whose copy it is, as its computation published it; a form that publishes no owner code
  // prints as the taxpayer's.
  const calc::SummaryTable* table = SplitByPerson(copy.CopyType) ? calc::SummaryTableOf(copy.CopyType) : nullptr;
  const int ownerSlot = table != nullptr ? calc::OwnerSlotOf(*table) : -1;
  if (ownerSlot < 0) return '1';
  const calc::Amount owner = calc::SummaryValue(sys, *table, copy.Ordinal, ownerSlot);
  return calc::PersonOf(owner) == 1 ? '2' : '1';
}

int PrintOneReturn(core::System& sys, const PrintSettings& settings, PrintMarks& marks,
                   const ReturnPrintSteps& steps) {
  const PrintSettings o = ReturnSettings(settings);
  const int copies = CopiesOf(o);
  const bool electronic = o.Electronic();
  const bool byForm = o.CopiesByForm != 'N';
  const int passes = byForm ? 1 : copies;
  const int timesEach = byForm ? copies : 1;

  for (int pass = 0; pass < passes; ++pass) {
    if (pass == 0) {
      if (o.PrintScope == '2') {
        if (steps.pickForms && !steps.pickForms(marks)) return kStopPrinting;
      } else {
        marks.fill(o.PrintScope == '1');
      }
      // A run with nothing to print opens no output: an earlier list file stays as it was.
      if (!HasAnythingToPrint(sys, o, marks, steps, electronic)) {
        if (steps.nothingToPrint) steps.nothingToPrint();
        return 0;
      }
      if (steps.openOutput && !steps.openOutput()) return kStopPrinting;
    }
    if (steps.startPass) steps.startPass();
    if (electronic && steps.eligible && !steps.eligible()) {
      if (steps.discardOutput) steps.discardOutput();
      return 0;
    }

    const int walked = WalkPrintOrder(
        sys, o, marks, steps, electronic,
        [&] {
          for (int n = 0; n < timesEach; ++n) {
            if (steps.printStatements && steps.printStatements() == kStopPrinting) return kStopPrinting;
          }
          return 0;
        },
        [&](int slot, const FormClassing& classing) {
          for (int n = 0; n < timesEach && classing.printed; ++n) {
            if (steps.printCopy && steps.printCopy(slot, classing.formClass) == kStopPrinting) {
              return kStopPrinting;
            }
          }
          return 0;
        });
    if (walked == kStopPrinting) return kStopPrinting;
  }

  if (PrintsCorrespondence(o, steps, electronic)) {
    if (o.PrintLetter == 'Y') steps.printCorrespondence('L');
    if (o.PrintInvoice == 'Y') steps.printCorrespondence('I');
    if (o.PrintOrganizer == 'Y') steps.printCorrespondence('O');
  }
  return 0;
}

namespace {

// What one print run of the return in memory owns: the loaded driver, the byte path, the page
// composer and the keyword pass the pages read.
class ReturnPrintRun {
 public:
  // The files of the run are those given, which span several returns, or the run's own.
  ReturnPrintRun(core::System& sys, PrintSettings settings, PrintScreen& screen, PrintRunFiles* runFiles = nullptr,
                 std::optional<std::vector<std::uint8_t>>* listBytes = nullptr)
      : sys_(sys),
        settings_(std::move(settings)),
        ownFiles_(runFiles == nullptr ? std::make_unique<PrintRunFiles>(sys.host.files) : nullptr),
        files_(runFiles != nullptr ? *runFiles : *ownFiles_),
        output_(sys.host.files, sys.host.printers, settings_),
        channel_(tables_, output_, settings_),
        page_(settings_, channel_, screen, Hooks()),
        listBytes_(listBytes) {
    channel_.FollowVerticalPosition(&page_.State().verticalPosition);
  }

  // Opens the list file of the return or takes the printer.
  bool OpenPrintOutput() {
    output_.ClearListFile();
    output_.CaptureInto(nullptr);
    listPath_.clear();
    pdfPath_.clear();
    if (settings_.PrintToList != 'Y') return true;
    const bool forOtherProgram = settings_.Electronic();
    const std::string& dir = settings_.ListDirectory;
    // A list destination that names a PDF: the run's bytes are kept and made into the PDF
    // when the output is closed. The outside programs' list files stay list files.
    if (!forOtherProgram && NamesPdf(dir)) {
      pdfPath_ = PdfPathFor(dir, sys_.CurrentReturnName);
      printed_.clear();
      output_.CaptureInto(&printed_);
      return true;
    }
    // The caller takes the list file's bytes: they stay in memory.
    if (listBytes_ != nullptr) {
      output_.CaptureInto(&listBytes_->emplace());
      return true;
    }
    const std::string path = core::JoinPath(dir, sys_.CurrentReturnName, ".LDT");
    const platform::DosResult created = sys_.host.files.Create(path);
    if (!created) {
      ui::ShowMessage(sys_.tk, ui::msg::kCantCreateTaxFile);
      return false;
    }
    listHandle_ = static_cast<int>(created.value);
    output_.SetListFile(listHandle_);
    listPath_ = path;
    return true;
  }

  // False when the list file could not be written whole (a full disk): it is then deleted
  // and the message shown, so that no list file is left cut short.
  bool CloseOutput() {
    if (output_.Capturing()) {
      output_.CaptureInto(nullptr);
      return pdfPath_.empty() ? true : WritePdf();
    }
    if (output_.HasListFile()) {
      output_.ClearListFile();  // what waits is written before the file is closed
      const bool closed = sys_.host.files.Close(listHandle_).ok();
      const bool whole = closed && !output_.ListFileFailed();
      listHandle_ = -1;
      if (!whole) {
        sys_.host.files.Delete(listPath_);
        ui::ShowMessage(sys_.tk, ui::msg::kDisketteError);
        return false;
      }
    } else {
      output_.EndPrinterJob();
    }
    return true;
  }

  void DiscardOutput() {
    if (output_.Capturing()) {
      output_.CaptureInto(nullptr);
      printed_.clear();
      if (listBytes_ != nullptr) listBytes_->reset();
      return;
    }
    const bool hadList = output_.HasListFile();
    CloseOutput();
    if (hadList) sys_.host.files.Delete(listPath_);
  }

  int Print(PrintMarks& marks) {
    Prepare();
    ReturnPrintSteps steps;
    steps.openOutput = [this] { return OpenPrintOutput(); };
    steps.discardOutput = [this] { DiscardOutput(); };
    steps.startPass = [this] { StartPass(); };
    steps.printCopy = [this](int slot, char formClass) { return PrintCopy(slot, formClass); };
    steps.personOf = [this](int slot) { return PersonOfCopy(sys_, slot); };
    steps.nothingToPrint = [this] { ui::ShowMessage(sys_.tk, ui::msg::kNothingToPrint); };
    steps.printStatements = [this] { return PrintStatements(); };
    steps.hasStatements = [this] {
      return sys_.forms[forms::type::ASSET].CopyCount > 0 || DetailListsOnStatement(sys_, forms::type::SCHDST) ||
             DetailListsOnStatement(sys_, forms::type::SCHDLT);
    };
    if (sys_.upper.PickFormsToPrint) {
      steps.pickForms = [this](PrintMarks& chosen) { return sys_.upper.PickFormsToPrint(sys_, chosen); };
    }
    const int result = PrintOneReturn(sys_, settings_, marks, steps);
    if (!CloseOutput()) return kStopPrinting;
    return result;
  }

  // The forms the preparer checks, with no data, into the output of the return's name.
  void PrintBlank() {
    Prepare();
    BlankFormSteps steps;
    steps.openOutput = [this] {
      page_.SetReturnName(sys_.CurrentReturnName);  // "TAX" when the return had no name
      return OpenPrintOutput();
    };
    steps.printForm = [this](std::uint8_t formType) { return PrintBlankForm(formType); };
    steps.closeOutput = [this] { CloseOutput(); };
    steps.copies = CopiesOf(settings_);
    PrintBlankForms(sys_, steps);
  }

 private:
  // The PDF of what the run printed. False, with "Can't create tax file" when it cannot be
  // made or created, or the disk error when it cannot be written whole (no part of it is
  // left then), as for a list file.
  bool WritePdf() {
    const std::optional<std::vector<std::uint8_t>> pdf = ReturnPdf(sys_, printed_, tables_, settings_.PrinterType);
    printed_ = {};
    platform::DosFileSystem& files = sys_.host.files;
    const platform::DosResult created = pdf ? files.Create(pdfPath_) : platform::DosResult{};
    if (!pdf || !created) {
      ui::ShowMessage(sys_.tk, ui::msg::kCantCreateTaxFile);
      return false;
    }
    const int handle = static_cast<int>(created.value);
    const platform::DosResult written = files.Write(handle, *pdf);
    const bool whole = written && written.value == pdf->size();
    if (!files.Close(handle) || !whole) {
      files.Delete(pdfPath_);
      ui::ShowMessage(sys_.tk, ui::msg::kDisketteError);
      return false;
    }
    return true;
  }

  PageHooks Hooks() {
    PageHooks hooks;
    hooks.codeBytes = DriverCodeBytes(tables_);
    hooks.files = files_.Lookup();
    hooks.keyword = [this](std::string_view name) {
      return keywords_ ? keywords_(name) : std::string();
    };
    hooks.copyCount = [this](std::uint8_t type) {
      return type < sys_.forms.size() ? static_cast<int>(sys_.forms[type].CopyCount) : 0;
    };
    hooks.readerChanged = [this](PrintFileReader* reader) { reader_ = reader; };
    hooks.flushOutput = [this] { output_.FlushListFile(); };
    hooks.statementReference = [this](std::string& value, int field) { ReferToStatement(value, field); };
    // A blank form has no fields of the return to set up.
    hooks.setUpFieldsForPrinting = [this] {
      if (formType_ != 0) core::SetUpForm(sys_, formType_);
    };
    return hooks;
  }

  void Prepare() {
    LoadRunDriver(sys_, [this](std::string_view path) { return files_.DriverText(path); }, settings_, tables_);
    page_.SetReturnName(sys_.CurrentReturnName);
    page_.SetInitBytes(ParseInitString(settings_.InitString));
  }

  int PrintBlankForm(std::uint8_t formType) {
    const FormClassing classing = ClassifyForm(sys_.forms, formType, settings_.Electronic());
    if (!classing.printed) return 0;
    FormJob job = BlankPrintJob(sys_, formType);
    job.formClass = classing.formClass;
    formType_ = 0;
    page_.State().underline = false;
    return page_.PrintForm(job);
  }

  void StartPass() {
    pass_ = StartKeywordPass(sys_, settings_);
    pass_.nextByte = [this]() -> std::optional<std::uint8_t> {
      return reader_ != nullptr ? reader_->Next() : std::nullopt;
    };
    pass_.setSuppress = [this](bool on) { page_.State().suppressNext = on; };
    keywords_ = MakeKeywordSource(sys_, pass_);
  }

  // In an electronic run a Form 4562 line whose assets did not fit it prints the number of
  // the statement that lists them, and that statement is written at the statements' place.
  void ReferToStatement(std::string& value, int field) {
    if (formType_ != forms::type::F4562 || value.find("See") == std::string::npos) return;
    const std::optional<int> kind = StatementKindOfForm4562Field(static_cast<std::uint8_t>(field));
    if (!kind) return;
    const int copy = sys_.store.copies[static_cast<std::size_t>(pass_.copyIndex)].Ordinal;
    const std::string number = pass_.depreciation.Refer(copy, *kind);
    value = number + std::string(value.size() > number.size() ? value.size() - number.size() : 0, ' ');
    page_.State().suppressNext = true;
  }

  // The statements at their place in the print order: Schedule D's detail lists when they
  // go on statements; then the depreciation statement of the return's assets on paper, the
  // statements the forms referred to in an electronic run.
  int PrintStatements() {
    calc::MainLines main(sys_);
    const std::string ssn = main.Text(forms::f1040::SSN);
    const std::string joint = BuildNameLines(sys_).joint;
    StatementPages statements(joint, ssn, settings_.Electronic());
    for (const bool shortTerm : {true, false}) {
      const std::uint8_t list = shortTerm ? forms::type::SCHDST : forms::type::SCHDLT;
      if (DetailListsOnStatement(sys_, list)) AddCapitalGainStatement(statements, shortTerm, ListedSales(sys_, list));
    }
    PrintStatementPages(channel_, page_, statements);
    const std::vector<calc::ReturnAsset> assets = calc::ReturnAssets(sys_);
    if (assets.empty()) return 0;
    if (settings_.Electronic()) {
      int lineNumber = statements.LineNumber();
      for (const std::string& line : ElectronicDepreciationStatements(assets, pass_.depreciation, joint, ssn, lineNumber)) {
        for (const char c : line) channel_.SendByte(static_cast<std::uint8_t>(c));
        page_.EndLine();
      }
      return 0;
    }
    const std::string& form = sys_.forms[forms::type::F4562].DisplayName;
    PrintDepreciationStatement(channel_, page_, DepreciationStatementPages(assets, joint, ssn, form));
    return 0;
  }

  int PrintCopy(int slot, char formClass) {
    bool lost = false;
    std::optional<FormJob> job = CopyPrintJob(sys_, slot, &lost);
    if (lost) {
      // A copy whose figures are gone (its message shown) would leave the return printed
      // without it: the return's print stops as a failure, and no list file is left of it.
      if (output_.Capturing() || output_.HasListFile()) DiscardOutput();
      return kStopPrinting;
    }
    if (!job) return 0;
    // Schedule D's detail lists that go on a statement print there only.
    if ((job->formType == forms::type::SCHDST || job->formType == forms::type::SCHDLT) &&
        DetailListsOnStatement(sys_, job->formType)) {
      return 0;
    }
    job->formClass = formClass;
    formType_ = job->formType;
    pass_.copyIndex = slot;
    const char mode = EffectiveMode(job->formType, formClass, settings_.FormsMode, settings_.SubstituteMode);
    pass_.dataOnly = mode == '2' || mode == '3';
    page_.State().underline = false;
    return page_.PrintForm(*job);
  }

  core::System& sys_;
  const PrintSettings settings_;
  std::unique_ptr<PrintRunFiles> ownFiles_;
  PrintRunFiles& files_;
  DriverTables tables_;
  PrinterOutput output_;
  DriverChannel channel_;
  PageOutput page_;
  KeywordPass pass_;
  KeywordSource keywords_;
  PrintFileReader* reader_ = nullptr;
  std::uint8_t formType_ = 0;
  std::optional<std::vector<std::uint8_t>>* listBytes_;  // where the list file's bytes go instead, when given
  std::string listPath_;
  int listHandle_ = -1;
  std::string pdfPath_;
  std::vector<std::uint8_t> printed_;  // the bytes of a run made into a PDF
};

}  // namespace

int PrintReturnInMemory(core::System& sys, const PrintSettings& settings, PrintScreen& screen,
                        PrintRunFiles* runFiles, std::optional<std::vector<std::uint8_t>>* listBytes) {
  PrintMarks marks{};
  // The driver, the output and the pages see the settings a return prints with.
  ReturnPrintRun run(sys, ReturnSettings(settings), screen,
                     runFiles != nullptr ? runFiles : PrintRunScope::Current(), listBytes);
  return run.Print(marks);
}

void PrintBlankFormsRun(core::System& sys, const PrintSettings& settings, PrintScreen& screen) {
  // A return without a name prints as "TAX" for this run only.
  const std::string name = sys.CurrentReturnName;
  ReturnPrintRun run(sys, settings, screen);
  run.PrintBlank();
  sys.CurrentReturnName = name;
}

int PrintCurrentReturn(core::System& sys, const std::function<int(core::System&)>& optionsMenu) {
  ToolkitPrintScreen screen(sys.tk);
  return PrintCurrentReturn(sys, optionsMenu, screen);
}

int PrintCurrentReturn(core::System& sys, const std::function<int(core::System&)>& optionsMenu,
                       PrintScreen& screen) {
  if (optionsMenu) {
    const int key = optionsMenu(sys);
    if (key == ui::key::kEsc || key == ui::key::kF10) return key;
  }
  const PrintSettings settings = PrintSettingsOf(sys.options, run_mode::kPaper);
  const bool toPrinter = settings.PrintToList != 'Y' && settings.ListToDisk != 'Y';
  if (toPrinter && !CheckPrinterReady(sys)) return 0;
  if (settings.PrintScope == '4') {
    PrintBlankFormsRun(sys, settings, screen);
    // Blank forms are chosen for one run: the next print is of the whole return again.
    sys.options.PrintScope = '1';
    return 0;
  }
  // A return without a name prints, and names its list file, as "TAX" for this run only.
  const std::string name = sys.CurrentReturnName;
  if (name.find_first_not_of(' ') == std::string::npos) sys.CurrentReturnName = "TAX     ";
  PrintReturnInMemory(sys, settings, screen);
  sys.CurrentReturnName = name;
  return 0;
}

}  // namespace kelvra::print
