#!/usr/bin/env bash
# shared_printer.sh BINARY SESSION_DIR COUNT
# Engineers sharing one working directory share its printer file. This runs COUNT
# copies of one printing session at the same time in one directory whose LPT1 already
# holds a line, and checks that LPT1 then holds that line followed by COUNT copies of
# what the session prints when it runs alone: no printed report is interleaved with
# another one, and nothing printed before is lost. The session must print and write
# no report file (concurrent runs would fight over its name).
set -u
bin=$(readlink -f "$1")
session=$(readlink -f "$2")
count=$3
catalogue="$session/catalogue"
[ -d "$catalogue" ] || catalogue="$(dirname "$session")/catalogue"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/alone" "$work/shared"
bash "$(dirname "$(readlink -f "$0")")/session_answers.sh" "$session/answers.txt" > "$work/answers"
cp "$catalogue"/* "$work/alone/"
cp "$catalogue"/* "$work/shared/"

if ! (cd "$work/alone" && "$bin" < "$work/answers" > /dev/null 2>&1); then
  echo "the session alone does not end normally"; exit 1
fi
if [ ! -s "$work/alone/LPT1" ]; then echo "the session prints nothing"; exit 1; fi

printf ' PRINTED BY AN EARLIER RUN\n' > "$work/shared/LPT1"
cp "$work/shared/LPT1" "$work/expected"
for _ in $(seq "$count"); do cat "$work/alone/LPT1" >> "$work/expected"; done

pids=()
for _ in $(seq "$count"); do
  (cd "$work/shared" && exec "$bin" < "$work/answers" > /dev/null 2>&1) &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=$((failed + 1)); done
if [ "$failed" -ne 0 ]; then echo "$failed of $count concurrent runs did not end normally"; exit 1; fi

if ! cmp -s "$work/expected" "$work/shared/LPT1"; then
  echo "LPT1 of $count concurrent runs is not the earlier line and $count whole reports:"
  cmp "$work/expected" "$work/shared/LPT1"
  exit 1
fi
echo "$count concurrent runs printed $count whole reports"
