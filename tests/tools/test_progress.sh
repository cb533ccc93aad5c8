#!/bin/sh
# What `./dev.sh test` makes of ctest's output: a line per test program when its last case
# is done, a failed case's output in full, nothing of the passed cases' long lines, and
# ctest's summary line last. Usage: test_progress.sh AWK-SCRIPT
set -u
script=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; cat "$dir/out" 2>/dev/null; exit 1; }

long=$(printf 'Statements/Refusals.NameTheFileAndLine/64-byte object <%0200d>' 0)
cat > "$dir/list" <<EOF2
1: Test command: /b/tests/ui/ui_tests "--gtest_filter=UiTest.A" "--gtest_also_run_disabled_tests"
  Test   #1: UiTest.A
2: Test command: /b/tests/ui/ui_tests "--gtest_filter=UiTest.B"
  Test   #2: UiTest.B
3: Test command: /b/tests/tools/tools_tests "--gtest_filter=X"
4: Test command: /b/tests/tools/tools_tests "--gtest_filter=Y"
5: Test command: /b/tests/tools/tools_tests "--gtest_filter=Z"
6: Test command: /src/tests/terminal/start_up.sh "/src/tests/terminal"
EOF2
awk -v phase=list -f "$script" "$dir/list" > "$dir/tests"
[ "$(cat "$dir/tests")" = "$(printf '1 ui_tests\n2 ui_tests\n3 tools_tests\n4 tools_tests\n5 tools_tests\n6 start_up.sh')" ] ||
  fail "test programs: $(cat "$dir/tests")"

cat > "$dir/ctest" <<EOF2
Test project /b
    Start 1: UiTest.A
    Start 3: $long
1/6 Test #1: UiTest.A ..........................   Passed    0.01 sec
    Start 2: UiTest.B
2/6 Test #3: $long ...   Passed    0.02 sec
3/6 Test #2: UiTest.B ..........................***Failed    0.01 sec
/src/tests/ui/b_test.cpp:12: Failure
Expected equality of these values:
    Start 4: X
4/6 Test #4: Y .................................***Skipped   0.00 sec
5/6 Test #5: Z .................................   Passed    1.00 sec
6/6 Test #6: start_up.sh .......................   Passed    0.70 sec

83% tests passed, 1 tests failed out of 6

Label Time Summary:
long    =   6.42 sec*proc (1 test)

Total Test time (real) =   1.80 sec

The following tests did not run:
	  4 - Y (Skipped)

The following tests FAILED:
	  2 - UiTest.B (Failed)
Errors while running CTest
Output from these tests are in: /b/Testing/Temporary/LastTest.log
EOF2
awk -v tests="$dir/tests" -f "$script" "$dir/ctest" > "$dir/out"
for line in "---- FAILED UiTest.B (ui_tests)" "/src/tests/ui/b_test.cpp:12: Failure" \
            "ui_tests: 1 passed, 1 FAILED (0.0 s)" "tools_tests: 2 passed, 1 skipped (1.0 s)" \
            "start_up.sh: 1 passed (0.7 s)" "	  2 - UiTest.B (Failed)"; do
  grep -qxF -- "$line" "$dir/out" || fail "no line '$line'"
done
[ "$(awk 'length > 200' "$dir/out")" = "" ] || fail "a line of more than 200 characters"
grep -q 'Start\|Label Time\|Errors while' "$dir/out" && fail "ctest's own chatter kept"
[ "$(tail -n 1 "$dir/out")" = "83% tests passed, 1 tests failed out of 6" ] || fail "the summary is not last"
echo "test progress: one line per program, failures in full, the summary last"
