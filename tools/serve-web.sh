#!/usr/bin/env bash
# Serves the site tools/build-web.sh built, on this computer only.
#   tools/serve-web.sh [PORT]    then open http://127.0.0.1:PORT/
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}
site=build-web/site
[ -f "$site/index.html" ] || { echo "No site yet: run tools/build-web.sh first." >&2; exit 1; }
echo "Pelnorat: open http://127.0.0.1:$port/ (Ctrl+C stops serving)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
