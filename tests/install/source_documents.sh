#!/usr/bin/env bash
# source_documents.sh SOURCE_DIR
# What the source tree tells a user before anything is built: every build command of
# the README files, the scripts and the manual pages gives make a job limit (a bare -j
# starts as many compilers as there are files to compile), the licence is the MIT
# licence of LICENSE, named in the README, and the method reference docs/method.md is
# there, linked from the README and named by both programs' manual pages with its
# installed place.
set -u
source_dir=$(readlink -f "$1")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cd "$source_dir" || exit 1
documents=(README.md examples/README.md data/README.md docs/*.md start.sh test.sh .ci/run man/*.1)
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

method=docs/method.md
if [ ! -f "$method" ]; then
  fail "there is no $method"
else
  grep -qF "]($method)" README.md || fail "README.md does not link $method"
  for page in man/flexpave.1 man/rigidpave.1; do
    grep -qx '\.SH METHOD' "$page" || fail "$page has no METHOD section"
    grep -qF "$method" "$page" || fail "$page does not name $method"
    grep -qF 'share/doc/airport\-pavement\-design/method.md' "$page" ||
      fail "$page does not name the installed share/doc/airport-pavement-design/method.md"
  done
fi

[ "$failures" = 0 ] && echo "ok: job limits of ${#documents[@]} documents, the licence and the method reference"
exit $((failures > 0))
