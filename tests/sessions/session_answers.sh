#!/usr/bin/env bash
# session_answers.sh ANSWERS_FILE
# Writes on standard output the keyboard input of a scripted session: the lines of
# ANSWERS_FILE without its comment lines. A comment line is a line whose first byte
# is '#' and whose second byte is not '#' (or that is '#' alone); it is dropped with
# its line end. A line that starts with "##" is an answer that starts with '#': its
# first '#' is dropped and the rest is piped. Every other line is piped byte for byte
# (carriage returns, NUL bytes and a missing last line end included), so that any
# answer can be written and no answer is taken for a comment.
set -u
exec sed -e '/^#\([^#]\|$\)/d' -e 's/^##/#/' "$1"
