# Condenses ctest's output to one line per test program and the failures in full.
#
#   ctest -N -V | awk -f test_progress.awk -v phase=list > TESTS     # test number -> program
#   ctest ... --output-on-failure | awk -f test_progress.awk -v tests=TESTS
#
# ctest reports every test case on a line of its own, padded with dots (the names of
# parameterised cases run past 200 characters); a test program's cases are counted here and
# the program gets one line when its last case is done: "entry_tests: 85 passed (1.9 s)".
# A failed case's output follows its name in full. The end is ctest's own: the failed cases
# by name, the total time, and last ctest's summary line ("100% tests passed, 0 tests failed
# out of N"), which CI reads.

function program_of(command,    words, name) {
  split(command, words, " ")
  name = words[1]
  gsub(/"/, "", name)
  sub(/.*\//, "", name)
  return name
}

phase == "list" {
  if ($0 ~ /^[0-9]+: Test command: /) {
    number = $1
    sub(/:$/, "", number)
    command = $0
    sub(/^[0-9]+: Test command: /, "", command)
    print number, program_of(command)
  }
  next
}

BEGIN {
  if (phase != "list") {
    while ((getline line < tests) > 0) {
      split(line, parts, " ")
      program[parts[1]] = parts[2]
      if (!(parts[2] in total)) order[++programs] = parts[2]
      total[parts[2]]++
    }
  }
}

function finish_failure() {
  if (in_failure) print "---- end of " failure_name
  in_failure = 0
}

function seconds_of(text) {
  sub(/ sec$/, "", text)
  sub(/.* /, "", text)
  return text + 0
}

function report(name,    line) {
  line = name ": " passed[name] " passed"
  if (failed[name] > 0) line = line ", " failed[name] " FAILED"
  if (skipped[name] > 0) line = line ", " skipped[name] " skipped"
  printf "%s (%.1f s)\n", line, time[name]
  fflush()
}

# A case is done: "12/952 Test #297: Name ........***Skipped   0.01 sec".
/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
  finish_failure()
  rest = $0
  sub(/^ *[0-9]+\/[0-9]+ Test +#/, "", rest)
  number = rest + 0
  name = rest
  sub(/^[0-9]+: /, "", name)
  sub(/ *\.+ *(\*\*\*)?[A-Z][A-Za-z:() ]* +[0-9.]+ sec$/, "", name)
  prog = (number in program) ? program[number] : "other tests"
  if (!(prog in total)) { order[++programs] = prog; total[prog] = 0 }
  time[prog] += seconds_of($0)
  if ($0 ~ /\*\*\*Skipped/ || $0 ~ /Not Run/) {
    skipped[prog]++
  } else if ($0 ~ / Passed +[0-9.]+ sec$/) {
    passed[prog]++
  } else {
    failed[prog]++
    print "---- FAILED " name " (" prog ")"
    in_failure = 1
    failure_name = name
  }
  if (passed[prog] + failed[prog] + skipped[prog] == total[prog]) report(prog)
  next
}

/^ *Start +[0-9]+: / { finish_failure(); next }

/^[0-9]+% tests passed, / { finish_failure(); summary = $0; next }
/^Total Test time/ { finish_failure(); total_time = $0; next }
/^Label Time Summary:/ || /^[^ ]+ += +[0-9.]+ sec\*proc/ { next }
/^The following tests FAILED:/ { finish_failure(); listing = "failed"; failed_list = $0; next }
/^The following tests did not run:/ { finish_failure(); listing = "skipped"; next }

listing != "" && /^\t/ {
  if (listing == "failed") failed_list = failed_list "\n" $0
  next
}

in_failure { print; next }

# Everything else ctest says about itself ("Test project ...", the label summary, "Errors
# while running CTest", where the log is) is left out; a line of another kind is kept.
/^(Test project |Internal ctest|UpdateCTestConfiguration|Errors while running CTest|Output from these tests|Use "--rerun-failed|Constructing a list|Done constructing|Updating test list|Added [0-9]+ tests|Checking test dependency|Test command:)/ { next }
/^[ \t]*$/ { next }
{ print }

END {
  if (phase == "list") exit
  # A program some of whose cases never reported (ctest stopped early) still gets its line.
  for (i = 1; i <= programs; i++) {
    name = order[i]
    if (passed[name] + failed[name] + skipped[name] < total[name] && passed[name] + failed[name] + skipped[name] > 0) {
      report(name)
    }
  }
  if (failed_list != "") print failed_list
  if (total_time != "") print total_time
  if (summary != "") print summary
}
