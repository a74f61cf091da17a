#!/usr/bin/env bash
# package.sh deb|tgz BUILD_DIR VERSION SOURCE_DIR
# Makes the Debian package (deb) or the .tar.gz (tgz) of the build with cpack,
# unpacks it (the .tar.gz is then moved elsewhere), and runs the programs from the
# unpacked tree in a folder without a catalogue: they must read the installed
# sample, say so in one line on standard error, and run a short design to the
# printer file. CPACK names the cpack to use (default: cpack on the PATH).
set -u
kind=$1 build=$(readlink -f "$2") version=$3 source_dir=$(readlink -f "$4")
if [ "$kind" = deb ] && ! command -v dpkg-deb >/dev/null; then
  echo "skipped: dpkg-deb is not installed, the Debian package cannot be unpacked"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

generator=$([ "$kind" = deb ] && echo DEB || echo TGZ)
if ! "${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -G "$generator" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"; echo "FAIL: cpack -G $generator"; exit 1
fi
if [ "$kind" = deb ]; then
  deb=$(ls "$work"/out/*.deb)
  [ "$(dpkg-deb -f "$deb" Package)" = airport-pavement-design ] || fail "package name $(dpkg-deb -f "$deb" Package)"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version)"
  dpkg-deb -f "$deb" Depends | grep -q 'libstdc++6' || fail "Depends: $(dpkg-deb -f "$deb" Depends)"
  dpkg-deb -f "$deb" Maintainer | grep -q '<.*@.*>' || fail "Maintainer: $(dpkg-deb -f "$deb" Maintainer)"
  dpkg-deb -x "$deb" "$work/root"
  prefix=$work/root/usr
else
  mkdir "$work/unpacked" "$work/moved"
  tar -xzf "$work"/out/*.tar.gz -C "$work/unpacked"
  mv "$work"/unpacked/* "$work/moved/tree"
  prefix=$work/moved/tree
fi

data=$prefix/share/airport_pavement_design
for file in bin/flexpave bin/rigidpave bin/make_catalogues \
            share/airport_pavement_design/FCRAFT.ZBX share/airport_pavement_design/RCRAFT.ZBX \
            share/airport_pavement_design/aircraft.csv share/airport_pavement_design/README.md \
            share/man/man1/flexpave.1.gz share/man/man1/rigidpave.1.gz \
            share/man/man1/make_catalogues.1.gz share/doc/airport_pavement_design/README.md; do
  [ -f "$prefix/$file" ] || fail "$file is not in the package"
done
cmp -s "$data/FCRAFT.ZBX" "$source_dir/data/FCRAFT.ZBX" || fail "FCRAFT.ZBX differs from data/"
if [ -d "$source_dir/examples" ]; then
  (cd "$source_dir/examples" && find . -type f) | while read -r example; do
    cmp -s "$source_dir/examples/$example" "$data/examples/$example" ||
      echo "FAIL: examples/$example is not in the package"
  done | grep . && failures=$((failures + 1))
fi

for program in flexpave rigidpave; do
  [ "$("$prefix/bin/$program" --version)" = "$program $version" ] || fail "$program --version"
done
"$prefix/bin/make_catalogues" --help >/dev/null || fail "make_catalogues --help"
[ "$("$prefix/bin/make_catalogues" --version)" = "make_catalogues $version" ] ||
  fail "make_catalogues --version"
if [ "$kind" = tgz ]; then
  # Outside the source tree the tool reads the installed table, so the moved tree
  # remakes the shipped catalogues.
  mkdir "$work/tool"
  (cd "$work/tool" && "$prefix/bin/make_catalogues" --out-dir . --quiet --threads 2) ||
    fail "make_catalogues with the installed table"
  for catalogue in FCRAFT.ZBX RCRAFT.ZBX; do
    cmp -s "$work/tool/$catalogue" "$data/$catalogue" || fail "make_catalogues made another $catalogue"
  done
fi

# A short design to the printer with the installed sample, in an empty folder.
flexpave_answers='\n2\n0\n1000\n0\n2\n6\n0\n1\n18\n\n\n7\nPACKAGE CHECK\n1\n'
rigidpave_answers='\n3\n0\n1000\n0\n1\n2\n150\n0\n0\n650\n0\n23\n\n\n\n4\nPACKAGE CHECK\n1\n'
for program in flexpave rigidpave; do
  case $program in
    flexpave) catalogue=FCRAFT.ZBX answers=$flexpave_answers ;;
    rigidpave) catalogue=RCRAFT.ZBX answers=$rigidpave_answers ;;
  esac
  run=$work/run-$program
  mkdir "$run"
  (cd "$run" && printf "$answers" | "$prefix/bin/$program" >"$work/screen" 2>"$work/err"
   echo $? >"$work/status")
  [ "$(cat "$work/status")" = 0 ] || fail "$program: status $(cat "$work/status"): $(cat "$work/err")"
  notice="$program: no $catalogue in the working directory; reading the sample catalogue $data/$catalogue (illustrative aircraft data, not certified for design)"
  [ "$(cat "$work/err")" = "$notice" ] || fail "$program: standard error was: $(cat "$work/err")"
  [ "$(ls -A "$run")" = LPT1 ] || fail "$program: left $(ls -A "$run" | tr '\n' ' ')"
  grep -q "PACKAGE CHECK" "$run/LPT1" && grep -q "CRITICAL" "$run/LPT1" ||
    fail "$program: no report in LPT1"
  grep -q "Stop - Program terminated." "$work/screen" || fail "$program: the run did not end normally"

  # A catalogue in the working folder is read instead, without the notice.
  own=$work/own-$program
  mkdir "$own"
  cp "$source_dir/tests/sessions/$program/catalogue/$catalogue" "$own/"
  (cd "$own" && printf '\n' | "$prefix/bin/$program" >"$work/screen" 2>"$work/err")
  [ -s "$work/err" ] && fail "$program with its own catalogue: $(cat "$work/err")"
  grep -q "B-737-800" "$work/screen" && fail "$program read the sample instead of $own/$catalogue"
done

[ "$failures" = 0 ] && echo "ok: the $kind package installs and runs from $prefix"
exit $((failures > 0))
