// Arbitrary bytes as the saved returns of the data directory, cut into up to four files at
// each "|||": the directory is read and the list shown with the headers' descriptions and
// DCNs, as short, long or garbled as the files are, and the list is left with Esc.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "returns/file_list.h"
#include "returns/return_list.h"
#include "tests/fuzz/fuzz_session.h"
#include "ui/key_codes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelvra;
  core::System& sys = fuzz::ProgramSession().sys();
  fuzz::RemoveHomeFiles(".R93");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::size_t at = 0;
  for (int file = 0; file < 4 && at <= bytes.size(); ++file) {
    const std::size_t cut = std::min(bytes.find("|||", at), bytes.size());
    const std::string_view part = bytes.substr(at, cut - at);
    fuzz::WriteHomeFile("FUZZ" + std::to_string(file) + ".R93", reinterpret_cast<const std::uint8_t*>(part.data()),
                        part.size());
    at = cut + 3;
  }
  sys.options.ShowDescriptions = 'Y';
  sys.options.DirectoryStale = true;
  for (const char mode : {returns::list_mode::kLoad, returns::list_mode::kElectronicFiling}) {
    returns::ReturnList list;
    std::string directory = sys.options.DataDirectory;
    const int count = returns::ReadDirectory(sys, list, directory, ".R93");
    fuzz::Require(count >= 1 && count <= 4);
    returns::ReturnMarks marks{};
    fuzz::PushKeys("<Esc>");
    fuzz::Require(returns::FileList(sys, list, count, directory, mode, marks) == ui::key::kEsc);
  }
  return 0;
}
