#!/bin/sh
# `./dev.sh run` builds the target kelvra_program: the program and the files it reads, and no
# test or benchmark. Usage: program_target.sh BUILD-DIRECTORY SOURCE-DIRECTORY
set -u
build=$1
source=$2
fail() { echo "FAIL: $*"; exit 1; }
[ -f "$build/build.ninja" ] || { echo "not a Ninja build: nothing to check"; exit 0; }
inputs=$(ninja -C "$build" -t inputs kelvra_program) || fail "ninja cannot list the inputs of kelvra_program"
for wanted in "$source/app/main.cpp" "$source/data/forms/01_f1040.form" "$source/data/menus/fiscrn1.menu" \
              "$source/data/print/01_f1040.print" "$source/data/drivers/epson9.drv"; do
  printf '%s\n' "$inputs" | grep -qxF "$wanted" || fail "kelvra_program does not build from $wanted"
done
unwanted=$(printf '%s\n' "$inputs" | grep -E "^$source/(tests|bench)/|gtest|benchmark" | head -3)
[ -z "$unwanted" ] || fail "kelvra_program builds tests or benchmarks: $unwanted"
echo "kelvra_program: the program and its data only"
