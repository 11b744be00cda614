#!/usr/bin/env bash
# The check of shown texts on a file of texts some marked and some forgotten: it must fail
# and list exactly the forgotten ones, each where it stands.
#   check_texts_test.sh CHECK_TEXTS FIXTURE_DIR
set -euo pipefail
check=$1
cd "$2"
if found=$(python3 "$check" unmarked.cpp.txt 2>&1); then
  echo "check-texts passed a file with forgotten texts" >&2
  exit 1
fi
diff <(echo "$found") unmarked.expected
echo "check-texts lists every forgotten text and none of the marked ones"
