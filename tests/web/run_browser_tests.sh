#!/usr/bin/env bash
# run_browser_tests.sh PAVEWEB FLEXPAVE RIGIDPAVE SOURCE OUT
# Runs the browser scenarios of page_test.mjs against the built programs; the
# screenshots go to OUT. Status 77 (skipped) when node, Chromium or puppeteer-core
# (npm ci in tests/web) is missing.
set -euo pipefail
paveweb=$1 flexpave=$2 rigidpave=$3 source=$4 out=$5
here=$source/tests/web
chromium=${CHROMIUM:-/usr/bin/chromium}
if ! command -v node >/dev/null || [ ! -x "$chromium" ] || [ ! -d "$here/node_modules/puppeteer-core" ]; then
  echo "skipped: needs node, $chromium and puppeteer-core (npm ci in tests/web)" >&2
  exit 77
fi
rm -rf "$out"
mkdir -p "$out"
exec node "$here/page_test.mjs" --paveweb "$paveweb" --flexpave "$flexpave" --rigidpave "$rigidpave" \
  --data "$source/data" --examples "$source/examples" --out "$out"
