#!/usr/bin/env bash
# install-packages.sh programs|tests
# Installs the Debian packages that this machine lacks for building the programs
# (programs) or for building them and running every test (tests), with apt-get:
# directly as root, through sudo otherwise. Prints nothing when all are there. For
# the tests it also installs the browser driver of tests/web (puppeteer-core, from
# its package-lock.json, with npm ci) when it is not there.
set -euo pipefail
case ${1:-} in
  programs | tests) ;;
  *) echo "usage: $0 programs|tests" >&2; exit 2 ;;
esac

# Each entry is "what shows the package is there:package", a command or a file.
programs=(cmake:cmake g++:g++ make:make
  /usr/include/toml++/toml.h:libtomlplusplus-dev   # design files
  /usr/include/nlohmann/json.hpp:nlohmann-json3-dev  # their JSON results
  /usr/include/nettle/sha2.h:nettle-dev  # the SHA-256 digest of the catalogue
  pkg-config:pkgconf
  /usr/include/httplib.h:libcpp-httplib-dev)  # the web server paveweb
tests=("${programs[@]}"
  /usr/include/gtest/gtest.h:libgtest-dev
  /usr/include/benchmark/benchmark.h:libbenchmark-dev
  groff:groff-base              # the manual pages are rendered by a test
  dpkg-shlibdeps:dpkg-dev       # the Debian package's dependencies
  file:file
  xmllint:libxml2-utils         # the drawings are checked as well-formed XML
  rsvg-convert:librsvg2-bin     # and rendered
  /usr/lib/python3/dist-packages/html5lib:python3-html5lib  # the HTML reports are parsed
  chromium:chromium             # printed to PDF; the design page is tested in it
  pdftoppm:poppler-utils        # the printed pages turned to images
  node:nodejs                   # the browser driver of tests/web
  npm:npm)

# The browser driver of tests/web, installed from its lockfile.
install_browser_driver() {
  local web
  web="$(cd "$(dirname "$0")/.." && pwd)/tests/web"
  [ "$1" = tests ] && [ ! -d "$web/node_modules/puppeteer-core" ] || return 0
  echo "Installing the browser driver of tests/web (npm ci)"
  (cd "$web" && npm ci --no-audit --no-fund)
}

if [ "$1" = programs ]; then wanted=("${programs[@]}"); else wanted=("${tests[@]}"); fi
missing=()
for entry in "${wanted[@]}"; do
  probe=${entry%%:*} package=${entry#*:}
  case $probe in
    /*) [ -e "$probe" ] || missing+=("$package") ;;
    *) command -v "$probe" >/dev/null || missing+=("$package") ;;
  esac
done
if [ ${#missing[@]} -eq 0 ]; then
  install_browser_driver "$1"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "$0: these Debian packages are missing and installing them needs root:" \
       "apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
install_browser_driver "$1"
