#!/usr/bin/env bash
# command_line.sh PROGRAM BINARY VERSION SOURCE_DIR DATA_FOLDER
# The command line of flexpave or rigidpave as a user meets it: --help and --version
# on standard output with status 0, one problem line and the hint on standard error
# with status 2, a catalogue named by --catalogue, and no file left in the working
# directory by any of them but the printer file of a run. The installed sample is
# looked for in <folder of the program>/../share/DATA_FOLDER/.
set -u
program=$1 bin=$(readlink -f "$2") version=$3 source_dir=$(readlink -f "$4") data_folder=$5
case $program in flexpave) catalogue=FCRAFT.ZBX ;; *) catalogue=RCRAFT.ZBX ;; esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run ARGS...: runs the program in an empty folder with no standard input; leaves
# out, err, status and the names of the files it left in $work.
run() {
  rm -rf "$work/dir" && mkdir "$work/dir"
  (cd "$work/dir" && "$bin" "$@" </dev/null >"$work/out" 2>"$work/err"; echo $? >"$work/status")
  status=$(cat "$work/status")
  left=$(ls -A "$work/dir")
}

hint="Try '$program --help' for more information."
# Arguments that end the program before its dialogue: status, then the first line
# expected on standard output ("" for none) or on standard error.
while IFS='|' read -r args want_status want_out want_err; do
  read -ra argv <<<"$args"
  run "${argv[@]}"
  [ "$status" = "$want_status" ] || fail "$args: status $status, expected $want_status"
  [ -z "$left" ] || fail "$args: left $left in the working directory"
  if [ -n "$want_out" ]; then
    [ "$(head -n 1 "$work/out")" = "$want_out" ] || fail "$args: standard output $(head -n 1 "$work/out")"
    [ -s "$work/err" ] && fail "$args: standard error $(cat "$work/err")"
  else
    [ -s "$work/out" ] && fail "$args: standard output $(head -n 1 "$work/out")"
    [ "$(sed -n 1p "$work/err")" = "$want_err" ] || fail "$args: standard error $(sed -n 1p "$work/err")"
    [ "$(sed -n 2p "$work/err")" = "$hint" ] || fail "$args: no usage hint"
    [ "$(wc -l <"$work/err")" = 2 ] || fail "$args: $(wc -l <"$work/err") lines on standard error"
  fi
done <<EOF_CASES
--help|0|Usage: $program [OPTION]...|
-h|0|Usage: $program [OPTION]...|
--version|0|$program $version|
-V|0|$program $version|
--bogus|2||$program: unknown option '--bogus'
-x|2||$program: unknown option '-x'
--catalogue|2||$program: option '--catalogue' needs a value (FILE)
--version=2|2||$program: option '--version' takes no value
design.txt|2||$program: unexpected argument 'design.txt'
EOF_CASES

# --version prints exactly one line.
run --version
[ "$(cat "$work/out")" = "$program $version" ] || fail "--version printed $(cat "$work/out")"

# --help names every file and exit status the programs have.
run --help
for word in "--catalogue FILE" "$catalogue" LPT1 "Exit status:" "  3  "; do
  grep -qF -- "$word" "$work/out" || fail "--help does not mention $word"
done

# --help names the installed sample where the program looks for it, and when there is
# no file there (a program run from its build folder) it says so rather than name a
# path that does not exist.
sample=$(dirname "$(dirname "$bin")")/share/$data_folder/$catalogue
help_text=$(tr -s ' \n' '  ' <"$work/out")
grep -qF -- " $sample" <<<"$help_text" || fail "--help does not name the sample $sample"
if [ -f "$sample" ]; then
  grep -qF -- "$sample and not there" <<<"$help_text" && fail "--help says the sample $sample is not there"
else
  grep -qF -- "looked for at $sample and not there" <<<"$help_text" ||
    fail "--help names the sample $sample, which does not exist, without saying so"
  grep -qF -- "the source tree's sample is data/$catalogue" <<<"$help_text" ||
    fail "--help does not name the sample of the source tree"
fi

# Help that cannot be written is lost output.
(cd "$work" && "$bin" --help >/dev/full 2>"$work/err"; echo $? >"$work/status")
[ "$(cat "$work/status")" = 3 ] || fail "--help >/dev/full: status $(cat "$work/status")"
grep -q "^$program: cannot write standard output" "$work/err" || fail "--help >/dev/full: $(cat "$work/err")"

# --catalogue wins over the catalogue in the working directory; the folder then
# gets only the printer file.
mkdir -p "$work/other"
cp "$source_dir/tests/sessions/$program/catalogue/$catalogue" "$work/other/$catalogue"
rm -rf "$work/dir" && mkdir "$work/dir"
cp "$source_dir/data/$catalogue" "$work/dir/"
(cd "$work/dir" && printf '\n' | "$bin" --catalogue "$work/other/$catalogue" >"$work/out" 2>"$work/err"
 echo $? >"$work/status")
[ "$(cat "$work/status")" = 1 ] || fail "--catalogue: status $(cat "$work/status") ($(cat "$work/err"))"
grep -q "TWIN-\|SINGLE-45" "$work/out" || fail "--catalogue: the named catalogue was not listed"
grep -q "B-737-800" "$work/out" && fail "--catalogue: the working directory's catalogue was listed"
[ "$(ls -A "$work/dir" | sort)" = "$(printf '%s\n' "$catalogue" LPT1 | sort)" ] ||
  fail "--catalogue left $(ls -A "$work/dir" | tr '\n' ' ')"

# A catalogue named on the command line that is missing: the usual message, status 2.
run --catalogue "$work/none/$catalogue"
[ "$status" = 2 ] || fail "missing --catalogue: status $status"
grep -q "^$program: cannot open $work/none/$catalogue: No such file or directory" "$work/err" ||
  fail "missing --catalogue: $(cat "$work/err")"

[ "$failures" = 0 ] && echo "ok: $program command line"
exit $((failures > 0))
