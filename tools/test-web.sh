#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build's tests: builds the site and the core test suites with
# em++, runs the suites under node, then plays the site in Debian's chromium
# driven by playwright-core (installed here from npm into build-web/node,
# never committed). NATIVE_BUILD as for tools/build-web.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
jobs=$(nproc)
bash tools/build-web.sh --tests

(cd build-web/wasm && ctest --output-on-failure -j "$jobs")

# shellcheck source=tools/install-deps.sh
source tools/install-deps.sh
install_missing chromium
mkdir -p build-web/node
[ -d build-web/node/node_modules/playwright-core ] ||
  npm install --prefix build-web/node --no-audit --no-fund --silent playwright-core@1
NODE_PATH=$(pwd)/build-web/node/node_modules node tests/web/browser_test.mjs build-web/site
echo "The browser build's tests took $((SECONDS - start)) s."
