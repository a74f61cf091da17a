#!/usr/bin/env bash
# run_session.sh BINARY SESSION_DIR
# Runs BINARY in a fresh working directory with SESSION_DIR/answers.txt on standard input
# and compares the screen, the exit status and every file the run leaves with the
# expected outputs under SESSION_DIR/expected/.
#   SESSION_DIR/answers.txt  the keyboard input, one answer a line; lines starting with
#                            a single '#' are comments and are not piped (the first
#                            says what the session proves), "##" starts an answer
#                            beginning with '#' (see session_answers.sh)
#   SESSION_DIR/catalogue/   aircraft file(s) for the run (default: ../catalogue/)
#   SESSION_DIR/setup/       further files placed in the working directory before the run
#   SESSION_DIR/links        (optional) lines "NAME TARGET": symbolic links made in the
#                            working directory before the run (to /dev/full, say, which
#                            cannot be committed); they are not compared after it
#   SESSION_DIR/expected/screen.txt, expected/exit-status, expected/files/*
#   SESSION_DIR/expected/stderr      (optional) the expected standard error
# With UPDATE=1 the expected outputs are rewritten from the run (review them before use).
set -u
bin=$(readlink -f "$1")
session=$(readlink -f "$2")
catalogue="$session/catalogue"
[ -d "$catalogue" ] || catalogue="$(dirname "$session")/catalogue"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$catalogue"/* "$work/"
[ -d "$session/setup" ] && cp "$session/setup"/* "$work/"
links=()
if [ -f "$session/links" ]; then
  while read -r name target; do
    [ -n "$name" ] || continue
    ln -s "$target" "$work/$name"
    links+=("$name")
  done < "$session/links"
fi
made_link() {
  local n
  for n in "${links[@]}"; do [ "$n" = "$1" ] && return 0; done
  return 1
}
bash "$(dirname "$(readlink -f "$0")")/session_answers.sh" "$session/answers.txt" > "$work/.answers"
(cd "$work" && timeout 20 "$bin" < "$work/.answers" > "$work/.screen" 2>"$work/.stderr"; echo $? > "$work/.status")
exp="$session/expected"
if [ "${UPDATE:-0}" = 1 ]; then
  mkdir -p "$exp/files"
  rm -f "$exp/files"/*
  cp "$work/.screen" "$exp/screen.txt"
  cp "$work/.status" "$exp/exit-status"
  if [ -s "$work/.stderr" ] || [ -f "$exp/stderr" ]; then cp "$work/.stderr" "$exp/stderr"; fi
  for f in "$work"/*; do
    b=$(basename "$f")
    made_link "$b" && continue
    [ -e "$catalogue/$b" ] && continue
    [ -e "$session/setup/$b" ] && cmp -s "$f" "$session/setup/$b" && continue
    cp "$f" "$exp/files/"
  done
  echo "updated $session"
  exit 0
fi
status=0
if ! cmp -s "$work/.screen" "$exp/screen.txt"; then
  echo "screen differs:"; diff <(cat -A "$exp/screen.txt") <(cat -A "$work/.screen") | head -20; status=1
fi
if [ -f "$exp/stderr" ] && ! cmp -s "$work/.stderr" "$exp/stderr"; then
  echo "standard error differs:"; diff "$exp/stderr" "$work/.stderr" | head -10; status=1
fi
if [ "$(cat "$work/.status")" != "$(cat "$exp/exit-status")" ]; then
  echo "exit status $(cat "$work/.status"), expected $(cat "$exp/exit-status")"; cat "$work/.stderr"; status=1
fi
for f in "$exp/files"/*; do
  [ -e "$f" ] || continue
  b=$(basename "$f")
  if [ ! -f "$work/$b" ]; then echo "missing file $b"; status=1
  elif ! cmp -s "$f" "$work/$b"; then
    echo "file $b differs:"; diff <(cat -A "$f") <(cat -A "$work/$b") | head -20; status=1
  fi
done
for f in "$work"/*; do
  b=$(basename "$f")
  made_link "$b" && continue
  [ -e "$catalogue/$b" ] && continue
  [ -e "$exp/files/$b" ] && continue
  [ -e "$session/setup/$b" ] && cmp -s "$f" "$session/setup/$b" && continue
  echo "unexpected file $b"; status=1
done
exit $status
