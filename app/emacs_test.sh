#!/bin/sh
# Runs GNU Emacs in batch mode against the built lexorn: flyspell and ispell
# drive it through the pipe and list modes as they would for a user.
# Usage: emacs_test.sh LEXORN. Skips (status 77) when Emacs is not installed.
set -u
lexorn=$1
if ! command -v emacs >/dev/null 2>&1; then
  echo "emacs is not installed: skipped"
  exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# A home of its own, so that no user setting or word list takes part.
HOME=$dir LEXORN="$lexorn" LEXORN_TEST_DIR="$dir" LEXORN_PERSONAL= \
  emacs --batch -Q -l "$here/emacs_test.el" 2>&1
