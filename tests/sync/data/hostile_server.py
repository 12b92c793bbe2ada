#!/usr/bin/env python3
# A server that answers WebDAV requests the way a hostile or broken one would, for the client's
# bounds. Prints its port on the first line, then serves until killed.
#   /huge      a listing announced and sent as a gigabyte
#   /endless   a listing without a length that never ends
#   /silent    headers, then nothing
#   /entities  a multistatus that declares entities (the "billion laughs")
#   /redirect  a redirect to another host
#   /local     a redirect on the same server, to /entities
import http.server
import socketserver
import sys
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_PROPFIND(self):
        length = int(self.headers.get("Content-Length", "0"))
        if length:
            self.rfile.read(length)
        try:
            self.answer()
        except (BrokenPipeError, ConnectionResetError):
            pass

    do_REPORT = do_PROPFIND
    do_GET = do_PROPFIND

    def answer(self):
        self.path = self.path.rstrip("/")
        if self.path == "/huge":
            self.send_response(207)
            self.send_header("Content-Length", str(1 << 30))
            self.end_headers()
            chunk = b"<multistatus xmlns='DAV:'>" + b" " * 65536
            for _ in range((1 << 30) // len(chunk)):
                self.wfile.write(chunk)
        elif self.path == "/endless":
            self.send_response(207)
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            self.wfile.write(b"1a\r\n<multistatus xmlns='DAV:'>\r\n")
            chunk = b"<response><href>/a</href></response>" * 1000
            while True:
                self.wfile.write(b"%x\r\n%s\r\n" % (len(chunk), chunk))
        elif self.path == "/silent":
            self.send_response(207)
            self.send_header("Content-Length", "100")
            self.end_headers()
            self.wfile.flush()
            time.sleep(30)
        elif self.path == "/entities":
            body = (b'<?xml version="1.0"?><!DOCTYPE m [<!ENTITY a "aaaaaaaaaaaaaaaa">'
                    b'<!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;">]>'
                    b'<multistatus xmlns="DAV:"><response><href>&c;</href></response></multistatus>')
            self.send_response(207)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
        elif self.path in ("/redirect", "/local"):
            self.send_response(302)
            target = "http://127.0.0.2:%d/entities" % self.server.server_address[1]
            self.send_header("Location", target if self.path == "/redirect" else "/entities")
            self.send_header("Content-Length", "0")
            self.end_headers()
        else:
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


server = Server(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
