#!/bin/sh
# Refuses a form-type number typed into program code: form types are named by the generated
# constants (forms::type::W2) and their facts read from the generated traits, so that a form's
# number and rules live in its source alone. Usage: check_form_type_numbers.sh DIR...
# Prints each offending line as file:line: text and exits 1 when there is any.
#
# What counts as a typed form type (N a number 1..76):
#   - a local copy of a generated kFormType (constexpr ... = forms::w2::kFormType;)
#   - a constant named for a form holding N (kScheduleD = 7, kIraWorksheet = 47)
#   - a type-named value compared with N (formType == 43, t != 2, CopyType == 41)
#   - N passed as the type to the form store and screen operations (SwapInForm(sys, 68))
#   - N as an index of the catalogue or the traits (forms[43], kFormTraits[76], table[43])
#   - a list of types typed as numbers (kOwnerForms = {6, 14, 15})
set -u
n='([1-9]|[1-6][0-9]|7[0-6])'
ops='SwapInForm|PrepareFormAccess|FindCopy|SelectCopy|AddFormCopy|MakeScreenCurrent|CopiesOfType|ScreenFieldsOf|FieldStateOf|SetUpForm|ClearCopyData|CopyCountOf|ReadScreen|SummaryTableOf|IsMainFormType|SumAttachedCopies'
pattern="([^=!<>]=[[:space:]]*forms::[a-z0-9_]+::kFormType;)"
pattern="$pattern|(std::uint8_t[[:space:]]+k[A-Za-z0-9]*(Form[0-9]+[A-Za-z0-9]*|Form|Schedule[A-Za-z0-9]*|Worksheet|Statement|Record|List)[[:space:]]*=[[:space:]]*$n[[:space:]]*;)"
pattern="$pattern|(\\b([A-Za-z_]*[Tt]ype_?|t|child|parent)[[:space:]]*(==|!=)[[:space:]]*$n\\b)"
pattern="$pattern|(\\b($ops)\\([^,()]*,[[:space:]]*$n[[:space:]]*[,)])"
pattern="$pattern|(\\b(forms|kFormTraits|DataSize|table|routines|FormTable)\\[$n\\])"
pattern="$pattern|(\\bk[A-Za-z]*(Forms|Types|Views)[[:space:]]*=[[:space:]]*\\{[[:space:]]*$n[[:space:]]*,)"
status=0
for dir in "$@"; do
  found=$(grep -rnE --include='*.cpp' --include='*.h' "$pattern" "$dir") || continue
  printf '%s\n' "$found" | sed 's/$/   <- name the form type (forms::type::STEM) or read its traits/'
  status=1
done
exit $status
