# The checks of the command-line test scripts, sourced by them. A command's output goes to
# $checks/out and $checks/err; each failed check is counted in $failures and told on stderr.
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
expect() {  # expect DESCRIPTION EXPECTED-STATUS COMMAND...
  local what=$1 want=$2
  shift 2
  "$@" >"$checks/out" 2>"$checks/err"
  local got=$?
  if [ "$got" != "$want" ]; then
    fail "$what: exit status $got, expected $want"
    cat "$checks/out" "$checks/err" >&2
  fi
}
contains() {  # contains DESCRIPTION FILE TEXT: FILE of $checks holds TEXT
  grep -qF -- "$3" "$checks/$2" || { fail "$1: no '$3' in $2"; cat "$checks/$2" >&2; }
}
lacks() {  # lacks DESCRIPTION FILE TEXT: FILE of $checks does not hold TEXT
  ! grep -qF -- "$3" "$checks/$2" || { fail "$1: '$3' in $2"; cat "$checks/$2" >&2; }
}
start_session() {  # start_session: a fresh home for the run ($home, also $checks), removed at exit, and a fixed clock
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  export KELVRA_HOME=$home KELVRA_CLOCK="1994-04-15 10:30"
  checks=$home
}
import_return() {  # import_return JSON: imports and saves the return; $saved names its file
  expect "import" 0 "$kelvra" import "$1"
  saved=$(sed -n 's/: imported and saved$//p' "$checks/out")
}
export_compact() {  # export_compact FILE: the return's JSON in $checks/out, without blanks or line breaks
  expect "export" 0 "$kelvra" export "$1"
  tr -d ' \n' <"$checks/out" >"$checks/compact" && mv "$checks/compact" "$checks/out"
}
