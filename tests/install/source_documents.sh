#!/usr/bin/env bash
# source_documents.sh SOURCE_DIR
# What the source tree tells a user before anything is built: every build command of
# the README files, the scripts and the manual pages gives make a job limit (a bare -j
# starts as many compilers as there are files to compile), and the licence is the MIT
# licence of LICENSE, named in the README.
set -u
source_dir=$(readlink -f "$1")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cd "$source_dir" || exit 1
documents=(README.md examples/README.md data/README.md start.sh test.sh .ci/run man/*.1)
for document in "${documents[@]}"; do
  [ -f "$document" ] || continue
  # A -j followed by nothing, by another option or by the end of the command.
  grep -nE -- '(^|[[:space:]])-j([[:space:]]*$|[[:space:]]+(-|&|\||;))' "$document" |
    while IFS= read -r line; do
      echo "FAIL: $document:${line%%:*}: -j without a job limit: ${line#*:}"
    done | grep . && failures=$((failures + 1))
done

holder="Copyright (c) 2027 the airport-pavement-design authors"
if [ ! -f LICENSE ]; then
  fail "there is no LICENSE"
else
  [ "$(head -n 1 LICENSE)" = "MIT License" ] || fail "LICENSE is not the MIT licence: $(head -n 1 LICENSE)"
  grep -qxF "$holder" LICENSE || fail "LICENSE does not hold the line '$holder'"
  grep -q '^Permission is hereby granted, free of charge' LICENSE || fail "LICENSE has no grant of permission"
fi
grep -q 'MIT licence.*(`LICENSE`)' README.md || fail "README.md does not name the MIT licence and LICENSE"

[ "$failures" = 0 ] && echo "ok: job limits of ${#documents[@]} documents and the licence"
exit $((failures > 0))
