#!/usr/bin/env bash
# check_sessions.sh BINARY DESIGN_DIR SESSIONS_DIR
# Each DESIGN_DIR/<session>.toml holds the inputs of the recorded session
# SESSIONS_DIR/<session> and names what that session wrote for these inputs, in one or
# both of these lines:
#   "# report: NAME" the disk report file the session wrote: the design run's --report
#                    file must be byte-identical to it ("NAME last": the last report of
#                    the file, for a session that wrote others before);
#   "# printed: first" or "# printed: last" the printed report of the session's printer
#                    file LPT1, first or last, from a pass to the printer alone: the
#                    design run's standard output must hold its bytes. (In flexpave the
#                    pass to disk and printer prints the same bytes; in rigidpave it
#                    ejects one page fewer after the controlling aircraft.)
set -u
bin=$(readlink -f "$1")
designs=$(readlink -f "$2")
sessions=$(readlink -f "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
# The last (tail) or first (head) bytes of FILE, as many as SAMPLE holds.
piece_of() {
  local take=head
  [ "$1" = last ] && take=tail
  $take -c "$(stat -c %s "$3")" "$2"
}
for design in "$designs"/*.toml; do
  name=$(basename "$design" .toml)
  session="$sessions/$name"
  read -r report report_piece < <(sed -n 's/^# report: //p' "$design")
  printed=$(sed -n 's/^# printed: //p' "$design")
  if [ -z "${report:-}" ] && [ -z "$printed" ]; then
    echo "$name: names neither a report nor a printed report"; status=1; continue
  fi
  catalogue="$session/catalogue"
  [ -d "$catalogue" ] || catalogue="$sessions/catalogue"
  catalogue=$(ls "$catalogue"/*.ZBX)
  rm -rf "${work:?}"/*
  if ! (cd "$work" && "$bin" --design "$design" --catalogue "$catalogue" --report REPORT \
          > printed 2> errors); then
    echo "$name: the design run failed:"; cat "$work/errors"; status=1; continue
  fi
  if [ -n "${report:-}" ]; then
    expected="$session/expected/files/$report"
    if [ ! -s "$work/REPORT" ] ||
        ! piece_of "${report_piece:-first}" "$expected" "$work/REPORT" | cmp - "$work/REPORT"; then
      echo "$name: the --report file differs from the session's $report"; status=1
    fi
  fi
  if [ -n "$printed" ]; then
    if [ ! -s "$work/printed" ] ||
        ! piece_of "$printed" "$session/expected/files/LPT1" "$work/printed" |
          cmp - "$work/printed"; then
      echo "$name: standard output differs from the session's printed report"; status=1
    fi
  fi
  [ -e "$work/LPT1" ] && { echo "$name: the design run wrote LPT1"; status=1; }
done
exit $status
