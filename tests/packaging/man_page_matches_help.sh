#!/bin/sh
# Every option `pompom --help` lists is in pompom(6), with the same value and sentence.
# man_page_matches_help.sh POMPOM MAN_PAGE
set -eu
# One line per option: "NAME VALUE|SENTENCE", a sentence wrapped onto the next line joined back.
entries=$("$1" --help | awk '
  /^  -/ { if (e != "") print e; sub(/^ +(-h,)?/, ""); e = $0; next }
  /^   +/ && e != "" { sub(/^ +/, ""); e = e "  " $0; next }
  { if (e != "") print e; e = "" }
  END { if (e != "") print e }' | sed -E 's/ {2,}/|/')
page=$(sed 's/\\-/-/g; s/\\fI//g; s/\\fR//g' "$2")
[ -n "$entries" ] || { echo "no options in --help"; exit 1; }
status=0
printf '%s\n' "$entries" | {
  while IFS='|' read -r head sentence; do
    if ! printf '%s\n' "$page" | grep -qxF ".B $head"; then
      echo "pompom(6) lacks the option line '.B $head'"
      status=1
    elif ! printf '%s\n' "$page" | grep -A1 -xF ".B $head" | grep -qxF "$sentence"; then
      echo "pompom(6) describes $head otherwise than --help: '$sentence'"
      status=1
    fi
  done
  exit $status
}
