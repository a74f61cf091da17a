#!/usr/bin/env bash
# man_page.sh PAGE BUILT_PAGE BINARY VERSION DATA_FOLDER
# The manual page PAGE of the source tree is the page that is installed: it is a
# finished page (man ./man/flexpave.1 reads it), the build's copy BUILT_PAGE is the
# same file, its heading names the release VERSION and every installed data folder it
# names is share/DATA_FOLDER. Rendered with groff it must give no warning, and every
# option the program's --help lists must be documented on it.
set -u
page=$1 built=$2 bin=$3 version=$4 data_folder=$5
failures=0
fail() { echo "FAIL: $*"; failures=1; }

[ -f "$page" ] || { echo "FAIL: there is no page $page"; exit 1; }
cmp -s "$page" "$built" || fail "the build's page $built differs from $page"
grep -n '@[A-Za-z_]*@' "$page" && fail "$page holds a placeholder that is never filled in"
heading=$(grep -m 1 '^\.TH ' "$page")
grep -qF "\"airport pavement design $version\"" <<<"$heading" ||
  fail "the heading of $page does not name release $version: $heading"
# The installed data folder, wherever the page names one (share/man and share/doc
# are the system's folders).
folders=$(grep -o 'share/[^/ ]*/' "$page" | grep -v '^share/\(man\|doc\)/' | sort -u)
for folder in $folders; do
  [ "$folder" = "share/$data_folder/" ] || fail "$page names the data folder $folder, not share/$data_folder/"
done

if ! command -v groff >/dev/null; then
  [ "$failures" = 0 ] || exit 1
  echo "skipped: groff is not installed (Debian package groff-base)"
  exit 77
fi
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
[ "$failures" = 0 ] && echo "ok: $page is the installed page, renders cleanly and documents $(echo $options)"
exit $failures
