#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the site tools/build-web.sh built, on this computer only, as a real
# server should: a file's .br or .gz copy to a browser that takes it (with
# Content-Encoding), the files with a content hash in their names kept by the
# browser for a year, index.html checked again on every visit.
#   tools/serve-web.sh [PORT [SITE]]    then open http://127.0.0.1:PORT/
# PORT 0 takes a free port; the line "Serving on port N" names it.
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}
site=${2:-build-web/site}
[ -f "$site/index.html" ] || { echo "No site yet: run tools/build-web.sh first." >&2; exit 1; }
exec python3 -u - "$site" "$port" <<'PY'
import email.utils
import hashlib
import http.server
import os
import re
import sys

site, port = os.path.abspath(sys.argv[1]), int(sys.argv[2])
TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
         ".css": "text/css; charset=utf-8", ".wasm": "application/wasm", ".data": "application/octet-stream",
         ".ogg": "audio/ogg", ".tar": "application/x-tar"}
HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_HEAD(self):
        self.answer(body=False)

    def do_GET(self):
        self.answer(body=True)

    def answer(self, body):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        if path.endswith("/"):
            path += "index.html"
        local = os.path.realpath(os.path.join(site, path.lstrip("/")))
        if not local.startswith(site + os.sep) or not os.path.isfile(local) or local.endswith((".gz", ".br")):
            return self.fail(404, "Not found")
        accepted = {e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")}
        sent, encoding = local, None
        for name, suffix in (("br", ".br"), ("gzip", ".gz")):
            if name in accepted and os.path.isfile(local + suffix):
                sent, encoding = local + suffix, name
                break
        with open(sent, "rb") as f:
            data = f.read()
        tag = '"' + hashlib.sha1(data).hexdigest()[:16] + '"'
        headers = {"Content-Type": TYPES.get(os.path.splitext(local)[1], "application/octet-stream"),
                   "Vary": "Accept-Encoding", "ETag": tag,
                   "Last-Modified": email.utils.formatdate(os.path.getmtime(sent), usegmt=True),
                   "Cache-Control": "public, max-age=31536000, immutable" if HASHED.search(local) else "no-cache"}
        if encoding:
            headers["Content-Encoding"] = encoding
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            for k in ("ETag", "Cache-Control", "Vary"):
                self.send_header(k, headers[k])
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.send_response(200)
        for k, v in headers.items():
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if body:
            self.wfile.write(data)

    def fail(self, code, text):
        data = text.encode()
        self.send_response(code)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    # A browser that goes away in the middle of a download is no fault.
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], (ConnectionError, TimeoutError)):
            super().handle_error(request, client_address)


server = Server(("127.0.0.1", port), Handler)
print(f"Serving on port {server.server_address[1]}: open http://127.0.0.1:{server.server_address[1]}/ "
      "(Ctrl+C stops serving)")
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PY
