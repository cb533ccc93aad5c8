// The directory list on screen: sixteen returns to a page under the header of the use it
// serves, moved through with the cursor and paging keys, searched by typing the start of a
// name, marked, and confirmed with Enter; and the chooser that reads the list and runs it.
#pragma once

#include <string>
#include <string_view>

#include "core/system.h"
#include "returns/return_list.h"
#include "ui/key_codes.h"

namespace kelvra::returns {

inline constexpr int kListRowsPerPage = 16;
inline constexpr int kListPage = 8;
inline constexpr int kMarkingKeysPage = 22;
inline constexpr int kListDirectoryPage = 29;

// The modes of the list, a letter each: what the list is for decides its header page and
// which marking keys it takes.
namespace list_mode {
inline constexpr char kLoad = 'C';
inline constexpr char kDelete = 'D';
inline constexpr char kElectronicFiling = 'E';
inline constexpr char kUpdate = 'L';
inline constexpr char kPriorYear = 'M';
inline constexpr char kCopy = 'O';
inline constexpr char kPrint = 'P';
inline constexpr char kRestore = 'R';
inline constexpr char kConvert = 'T';
inline constexpr char kForm1040PC = 'X';
}  // namespace list_mode

// The menu page that heads the list in a mode; 0 for a letter that is no mode.
int ListHeaderPage(char mode);

// Shows the list of the count first entries (all marks blank) and runs its keys. Returns 0
// after Enter (which marks the cursor entry when nothing is marked), Esc or F10 when the
// preparer left, F3 after the directory was changed (the list is then marked stale).
ui::KeyCode FileList(core::System& sys, ReturnList& list, int count, std::string& directory, char mode,
                     ReturnMarks& marks);

// Reads the directory and runs the list until a choice or the preparer leaves: 1 after a
// confirmed choice (the chosen entries are those marked), 27 when the preparer left, 0 when
// the directory holds no returns. When a directory changed to with F3 holds none, the first
// directory is put back and the result is 1 with nothing marked.
int ChooseReturns(core::System& sys, ReturnList& list, std::string& directory, std::string_view extension,
                  char mode, ReturnMarks& marks);

}  // namespace kelvra::returns
