#!/usr/bin/env bash
# man_page.sh PAGE BINARY
# Renders the manual page PAGE with groff, which must give no warning, and checks
# that every option the program's --help lists is documented on the page.
set -u
page=$1 bin=$2
if ! command -v groff >/dev/null; then
  echo "skipped: groff is not installed (Debian package groff-base)"
  exit 77
fi
failures=0
warnings=$(groff -man -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
  echo "FAIL: groff warns about $page:"; echo "$warnings"; failures=1
fi
help=$("$bin" --help) || { echo "FAIL: $bin --help ended with status $?"; exit 1; }
# The page writes an option as \-\-name, each hyphen escaped.
documented=$(grep -o -- '\\-\\-[a-z0-9]\+\(\\-[a-z0-9]\+\)*' "$page" | sed 's/\\-/-/g' | sort -u)
options=$(grep -o -- '--[a-z0-9][a-z0-9-]*' <<<"$help" | sort -u)
[ -n "$options" ] || { echo "FAIL: no option found in $bin --help"; failures=1; }
for option in $options; do
  grep -qx -- "$option" <<<"$documented" || { echo "FAIL: $option is not on $page"; failures=1; }
done
[ "$failures" = 0 ] && echo "ok: $page renders cleanly and documents $(echo $options)"
exit $failures
