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
