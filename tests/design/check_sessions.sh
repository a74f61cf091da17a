#!/usr/bin/env bash
# check_sessions.sh BINARY DESIGN_DIR SESSIONS_DIR
# Each DESIGN_DIR/<session>.toml holds the inputs of the recorded session
# SESSIONS_DIR/<session> and names, in a line "# report: NAME", the disk report file
# that session wrote for these inputs. The design run must give a --report file
# byte-identical to that file, and print on standard output the bytes of the first
# printed report of the session's printer file LPT1. "# report: NAME last" compares
# with the last report of both files instead (a session that wrote others before).
set -u
bin=$(readlink -f "$1")
designs=$(readlink -f "$2")
sessions=$(readlink -f "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for design in "$designs"/*.toml; do
  name=$(basename "$design" .toml)
  session="$sessions/$name"
  read -r report piece < <(sed -n 's/^# report: //p' "$design")
  take=head
  [ "${piece:-}" = last ] && take=tail
  catalogue="$session/catalogue"
  [ -d "$catalogue" ] || catalogue="$sessions/catalogue"
  catalogue=$(ls "$catalogue"/*.ZBX)
  rm -rf "${work:?}"/*
  if ! (cd "$work" && "$bin" --design "$design" --catalogue "$catalogue" --report REPORT \
          > printed 2> errors); then
    echo "$name: the design run failed:"; cat "$work/errors"; status=1; continue
  fi
  expected="$session/expected/files/$report"
  [ "$take" = tail ] && { tail -c "$(stat -c %s "$work/REPORT")" "$expected" > "$work/piece"
                          expected="$work/piece"; }
  if [ ! -s "$work/REPORT" ] || ! cmp "$work/REPORT" "$expected"; then
    echo "$name: the --report file differs from the session's $report"; status=1
  fi
  size=$(stat -c %s "$work/printed")
  if [ "$size" -eq 0 ] ||
      ! $take -c "$size" "$session/expected/files/LPT1" | cmp - "$work/printed"; then
    echo "$name: standard output differs from the session's printed report"; status=1
  fi
  [ -e "$work/LPT1" ] && { echo "$name: the design run wrote LPT1"; status=1; }
done
exit $status
