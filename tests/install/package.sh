#!/usr/bin/env bash
# package.sh deb|tgz BUILD_DIR VERSION SOURCE_DIR
# Makes the Debian package (deb) or the .tar.gz (tgz) of the build with cpack,
# unpacks it (the .tar.gz is then moved elsewhere), and runs the programs from the
# unpacked tree in a folder without a catalogue: they must read the installed
# sample, say so in one line on standard error, and run a short design to the
# printer file. The data and documentation folders are named as the package, and the
# documentation holds the method reference of docs/ and the machine-readable copyright
# file with the licence of LICENSE. A Debian package is refused without dpkg-shlibdeps, so that its
# dependencies are always versioned. CPACK names the cpack to use (default: cpack on
# the PATH).
set -u
kind=$1 build=$(readlink -f "$2") version=$3 source_dir=$(readlink -f "$4")
package=airport-pavement-design
cpack=$(command -v "${CPACK:-cpack}")
if [ "$kind" = deb ] && ! command -v dpkg-deb >/dev/null; then
  echo "skipped: dpkg-deb is not installed, the Debian package cannot be unpacked"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if [ "$kind" = deb ]; then
  # Without dpkg-shlibdeps on the PATH the package would depend on unversioned
  # libraries: cpack refuses it, naming the tool and its Debian package.
  mkdir "$work/no-tools"
  if PATH=$work/no-tools "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/refused" \
       >"$work/cpack.log" 2>&1; then
    fail "cpack -G DEB made a package without dpkg-shlibdeps"
  fi
  tr -s " \n" "  " <"$work/cpack.log" | grep -q "without dpkg-shlibdeps on the PATH.*package dpkg-dev" ||
    fail "cpack -G DEB without dpkg-shlibdeps said: $(cat "$work/cpack.log")"
  ls "$work"/refused/*.deb >/dev/null 2>&1 && fail "a package was left: $(ls "$work"/refused/*.deb)"
  if ! command -v dpkg-shlibdeps >/dev/null; then
    [ "$failures" = 0 ] || exit 1
    echo "skipped: dpkg-shlibdeps is not installed (Debian package dpkg-dev), the Debian package cannot be made"
    exit 77
  fi
fi

generator=$([ "$kind" = deb ] && echo DEB || echo TGZ)
if ! "$cpack" --config "$build/CPackConfig.cmake" -G "$generator" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"; echo "FAIL: cpack -G $generator"; exit 1
fi
if [ "$kind" = deb ]; then
  deb=$(ls "$work"/out/*.deb)
  [ "$(dpkg-deb -f "$deb" Package)" = "$package" ] || fail "package name $(dpkg-deb -f "$deb" Package)"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version)"
  # Each dependency with the least version the programs need, as dpkg-shlibdeps finds it.
  depends=$(dpkg-deb -f "$deb" Depends)
  grep -q 'libstdc++6 (>= ' <<<"$depends" || fail "Depends: $depends"
  tr ',' '\n' <<<"$depends" | grep -v '(>= [^)]*)' | grep . && fail "unversioned in Depends: $depends"
  dpkg-deb -f "$deb" Maintainer | grep -q '<.*@.*>' || fail "Maintainer: $(dpkg-deb -f "$deb" Maintainer)"
  dpkg-deb -x "$deb" "$work/root"
  prefix=$work/root/usr
else
  mkdir "$work/unpacked" "$work/moved"
  tar -xzf "$work"/out/*.tar.gz -C "$work/unpacked"
  mv "$work"/unpacked/* "$work/moved/tree"
  prefix=$work/moved/tree
fi

data=$prefix/share/$package
for file in bin/flexpave bin/rigidpave bin/paveweb bin/make_catalogues bin/acnpcn \
            share/$package/FCRAFT.ZBX share/$package/RCRAFT.ZBX \
            share/$package/aircraft.csv share/$package/README.md \
            share/man/man1/flexpave.1.gz share/man/man1/rigidpave.1.gz \
            share/man/man1/make_catalogues.1.gz share/man/man1/acnpcn.1.gz \
            share/man/man1/paveweb.1.gz \
            share/doc/$package/README.md share/doc/$package/method.md \
            share/doc/$package/copyright; do
  [ -f "$prefix/$file" ] || fail "$file is not in the package"
done
[ "$(ls "$prefix/share/doc")" = "$package" ] || fail "documentation folders: $(ls "$prefix/share/doc")"
# The design programs are linked statically (their start-up is most of a design run);
# the catalogue tool links the shared libraries the Depends line names.
if grep -q '^PAVE_STATIC_PROGRAMS:BOOL=ON' "$build/CMakeCache.txt"; then
  for program in flexpave rigidpave; do
    file -L "$prefix/bin/$program" | grep -q 'statically linked' ||
      fail "bin/$program is not statically linked: $(file -L "$prefix/bin/$program")"
  done
fi

# The copyright file in the machine-readable (DEP-5) format: the whole tree under the
# licence of LICENSE, whose text it holds.
copyright=$prefix/share/doc/$package/copyright
if [ -f "$copyright" ]; then
  [ "$(head -n 1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "copyright: first line $(head -n 1 "$copyright")"
  grep -qx "Upstream-Name: $package" "$copyright" || fail "copyright: no Upstream-Name: $package"
  holder=$(sed -n 's/^Copyright (c) //p' "$source_dir/LICENSE")
  [ -n "$holder" ] || fail "LICENSE has no copyright line"
  grep -A 2 -x 'Files: \*' "$copyright" | grep -qxF "Copyright: $holder" ||
    fail "copyright: the files are not $holder"
  grep -A 2 -x 'Files: \*' "$copyright" | grep -qx 'License: Expat' || fail "copyright: the files are not under Expat"
  # The text of the licence paragraph, its lines unindented and " ." as a blank line.
  sed -n '/^License: Expat$/,/^$/p' "$copyright" | sed -n '/^ /{s/^ //;s/^\.$//;p}' >"$work/licence"
  sed -n '/^Permission is hereby granted/,$p' "$source_dir/LICENSE" >"$work/licence.wanted"
  [ -s "$work/licence.wanted" ] && cmp -s "$work/licence" "$work/licence.wanted" ||
    fail "copyright: the licence text differs from LICENSE: $(diff "$work/licence.wanted" "$work/licence" | head -5)"
fi
grep -q "CPACK_RESOURCE_FILE_LICENSE \"$source_dir/LICENSE\"" "$build/CPackConfig.cmake" ||
  fail "the package metadata do not name LICENSE"
cmp -s "$data/FCRAFT.ZBX" "$source_dir/data/FCRAFT.ZBX" || fail "FCRAFT.ZBX differs from data/"
# The method reference the manual pages point to, as in the sources.
cmp -s "$prefix/share/doc/$package/method.md" "$source_dir/docs/method.md" ||
  fail "share/doc/$package/method.md is not docs/method.md"
if [ -d "$source_dir/examples" ]; then
  (cd "$source_dir/examples" && find . -type f) | while read -r example; do
    cmp -s "$source_dir/examples/$example" "$data/examples/$example" ||
      echo "FAIL: examples/$example is not in the package"
  done | grep . && failures=$((failures + 1))
fi

for program in flexpave rigidpave; do
  [ "$("$prefix/bin/$program" --version)" = "$program $version" ] || fail "$program --version"
  # The installed program's --help names the installed sample, which is there.
  catalogue=$([ "$program" = flexpave ] && echo FCRAFT.ZBX || echo RCRAFT.ZBX)
  help_text=$("$prefix/bin/$program" --help | tr -s ' \n' '  ')
  grep -qF "installed with the program: $data/$catalogue " <<<"$help_text" ||
    fail "$program --help does not name $data/$catalogue"
done
"$prefix/bin/make_catalogues" --help >/dev/null || fail "make_catalogues --help"
[ "$("$prefix/bin/paveweb" --version)" = "paveweb $version" ] || fail "paveweb --version"
[ "$("$prefix/bin/make_catalogues" --version)" = "make_catalogues $version" ] ||
  fail "make_catalogues --version"
[ "$("$prefix/bin/acnpcn" --version)" = "acnpcn $version" ] || fail "acnpcn --version"
# Outside the source tree acnpcn reads the installed table.
mkdir "$work/acn"
(cd "$work/acn" && "$prefix/bin/acnpcn" B738 >/dev/null) || fail "acnpcn with the installed table"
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
