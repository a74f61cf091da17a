#!/usr/bin/env bash
# start.sh [flexpave|rigidpave|web] [OPTION]...
# Builds the programs (without the tests) in build-start/ and starts one of them,
# flexpave by default, in the folder run/, where its reports and the printer file
# LPT1 are written. The program reads the catalogue run/ holds (FCRAFT.ZBX or
# RCRAFT.ZBX) or else the illustrative sample of data/. `web` starts the design page
# paveweb instead, at http://127.0.0.1:8080/, on the catalogues of run/ when it holds
# both, else on those of data/. Further options are passed to the program. Installs
# what the build needs first if it is missing.
set -euo pipefail
cd "$(dirname "$0")"
program=flexpave
case ${1:-} in
  flexpave | rigidpave) program=$1; shift ;;
  web) program=paveweb; shift ;;
esac
scripts/install-packages.sh programs
echo "start.sh: building $program in build-start/" >&2
cmake -S . -B build-start -DPAVE_BUILD_TESTS=OFF >/dev/null
cmake --build build-start -j "$(nproc)" --target "$program" >/dev/null
mkdir -p run
cd run
if [ "$program" = paveweb ]; then
  folder=../data
  [ -e FCRAFT.ZBX ] && [ -e RCRAFT.ZBX ] && folder=.
  echo "start.sh: paveweb reads the catalogues of $( [ "$folder" = . ] && echo run/ || echo data/)" >&2
  exec ../build-start/paveweb/paveweb --catalogue-dir "$folder" "$@"
fi
catalogue=$([ "$program" = flexpave ] && echo FCRAFT.ZBX || echo RCRAFT.ZBX)
if [ -e "$catalogue" ]; then
  exec "../build-start/$program/$program" "$@"
fi
echo "start.sh: $program reads the illustrative sample catalogue data/$catalogue" >&2
exec "../build-start/$program/$program" --catalogue "../data/$catalogue" "$@"
